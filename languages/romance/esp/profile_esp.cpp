// How the core's dispatchers serve Spanish: the routing profile and the compound join.
#include "core/con_triv.h"
#include "core/routing_profile.h"
#include "languages/romance/esp/taiv_esp.h"

namespace Taiv_esp {

namespace {

using namespace Taivuta;

// The subjunctive imperfect in its two spellings, simple and compound.
constexpr IndexRoute kSpanishRoutes[] = {
    Forced(25, 0, 1, con_triv::OptEspSubjImperfecto, 0),
    Forced(26, 0, 1, con_triv::OptEspSubjImperfecto, 3),
    Forced(27, 1, 1, con_triv::OptEspSubjImperfecto, 0),
    Forced(28, 1, 1, con_triv::OptEspSubjImperfecto, 3),
};

// Sets, field by field, which core strategy serves each Spanish tense and nominal form, with haber
// as the auxiliary, voseo pronoun handling and three option switches. SetRoutes then adds the four
// forced routes of the subjunctive imperfect.
Taivuta::RoutingProfile Build() {
    RoutingProfile p;
    p.hasData = true;
    p.present = PresentKind::CoreCompound;
    p.past = PastKind::PreteriteVariantCore;
    p.preterite = PreteriteKind::AuxiliaryJoin;
    p.future = FutureKind::PreteriteVariant;
    p.archaicFutureOption = &con_triv::OptEspSubjFuturo;
    p.conditional = ConditionalKind::FutureNoVariant;
    p.imperative = ImperativeKind::Simple;
    p.infinitive = InfinitiveKind::CoreCompound;
    p.gerundRoutine = true;
    p.pastParticiple = PastParticipleKind::Routine;
    p.extraForms = ExtraKind::Clear;
    p.auxiliary = "haber";
    p.loadAuxiliary = LoadKind::WholeEntry;
    p.pronouns = PronounRule::Voseo;
    p.pronounShow = &con_triv::OptEspShowPronoun;
    p.pronounVariant = &con_triv::OptEspVoseo;
    SetRoutes(p, kSpanishRoutes);
    return p;
}

constexpr lexano::CompoundJoin kJoin{lexano::JoinKind::Plain};

}  // namespace

const Taivuta::RoutingProfile& Routing() {
    // Built once on the first call. Descriptor stores the address of this object, so it must
    // outlive every user of the descriptor, and a function-local static does.
    static const Taivuta::RoutingProfile profile = Build();
    return profile;
}

// Returns the same constant on every call; Descriptor keeps its address.
const lexano::CompoundJoin& CompoundJoin() {
    return kJoin;
}

}  // namespace Taiv_esp
