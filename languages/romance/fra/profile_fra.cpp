// How the core's dispatchers serve French: the routing profile and the compound join (the
// participle after être agrees: allé(e), allé(e)s).
#include "core/routing_profile.h"
#include "languages/romance/fra/taiv_fra.h"

namespace Taiv_Fra {

namespace {

using namespace Taivuta;

// Sets every field of the profile once; the core's dispatchers read these kinds to decide which
// routine of this module serves each tense.
Taivuta::RoutingProfile Build() {
    RoutingProfile p;
    p.hasData = true;
    p.present = PresentKind::CoreCompound;
    p.past = PastKind::PreteriteVariantCore;
    p.preterite = PreteriteKind::SubTenseCore;
    p.future = FutureKind::NoVariant;
    p.futurePrepares = false;
    p.futureCompletion = Completion::FreshCompound;
    p.conditional = ConditionalKind::FutureNoVariant;
    p.conditionalPrepares = false;
    p.conditionalCompletion = Completion::FreshCompound;
    p.imperative = ImperativeKind::Simple;
    p.infinitive = InfinitiveKind::CoreCompound;
    p.presentParticiplePrepares = false;
    p.presentParticipleRoutine = true;
    p.presentParticipleCompletion = Completion::FreshCompound;
    p.pastParticiple = PastParticipleKind::Routine;
    p.extraForms = ExtraKind::Clear;
    // Slash-ended auxiliary fields, listed in the order of ClassifyVerb's AuxChoice values: 1 for
    // avoir, 2 for être.
    p.auxiliary = "avoir/être/";
    p.loadAuxiliary = LoadKind::FieldKeepStemFlag;
    p.pronouns = PronounRule::Elision;
    return p;
}

// A constexpr object, so it exists before any call to CompoundJoin, which returns a reference to
// it.
constexpr lexano::CompoundJoin kJoin{lexano::JoinKind::Agreeing, lexano::Agreement::French};

}  // namespace

const Taivuta::RoutingProfile& Routing() {
    // The function-local static is built on the first call, and C++ makes that first build
    // thread-safe; every later call returns the same object.
    static const Taivuta::RoutingProfile profile = Build();
    return profile;
}

const lexano::CompoundJoin& CompoundJoin() {
    return kJoin;
}

}  // namespace Taiv_Fra
