// How the core's dispatchers serve Yiddish: the routing profile (every tense built by the
// module, the compound flag passed on).
#include "core/routing_profile.h"
#include "languages/other/yid/taiv_yid.h"

namespace Taiv_yid {

namespace {

using namespace Taivuta;

// Index 32, the participle, asks for the native-script column too.
constexpr IndexRoute kRoutes[] = {Dispatch(32, Op::PastParticiple, 1, 0)};

RoutingProfile Build() {
    RoutingProfile p;
    p.hasData = true;
    p.present = PresentKind::FlagsPassed;
    p.past = PastKind::FlagsPassed;
    p.future = FutureKind::FlagsPassed;
    p.futurePrepares = false;
    p.futureCompletion = Completion::None;
    p.conditional = ConditionalKind::Future;
    p.conditionalPrepares = false;
    p.conditionalCompletion = Completion::None;
    p.imperative = ImperativeKind::CompoundPassed;
    p.infinitive = InfinitiveKind::FlagsPassed;
    p.pastParticiple = PastParticipleKind::Routine;
    p.extraForms = ExtraKind::Clear;
    p.pronouns = PronounRule::MarkedCompoundFill;
    SetRoutes(p, kRoutes);
    return p;
}

}  // namespace

const Taivuta::RoutingProfile& Routing() {
    static const Taivuta::RoutingProfile profile = Build();
    return profile;
}

}  // namespace Taiv_yid
