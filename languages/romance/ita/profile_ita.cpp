// How the core's dispatchers serve Italian: the routing profile and the compound join (after
// essere the participle of a plural person ends in "i": siamo andati).
#include "core/routing_profile.h"
#include "languages/romance/ita/taiv_ita.h"

namespace Taiv_Ita {

namespace {

using namespace Taivuta;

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
    p.gerundPrepares = false;
    p.gerundRoutine = true;
    p.gerundCompletion = Completion::FreshCompound;
    p.presentParticiplePrepares = false;
    p.presentParticipleRoutine = true;
    p.presentParticipleCompletion = Completion::FreshCompound;
    p.pastParticiple = PastParticipleKind::Routine;
    p.extraForms = ExtraKind::Clear;
    p.auxiliary = "avere/essere/";
    p.loadAuxiliary = LoadKind::Field;
    return p;
}

constexpr lexano::CompoundJoin kJoin{lexano::JoinKind::Agreeing, lexano::Agreement::Italian};

}  // namespace

const Taivuta::RoutingProfile& Routing() {
    static const Taivuta::RoutingProfile profile = Build();
    return profile;
}

const lexano::CompoundJoin& CompoundJoin() {
    return kJoin;
}

}  // namespace Taiv_Ita
