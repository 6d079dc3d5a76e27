/*
 * Serves late-bound calls against a static member table: a name is mapped to a member id with an
 * ASCII case-insensitive match, and a call by id is checked for kind and argument count, its
 * arguments coerced to the declared parameter types when needed, and the member's adapter run. A
 * member that fails has its error information copied into the caller's exception record and the
 * call reports DISP_E_EXCEPTION. Error information is cleared before each call, so what is copied
 * is what that member left.
 */
#include "platform/dispatch.h"

#include <new>
#include <utility>

#include "platform/codepage.h"
#include "platform/errorinfo.h"

namespace plat {

namespace {

char16_t LowerAscii(char16_t c) {
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

// Member names in the tables are ASCII; a wide character outside ASCII never matches.
bool NameMatches(const char* tableName, std::u16string_view name) {
    std::size_t i = 0;
    // The match holds only when name ends exactly where tableName's terminator is, so 'count'
    // matches 'Count' but 'Counter' does not.
    for (; tableName[i] != '\0'; ++i) {
        if (i == name.size()) return false;
        const auto c = static_cast<unsigned char>(tableName[i]);
        if (LowerAscii(c) != LowerAscii(name[i])) return false;
    }
    return i == name.size();
}

bool KindAnswers(MemberKind kind, uint16_t flags) {
    switch (kind) {
        case MemberKind::PropertyGet:
            // A property get also answers a method call; a put answers only DISPATCH_PROPERTYPUT.
            return (flags & (DISPATCH_PROPERTYGET | DISPATCH_METHOD)) != 0;
        case MemberKind::PropertyPut:
            return (flags & DISPATCH_PROPERTYPUT) != 0;
        case MemberKind::Method:
            return (flags & DISPATCH_METHOD) != 0;
    }
    return false;
}

// out is written only when the conversion succeeds; None passes the argument through as it is.
HRESULT Coerce(const Variant& in, ParamType type, Variant* out) {
    HRESULT hr = S_OK;
    switch (type) {
        case ParamType::Long: {
            int32_t v = 0;
            hr = in.ToLong(&v);
            if (Succeeded(hr)) *out = Variant::FromLong(v);
            break;
        }
        case ParamType::Bool: {
            bool v = false;
            hr = in.ToBool(&v);
            if (Succeeded(hr)) *out = Variant::FromBool(v);
            break;
        }
        case ParamType::String: {
            WideString v;
            hr = in.ToString(&v);
            if (Succeeded(hr)) *out = Variant::FromString(std::move(v));
            break;
        }
        case ParamType::None:
            *out = in;
            break;
    }
    return hr;
}

bool HasDeclaredType(const Variant& v, ParamType type) {
    switch (type) {
        case ParamType::Long:
            return v.Type() == VarType::I4;
        case ParamType::Bool:
            return v.Type() == VarType::Bool;
        case ParamType::String:
            return v.Type() == VarType::Bstr;
        case ParamType::None:
            return true;
    }
    return false;
}

// Without error information from the member, the interface name becomes the source and the
// description is left empty.
void FillException(const InterfaceInfo& info, HRESULT status, ExcepInfo* excep) {
    ErrorInfo error;
    if (GetErrorInfo(&error)) {
        excep->source = std::move(error.source);
        excep->description = std::move(error.description);
    } else {
        excep->source = WidenCp1252(info.name ? info.name : "");
        excep->description.clear();
    }
    excep->scode = status;
}

}  // namespace

const MemberInfo* FindMemberById(const InterfaceInfo& info, DISPID id) {
    // A linear search; with duplicate ids or names the first entry wins.
    if (!info.members) return nullptr;
    for (std::size_t i = 0; i < info.memberCount; ++i)
        if (info.members[i].id == id) return &info.members[i];
    return nullptr;
}

const MemberInfo* FindMemberByName(const InterfaceInfo& info, std::u16string_view name) {
    if (!info.members) return nullptr;
    for (std::size_t i = 0; i < info.memberCount; ++i)
        if (info.members[i].name && NameMatches(info.members[i].name, name))
            return &info.members[i];
    return nullptr;
}

HRESULT DispatchGetIDsOfNames(const InterfaceInfo& info, std::u16string_view name, DISPID* id) {
    // A null id pointer is refused before any lookup.
    if (!id) return E_POINTER;
    const MemberInfo* member = FindMemberByName(info, name);
    if (!member) return DISP_E_UNKNOWNNAME;
    *id = member->id;
    return S_OK;
}

HRESULT DispatchInvoke(const InterfaceInfo& info, void* self, DISPID id, uint16_t flags,
                       const std::vector<Variant>& args, Variant* result, ExcepInfo* excep) {
    const MemberInfo* member = FindMemberById(info, id);
    if (!member || !member->invoke || !KindAnswers(member->kind, flags))
        return DISP_E_MEMBERNOTFOUND;
    // kMaxParams bounds the local coerced array below, so an entry declaring more parameters is
    // refused before the arguments are counted.
    if (member->paramCount > kMaxParams) return E_UNEXPECTED;
    if (args.size() != member->paramCount) return DISP_E_BADPARAMCOUNT;

    // Arguments already of their declared types go to the adapter as they are; otherwise
    // all of them are coerced into a local array.
    bool asGiven = true;
    for (std::size_t i = 0; i < args.size(); ++i)
        asGiven = asGiven && HasDeclaredType(args[i], member->params[i]);
    Variant coerced[kMaxParams];
    const Variant* callArgs = args.data();
    if (!asGiven) {
        for (std::size_t i = 0; i < args.size(); ++i)
            if (Failed(Coerce(args[i], member->params[i], &coerced[i]))) return DISP_E_TYPEMISMATCH;
        callArgs = coerced;
    }

    Variant scratch;
    // Without a result pointer the member writes into a local that is discarded; either way it
    // starts cleared.
    Variant* out = result ? result : &scratch;
    out->Clear();
    // A failing member's description must be its own, not one left from an earlier call.
    ClearErrorInfo();
    HRESULT hr;
    try {
        hr = member->invoke(self, callArgs, out);
    } catch (const std::bad_alloc&) {
        // Running out of memory goes on to the caller instead of being reported as a member
        // failure.
        throw;
    } catch (...) {
        // Members are meant to catch their own failures; one that escapes is reported as
        // a failing member rather than allowed through the late-bound call.
        hr = E_UNEXPECTED;
    }
    if (Failed(hr)) {
        // A failing member's partial result is cleared so the caller does not receive it.
        out->Clear();
        if (excep) FillException(info, hr, excep);
        // The member's own HRESULT goes into scode, while the call returns DISP_E_EXCEPTION even
        // when excep is null.
        return DISP_E_EXCEPTION;
    }
    return S_OK;
}

}  // namespace plat
