// The class lexano.verb: every member is a thin shell that narrows its text arguments,
// calls the conjugation core, widens the result and turns any exception into a failure
// status with error information.
#pragma once

#include <memory>

#include "core/iverb.h"
#include "core/shared_context.h"
#include "platform/dispatch.h"
#include "platform/server.h"

namespace lexano {

// The interface's member table (names, dispatch ids, kinds, parameter types): our type
// information, used for late binding and by clients that list the members.
const plat::InterfaceInfo& IverbInfo();

// Live objects and locks of the conjugator library.
plat::ServerCounter& ConjugatorCounter();

// Deleted by its own Release when the count reaches zero, so it must be created with new, never on
// the stack or as a member.
class Tverb final : public Iverb {
public:
    // Acquires the shared context under the library mutex and counts the object as live.
    Tverb();
    // Releases the context under the mutex, then uncounts the object.
    ~Tverb();

    // IUnknown
    HRESULT QueryInterface(const plat::IID& iid, void** out) override;
    // Returns the new count.
    uint32_t AddRef() override;
    // Returns the remaining count; at zero the object has already been deleted.
    uint32_t Release() override;

    // IDispatch
    HRESULT GetTypeInfo(const plat::InterfaceInfo** info) override;
    // Resolves one member name to its dispatch id through the member table.
    HRESULT GetIDsOfNames(std::u16string_view name, plat::DISPID* id) override;
    // Looks id up in the member table and calls the matching adapter with args.
    HRESULT Invoke(plat::DISPID id, uint16_t flags, const std::vector<plat::Variant>& args,
                   plat::Variant* result, plat::ExcepInfo* excep) override;

    // Iverb
    HRESULT GetInflectionW(const WideString& verb, int32_t langid, int32_t tenseid,
                           int32_t personid, WideString* result) override;
    // Empty when morphology is unavailable; otherwise one CRLF-terminated guess per line.
    HRESULT GetInfinitive(const WideString& inflected, int32_t langid, WideString* result) override;
    HRESULT VerbExists(const WideString& verb, int32_t langid, VARIANT_BOOL* result) override;
    HRESULT GetVerbType(const WideString& verb, int32_t langid, int32_t* result) override;
    HRESULT GetPronoun(const WideString& verb, int32_t langid, int32_t tenseid, int32_t personid,
                       WideString* result) override;
    // Semicolon-separated verbs whose absolute type equals typeid_, at most count of them when
    // count is positive.
    HRESULT GetVerbsofsametype(int32_t langid, int32_t typeid_, int32_t count,
                               WideString* result) override;
    HRESULT GetFootnote(const WideString& verb, int32_t langid, int32_t* result) override;
    // The setters write process-wide option bytes, so a value set through one object applies to
    // all of them.
    HRESULT Set_optLEsp_voseo(int32_t value) override;
    HRESULT Set_optLEsp_archaic(int32_t value) override;
    HRESULT Set_optLEsp_pronoun(int32_t value) override;
    HRESULT Set_optLPor_brazil(int32_t value) override;
    HRESULT Set_optLPor_archaic(int32_t value) override;
    HRESULT Set_optLPor_ter(int32_t value) override;
    HRESULT Set_optLPor_pronoun(int32_t value) override;
    HRESULT Set_OptLLat_pronoun(int32_t value) override;
    HRESULT Set_OptLSuo_2inf(int32_t value) override;
    HRESULT Set_OptLSuo_3inf(int32_t value) override;
    HRESULT Set_OptLSuo_4inf(int32_t value) override;
    HRESULT Set_OptLSuo_imperative(int32_t value) override;
    HRESULT Set_OptLSuo_optative(int32_t value) override;
    HRESULT Set_OptLSuo_pronoun(int32_t value) override;
    HRESULT Set_OptLEng_norm(int32_t value) override;
    HRESULT Set_OptLSve_archaism(int32_t value) override;
    HRESULT Set_OptLSve_conjunctive(int32_t value) override;
    HRESULT Set_OptLGal_2sg1(int32_t value) override;
    HRESULT Set_OptLGal_2sg2(int32_t value) override;
    HRESULT Set_OptLGal_2sg3(int32_t value) override;
    HRESULT Set_OptLGal_2sg4(int32_t value) override;
    HRESULT Set_OptLGal_3sg1(int32_t value) override;
    HRESULT Set_OptLGal_2pl1(int32_t value) override;
    HRESULT Set_OptLGal_2pl2(int32_t value) override;
    HRESULT Set_OptLJiw_suffix(int32_t value) override;
    HRESULT Set_OptLJiw_hyphen(int32_t value) override;
    HRESULT Set_OptLAll_archaism(int32_t value) override;
    HRESULT Set_OptLAll_ArchaicParticiples(int32_t value) override;
    HRESULT Set_OptLOcc_dialects(int32_t value) override;
    // The core's verb count, cast to 32 bits.
    HRESULT GetVerbCount(int32_t langid, int32_t* result) override;
    HRESULT GetVerb(int32_t langid, int32_t id, WideString* result) override;
    HRESULT GetLanguageName(int32_t langid, WideString* result) override;
    HRESULT GetTranslation(int32_t langid, int32_t LangId2, const WideString& verb,
                           WideString* result) override;
    // Reports open when the shared context's database status is not negative.
    HRESULT DataBaseisopen(VARIANT_BOOL* result) override;
    HRESULT GetTenseNames(int32_t langid, WideString* result) override;
    HRESULT MorphologyExists(VARIANT_BOOL* result) override;
    // Widened through code page 1252, whereas GetInflectionW uses the language's wide-text rules.
    HRESULT GetInflection(const WideString& verb, int32_t langid, int32_t tenseid, int32_t personid,
                          WideString* result) override;

private:
    // Reference count driving Release; the object deletes itself at zero.
    plat::RefCount refs_;
    // Shared by all objects. It is set in the constructor and reset in the destructor, both under
    // the library mutex, and dereferenced by the members without a null check.
    std::shared_ptr<SharedContext> context_;
};

}  // namespace lexano
