// How the core's dispatchers serve English: the routing profile and the compound join.
#include "core/con_triv.h"
#include "core/routing_profile.h"
#include "languages/northern/eng/taiv_eng.h"

namespace Taiv_eng {

namespace {

using namespace Taivuta;

// English sends present, past and infinitive to the core's compound building with "have" as
// auxiliary, loaded as a whole entry; the conditional reuses the future without variants, as
// module.cpp's note on ConjugateFuture describes.
Taivuta::RoutingProfile Build() {
    RoutingProfile p;
    p.hasData = true;
    p.present = PresentKind::CoreCompound;
    p.past = PastKind::CoreCompound;
    p.future = FutureKind::NoVariant;
    p.conditional = ConditionalKind::FutureNoVariant;
    p.imperative = ImperativeKind::Simple;
    p.infinitive = InfinitiveKind::CoreCompound;
    p.gerundRoutine = true;
    p.pastParticiple = PastParticipleKind::Routine;
    p.extraForms = ExtraKind::Clear;
    p.auxiliary = "have";
    p.loadAuxiliary = LoadKind::WholeEntry;
    return p;
}

constexpr lexano::CompoundJoin kJoin{lexano::JoinKind::Plain};

}  // namespace

// The function-local static runs Build once on first call; later calls return that same profile.
const Taivuta::RoutingProfile& Routing() {
    static const Taivuta::RoutingProfile profile = Build();
    return profile;
}

const lexano::CompoundJoin& CompoundJoin() {
    return kJoin;
}

}  // namespace Taiv_eng
