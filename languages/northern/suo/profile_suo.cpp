// How the core's dispatchers serve Finnish: the routing profile and the compound join.
#include "core/con_triv.h"
#include "core/routing_profile.h"
#include "languages/northern/suo/taiv_suo.h"

namespace Taiv_Suo {

namespace {

using namespace Taivuta;

// The counts given to Extra for infinitives II, III and IV (3, 7 and 2) equal the lengths of these
// three arrays. A step added here needs its count changed as well.
constexpr ExtraStep kInfinitive2Steps[] = {{0, 2}, {0, 7}, {1, 2}};
constexpr ExtraStep kInfinitive3Steps[] = {{0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}, {1, 7}};
constexpr ExtraStep kInfinitive4Steps[] = {{0, 1}, {0, 8}};

// Passive forms by Variant; the infinitive forms one field per option value.
constexpr IndexRoute kFinnishRoutes[] = {
    Dispatch(4, Op::Conditional, 0, 1),
    Dispatch(9, Op::Imperative, 0, 1),
    Dispatch(14, Op::Conditional, 1, 1),
    Dispatch(19, Op::ExtraForms, 0, 1),
    Single(22, Route::NumberedParticiples),
    Dispatch(24, Op::Imperative, 1, 0),
    Dispatch(25, Op::Imperative, 1, 1),
    Extra(26, 2, &con_triv::OptSuoInfinitive2, kInfinitive2Steps, 3),
    Extra(27, 3, &con_triv::OptSuoInfinitive3, kInfinitive3Steps, 7),
    Extra(28, 4, &con_triv::OptSuoInfinitive4, kInfinitive4Steps, 2),
    Extra(29, 5, nullptr, kPlainStep, 1),
};

Taivuta::RoutingProfile Build() {
    RoutingProfile p;
    p.hasData = true;
    p.present = PresentKind::InlineJoin;
    p.past = PastKind::InlineJoin;
    p.future = FutureKind::FlagsPassed;
    p.conditional = ConditionalKind::OwnRoutine;
    p.conditionalCompletion = Completion::Join;
    p.imperative = ImperativeKind::InlineJoin;
    p.infinitive = InfinitiveKind::SimpleOnly;
    p.pastParticiple = PastParticipleKind::Numbered;
    p.extraForms = ExtraKind::SimpleOnly;
    // Participle 2, the past participle, is the one the compound tenses join with the forms of
    // "olla".
    p.joinParticiple = 2;
    p.auxiliary = "olla";
    p.loadAuxiliary = LoadKind::WholeEntry;
    p.pronouns = PronounRule::Bracketed;
    p.pronounShow = &con_triv::OptSuoShowPronoun;
    // SetRoutes runs after all the fields are set and attaches the Finnish index routes to the
    // profile.
    SetRoutes(p, kFinnishRoutes);
    return p;
}

constexpr lexano::CompoundJoin kJoin{lexano::JoinKind::Finnish};

}  // namespace

const Taivuta::RoutingProfile& Routing() {
    // The profile is built on the first call, and every later caller gets that same object.
    static const Taivuta::RoutingProfile profile = Build();
    return profile;
}

const lexano::CompoundJoin& CompoundJoin() {
    return kJoin;
}

}  // namespace Taiv_Suo
