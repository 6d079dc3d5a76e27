// How the core's dispatchers serve Romanian: the routing profile. The Romanian routines
// build their own compound tenses, so there is no compound join.
#include "core/routing_profile.h"
#include "languages/romance/rom/taiv_rom.h"

namespace Taiv_Rom {

namespace {

using namespace Taivuta;

// The future with "o", the future perfect, and the popular future whose infinitive loses
// its particle "a " (and a reflexive "se " before it).
constexpr IndexRoute kRoutes[] = {
    Composed(25, Route::PrefixedFields, Op::Present, 1, "o så "),
    Composed(26, Route::ListWithParticiple, Op::PastParticiple, 0, "am/ai/are/avem/aveTi/au/",
             " så fi "),
    Composed(27, Route::ListWithInfinitive, Op::Infinitive, 0, "oi/îi/a/om/îTi/or/", "", 2, 3),
};

Taivuta::RoutingProfile Build() {
    RoutingProfile p;
    p.hasData = true;
    p.present = PresentKind::FlagsPassed;
    p.past = PastKind::FlagsPassed;
    p.preterite = PreteriteKind::SimpleNoFlags;
    p.future = FutureKind::NoVariant;
    p.futurePrepares = false;
    p.futureCompletion = Completion::None;
    p.conditional = ConditionalKind::FutureNoVariant;
    p.conditionalPrepares = false;
    p.conditionalCompletion = Completion::None;
    p.imperative = ImperativeKind::Simple;
    p.infinitive = InfinitiveKind::FlagsPassed;
    p.gerundRoutine = true;
    p.pastParticiple = PastParticipleKind::Routine;
    p.extraForms = ExtraKind::Clear;
    p.auxiliary = "avea";
    p.loadAuxiliary = LoadKind::WholeEntry;
    SetRoutes(p, kRoutes);
    return p;
}

}  // namespace

const Taivuta::RoutingProfile& Routing() {
    static const Taivuta::RoutingProfile profile = Build();
    return profile;
}

}  // namespace Taiv_Rom
