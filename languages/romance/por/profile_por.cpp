// How the core's dispatchers serve Portuguese: the routing profile and the compound join.
#include "core/con_triv.h"
#include "core/routing_profile.h"
#include "languages/romance/por/taiv_por.h"

namespace Taiv_Por {

namespace {

using namespace Taivuta;

constexpr IndexRoute kPortugueseRoutes[] = {
    Dispatch(10, Op::Preterite, 1, 0),
    Dispatch(11, Op::Preterite, 1, 1),
    Dispatch(19, Op::Pluperfect, 1, 0),
    Dispatch(28, Op::ExtraForms, 1, 0),
};

// Fills the profile once. The auxiliary is "ter", with "haver" as the alternative that
// OptPorAuxiliarTer chooses between. Pronouns are shown unless the verb is reflexive, under
// OptPorShowPronoun. The four routes above are registered last, by SetRoutes.
Taivuta::RoutingProfile Build() {
    RoutingProfile p;
    p.hasData = true;
    p.present = PresentKind::SimpleOnly;
    p.past = PastKind::PreteriteVariantCore;
    p.preterite = PreteriteKind::PresentOfAuxiliary;
    p.future = FutureKind::PreteriteVariant;
    p.conditional = ConditionalKind::FutureNoVariant;
    p.pluperfect = PluperfectKind::PreteriteJoin;
    p.imperative = ImperativeKind::Simple;
    p.infinitive = InfinitiveKind::CoreCompound;
    p.gerundRoutine = true;
    p.pastParticiple = PastParticipleKind::Routine;
    p.extraForms = ExtraKind::Join;
    p.auxiliary = "ter";
    p.loadAuxiliary = LoadKind::OptionChoice;
    p.auxiliaryOption = &con_triv::OptPorAuxiliarTer;
    p.auxiliaryAlternative = "haver";
    p.pronouns = PronounRule::ShownUnlessReflexive;
    p.pronounShow = &con_triv::OptPorShowPronoun;
    SetRoutes(p, kPortugueseRoutes);
    return p;
}

// A plain join with French agreement and two empty strings. The arcaico option is passed by its
// address rather than its value.
constexpr lexano::CompoundJoin kJoin{lexano::JoinKind::Plain, lexano::Agreement::French, "", "",
                                     &con_triv::OptPorArcaico};

}  // namespace

const Taivuta::RoutingProfile& Routing() {
    // Built on the first call; every later call returns the same object.
    static const Taivuta::RoutingProfile profile = Build();
    return profile;
}

// Returns the constexpr object, whose address is the same on every call.
const lexano::CompoundJoin& CompoundJoin() {
    return kJoin;
}

}  // namespace Taiv_Por
