// How the core's dispatchers serve German: the routing profile and the compound join.
#include "core/con_triv.h"
#include "core/routing_profile.h"
#include "languages/northern/ger/taiv_ger.h"

namespace Taiv_ger {

namespace {

using namespace Taivuta;

// Called once, from Routing, to fill the profile the core's dispatchers read for German; the past
// is routed as CoreCompound here, where Dutch uses NoVariantCore.
Taivuta::RoutingProfile Build() {
    RoutingProfile p;
    p.hasData = true;
    p.present = PresentKind::CoreCompound;
    p.past = PastKind::CoreCompound;
    p.future = FutureKind::NoVariant;
    p.futureCompletion = Completion::JoinInfinitive;
    p.conditional = ConditionalKind::FutureNoVariant;
    p.conditionalCompletion = Completion::JoinInfinitive;
    p.imperative = ImperativeKind::Simple;
    p.infinitive = InfinitiveKind::JoinInfinitive;
    p.gerundRoutine = true;
    p.pastParticiple = PastParticipleKind::Routine;
    p.extraForms = ExtraKind::Clear;
    // Both auxiliaries as "/"-terminated fields, "haben" first and "sein" second, the same order
    // as AuxChoice 1 and 2 and as kJoin below.
    p.auxiliary = "haben/sein/";
    p.loadAuxiliary = LoadKind::FieldKeepStemFlag;
    p.pronouns = PronounRule::FillBelow20;
    return p;
}

constexpr lexano::CompoundJoin kJoin{lexano::JoinKind::Germanic, lexano::Agreement::French, "haben",
                                     "sein"};

}  // namespace

// A function-local static: Build runs on the first call only, and every caller gets the same
// profile.
const Taivuta::RoutingProfile& Routing() {
    static const Taivuta::RoutingProfile profile = Build();
    return profile;
}

// The join names "haben" before "sein", matching the auxiliary field order in the profile.
const lexano::CompoundJoin& CompoundJoin() {
    return kJoin;
}

}  // namespace Taiv_ger
