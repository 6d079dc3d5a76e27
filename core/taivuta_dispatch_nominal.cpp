// Unit Taivuta: the dispatchers of the nominal forms (infinitive, gerund, participles) and of
// the extra forms.
#include "core/con_triv.h"
#include "core/taivuta_internal.h"

namespace Taivuta {

using lexano::LanguageModule;

// The record's Compound flag chooses the path for the three compound kinds: the compound builder
// or an inline join when it is set, the module's plain infinitive routine when it is not. Kind
// None, and SimpleOnly on a compound record, pass "" on to FinishNominal.
std::string BuildInfinitive(TVerbRecord received) {
    DispatchWork w(received);
    const lexano::OperationFn R = w.Op(&LanguageModule::infinitive);
    std::string result;
    switch (w.profile.infinitive) {
        case InfinitiveKind::None:
            break;
        case InfinitiveKind::CoreCompound:
            result = w.C() ? w.Core(R, "") : w.Call(R);
            break;
        case InfinitiveKind::CoreCompoundInfinitive:
            result = w.C() ? w.Core(R, "x") : w.Call(R);
            break;
        case InfinitiveKind::JoinInfinitive:
            // InlineJoin is not const: it loads the auxiliary into w.rec, which is a copy. It asks
            // for participle number 0 and auxiliary kind 0.
            result = w.C() ? w.InlineJoin(R, 0, "x", 0) : w.Call(R);
            break;
        case InfinitiveKind::SimpleOnly:
            if (!w.C()) result = w.Call(R);
            break;
        case InfinitiveKind::FlagsPassed:
            result = w.Call(R);
            break;
        // GetField(…, 1) takes the first "/"-terminated field of the imperative's output, and the
        // "/" added after it terminates the field again. When there is no imperative routine, the
        // result stays "".
        case InfinitiveKind::FirstImperativeField:
            // The citation form is the first person of the imperative.
            if (const lexano::OperationFn imperative = w.Op(&LanguageModule::imperative))
                result = con_triv::GetField(imperative(w.rec), 1) + "/";
            break;
    }
    // The missing-form code follows the Compound flag: 31 for a compound record, 21 otherwise.
    return w.FinishNominal(result, w.C() ? 31 : 21);
}

// The participle and the auxiliary are prepared only when the record is compound and the profile's
// gerundPrepares is set.
std::string BuildGerund(TVerbRecord received) {
    DispatchWork w(received);
    const lexano::OperationFn R = w.Op(&LanguageModule::gerund);
    std::string participle;
    if (w.C() && w.profile.gerundPrepares) {
        // The participle must be built before LoadAuxiliary replaces the verb data in w.rec; in
        // the other order it would be the auxiliary's participle.
        participle = BuildPastParticiple(w.rec, 2);
        LoadAuxiliary(w.rec);
    }
    // With gerundRoutine off, Complete receives "" as the result built so far.
    std::string result = w.profile.gerundRoutine ? w.Call(R) : std::string();
    if (w.C()) result = w.Complete(w.profile.gerundCompletion, result, participle, R);
    return w.FinishNominal(result, w.C() ? 32 : 22);
}

// The participle prepared here is number 1, where the gerund uses 2. The routine flag is read from
// the record's language, while preparation and completion come from the current request's
// language.
std::string BuildPresentParticiple(TVerbRecord received) {
    DispatchWork w(received);
    const lexano::OperationFn R = w.Op(&LanguageModule::presentParticiple);
    // Preparation and completion go by the language of the request under way.
    const RoutingProfile& current = ProfileOf(con_triv::CurrentLanguage);
    std::string participle;
    if (w.C() && current.presentParticiplePrepares) {
        participle = BuildPastParticiple(w.rec, 1);
        LoadAuxiliary(w.rec);
    }
    std::string result = w.profile.presentParticipleRoutine ? w.Call(R) : std::string();
    if (w.C()) result = w.Complete(current.presentParticipleCompletion, result, participle, R);
    return w.FinishNominal(result, w.C() ? 34 : 24);
}

// The number is used only by the Numbered kind. The missing-form code is 23 whether or not the
// record is compound.
std::string BuildPastParticiple(TVerbRecord received, uint8_t number) {
    DispatchWork w(received);
    std::string result;
    switch (w.profile.pastParticiple) {
        case PastParticipleKind::None:
            break;
        case PastParticipleKind::Routine:
            result = w.Call(w.Op(&LanguageModule::pastParticiple));
            break;
        case PastParticipleKind::Numbered:
            // A null module or a null numbered routine leaves the result "".
            if (w.module && w.module->numberedPastParticiple)
                result = w.module->numberedPastParticiple(w.rec, number);
            break;
        case PastParticipleKind::ExtraFormsField: {
            // One "/"-terminated field, as every nominal form.
            const std::string forms = w.Call(w.Op(&LanguageModule::extraForms));
            // When fewer than three fields come back, the result is "".
            if (con_triv::FieldCount(forms) >= 3) result = con_triv::GetField(forms, 3) + "/";
            break;
        }
    }
    return w.FinishNominal(result, 23);
}

// PassThrough and Clear are settled from the received language's profile before any DispatchWork
// is built.
std::string BuildExtraForms(TVerbRecord received, std::string_view forms) {
    const ExtraKind kind = ProfileOf(received.Language).extraForms;
    if (kind == ExtraKind::PassThrough) return std::string(forms);
    if (kind == ExtraKind::Clear) return std::string();

    DispatchWork w(received);
    const lexano::OperationFn R = w.Op(&LanguageModule::extraForms);
    std::string result;
    switch (kind) {
        case ExtraKind::Join:
            // A record with Variant set gets "" from the Join kind.
            if (w.V()) break;
            result = w.C() ? w.InlineJoin(R, 0, "", 0) : w.Call(R);
            break;
        case ExtraKind::Marked:
            if (!w.V()) result = w.Call(R);
            break;
        case ExtraKind::SimpleOnly:
            if (!w.C()) result = w.Call(R);
            // SimpleOnly returns here, so its forms skip the impersonal and missing-form steps. An
            // empty result also skips normalisation.
            return result.empty() ? result : con_triv::NormalizeAlternatives(result);
        // These two cases are listed only so that the switch covers every enumerator; both kinds
        // have already returned above.
        case ExtraKind::PassThrough:
        case ExtraKind::Clear:
            break;
    }
    if (result.empty()) return result;
    // The order is impersonal persons first, then missing forms with code 19, then
    // NormalizeAlternatives.
    return con_triv::NormalizeAlternatives(w.Missing(w.Impersonal(result), 19));
}

}  // namespace Taivuta
