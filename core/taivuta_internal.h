// Unit Taivuta, inside: the operation dispatchers, the compound builder and the routing
// profiles that tell each dispatcher how a language is served.
//
// Whatever differs between languages in the routing is data: one RoutingProfile per language
// identifier (taivuta_profiles.cpp). The dispatchers switch on the kinds below and never on an
// identifier. A module's routine is reached only through its descriptor; a missing routine
// (null) makes the dispatcher's answer "".
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/language_module.h"
#include "core/routing_profile.h"
#include "core/verb_record.h"

namespace Taivuta {

using lexano::TVerbRecord;

// ---------------------------------------------------------------- dispatchers
// Each takes the record by value: flag changes, a loaded auxiliary and forced options never
// reach the caller.

std::string ConjugatePresent(TVerbRecord rec);
std::string ConjugatePast(TVerbRecord rec);
std::string ConjugatePreterite(TVerbRecord rec);
std::string ConjugateFuture(TVerbRecord rec);
std::string ConjugateConditional(TVerbRecord rec);
std::string ConjugatePluperfect(TVerbRecord rec);
std::string ConjugateImperative(TVerbRecord rec);
std::string BuildInfinitive(TVerbRecord rec);
std::string BuildGerund(TVerbRecord rec);
std::string BuildPastParticiple(TVerbRecord rec, uint8_t number);
std::string BuildPresentParticiple(TVerbRecord rec);
// `forms` is the result built so far; languages without extra forms hand it back unchanged.
std::string BuildExtraForms(TVerbRecord rec, std::string_view forms);

// ---------------------------------------------------------------- compound tenses

// The auxiliary conjugated by `routine`, joined with the main verb's past participle; both
// auxiliaries as alternatives when the verb takes either ("" when routine is null).
std::string BuildCompoundTense(TVerbRecord rec, lexano::OperationFn routine, std::string_view s);
// Replaces the record's verb data by the language's auxiliary (keeps Reflexive, and StemFlag
// where the profile says so). A language without an auxiliary keeps its own verb.
void LoadAuxiliary(TVerbRecord& rec);
// Field i of main, ";", field i of alt, for every field, when both have the same number of
// fields; otherwise main.
std::string PairAlternatives(std::string_view main, std::string_view alt);
// The auxiliary entry of a language: one verb, or two each followed by "/"; "" for none.
std::string_view AuxiliaryVerbs(uint8_t language);

// ---------------------------------------------------------------- routing profiles

// The profile of a language identifier: its module's own when the module has one, else the
// core's block for the identifier; identifiers with neither get the default profile.
const RoutingProfile& ProfileOf(uint8_t language);

// ---------------------------------------------------------------- dispatcher work

// Calls a module's routine; "" when it is null.
inline std::string Call(lexano::OperationFn routine, const TVerbRecord& rec) {
    return routine ? routine(rec) : std::string();
}

// What one dispatcher works on: its own copy of the record, and the type's rule codes and
// the verb's rule string as they were before any auxiliary is loaded into the copy.
struct DispatchWork {
    explicit DispatchWork(const TVerbRecord& received);

    TVerbRecord rec;
    std::string codes;
    std::string rules;
    uint8_t aux;  // AuxChoice as received
    const lexano::LanguageModule* module;
    const RoutingProfile& profile;

    lexano::OperationFn Op(lexano::OperationFn lexano::LanguageModule::*op) const {
        return module ? module->*op : nullptr;
    }
    bool C() const { return rec.Compound != 0; }
    bool V() const { return rec.Variant != 0; }
    // Tense numbers of the missing-form codes: "V 1" and "C 1" mean exactly 1.
    uint8_t K(uint8_t plain) const {
        return static_cast<uint8_t>(plain + (rec.Variant == 1 ? 1 : 0) +
                                    (rec.Compound == 1 ? 10 : 0));
    }

    std::string Call(lexano::OperationFn routine) const { return Taivuta::Call(routine, rec); }
    // The auxiliary's forms joined with a participle; "" when there are no forms.
    std::string Join(std::string_view forms, std::string_view s, std::string_view participle,
                     uint8_t auxKind) const;
    std::string Core(lexano::OperationFn routine, std::string_view s) const {
        return BuildCompoundTense(rec, routine, s);
    }
    // Participle number n, the auxiliary loaded, its forms by routine joined ("" when the
    // routine is null).
    std::string InlineJoin(lexano::OperationFn routine, uint8_t n, std::string_view s,
                           uint8_t auxKind);
    // Step 3 of the dispatchers that prepare a participle and the auxiliary first.
    std::string Complete(Completion kind, const std::string& result, std::string_view participle,
                         lexano::OperationFn routine) const;

    // Post-processing pieces.
    std::string Missing(const std::string& forms, uint8_t k) const;
    std::string Impersonal(const std::string& forms) const;
    // Missing forms, impersonal persons, alternatives normalised.
    std::string Finish(const std::string& forms, uint8_t k) const;
    // The nominal forms' tail: missing forms and normalisation, no impersonal persons.
    std::string FinishNominal(const std::string& forms, uint8_t k) const;
};

// The route of indices 0 to 32 shared by every language (null above 32).
const IndexRoute* DefaultRoute(uint16_t tense);

// Runs the dispatcher of op on rec (participle number 0, no extra forms passed in).
std::string RunOperation(Op op, const TVerbRecord& rec);

}  // namespace Taivuta
