/*
 * Implements the morvalent.morpho object. A client sets language and inflectedform, then reads
 * getinfinitiveraw, which evaluates the form against the object's rule table and returns the
 * result widened from code page 1252. The member table maps ids 1, 5 and 6 to adapters that call
 * the Imorpho members. Each object counts itself in LemmatorCounter from construction to
 * destruction. The rule table is referenced, not owned.
 */
#include "evaluator/unit1.h"

#include <exception>
#include <new>

#include "evaluator/useevalres.h"
#include "platform/codepage.h"
#include "platform/errorinfo.h"

namespace Unit1 {

namespace {

using plat::HRESULT;
using plat::MemberInfo;
using plat::MemberKind;
using plat::ParamType;
using plat::Variant;

HRESULT InvokeLanguage(void* self, const Variant* args, Variant*) {
    return static_cast<morvalent::Imorpho*>(self)->Set_language(args[0].LongValue());
}
HRESULT InvokeInflectedForm(void* self, const Variant* args, Variant*) {
    return static_cast<morvalent::Imorpho*>(self)->Set_inflectedform(args[0].StringValue());
}
// The result Variant is written only when the getter succeeds.
HRESULT InvokeRaw(void* self, const Variant*, Variant* result) {
    plat::WideString value;
    HRESULT hr = static_cast<morvalent::Imorpho*>(self)->Get_getinfinitiveraw(&value);
    if (plat::Succeeded(hr) && result) *result = Variant::FromString(value);
    return hr;
}

const MemberInfo kMembers[] = {
    {"language", 1, MemberKind::PropertyPut, 1, {ParamType::Long}, {"value"}, ParamType::None,
     &InvokeLanguage},
    {"inflectedform", 5, MemberKind::PropertyPut, 1, {ParamType::String}, {"value"},
     ParamType::None, &InvokeInflectedForm},
    {"getinfinitiveraw", 6, MemberKind::PropertyGet, 0, {}, {}, ParamType::String, &InvokeRaw},
};

const plat::InterfaceInfo kInfo{"Imorpho", &morvalent::IID_Imorpho, kMembers,
                                sizeof(kMembers) / sizeof(kMembers[0])};

}  // namespace

const plat::InterfaceInfo& ImorphoInfo() { return kInfo; }

// Heap-allocated and never freed, so it stays valid during static destruction.
plat::ServerCounter& LemmatorCounter() {
    static plat::ServerCounter* counter = new plat::ServerCounter;
    return *counter;
}

TMorphoObject::TMorphoObject() : TMorphoObject(useevalres::BuiltInRules()) {}
// Keeps only a pointer, so rules must outlive the object.
TMorphoObject::TMorphoObject(const useevalres::TRuleStrings& rules) : rules_(&rules) {
    LemmatorCounter().Add();
}
TMorphoObject::~TMorphoObject() { LemmatorCounter().Remove(); }

plat::HRESULT TMorphoObject::QueryInterface(const plat::IID& iid, void** out) {
    if (!out) return plat::E_POINTER;
    if (iid == plat::IID_IUnknown || iid == plat::IID_IDispatch || iid == morvalent::IID_Imorpho) {
        *out = static_cast<morvalent::Imorpho*>(this);
        AddRef();
        return plat::S_OK;
    }
    *out = nullptr;
    return plat::E_NOINTERFACE;
}

uint32_t TMorphoObject::AddRef() { return refs_.Increment(); }

uint32_t TMorphoObject::Release() {
    uint32_t left = refs_.Decrement();
    if (left == 0) delete this;
    return left;
}

plat::HRESULT TMorphoObject::GetTypeInfo(const plat::InterfaceInfo** info) {
    if (!info) return plat::E_POINTER;
    *info = &kInfo;
    return plat::S_OK;
}

plat::HRESULT TMorphoObject::GetIDsOfNames(std::u16string_view name, plat::DISPID* id) {
    return plat::DispatchGetIDsOfNames(kInfo, name, id);
}

plat::HRESULT TMorphoObject::Invoke(plat::DISPID id, uint16_t flags,
                                    const std::vector<plat::Variant>& args, plat::Variant* result,
                                    plat::ExcepInfo* excep) {
    return plat::DispatchInvoke(kInfo, static_cast<morvalent::Imorpho*>(this), id, flags, args,
                                result, excep);
}

plat::HRESULT TMorphoObject::Set_language(int32_t value) {
    FLanguage = value;
    return plat::S_OK;
}

// Only a failed allocation is caught; it is reported as E_UNEXPECTED with an error message.
plat::HRESULT TMorphoObject::Set_inflectedform(const plat::WideString& value) {
    try {
        FInflectedForm = value;
    } catch (const std::bad_alloc&) {
        plat::SetErrorInfo(u"morvalent.morpho", u"Out of memory");
        return plat::E_UNEXPECTED;
    }
    return plat::S_OK;
}

// The result is emptied first, so the early and failing paths all return an empty string.
plat::HRESULT TMorphoObject::Get_getinfinitiveraw(plat::WideString* result) {
    if (!result) return plat::E_POINTER;
    result->clear();
    try {
        // With no inflected form set, returns S_OK and an empty result without building a
        // resource.
        if (FInflectedForm.empty()) return plat::S_OK;
        // A resource is built from the rule table on every call; the language is passed as set,
        // without validation.
        const useevalres::TEvalResource resource(*rules_);
        *result = plat::WidenCp1252(
            resource.Evaluate(FLanguage, plat::NarrowCp1252(FInflectedForm)));
        return plat::S_OK;
    } catch (const std::exception& e) {
        result->clear();
        plat::SetErrorInfo(u"morvalent.morpho", plat::WidenCp1252(e.what()));
        return plat::E_UNEXPECTED;
    } catch (...) {
        result->clear();
        plat::SetErrorInfo(u"morvalent.morpho", u"Unexpected failure");
        return plat::E_UNEXPECTED;
    }
}

}  // namespace Unit1
