// Unit Unit1: the class morvalent.morpho. (This server class is called TMorphoObject here so
// that it is not confused with the conjugator's client wrapper Morvalent_TLB::Tmorpho.)
#pragma once

#include "interfaces/imorpho.h"
#include "evaluator/rule_strings.h"
#include "platform/dispatch.h"
#include "platform/server.h"

namespace Unit1 {

const plat::InterfaceInfo& ImorphoInfo();
plat::ServerCounter& LemmatorCounter();

class TMorphoObject final : public morvalent::Imorpho {
public:
    TMorphoObject();
    // Evaluates over the given rule table (which must outlive the object) instead of the
    // built-in one.
    explicit TMorphoObject(const useevalres::TRuleStrings& rules);
    ~TMorphoObject();

    plat::HRESULT QueryInterface(const plat::IID& iid, void** out) override;
    uint32_t AddRef() override;
    uint32_t Release() override;

    plat::HRESULT GetTypeInfo(const plat::InterfaceInfo** info) override;
    plat::HRESULT GetIDsOfNames(std::u16string_view name, plat::DISPID* id) override;
    plat::HRESULT Invoke(plat::DISPID id, uint16_t flags, const std::vector<plat::Variant>& args,
                         plat::Variant* result, plat::ExcepInfo* excep) override;

    plat::HRESULT Set_language(int32_t value) override;
    plat::HRESULT Set_inflectedform(const plat::WideString& value) override;
    plat::HRESULT Get_getinfinitiveraw(plat::WideString* result) override;

private:
    plat::RefCount refs_;
    plat::WideString FInflectedForm;
    int32_t FLanguage = 0;
    const useevalres::TRuleStrings* rules_;
};

}  // namespace Unit1
