// Unit Taivuta: the future and conditional dispatchers. Both run in four steps: for a
// compound, the participle and the auxiliary are prepared; the routine runs; the compound is
// completed; the future's compound variant may be marked archaic.
#include "core/con_triv.h"
#include "core/taivuta_internal.h"

namespace Taivuta {

using lexano::LanguageModule;

namespace {

// Step 1: participle number 2 and the auxiliary loaded, for the languages that prepare.
std::string Prepare(DispatchWork& w, bool prepares) {
    // Returns an empty participle when C() fails or the language does not prepare. In the second
    // case, Complete later joins with that empty participle.
    if (!w.C() || !prepares) return std::string();
    std::string participle = BuildPastParticiple(w.rec, 2);
    LoadAuxiliary(w.rec);
    return participle;
}

// Every alternative of the first six persons marked archaic.
std::string MarkPersonsArchaic(std::string_view forms) {
    // Rebuilds fields 1 to 6, each ended by '/'. Any field past the sixth is dropped, so
    // "a/b/c/d/e/f/g/" keeps only a to f before marking.
    std::string persons;
    for (int i = 1; i <= 6; ++i) {
        persons += con_triv::GetField(forms, i);
        persons += '/';
    }
    return con_triv::MarkAllArchaic(persons);
}

}  // namespace

std::string ConjugateFuture(TVerbRecord received) {
    DispatchWork w(received);
    const lexano::OperationFn R = w.Op(&LanguageModule::future);
    const std::string participle = Prepare(w, w.profile.futurePrepares);
    // SubTense 1 is set after Prepare, so only the routine calls below see it.
    w.rec.SubTense = 1;
    std::string result;
    switch (w.profile.future) {
        case FutureKind::None:
            break;
        case FutureKind::PreteriteVariant:
            result = w.Call(w.V() ? w.Op(&LanguageModule::preterite) : R);
            break;
        case FutureKind::PreteriteVariantSimple:
            if (!w.C()) result = w.Call(w.V() ? w.Op(&LanguageModule::preterite) : R);
            break;
        case FutureKind::NoVariant:
            if (!w.V()) result = w.Call(R);
            break;
        case FutureKind::FlagsPassed:
            result = w.Call(R);
            break;
        case FutureKind::NoSimpleVariant:
            if (w.C() || !w.V()) result = w.Call(R);
            break;
        case FutureKind::NoSimpleVariantConditional:
            if (w.C() || !w.V()) result = w.Call(w.Op(&LanguageModule::conditional));
            break;
        case FutureKind::PluperfectVariant:
            if (!w.C()) result = w.Call(w.V() ? w.Op(&LanguageModule::pluperfect) : R);
            break;
    }
    // Only compounds are completed. R is passed so that FreshCompound can rebuild from the future
    // routine.
    if (w.C()) result = w.Complete(w.profile.futureCompletion, result, participle, R);
    const uint8_t* archaic = w.profile.archaicFutureOption;
    // The marking needs the option present and non-zero, C(), Variant 1 and a non-empty result, so
    // an empty result is never rebuilt into six bare '/' fields.
    if (archaic && *archaic && w.C() && w.rec.Variant == 1 && !result.empty())
        result = MarkPersonsArchaic(result);
    return w.Finish(result, w.K(6));
}

std::string ConjugateConditional(TVerbRecord received) {
    DispatchWork w(received);
    const lexano::OperationFn future = w.Op(&LanguageModule::future);
    const lexano::OperationFn conditional = w.Op(&LanguageModule::conditional);
    const std::string participle = Prepare(w, w.profile.conditionalPrepares);
    // The conditional calls its routines with SubTense 0, where the future uses 1. With the same
    // future routine, this setting is what tells the two tenses apart.
    w.rec.SubTense = 0;
    std::string result;
    switch (w.profile.conditional) {
        case ConditionalKind::None:
            break;
        case ConditionalKind::FutureNoVariant:
            if (!w.V()) result = w.Call(future);
            break;
        case ConditionalKind::FutureSimple:
            if (!w.C() && !w.V()) result = w.Call(future);
            break;
        case ConditionalKind::OwnRoutine:
            result = w.Call(conditional);
            break;
        case ConditionalKind::FutureNoSimpleVariant:
            if (w.C() || !w.V()) result = w.Call(future);
            break;
        case ConditionalKind::ConditionalNoVariant:
            if (!w.V()) result = w.Call(conditional);
            break;
        case ConditionalKind::Future:
            result = w.Call(future);
            break;
    }
    // The future routine, not the conditional one, is passed for a FreshCompound rebuild.
    if (w.C()) result = w.Complete(w.profile.conditionalCompletion, result, participle, future);
    // The tense number is chosen directly, without K(): 18 for a compound and 8 otherwise.
    return w.Finish(result, w.C() ? 18 : 8);
}

}  // namespace Taivuta
