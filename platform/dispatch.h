// Late binding from a static member table. Each interface has one table (our stand-in for a
// type library): member names, dispatch ids, kinds, parameter and result types, and an
// adapter that calls the interface member with coerced arguments.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/export.h"
#include "platform/hresult.h"
#include "platform/unknown.h"
#include "platform/variant.h"

namespace plat {

enum class ParamType : uint8_t { None, Long, Bool, String };
enum class MemberKind : uint8_t { PropertyGet, PropertyPut, Method };

constexpr int kMaxParams = 4;

struct MemberInfo {
    const char* name;
    DISPID id;
    MemberKind kind;
    uint8_t paramCount;
    ParamType params[kMaxParams];
    const char* paramNames[kMaxParams];
    ParamType result;  // None for puts and members without a value
    // Called with exactly paramCount arguments, each already of its declared type.
    // `self` is the object's interface pointer; *result receives the out value on success.
    HRESULT (*invoke)(void* self, const Variant* args, Variant* result);
};

struct InterfaceInfo {
    const char* name;
    const IID* iid;
    const MemberInfo* members;
    std::size_t memberCount;
};

PLATCOM_API const MemberInfo* FindMemberById(const InterfaceInfo& info, DISPID id);
// ASCII case-insensitive; null when no member has that name.
PLATCOM_API const MemberInfo* FindMemberByName(const InterfaceInfo& info, std::u16string_view name);

PLATCOM_API HRESULT DispatchGetIDsOfNames(const InterfaceInfo& info, std::u16string_view name,
                                          DISPID* id);
// Checks the call kind (a get member answers PROPERTYGET or METHOD, a put member
// PROPERTYPUT) and the argument count (DISP_E_BADPARAMCOUNT), coerces each argument to its
// declared type (DISP_E_TYPEMISMATCH), runs the adapter, and turns a failing status into
// DISP_E_EXCEPTION with *excep filled from the status and the thread's error information.
PLATCOM_API HRESULT DispatchInvoke(const InterfaceInfo& info, void* self, DISPID id, uint16_t flags,
                                   const std::vector<Variant>& args, Variant* result,
                                   ExcepInfo* excep);

}  // namespace plat
