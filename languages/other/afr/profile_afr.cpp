// How the core's dispatchers serve Afrikaans: the routing profile and the compound join (the
// core conjugates "hê" or "wees" itself).
#include "core/routing_profile.h"
#include "languages/other/afr/taiv_afr.h"

namespace Taiv_afr {

namespace {

using namespace Taivuta;

// Afrikaans has verb data and a present whose person forms are joined inline. The past goes
// through the core's compound path. The future and the conditional share the future routine
// without the variant, and neither prepares or completes anything.
RoutingProfile Build() {
    RoutingProfile p;
    p.hasData = true;
    p.present = PresentKind::InlineJoin;
    p.past = PastKind::CoreCompound;
    p.future = FutureKind::NoVariant;
    p.futurePrepares = false;
    p.futureCompletion = Completion::None;
    p.conditional = ConditionalKind::FutureNoVariant;
    p.conditionalPrepares = false;
    p.conditionalCompletion = Completion::None;
    p.imperative = ImperativeKind::Simple;
    p.infinitive = InfinitiveKind::CoreCompoundInfinitive;
    p.gerundPrepares = false;
    p.gerundCompletion = Completion::None;
    p.presentParticipleRoutine = true;
    p.pastParticiple = PastParticipleKind::Routine;
    p.extraForms = ExtraKind::Clear;
    // Two choices, each closed by "/", in the same order as the pair in kJoin.
    p.auxiliary = "hê/wees/";
    p.loadAuxiliary = LoadKind::FieldKeepStemFlag;
    return p;
}

constexpr lexano::CompoundJoin kJoin{lexano::JoinKind::Germanic, lexano::Agreement::French, "hê",
                                     "wees"};

}  // namespace

// Built on the first call and kept for the life of the program, so every caller shares one
// profile.
const Taivuta::RoutingProfile& Routing() {
    static const Taivuta::RoutingProfile profile = Build();
    return profile;
}

const lexano::CompoundJoin& CompoundJoin() {
    return kJoin;
}

}  // namespace Taiv_afr
