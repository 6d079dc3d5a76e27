// Unit Taivuta: the dispatchers of the finite tenses (present, past, preterite, pluperfect,
// imperative) and the work every dispatcher shares.
#include "core/con_triv.h"
#include "core/taivuta_internal.h"
#include "core/verb_lexano4.h"

namespace Taivuta {

using lexano::LanguageModule;

// rules and aux are copied from the received record, and codes is fetched for the received verb
// type. They keep describing the main verb after LoadAuxiliary reclassifies rec, which Missing,
// Impersonal and Complete's Join rely on.
DispatchWork::DispatchWork(const TVerbRecord& received)
    : rec(received),
      rules(received.RuleString),
      aux(received.AuxChoice),
      module(lexano::FindModule(received.Language)),
      profile(ProfileOf(received.Language)) {
    Verb_lexano4::GetRuleCodes(rec.Language, rec.VerbType, codes);
}

// Same empty rule as JoinForms: no forms from the auxiliary means no compound.
std::string DispatchWork::Join(std::string_view forms, std::string_view s,
                               std::string_view participle, uint8_t auxKind) const {
    if (forms.empty()) return std::string();
    return con_triv::JoinAuxiliaryAndParticiple(forms, s, participle, rec.Language, auxKind,
                                                rec.Variant);
}

// Builds participle number n from the main verb before LoadAuxiliary replaces rec. The routine
// then runs on the auxiliary's record, and w.rec stays reclassified for the rest of the
// dispatcher.
std::string DispatchWork::InlineJoin(lexano::OperationFn routine, uint8_t n, std::string_view s,
                                     uint8_t auxKind) {
    if (!routine) return std::string();
    const std::string participle = BuildPastParticiple(rec, n);
    LoadAuxiliary(rec);
    return Join(routine(rec), s, participle, auxKind);
}

// Applies a compound's completion. Join and its variants use the main verb's aux snapshot.
// JoinOwnAuxiliary uses the current rec.AuxChoice instead. JoinNoVariant joins only when Variant
// is 0. FreshCompound ignores result and rebuilds through Core.
std::string DispatchWork::Complete(Completion kind, const std::string& result,
                                   std::string_view participle, lexano::OperationFn routine) const {
    switch (kind) {
        case Completion::None:
            return result;
        case Completion::Join:
            return Join(result, "", participle, aux);
        case Completion::JoinNoVariant:
            return rec.Variant == 0 ? Join(result, "", participle, aux) : result;
        case Completion::JoinInfinitive:
            return Join(result, "x", participle, aux);
        case Completion::JoinOwnAuxiliary:
            return Join(result, "", participle, rec.AuxChoice);
        case Completion::FreshCompound:
            return Core(routine, "");
    }
    return result;
}

// Empty forms pass through, so an unavailable tense is never marked. k is the tense number handed
// to MarkMissingForms, together with the main verb's rules.
std::string DispatchWork::Missing(const std::string& forms, uint8_t k) const {
    return forms.empty() ? forms : con_triv::MarkMissingForms(rules, k, forms);
}

std::string DispatchWork::Impersonal(const std::string& forms) const {
    return forms.empty() ? forms : con_triv::MarkImpersonalPersons(codes, rules, forms);
}

// Marking order is fixed: missing forms first, then impersonal persons, then normalization of
// alternatives. FinishNominal skips the impersonal step.
std::string DispatchWork::Finish(const std::string& forms, uint8_t k) const {
    if (forms.empty()) return forms;
    return con_triv::NormalizeAlternatives(Impersonal(Missing(forms, k)));
}

std::string DispatchWork::FinishNominal(const std::string& forms, uint8_t k) const {
    if (forms.empty()) return forms;
    return con_triv::NormalizeAlternatives(Missing(forms, k));
}

namespace {

// A null pointer means the language has no such option, and it counts as unset.
bool IsSet(const uint8_t* option) {
    return option && *option != 0;
}

}  // namespace

std::string ConjugatePresent(TVerbRecord received) {
    DispatchWork w(received);
    const lexano::OperationFn R = w.Op(&LanguageModule::present);
    std::string result;
    switch (w.profile.present) {
        case PresentKind::None:
            break;
        case PresentKind::CoreCompound:
        case PresentKind::CoreCompoundArchaic:
            // For both CoreCompound kinds, the compound path goes through Core with an empty s,
            // and the simple path through Call.
            result = w.C() ? w.Core(R, "") : w.Call(R);
            // Archaic marking needs all four conditions: the Archaic kind, C(), Variant exactly 1,
            // and the language's option present and non-zero.
            if (w.profile.present == PresentKind::CoreCompoundArchaic && w.C() &&
                w.rec.Variant == 1 && IsSet(w.profile.archaicPresentOption))
                result = con_triv::MarkAllArchaic(result);
            break;
        case PresentKind::SimpleOnly:
            if (!w.C()) result = w.Call(R);
            break;
        case PresentKind::FlagsPassed:
            result = w.Call(R);
            break;
        case PresentKind::InlineJoin:
            result = w.C() ? w.InlineJoin(R, w.profile.joinParticiple, "", 0) : w.Call(R);
            break;
        case PresentKind::NotCompoundVariant:
            if (!(w.C() && w.V())) result = w.Call(R);
            break;
        case PresentKind::NoVariant:
            if (!w.V()) result = w.Call(R);
            break;
        case PresentKind::CompoundOnly:
            if (w.C()) result = w.Call(R);
            break;
        case PresentKind::VariantRoutine:
            result = w.Call(w.V() ? w.Op(&LanguageModule::presentVariant) : R);
            break;
    }
    // The tense number for marking comes from K(1). It is applied even when result is empty, which
    // Finish returns unchanged.
    return w.Finish(result, w.K(1));
}

std::string ConjugatePast(TVerbRecord received) {
    DispatchWork w(received);
    const lexano::OperationFn R = w.Op(&LanguageModule::past);
    const lexano::OperationFn preterite = w.Op(&LanguageModule::preterite);
    std::string result;
    switch (w.profile.past) {
        case PastKind::None:
            break;
        case PastKind::PreteriteVariantCore: {
            lexano::OperationFn routine = R;
            if (w.V()) {
                // SubTense is cleared only when the preterite routine replaces the past one.
                w.rec.SubTense = 0;
                routine = preterite;
            }
            result = w.C() ? w.Core(routine, "") : w.Call(routine);
            break;
        }
        case PastKind::PreteriteVariantSimple:
            // Compounds get no form here, so the result stays empty.
            if (w.C()) break;
            if (w.V()) w.rec.SubTense = 0;
            result = w.Call(w.V() ? preterite : R);
            break;
        case PastKind::CoreCompound:
        case PastKind::CoreCompoundArchaic:
            result = w.C() ? w.Core(R, "") : w.Call(R);
            if (w.profile.past == PastKind::CoreCompoundArchaic && w.C() && w.rec.Variant == 1)
                result = con_triv::MarkAllArchaic(result);
            break;
        case PastKind::NoVariantCore:
            if (!w.V()) result = w.C() ? w.Core(R, "") : w.Call(R);
            break;
        case PastKind::SimpleOnly:
            if (!w.C()) result = w.Call(R);
            break;
        case PastKind::InlineJoin:
            result = w.C() ? w.InlineJoin(R, w.profile.joinParticiple, "", 0) : w.Call(R);
            break;
        case PastKind::NoVariant:
            if (!w.V()) result = w.Call(R);
            break;
        case PastKind::FlagsPassed:
            result = w.Call(R);
            break;
    }
    return w.Finish(result, w.K(3));
}

std::string ConjugatePreterite(TVerbRecord received) {
    DispatchWork w(received);
    const lexano::OperationFn R = w.Op(&LanguageModule::preterite);
    std::string result;
    // 5 is the simple preterite's tense number. Branches that join a compound switch it to 11, 12
    // or 15.
    uint8_t k = 5;
    switch (w.profile.preterite) {
        case PreteriteKind::None:
            break;
        case PreteriteKind::AuxiliaryJoin:
            if (w.V()) break;
            if (w.C()) {
                result = w.InlineJoin(R, 0, "", 0);
                k = 15;
            } else {
                result = w.Call(R);
            }
            break;
        case PreteriteKind::PresentOfAuxiliary:
            if (w.C()) {
                // The compound preterite is the auxiliary's present (its variant for V 1).
                w.rec.Compound = 0;
                result = w.InlineJoin(w.Op(&LanguageModule::present), 0, "", 0);
                w.rec.Compound = 1;
                k = w.rec.Variant == 1 ? 12 : 11;
            } else if (!w.V()) {
                w.rec.SubTense = 1;
                result = w.Call(R);
            }
            break;
        case PreteriteKind::SubTenseCore:
            if (w.V()) break;
            w.rec.SubTense = 1;
            result = w.C() ? w.Core(R, "") : w.Call(R);
            break;
        case PreteriteKind::SubTenseJoin:
            if (w.V()) break;
            w.rec.SubTense = 1;
            if (w.C()) {
                // Unlike AuxiliaryJoin, which passes auxiliary kind 0, this join passes the main
                // verb's aux snapshot.
                result = w.InlineJoin(R, 0, "", w.aux);
                k = 15;
            } else {
                result = w.Call(R);
            }
            break;
        case PreteriteKind::SimpleNoFlags:
            if (!w.V() && !w.C()) result = w.Call(R);
            break;
        case PreteriteKind::SubTenseSimple:
            if (w.V() || w.C()) break;
            w.rec.SubTense = 1;
            result = w.Call(R);
            break;
        case PreteriteKind::SimpleOnly:
            if (!w.C()) result = w.Call(R);
            break;
        case PreteriteKind::FlagsPassed:
            result = w.Call(R);
            break;
        case PreteriteKind::NoVariant:
            if (!w.V()) result = w.Call(R);
            break;
    }
    return w.Finish(result, k);
}

std::string ConjugatePluperfect(TVerbRecord received) {
    DispatchWork w(received);
    const lexano::OperationFn R = w.Op(&LanguageModule::pluperfect);
    const lexano::OperationFn preterite = w.Op(&LanguageModule::preterite);
    std::string result;
    // Only the Unmarked kind clears this, skipping both markings.
    bool marked = true;
    switch (w.profile.pluperfect) {
        case PluperfectKind::None:
            break;
        case PluperfectKind::PreteriteJoin: {
            if (w.V()) break;
            std::string participle;
            if (w.C()) {
                // The participle is taken before LoadAuxiliary reclassifies w.rec. The preterite
                // call below therefore conjugates the auxiliary for a compound and the verb itself
                // otherwise.
                participle = BuildPastParticiple(w.rec, 0);
                LoadAuxiliary(w.rec);
            }
            w.rec.SubTense = 0;
            result = w.Call(preterite);
            if (w.C()) result = w.Join(result, "", participle, 0);
            break;
        }
        case PluperfectKind::PreteriteSimple:
            if (w.C() || w.V()) break;
            w.rec.SubTense = 0;
            result = w.Call(preterite);
            break;
        case PluperfectKind::SimpleNoFlags:
            if (w.C() || w.V()) break;
            w.rec.SubTense = 0;
            result = w.Call(R);
            break;
        case PluperfectKind::FlagsPassed:
            result = w.Call(R);
            break;
        case PluperfectKind::Unmarked:
            result = w.Call(R);
            marked = false;
            break;
        // Forces SubTense 1 and Variant 1 whatever the received flags were, so the preterite
        // routine yields its variant sub-tense.
        case PluperfectKind::PreteriteVariant:
            w.rec.SubTense = 1;
            w.rec.Variant = 1;
            result = w.Call(preterite);
            break;
    }
    if (result.empty()) return result;
    // Tense number 10 is fixed; no K() call is made. Impersonal marking follows missing-form
    // marking, as in Finish.
    if (marked) result = w.Impersonal(w.Missing(result, 10));
    return con_triv::NormalizeAlternatives(result);
}

std::string ConjugateImperative(TVerbRecord received) {
    DispatchWork w(received);
    const lexano::OperationFn R = w.Op(&LanguageModule::imperative);
    std::string result;
    switch (w.profile.imperative) {
        case ImperativeKind::None:
            break;
        case ImperativeKind::Simple:
            if (!w.V() && !w.C()) result = w.Call(R);
            break;
        case ImperativeKind::CompoundPassed:
            if (!w.V()) result = w.Call(R);
            break;
        // This kind returns early, so its impersonal-then-missing order and tense number 19 or 9
        // replace the common tail below.
        case ImperativeKind::OwnMarking:
            // Marks its compound (the passive) under tense number 19.
            result = w.Impersonal(w.Call(R));
            if (result.empty()) return result;
            return con_triv::NormalizeAlternatives(w.Missing(result, w.C() ? 19 : 9));
        case ImperativeKind::InlineJoin:
            if (!w.C()) {
                result = w.Call(R);
            } else if (R) {
                // Participle number 2 is used. The join passes "36" as s and the auxiliary's own
                // AuxChoice, read after LoadAuxiliary.
                const std::string participle = BuildPastParticiple(w.rec, 2);
                LoadAuxiliary(w.rec);
                result = w.Join(R(w.rec), "36", participle, w.rec.AuxChoice);
            }
            break;
    }
    // The common tail marks impersonal persons before missing forms (tense 9), the reverse of
    // Finish's order.
    result = w.Impersonal(result);
    if (result.empty()) return result;
    return con_triv::NormalizeAlternatives(w.Missing(result, 9));
}

}  // namespace Taivuta
