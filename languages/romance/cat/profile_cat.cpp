// How the core's dispatchers serve Catalan: the routing profile and the compound join.
#include "core/routing_profile.h"
#include "languages/romance/cat/taiv_cat.h"

namespace Taiv_Cat {

namespace {

using namespace Taivuta;

// Names which core dispatcher serves each Catalan tense: the conditional follows the future
// without a variant, the gerund and past participle use this module's routines, and extra forms
// are cleared.
Taivuta::RoutingProfile Build() {
    RoutingProfile p;
    p.hasData = true;
    p.present = PresentKind::CoreCompound;
    p.past = PastKind::PreteriteVariantCore;
    p.preterite = PreteriteKind::SubTenseJoin;
    p.future = FutureKind::NoVariant;
    p.conditional = ConditionalKind::FutureNoVariant;
    p.imperative = ImperativeKind::Simple;
    p.infinitive = InfinitiveKind::CoreCompound;
    p.presentParticipleRoutine = true;
    p.pastParticiple = PastParticipleKind::Routine;
    p.extraForms = ExtraKind::Clear;
    // Compound tenses are built on haver, whose whole entry is loaded.
    p.auxiliary = "haver";
    p.loadAuxiliary = LoadKind::WholeEntry;
    return p;
}

constexpr lexano::CompoundJoin kJoin{lexano::JoinKind::Plain};

}  // namespace

const Taivuta::RoutingProfile& Routing() {
    // Built once on the first call; the returned reference stays valid for the process.
    static const Taivuta::RoutingProfile profile = Build();
    return profile;
}

const lexano::CompoundJoin& CompoundJoin() {
    return kJoin;
}

}  // namespace Taiv_Cat
