// How the core's dispatchers serve Dutch: the routing profile and the compound join (the
// core conjugates "hebben" or "zijn" itself).
#include "core/routing_profile.h"
#include "languages/northern/ned/taiv_ned.h"

namespace Taiv_ned {

namespace {

using namespace Taivuta;

// Called once, from Routing; the past is routed as NoVariantCore, where German uses CoreCompound.
RoutingProfile Build() {
    RoutingProfile p;
    p.hasData = true;
    p.present = PresentKind::CoreCompound;
    p.past = PastKind::NoVariantCore;
    p.future = FutureKind::NoVariant;
    p.futureCompletion = Completion::JoinInfinitive;
    p.conditional = ConditionalKind::FutureNoVariant;
    p.conditionalCompletion = Completion::JoinInfinitive;
    p.imperative = ImperativeKind::Simple;
    p.infinitive = InfinitiveKind::CoreCompoundInfinitive;
    p.presentParticipleRoutine = true;
    p.pastParticiple = PastParticipleKind::Routine;
    p.extraForms = ExtraKind::Clear;
    // "hebben" comes before "zijn", the same order as in kJoin.
    p.auxiliary = "hebben/zijn/";
    p.loadAuxiliary = LoadKind::FieldKeepStemFlag;
    p.pronouns = PronounRule::ImpersonalHet;
    return p;
}

// The core conjugates these two verbs itself for the perfect forms, using the Dutch routines.
constexpr lexano::CompoundJoin kJoin{lexano::JoinKind::Germanic, lexano::Agreement::French,
                                     "hebben", "zijn"};

}  // namespace

// Built on the first call only; every caller gets the same profile.
const Taivuta::RoutingProfile& Routing() {
    static const Taivuta::RoutingProfile profile = Build();
    return profile;
}

// This returns the constant join that the descriptor stores as compoundJoin.
const lexano::CompoundJoin& CompoundJoin() {
    return kJoin;
}

}  // namespace Taiv_ned
