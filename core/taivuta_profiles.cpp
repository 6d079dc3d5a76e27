// The routing profiles of the languages whose modules have not taken theirs over: one block
// per language identifier. A module that takes over its language moves its block into its
// folder and points its descriptor at it (LanguageModule::routing); ProfileOf then answers
// from the descriptor.
#include <array>

#include "core/con_triv.h"
#include "core/language_list.h"
#include "core/taivuta_internal.h"

namespace Taivuta {

namespace {

// The table has one slot for each identifier from 0 to lexano::lang::kLast, so an identifier
// indexes it directly. Build writes slots up to 120, which needs kLast to be at least 120, because
// std::array's operator[] does no bounds check.
constexpr std::size_t kLastLanguage = lexano::lang::kLast;
using ProfileTable = std::array<RoutingProfile, kLastLanguage + 1>;

// ---------------------------------------------------------------- tense-index routes

constexpr IndexRoute kLatinRoutes[] = {
    Dispatch(19, Op::Pluperfect, 1, 0), Single(20, Route::DictionaryForm),
    Dispatch(24, Op::Preterite, 0, 1),  Dispatch(25, Op::Pluperfect, 0, 1),
    Dispatch(26, Op::Preterite, 1, 1),  Dispatch(27, Op::Pluperfect, 1, 1),
    Dispatch(28, Op::Imperative, 1, 0), InfinitiveRange(33, 244),
};

// These entries fill indices 27 to 29, which the default table leaves as Route::Nothing. They
// differ only in their index and in their second argument, which runs 2, 3, 4.
constexpr IndexRoute kSetRoutes[] = {
    Extra(27, 2, nullptr, kPlainStep, 1),
    Extra(28, 3, nullptr, kPlainStep, 1),
    Extra(29, 4, nullptr, kPlainStep, 1),
};

// Index 19, Nothing by default, becomes the compound imperative. Index 32, the compound present
// participle by default, becomes the past participle, and the present participle moves to 33, past
// the end of the default table. The third argument is 1, as in the default table's entries from 10
// up.
constexpr IndexRoute kOscRoutes[] = {
    Dispatch(19, Op::Imperative, 1, 0),
    Dispatch(32, Op::PastParticiple, 1, 0),
    Dispatch(33, Op::PresentParticiple, 1, 0),
};

// Only index 32 changes: the past participle takes the place that the default table gives the
// compound present participle. Language 87 uses this table.
constexpr IndexRoute kCompoundParticipleRoutes[] = {Dispatch(32, Op::PastParticiple, 1, 0)};

// One range from 31 to 244 covers default indices 31 and 32 as well, so this language does not get
// the default gerund and present-participle entries there.
constexpr IndexRoute kTurkishRoutes[] = {Ranged(31, 244, Route::ByGroupAndVariant, 0)};

// The module numbers its tenses from 1; the indices a hundred higher ask for the same tense
// with Compound set (the native-script column).
constexpr IndexRoute kHindiRoutes[] = {Ranged(41, 66, Route::ByNumber, 40),
                                       Ranged(141, 166, Route::ByNumber, 140, true)};
// This has the Hindi layout with a shorter range: 41 to 44 ask for tenses 1 to 4, and 141 to 144
// ask for the same four with Compound set.
constexpr IndexRoute kTamilRoutes[] = {Ranged(41, 44, Route::ByNumber, 40),
                                       Ranged(141, 144, Route::ByNumber, 140, true)};
// There is one range, 41 to 48, asking for tenses 1 to 8, and no column a hundred higher.
constexpr IndexRoute kRomanshRoutes[] = {Ranged(41, 48, Route::ByNumber, 40)};
// Both ranges use offset 100: the first covers 100 to 109, the second index 121 alone. Indices 110
// to 120 get no entry here.
constexpr IndexRoute kTagalogRoutes[] = {Ranged(100, 109, Route::ByNumber, 100),
                                         Ranged(121, 121, Route::ByNumber, 100)};
// Three blocks share offset 100: 101 to 104, 111 to 114 and 121 to 122.
constexpr IndexRoute kPieRoutes[] = {Ranged(101, 104, Route::ByNumber, 100),
                                     Ranged(111, 114, Route::ByNumber, 100),
                                     Ranged(121, 122, Route::ByNumber, 100)};
// One range, 100 to 112, with offset 100.
constexpr IndexRoute kAlbanianRoutes[] = {Ranged(100, 112, Route::ByNumber, 100)};
// The same offset as the table above, but routed by the marked variant of ByNumber.
constexpr IndexRoute kHittiteRoutes[] = {Ranged(100, 111, Route::ByNumberMarked, 100)};

// ---------------------------------------------------------------- one block per language

namespace awaiting_module {

// 6 gal (Galician)
RoutingProfile Profile_gal() {
    // Each block starts from a default-constructed profile and sets only the fields it changes.
    // hasData marks a language with verb data, unlike the auxiliary-only blocks further down.
    RoutingProfile p;
    p.hasData = true;
    p.present = PresentKind::SimpleOnly;
    p.past = PastKind::PreteriteVariantSimple;
    p.preterite = PreteriteKind::SubTenseSimple;
    p.future = FutureKind::PreteriteVariantSimple;
    p.conditional = ConditionalKind::FutureSimple;
    p.pluperfect = PluperfectKind::PreteriteSimple;
    p.imperative = ImperativeKind::Simple;
    // SimpleOnly makes BuildInfinitive call the routine only for records without Compound, so a
    // compound infinitive is "".
    p.infinitive = InfinitiveKind::SimpleOnly;
    p.gerundRoutine = true;
    p.pastParticiple = PastParticipleKind::Routine;
    // Marked makes BuildExtraForms build extra forms only when Variant is 0. Those forms then go
    // through impersonal persons, missing-form code 19 and normalisation.
    p.extraForms = ExtraKind::Marked;
    // The entry is a single verb with no trailing "/", the one-verb form that AuxiliaryVerbs
    // describes.
    p.auxiliary = "haber";
    p.loadAuxiliary = LoadKind::WholeEntry;
    return p;
}

// 8 occ (Occitan)
RoutingProfile Profile_occ() {
    // Present, past and infinitive use the compound builder, and the preterite joins its forms
    // with the auxiliary.
    RoutingProfile p;
    p.hasData = true;
    p.present = PresentKind::CoreCompound;
    p.past = PastKind::PreteriteVariantCore;
    p.preterite = PreteriteKind::SubTenseJoin;
    p.future = FutureKind::NoVariant;
    p.conditional = ConditionalKind::FutureNoVariant;
    p.imperative = ImperativeKind::Simple;
    // CoreCompound sends compound infinitives to BuildCompoundTense with "" as s; plain records
    // call the module's infinitive routine.
    p.infinitive = InfinitiveKind::CoreCompound;
    p.gerundRoutine = true;
    p.pastParticiple = PastParticipleKind::Routine;
    // Clear makes BuildExtraForms return "" at once, dropping the forms built so far, without
    // building a DispatchWork.
    p.extraForms = ExtraKind::Clear;
    // The entry names two auxiliaries, each followed by "/", the form for verbs that take either
    // one. Every two-verb entry in this file (occ, sar, nor, dan) is paired with
    // LoadKind::FieldKeepStemFlag.
    p.auxiliary = "aver/èsser/";
    p.loadAuxiliary = LoadKind::FieldKeepStemFlag;
    return p;
}

// 9 lat (Latin)
RoutingProfile Profile_lat() {
    // Latin is the only block here with ImperativeKind::OwnMarking and a pronounShow option.
    // SetRoutes adds kLatinRoutes on top of the default indices.
    RoutingProfile p;
    p.hasData = true;
    p.present = PresentKind::FlagsPassed;
    p.past = PastKind::FlagsPassed;
    p.preterite = PreteriteKind::FlagsPassed;
    p.future = FutureKind::FlagsPassed;
    p.futureCompletion = Completion::None;
    p.pluperfect = PluperfectKind::FlagsPassed;
    p.imperative = ImperativeKind::OwnMarking;
    // FlagsPassed makes BuildInfinitive call the routine whatever Compound is, but the
    // missing-form code still follows Compound (31 or 21).
    p.infinitive = InfinitiveKind::FlagsPassed;
    p.gerundRoutine = true;
    // BuildPresentParticiple reads this field and presentParticipleCompletion from the profile of
    // con_triv::CurrentLanguage, so they act when Latin is the request under way.
    // presentParticipleRoutine is read from the record's language.
    p.presentParticiplePrepares = false;
    p.presentParticipleRoutine = true;
    p.presentParticipleCompletion = Completion::None;
    p.pastParticiple = PastParticipleKind::Routine;
    p.extraForms = ExtraKind::Clear;
    // A single auxiliary is named, but no load kind is set, so LoadAuxiliary works with the
    // default profile's kind.
    p.auxiliary = "essere";
    p.pronouns = PronounRule::ShownByOption;
    p.pronounShow = &con_triv::OptLatShowPronoun;
    SetRoutes(p, kLatinRoutes);
    return p;
}

// 11 set (Language 11 (set))
RoutingProfile Profile_set() {
    // Only the present, past and infinitive tense kinds are set; its nominal forms all come from
    // the extra-forms routine.
    RoutingProfile p;
    p.hasData = true;
    p.present = PresentKind::SimpleOnly;
    p.past = PastKind::SimpleOnly;
    p.infinitive = InfinitiveKind::SimpleOnly;
    // ExtraFormsField makes BuildPastParticiple call the extra-forms routine, on compound records
    // too, and keep field 3 plus "/". When fewer than three fields come back, the result is "".
    p.pastParticiple = PastParticipleKind::ExtraFormsField;
    // SimpleOnly builds extra forms only for records without Compound. They are normalised but
    // skip the impersonal and missing-form steps that Join and Marked forms get.
    p.extraForms = ExtraKind::SimpleOnly;
    p.auxiliary = "olõma";
    p.loadAuxiliary = LoadKind::WholeEntry;
    p.pronouns = PronounRule::ParticipleLabels;
    // kSetRoutes fills indices 27 to 29 for this language.
    SetRoutes(p, kSetRoutes);
    return p;
}

// 12 sar (Language 12 (sar))
RoutingProfile Profile_sar() {
    // Present, past and infinitive use the compound builder with a two-verb auxiliary entry.
    // Future and conditional set both their preparation and completion fields off.
    RoutingProfile p;
    p.hasData = true;
    p.present = PresentKind::CoreCompound;
    p.past = PastKind::CoreCompound;
    p.preterite = PreteriteKind::SimpleOnly;
    p.future = FutureKind::FlagsPassed;
    p.futurePrepares = false;
    p.futureCompletion = Completion::None;
    p.conditional = ConditionalKind::FutureNoVariant;
    p.conditionalPrepares = false;
    p.conditionalCompletion = Completion::None;
    p.imperative = ImperativeKind::Simple;
    p.infinitive = InfinitiveKind::CoreCompound;
    p.gerundRoutine = true;
    p.pastParticiple = PastParticipleKind::Routine;
    p.extraForms = ExtraKind::Clear;
    p.auxiliary = "aere/essere/";
    p.loadAuxiliary = LoadKind::FieldKeepStemFlag;
    return p;
}

// 13: an auxiliary or layout, no verb data
RoutingProfile Profile13() {
    // There is no hasData and no tense kind: the block carries only an auxiliary entry and load
    // kind, with extra forms cleared.
    RoutingProfile p;
    p.extraForms = ExtraKind::Clear;
    p.auxiliary = "haber";
    p.loadAuxiliary = LoadKind::WholeEntry;
    return p;
}

// 14: an auxiliary or layout, no verb data
RoutingProfile Profile14() {
    // This is the same shape as block 13, with another one-verb auxiliary.
    RoutingProfile p;
    p.extraForms = ExtraKind::Clear;
    p.auxiliary = "esti";
    p.loadAuxiliary = LoadKind::WholeEntry;
    return p;
}

// 15 got (Gothic)
RoutingProfile Profile_got() {
    // pronounCount 8 goes with FillBelow20. Osc has the same pair, and hau uses FillBelow20 with
    // 7.
    RoutingProfile p;
    p.hasData = true;
    p.present = PresentKind::FlagsPassed;
    p.past = PastKind::SimpleOnly;
    p.future = FutureKind::FlagsPassed;
    p.futurePrepares = false;
    p.futureCompletion = Completion::None;
    p.imperative = ImperativeKind::Simple;
    p.infinitive = InfinitiveKind::SimpleOnly;
    // This makes BuildPresentParticiple call the module's presentParticiple routine rather than
    // leave the result "".
    p.presentParticipleRoutine = true;
    p.pastParticiple = PastParticipleKind::Routine;
    p.extraForms = ExtraKind::Clear;
    p.auxiliary = "wisan";
    p.loadAuxiliary = LoadKind::WholeEntry;
    p.pronouns = PronounRule::FillBelow20;
    p.pronounCount = uint8_t{8};
    return p;
}

// 16 ast (Language 16 (ast))
RoutingProfile Profile_ast() {
    // Unlike gal and block 13, the auxiliary is "tener". PreteriteKind::AuxiliaryJoin and
    // PluperfectKind::SimpleNoFlags appear in no other block here.
    RoutingProfile p;
    p.hasData = true;
    p.present = PresentKind::CoreCompound;
    p.past = PastKind::CoreCompound;
    p.preterite = PreteriteKind::AuxiliaryJoin;
    p.future = FutureKind::NoVariant;
    p.conditional = ConditionalKind::FutureNoVariant;
    p.pluperfect = PluperfectKind::SimpleNoFlags;
    p.imperative = ImperativeKind::Simple;
    p.infinitive = InfinitiveKind::CoreCompound;
    p.gerundRoutine = true;
    p.pastParticiple = PastParticipleKind::Routine;
    p.extraForms = ExtraKind::Clear;
    p.auxiliary = "tener";
    p.loadAuxiliary = LoadKind::WholeEntry;
    return p;
}

// 17 ono (Old Norse)
RoutingProfile Profile_ono() {
    // loadAuxiliary is set but no auxiliary is named, so under the header's rule LoadAuxiliary
    // keeps the verb's own data.
    RoutingProfile p;
    p.hasData = true;
    p.longVerbText = true;
    p.present = PresentKind::SimpleOnly;
    p.past = PastKind::SimpleOnly;
    p.futurePrepares = false;
    p.futureCompletion = Completion::None;
    p.conditionalPrepares = false;
    p.conditionalCompletion = Completion::None;
    p.imperative = ImperativeKind::Simple;
    p.infinitive = InfinitiveKind::SimpleOnly;
    // With gerundPrepares off, BuildGerund never builds participle 2 or loads an auxiliary, even
    // for compound records. The module's gerund routine still runs because gerundRoutine is set.
    p.gerundPrepares = false;
    p.gerundRoutine = true;
    p.gerundCompletion = Completion::None;
    p.presentParticiplePrepares = false;
    p.presentParticipleCompletion = Completion::None;
    p.pastParticiple = PastParticipleKind::Routine;
    p.extraForms = ExtraKind::Clear;
    p.loadAuxiliary = LoadKind::WholeEntry;
    return p;
}

// 18 osw (Language 18 (osw))
RoutingProfile Profile_osw() {
    // This matches oen and mge except for the ClearAt9 pronoun rule, futureCompletion None, and
    // the lack of an auxiliary entry; loading therefore keeps the verb's own data.
    RoutingProfile p;
    p.hasData = true;
    p.present = PresentKind::SimpleOnly;
    p.past = PastKind::SimpleOnly;
    p.futureCompletion = Completion::None;
    p.imperative = ImperativeKind::Simple;
    p.infinitive = InfinitiveKind::SimpleOnly;
    p.presentParticipleRoutine = true;
    p.pastParticiple = PastParticipleKind::Routine;
    p.extraForms = ExtraKind::Clear;
    p.loadAuxiliary = LoadKind::WholeEntry;
    p.pronouns = PronounRule::ClearAt9;
    return p;
}

// 21 sve (Swedish)
RoutingProfile Profile_sve() {
    // The archaic present and past kinds come with an option pointer, archaicPresentOption.
    // pronounVariant points to a second option.
    RoutingProfile p;
    p.hasData = true;
    p.present = PresentKind::CoreCompoundArchaic;
    p.past = PastKind::CoreCompoundArchaic;
    p.future = FutureKind::NoVariant;
    p.conditional = ConditionalKind::FutureNoVariant;
    p.imperative = ImperativeKind::Simple;
    p.infinitive = InfinitiveKind::CoreCompound;
    p.gerundRoutine = true;
    p.pastParticiple = PastParticipleKind::Routine;
    p.extraForms = ExtraKind::Clear;
    p.archaicPresentOption = &con_triv::OptSveKonjunktiv;
    p.auxiliary = "ha";
    // WholeEntryPlain is used by no other block here.
    p.loadAuxiliary = LoadKind::WholeEntryPlain;
    p.pronouns = PronounRule::SecondPluralByOption;
    p.pronounVariant = &con_triv::OptSveGamlaFormer;
    return p;
}

// 23 oen (Language 23 (oen))
RoutingProfile Profile_oen() {
    // Every tense kind set here is simple-only or plain. The present participle comes from the
    // module's routine, and a one-verb auxiliary is loaded as a whole entry.
    RoutingProfile p;
    p.hasData = true;
    p.present = PresentKind::SimpleOnly;
    p.past = PastKind::SimpleOnly;
    p.imperative = ImperativeKind::Simple;
    p.infinitive = InfinitiveKind::SimpleOnly;
    p.presentParticipleRoutine = true;
    p.pastParticiple = PastParticipleKind::Routine;
    p.extraForms = ExtraKind::Clear;
    p.auxiliary = "haban";
    p.loadAuxiliary = LoadKind::WholeEntry;
    return p;
}

// 25 nor (Norwegian)
RoutingProfile Profile_nor() {
    // This is identical to Danish except for the auxiliary entry and Danish's FillBelow20 pronoun
    // rule.
    RoutingProfile p;
    p.hasData = true;
    p.present = PresentKind::CoreCompound;
    p.past = PastKind::NoVariantCore;
    p.future = FutureKind::NoVariant;
    // JoinInfinitive completion appears only in this block and Danish, for future and conditional
    // alike.
    p.futureCompletion = Completion::JoinInfinitive;
    p.conditional = ConditionalKind::FutureNoVariant;
    p.conditionalCompletion = Completion::JoinInfinitive;
    p.imperative = ImperativeKind::Simple;
    // CoreCompoundInfinitive passes "x" instead of "" as s to BuildCompoundTense for compound
    // infinitives.
    p.infinitive = InfinitiveKind::CoreCompoundInfinitive;
    p.pastParticiple = PastParticipleKind::Routine;
    p.extraForms = ExtraKind::Clear;
    p.auxiliary = "ha/være/";
    p.loadAuxiliary = LoadKind::FieldKeepStemFlag;
    return p;
}

// 26 dan (Danish)
RoutingProfile Profile_dan() {
    // Only the auxiliary pair and the pronoun rule separate this block from Norwegian.
    RoutingProfile p;
    p.hasData = true;
    p.present = PresentKind::CoreCompound;
    p.past = PastKind::NoVariantCore;
    p.future = FutureKind::NoVariant;
    p.futureCompletion = Completion::JoinInfinitive;
    p.conditional = ConditionalKind::FutureNoVariant;
    p.conditionalCompletion = Completion::JoinInfinitive;
    p.imperative = ImperativeKind::Simple;
    p.infinitive = InfinitiveKind::CoreCompoundInfinitive;
    p.pastParticiple = PastParticipleKind::Routine;
    p.extraForms = ExtraKind::Clear;
    p.auxiliary = "have/være/";
    p.loadAuxiliary = LoadKind::FieldKeepStemFlag;
    p.pronouns = PronounRule::FillBelow20;
    return p;
}

// 27 mge (Language 27 (mge))
RoutingProfile Profile_mge() {
    // This block has the same shape as oen, with another one-verb auxiliary.
    RoutingProfile p;
    p.hasData = true;
    p.present = PresentKind::SimpleOnly;
    p.past = PastKind::SimpleOnly;
    p.imperative = ImperativeKind::Simple;
    p.infinitive = InfinitiveKind::SimpleOnly;
    p.presentParticipleRoutine = true;
    p.pastParticiple = PastParticipleKind::Routine;
    p.extraForms = ExtraKind::Clear;
    p.auxiliary = "haben";
    p.loadAuxiliary = LoadKind::WholeEntry;
    return p;
}

// 28 ice (Icelandic)
RoutingProfile Profile_ice() {
    // Present, past and infinitive use CoreCompound with one auxiliary loaded as a whole entry.
    RoutingProfile p;
    p.hasData = true;
    p.longVerbText = true;
    p.present = PresentKind::CoreCompound;
    p.past = PastKind::CoreCompound;
    p.future = FutureKind::NoVariant;
    p.conditional = ConditionalKind::FutureNoVariant;
    p.imperative = ImperativeKind::Simple;
    p.infinitive = InfinitiveKind::CoreCompound;
    p.gerundRoutine = true;
    p.pastParticiple = PastParticipleKind::Routine;
    p.extraForms = ExtraKind::Clear;
    p.auxiliary = "hafa";
    p.loadAuxiliary = LoadKind::WholeEntry;
    return p;
}

// 29 wel (Welsh)
RoutingProfile Profile_wel() {
    // Neither extraForms nor loadAuxiliary is set, so BuildExtraForms follows the default
    // profile's kind instead of clearing.
    RoutingProfile p;
    p.hasData = true;
    p.longVerbText = true;
    p.present = PresentKind::SimpleOnly;
    p.past = PastKind::SimpleOnly;
    p.preterite = PreteriteKind::SimpleOnly;
    p.futurePrepares = false;
    p.futureCompletion = Completion::None;
    p.pluperfect = PluperfectKind::FlagsPassed;
    p.imperative = ImperativeKind::Simple;
    p.infinitive = InfinitiveKind::SimpleOnly;
    p.pastParticiple = PastParticipleKind::Routine;
    // FillBelow20ElseClear with pronounCount 7 is shared with Irish.
    p.pronouns = PronounRule::FillBelow20ElseClear;
    p.pronounCount = uint8_t{7};
    return p;
}

// 30 ire (Irish)
RoutingProfile Profile_ire() {
    // Future uses NoSimpleVariant, and the conditional follows the future without the simple
    // variant; extra forms are cleared.
    RoutingProfile p;
    p.hasData = true;
    p.longVerbText = true;
    p.present = PresentKind::SimpleOnly;
    p.past = PastKind::SimpleOnly;
    p.preterite = PreteriteKind::SimpleOnly;
    p.future = FutureKind::NoSimpleVariant;
    p.conditional = ConditionalKind::FutureNoSimpleVariant;
    p.imperative = ImperativeKind::Simple;
    p.infinitive = InfinitiveKind::SimpleOnly;
    p.gerundRoutine = true;
    p.pastParticiple = PastParticipleKind::Routine;
    p.extraForms = ExtraKind::Clear;
    p.loadAuxiliary = LoadKind::WholeEntry;
    p.pronouns = PronounRule::FillBelow20ElseClear;
    p.pronounCount = uint8_t{7};
    return p;
}

// 31 tur (Turkish)
RoutingProfile Profile_tur() {
    // No present, past or imperative kind is set: those tenses come through kTurkishRoutes.
    // FlagsPassed leaves the compound infinitive to the module.
    RoutingProfile p;
    p.hasData = true;
    p.longVerbText = true;
    p.futureCompletion = Completion::None;
    p.infinitive = InfinitiveKind::FlagsPassed;
    p.extraForms = ExtraKind::Clear;
    p.loadAuxiliary = LoadKind::WholeEntry;
    p.pronouns = PronounRule::FillUnlessInfinitive;
    SetRoutes(p, kTurkishRoutes);
    return p;
}

// 32 cab (Language 32 (cab))
RoutingProfile Profile_cab() {
    // Only three simple-only kinds and cleared extra forms are set; no participle kind is set.
    RoutingProfile p;
    p.hasData = true;
    p.present = PresentKind::SimpleOnly;
    p.past = PastKind::SimpleOnly;
    p.infinitive = InfinitiveKind::SimpleOnly;
    p.extraForms = ExtraKind::Clear;
    return p;
}

// 33 hai (Haitian Creole)
RoutingProfile Profile_hai() {
    // PresentKind::NotCompoundVariant and PronounRule::VowelChoiceParticle appear only in this
    // block.
    RoutingProfile p;
    p.hasData = true;
    p.present = PresentKind::NotCompoundVariant;
    p.past = PastKind::SimpleOnly;
    p.preterite = PreteriteKind::SimpleNoFlags;
    p.future = FutureKind::NoVariant;
    p.futureCompletion = Completion::None;
    p.conditional = ConditionalKind::FutureNoVariant;
    p.imperative = ImperativeKind::Simple;
    p.infinitive = InfinitiveKind::SimpleOnly;
    p.extraForms = ExtraKind::Clear;
    p.pronouns = PronounRule::VowelChoiceParticle;
    return p;
}

// 34 stl (Language 34 (stl))
RoutingProfile Profile_stl() {
    // Only the ImperativeOu pronoun rule separates this block from mrt's pattern, apart from
    // present and past being SimpleOnly here.
    RoutingProfile p;
    p.hasData = true;
    p.present = PresentKind::SimpleOnly;
    p.past = PastKind::SimpleOnly;
    p.future = FutureKind::NoSimpleVariant;
    p.conditional = ConditionalKind::FutureNoVariant;
    p.imperative = ImperativeKind::Simple;
    p.infinitive = InfinitiveKind::SimpleOnly;
    p.extraForms = ExtraKind::Clear;
    p.pronouns = PronounRule::ImperativeOu;
    return p;
}

// 35 mrt (Language 35 (mrt))
RoutingProfile Profile_mrt() {
    // Present and past use NoVariant, and pronouns use ImperativeCleared.
    RoutingProfile p;
    p.hasData = true;
    p.present = PresentKind::NoVariant;
    p.past = PastKind::NoVariant;
    p.future = FutureKind::NoSimpleVariant;
    p.conditional = ConditionalKind::FutureNoVariant;
    p.imperative = ImperativeKind::Simple;
    p.infinitive = InfinitiveKind::SimpleOnly;
    p.extraForms = ExtraKind::Clear;
    p.pronouns = PronounRule::ImperativeCleared;
    return p;
}

// 36 pap (Papiamentu)
RoutingProfile Profile_pap() {
    // PresentKind::CompoundOnly and PronounRule::PastParticleL appear only here. No conditional
    // kind is set.
    RoutingProfile p;
    p.hasData = true;
    p.present = PresentKind::CompoundOnly;
    p.past = PastKind::NoVariant;
    p.future = FutureKind::NoSimpleVariant;
    p.imperative = ImperativeKind::Simple;
    p.infinitive = InfinitiveKind::SimpleOnly;
    p.extraForms = ExtraKind::Clear;
    p.pronouns = PronounRule::PastParticleL;
    return p;
}

// 37 pcb (Language 37 (pcb))
RoutingProfile Profile_pcb() {
    // FutureKind::NoSimpleVariantConditional and ConditionalKind::ConditionalNoVariant appear only
    // in this block.
    RoutingProfile p;
    p.hasData = true;
    p.present = PresentKind::FlagsPassed;
    p.past = PastKind::FlagsPassed;
    p.preterite = PreteriteKind::FlagsPassed;
    p.future = FutureKind::NoSimpleVariantConditional;
    p.futurePrepares = false;
    p.futureCompletion = Completion::None;
    p.conditional = ConditionalKind::ConditionalNoVariant;
    p.imperative = ImperativeKind::Simple;
    p.infinitive = InfinitiveKind::SimpleOnly;
    p.pastParticiple = PastParticipleKind::Routine;
    p.extraForms = ExtraKind::Clear;
    return p;
}

// 38 pcp (Language 38 (pcp))
RoutingProfile Profile_pcp() {
    // The gerund routine runs without preparation or completion, so compound gerunds get no
    // participle or auxiliary.
    RoutingProfile p;
    p.hasData = true;
    p.present = PresentKind::NoVariant;
    p.past = PastKind::NoVariant;
    p.future = FutureKind::NoSimpleVariant;
    p.futurePrepares = false;
    p.futureCompletion = Completion::None;
    p.conditional = ConditionalKind::FutureNoVariant;
    p.imperative = ImperativeKind::Simple;
    p.infinitive = InfinitiveKind::SimpleOnly;
    p.gerundPrepares = false;
    p.gerundRoutine = true;
    p.gerundCompletion = Completion::None;
    p.extraForms = ExtraKind::Clear;
    return p;
}

// 39 pcc (Language 39 (pcc))
RoutingProfile Profile_pcc() {
    // This block differs from fcj only in these gerund settings and fcj's pronoun rule.
    RoutingProfile p;
    p.hasData = true;
    p.present = PresentKind::NoVariant;
    p.past = PastKind::NoVariant;
    p.preterite = PreteriteKind::NoVariant;
    p.future = FutureKind::NoVariant;
    p.futurePrepares = false;
    p.futureCompletion = Completion::None;
    p.conditional = ConditionalKind::FutureNoVariant;
    p.imperative = ImperativeKind::Simple;
    p.infinitive = InfinitiveKind::SimpleOnly;
    p.gerundPrepares = false;
    p.gerundRoutine = true;
    p.gerundCompletion = Completion::None;
    p.extraForms = ExtraKind::Clear;
    return p;
}

// 40 fcj (Language 40 (fcj))
RoutingProfile Profile_fcj() {
    // This is the pcc pattern with no gerund settings and the VowelChoiceSet pronoun rule.
    RoutingProfile p;
    p.hasData = true;
    p.present = PresentKind::NoVariant;
    p.past = PastKind::NoVariant;
    p.preterite = PreteriteKind::NoVariant;
    p.future = FutureKind::NoVariant;
    p.futurePrepares = false;
    p.futureCompletion = Completion::None;
    p.conditional = ConditionalKind::FutureNoVariant;
    p.imperative = ImperativeKind::Simple;
    p.infinitive = InfinitiveKind::SimpleOnly;
    p.extraForms = ExtraKind::Clear;
    p.pronouns = PronounRule::VowelChoiceSet;
    return p;
}

// 41 dcs (Language 41 (dcs))
RoutingProfile Profile_dcs() {
    // The future is FlagsPassed, with preparation and completion off.
    RoutingProfile p;
    p.hasData = true;
    p.present = PresentKind::NoVariant;
    p.past = PastKind::NoVariant;
    p.future = FutureKind::FlagsPassed;
    p.futurePrepares = false;
    p.futureCompletion = Completion::None;
    p.conditional = ConditionalKind::FutureNoVariant;
    p.imperative = ImperativeKind::Simple;
    p.infinitive = InfinitiveKind::SimpleOnly;
    p.extraForms = ExtraKind::Clear;
    return p;
}

// 44 vla (Language 44 (vla))
RoutingProfile Profile_vla() {
    // FutureKind::PluperfectVariant and PluperfectKind::Unmarked are used only here. Every
    // preparation flag that is set is off.
    RoutingProfile p;
    p.hasData = true;
    p.present = PresentKind::SimpleOnly;
    p.past = PastKind::SimpleOnly;
    p.preterite = PreteriteKind::SimpleOnly;
    p.future = FutureKind::PluperfectVariant;
    p.futurePrepares = false;
    p.futureCompletion = Completion::None;
    p.conditionalPrepares = false;
    p.conditionalCompletion = Completion::None;
    p.pluperfect = PluperfectKind::Unmarked;
    p.imperative = ImperativeKind::Simple;
    p.infinitive = InfinitiveKind::SimpleOnly;
    p.gerundPrepares = false;
    p.gerundRoutine = true;
    p.gerundCompletion = Completion::None;
    p.pastParticiple = PastParticipleKind::Routine;
    p.extraForms = ExtraKind::Clear;
    p.loadAuxiliary = LoadKind::WholeEntry;
    return p;
}

// 45 swa (Swahili)
RoutingProfile Profile_swa() {
    // Gerund preparation and completion are off but gerundRoutine is not set, so what BuildGerund
    // returns depends on the default routine flag.
    RoutingProfile p;
    p.hasData = true;
    p.present = PresentKind::FlagsPassed;
    p.past = PastKind::FlagsPassed;
    p.future = FutureKind::FlagsPassed;
    p.futurePrepares = false;
    p.futureCompletion = Completion::None;
    p.imperative = ImperativeKind::Simple;
    p.infinitive = InfinitiveKind::SimpleOnly;
    p.gerundPrepares = false;
    p.gerundCompletion = Completion::None;
    p.extraForms = ExtraKind::Clear;
    return p;
}

// 46 jiw (Jiwarli)
RoutingProfile Profile_jiw() {
    // Only present and infinitive kinds are set, together with the ClauseLabels pronoun rule.
    RoutingProfile p;
    p.hasData = true;
    p.present = PresentKind::SimpleOnly;
    p.futurePrepares = false;
    p.futureCompletion = Completion::None;
    p.infinitive = InfinitiveKind::SimpleOnly;
    p.gerundPrepares = false;
    p.gerundCompletion = Completion::None;
    p.extraForms = ExtraKind::Clear;
    p.pronouns = PronounRule::ClauseLabels;
    return p;
}

// 47 hin (Hindi)
RoutingProfile Profile_hin() {
    // Tenses come through kHindiRoutes, which Urdu shares. ScriptColumn is set in each of the
    // three profiles with hundred-higher indices: hin, urd and tam.
    RoutingProfile p;
    p.hasData = true;
    p.infinitive = InfinitiveKind::SimpleOnly;
    p.extraForms = ExtraKind::Clear;
    p.pronouns = PronounRule::ScriptColumn;
    SetRoutes(p, kHindiRoutes);
    return p;
}

// 48 sho (Shona)
RoutingProfile Profile_sho() {
    // Past and future pass the flags to the module, and the present is simple-only.
    RoutingProfile p;
    p.hasData = true;
    p.present = PresentKind::SimpleOnly;
    p.past = PastKind::FlagsPassed;
    p.future = FutureKind::FlagsPassed;
    p.futurePrepares = false;
    p.futureCompletion = Completion::None;
    p.imperative = ImperativeKind::Simple;
    p.infinitive = InfinitiveKind::SimpleOnly;
    p.extraForms = ExtraKind::Clear;
    return p;
}

// 49 urd (Urdu)
RoutingProfile Profile_urd() {
    // This shares kHindiRoutes with hin but sets future preparation and completion off.
    RoutingProfile p;
    p.hasData = true;
    p.futurePrepares = false;
    p.futureCompletion = Completion::None;
    p.infinitive = InfinitiveKind::SimpleOnly;
    p.extraForms = ExtraKind::Clear;
    p.pronouns = PronounRule::ScriptColumn;
    SetRoutes(p, kHindiRoutes);
    return p;
}

// 50 tam (Tamil)
RoutingProfile Profile_tam() {
    // kTamilRoutes gives tenses 1 to 4 and their compound column, and the gerund routine runs
    // without preparation.
    RoutingProfile p;
    p.hasData = true;
    p.futurePrepares = false;
    p.futureCompletion = Completion::None;
    p.infinitive = InfinitiveKind::SimpleOnly;
    p.gerundPrepares = false;
    p.gerundRoutine = true;
    p.gerundCompletion = Completion::None;
    p.extraForms = ExtraKind::Clear;
    p.pronouns = PronounRule::ScriptColumn;
    SetRoutes(p, kTamilRoutes);
    return p;
}

// 55 ooc (Language 55 (ooc))
RoutingProfile Profile_ooc() {
    // Almost every preparation and completion is switched off, and a verb-less auxiliary load
    // keeps the verb's own data.
    RoutingProfile p;
    p.hasData = true;
    p.present = PresentKind::SimpleOnly;
    p.past = PastKind::PreteriteVariantSimple;
    p.preterite = PreteriteKind::SimpleOnly;
    p.future = FutureKind::NoVariant;
    p.futurePrepares = false;
    p.futureCompletion = Completion::None;
    p.conditional = ConditionalKind::FutureNoVariant;
    p.conditionalPrepares = false;
    p.conditionalCompletion = Completion::None;
    p.pluperfect = PluperfectKind::PreteriteVariant;
    p.imperative = ImperativeKind::Simple;
    p.infinitive = InfinitiveKind::SimpleOnly;
    p.gerundPrepares = false;
    p.gerundRoutine = true;
    p.gerundCompletion = Completion::None;
    p.pastParticiple = PastParticipleKind::Routine;
    p.extraForms = ExtraKind::Clear;
    p.loadAuxiliary = LoadKind::WholeEntry;
    return p;
}

// 56 rha (Romansh)
RoutingProfile Profile_rha() {
    // LoadKind::Field appears only here, and no auxiliary is named. kRomanshRoutes adds indices 41
    // to 48.
    RoutingProfile p;
    p.hasData = true;
    p.present = PresentKind::FlagsPassed;
    p.past = PastKind::FlagsPassed;
    p.future = FutureKind::FlagsPassed;
    p.futurePrepares = false;
    p.futureCompletion = Completion::None;
    p.imperative = ImperativeKind::Simple;
    p.infinitive = InfinitiveKind::FlagsPassed;
    p.gerundRoutine = true;
    p.pastParticiple = PastParticipleKind::Routine;
    p.extraForms = ExtraKind::Clear;
    p.loadAuxiliary = LoadKind::Field;
    p.pronouns = PronounRule::ByField;
    SetRoutes(p, kRomanshRoutes);
    return p;
}

// 65 rmy (Language 65 (rmy))
RoutingProfile Profile_rmy() {
    // No imperative or future kind is set, and the preparation fields for future, conditional and
    // gerund are off.
    RoutingProfile p;
    p.hasData = true;
    p.present = PresentKind::FlagsPassed;
    p.past = PastKind::FlagsPassed;
    p.futurePrepares = false;
    p.futureCompletion = Completion::None;
    p.conditionalPrepares = false;
    p.conditionalCompletion = Completion::None;
    p.infinitive = InfinitiveKind::FlagsPassed;
    p.gerundPrepares = false;
    p.gerundCompletion = Completion::None;
    p.pastParticiple = PastParticipleKind::Routine;
    p.extraForms = ExtraKind::Clear;
    return p;
}

// 69 wol (Wolof)
RoutingProfile Profile_wol() {
    // Every preparation and completion field of future, conditional, gerund and present participle
    // is off. The Cleared pronoun rule is set.
    RoutingProfile p;
    p.hasData = true;
    p.present = PresentKind::FlagsPassed;
    p.past = PastKind::FlagsPassed;
    p.future = FutureKind::FlagsPassed;
    p.futurePrepares = false;
    p.futureCompletion = Completion::None;
    p.conditionalPrepares = false;
    p.conditionalCompletion = Completion::None;
    p.imperative = ImperativeKind::Simple;
    p.infinitive = InfinitiveKind::SimpleOnly;
    p.gerundPrepares = false;
    p.gerundCompletion = Completion::None;
    p.presentParticiplePrepares = false;
    p.presentParticipleCompletion = Completion::None;
    p.extraForms = ExtraKind::Clear;
    p.loadAuxiliary = LoadKind::WholeEntry;
    p.pronouns = PronounRule::Cleared;
    return p;
}

// 70: an auxiliary or layout, no verb data
RoutingProfile Profile70() {
    // There is no hasData and no auxiliary; only preparation fields, cleared extra forms and a
    // load kind are set.
    RoutingProfile p;
    p.futurePrepares = false;
    p.futureCompletion = Completion::None;
    p.conditionalPrepares = false;
    p.conditionalCompletion = Completion::None;
    p.presentParticiplePrepares = false;
    p.presentParticipleCompletion = Completion::None;
    p.extraForms = ExtraKind::Clear;
    p.loadAuxiliary = LoadKind::WholeEntry;
    return p;
}

// 72: an auxiliary or layout, no verb data
RoutingProfile Profile72() {
    // Unlike block 70, gerund preparation is off, while presentParticiplePrepares keeps its
    // default and only the completion is None.
    RoutingProfile p;
    p.futurePrepares = false;
    p.futureCompletion = Completion::None;
    p.conditionalPrepares = false;
    p.conditionalCompletion = Completion::None;
    p.gerundPrepares = false;
    p.gerundCompletion = Completion::None;
    p.presentParticipleCompletion = Completion::None;
    p.extraForms = ExtraKind::Clear;
    return p;
}

// 73: an auxiliary or layout, no verb data
RoutingProfile Profile73() {
    // This is block 72 without the present-participle completion change.
    RoutingProfile p;
    p.futurePrepares = false;
    p.futureCompletion = Completion::None;
    p.conditionalPrepares = false;
    p.conditionalCompletion = Completion::None;
    p.gerundPrepares = false;
    p.gerundCompletion = Completion::None;
    p.extraForms = ExtraKind::Clear;
    return p;
}

// 74: an auxiliary or layout, no verb data
RoutingProfile Profile74() {
    // Every preparation and completion field that blocks 70 to 74 touch is off here.
    RoutingProfile p;
    p.futurePrepares = false;
    p.futureCompletion = Completion::None;
    p.conditionalPrepares = false;
    p.conditionalCompletion = Completion::None;
    p.gerundPrepares = false;
    p.gerundCompletion = Completion::None;
    p.presentParticiplePrepares = false;
    p.presentParticipleCompletion = Completion::None;
    p.extraForms = ExtraKind::Clear;
    return p;
}

// 75 far (Faroese)
RoutingProfile Profile_far() {
    // Every preparation and completion is off. The gerund and past participle come from their
    // routines, and the infinitive passes the flags.
    RoutingProfile p;
    p.hasData = true;
    p.longVerbText = true;
    p.present = PresentKind::FlagsPassed;
    p.past = PastKind::FlagsPassed;
    p.futurePrepares = false;
    p.futureCompletion = Completion::None;
    p.conditionalPrepares = false;
    p.conditionalCompletion = Completion::None;
    p.imperative = ImperativeKind::Simple;
    p.infinitive = InfinitiveKind::FlagsPassed;
    p.gerundPrepares = false;
    p.gerundRoutine = true;
    p.gerundCompletion = Completion::None;
    p.presentParticiplePrepares = false;
    p.presentParticipleCompletion = Completion::None;
    p.pastParticiple = PastParticipleKind::Routine;
    p.extraForms = ExtraKind::Clear;
    return p;
}

// 76 tag (Tagalog)
RoutingProfile Profile_tag() {
    // Only the infinitive kind and kTagalogRoutes are set; extraForms keeps its default instead of
    // Clear.
    RoutingProfile p;
    p.hasData = true;
    p.infinitive = InfinitiveKind::FlagsPassed;
    SetRoutes(p, kTagalogRoutes);
    return p;
}

// 77 nyn (Language 77 (nyn))
RoutingProfile Profile_nyn() {
    // ConditionalKind::Future is shared only with hau. extraForms is not set.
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
    p.imperative = ImperativeKind::Simple;
    p.infinitive = InfinitiveKind::FlagsPassed;
    p.pastParticiple = PastParticipleKind::Routine;
    return p;
}

// 83 osc (Language 83 (osc))
RoutingProfile Profile_osc() {
    // kOscRoutes moves the present participle to index 33 and gives index 19 the compound
    // imperative.
    RoutingProfile p;
    p.hasData = true;
    p.present = PresentKind::FlagsPassed;
    p.past = PastKind::FlagsPassed;
    p.futurePrepares = false;
    p.futureCompletion = Completion::None;
    p.conditionalPrepares = false;
    p.conditionalCompletion = Completion::None;
    p.imperative = ImperativeKind::CompoundPassed;
    p.infinitive = InfinitiveKind::FlagsPassed;
    p.gerundPrepares = false;
    p.gerundCompletion = Completion::None;
    p.presentParticiplePrepares = false;
    p.presentParticipleRoutine = true;
    p.presentParticipleCompletion = Completion::None;
    p.pastParticiple = PastParticipleKind::Routine;
    p.extraForms = ExtraKind::Clear;
    p.pronouns = PronounRule::FillBelow20;
    p.pronounCount = uint8_t{8};
    SetRoutes(p, kOscRoutes);
    return p;
}

// 86 jam (Jamaican Creole)
RoutingProfile Profile_jam() {
    // Only present, past, imperative and infinitive kinds are set, all passing the flags or the
    // compound to the module.
    RoutingProfile p;
    p.hasData = true;
    p.present = PresentKind::FlagsPassed;
    p.past = PastKind::FlagsPassed;
    p.imperative = ImperativeKind::CompoundPassed;
    p.infinitive = InfinitiveKind::FlagsPassed;
    p.extraForms = ExtraKind::Clear;
    return p;
}

// 87 rsw (Language 87 (rsw))
RoutingProfile Profile_rsw() {
    // This pairs the MarkedCompound pronoun rule with kCompoundParticipleRoutes at index 32.
    RoutingProfile p;
    p.hasData = true;
    p.present = PresentKind::FlagsPassed;
    p.past = PastKind::FlagsPassed;
    p.futurePrepares = false;
    p.futureCompletion = Completion::None;
    p.conditionalPrepares = false;
    p.conditionalCompletion = Completion::None;
    p.imperative = ImperativeKind::CompoundPassed;
    p.infinitive = InfinitiveKind::FlagsPassed;
    p.gerundPrepares = false;
    p.gerundCompletion = Completion::None;
    p.presentParticipleCompletion = Completion::None;
    p.pastParticiple = PastParticipleKind::Routine;
    p.extraForms = ExtraKind::Clear;
    p.pronouns = PronounRule::MarkedCompound;
    SetRoutes(p, kCompoundParticipleRoutes);
    return p;
}

// 91 etr (Etruscan)
RoutingProfile Profile_etr() {
    // PresentKind::VariantRoutine appears only here.
    RoutingProfile p;
    p.hasData = true;
    p.present = PresentKind::VariantRoutine;
    p.past = PastKind::FlagsPassed;
    p.futurePrepares = false;
    p.futureCompletion = Completion::None;
    p.conditionalPrepares = false;
    p.conditionalCompletion = Completion::None;
    p.imperative = ImperativeKind::CompoundPassed;
    // BuildInfinitive calls the imperative routine and keeps its field 1 plus "/", so without an
    // imperative routine this language's infinitive is "".
    p.infinitive = InfinitiveKind::FirstImperativeField;
    p.gerundPrepares = false;
    p.gerundCompletion = Completion::None;
    p.presentParticiplePrepares = false;
    p.presentParticipleCompletion = Completion::None;
    p.extraForms = ExtraKind::Clear;
    p.pronouns = PronounRule::FiniteLabels;
    return p;
}

// 97 pie (Proto-Indo-European)
RoutingProfile Profile_pie() {
    // Only the infinitive, the FillFrom100 pronoun rule and kPieRoutes are set.
    RoutingProfile p;
    p.hasData = true;
    p.infinitive = InfinitiveKind::FlagsPassed;
    p.pronouns = PronounRule::FillFrom100;
    SetRoutes(p, kPieRoutes);
    return p;
}

// 99 hau (Hausa)
RoutingProfile Profile_hau() {
    // Every tense passes the flags to the module, with preparations and completions off.
    RoutingProfile p;
    p.hasData = true;
    p.present = PresentKind::FlagsPassed;
    p.past = PastKind::FlagsPassed;
    p.preterite = PreteriteKind::FlagsPassed;
    p.future = FutureKind::FlagsPassed;
    p.futurePrepares = false;
    p.futureCompletion = Completion::None;
    p.conditional = ConditionalKind::Future;
    p.conditionalPrepares = false;
    p.conditionalCompletion = Completion::None;
    p.imperative = ImperativeKind::CompoundPassed;
    p.infinitive = InfinitiveKind::FlagsPassed;
    p.gerundPrepares = false;
    p.gerundCompletion = Completion::None;
    p.presentParticiplePrepares = false;
    p.presentParticipleCompletion = Completion::None;
    p.pastParticiple = PastParticipleKind::Routine;
    p.extraForms = ExtraKind::Clear;
    p.loadAuxiliary = LoadKind::WholeEntry;
    p.pronouns = PronounRule::FillBelow20;
    p.pronounCount = uint8_t{7};
    return p;
}

// 103 alb (Albanian)
RoutingProfile Profile_alb() {
    // Only the infinitive kind and kAlbanianRoutes are set.
    RoutingProfile p;
    p.hasData = true;
    p.infinitive = InfinitiveKind::FlagsPassed;
    SetRoutes(p, kAlbanianRoutes);
    return p;
}

// 108 lin (Lingala)
RoutingProfile Profile_lin() {
    // Present, past, future and infinitive pass the flags, and extra forms are cleared.
    RoutingProfile p;
    p.hasData = true;
    p.present = PresentKind::FlagsPassed;
    p.past = PastKind::FlagsPassed;
    p.future = FutureKind::FlagsPassed;
    p.futurePrepares = false;
    p.futureCompletion = Completion::None;
    p.infinitive = InfinitiveKind::FlagsPassed;
    p.extraForms = ExtraKind::Clear;
    return p;
}

// 110 hit (Hittite)
RoutingProfile Profile_hit() {
    // Only hasData and kHittiteRoutes are set; every other field keeps the default, extra forms
    // included.
    RoutingProfile p;
    p.hasData = true;
    SetRoutes(p, kHittiteRoutes);
    return p;
}

// 119: an auxiliary or layout, no verb data
RoutingProfile Profile119() {
    // Only an auxiliary entry and load kind are set, without hasData.
    RoutingProfile p;
    p.auxiliary = "hav";
    p.loadAuxiliary = LoadKind::WholeEntry;
    return p;
}

// 120 mon (Mongolian)
RoutingProfile Profile_mon() {
    // Only hasData and the NumberedLabels pronoun rule are set.
    RoutingProfile p;
    p.hasData = true;
    p.pronouns = PronounRule::NumberedLabels;
    return p;
}

}  // namespace awaiting_module

// Each slot is written at most once, and identifiers without a block keep the default. A module
// that takes over its language is answered before this table is consulted.
ProfileTable Build() {
    using namespace awaiting_module;
    // Value-initialised, so every identifier not assigned below keeps a default-constructed
    // RoutingProfile.
    ProfileTable t{};
    t[6] = Profile_gal();
    t[8] = Profile_occ();
    t[9] = Profile_lat();
    t[11] = Profile_set();
    t[12] = Profile_sar();
    t[13] = Profile13();
    t[14] = Profile14();
    t[15] = Profile_got();
    t[16] = Profile_ast();
    t[17] = Profile_ono();
    t[18] = Profile_osw();
    t[21] = Profile_sve();
    t[23] = Profile_oen();
    t[25] = Profile_nor();
    t[26] = Profile_dan();
    t[27] = Profile_mge();
    t[28] = Profile_ice();
    t[29] = Profile_wel();
    t[30] = Profile_ire();
    t[31] = Profile_tur();
    t[32] = Profile_cab();
    t[33] = Profile_hai();
    t[34] = Profile_stl();
    t[35] = Profile_mrt();
    t[36] = Profile_pap();
    t[37] = Profile_pcb();
    t[38] = Profile_pcp();
    t[39] = Profile_pcc();
    t[40] = Profile_fcj();
    t[41] = Profile_dcs();
    t[44] = Profile_vla();
    t[45] = Profile_swa();
    t[46] = Profile_jiw();
    t[47] = Profile_hin();
    t[48] = Profile_sho();
    t[49] = Profile_urd();
    t[50] = Profile_tam();
    t[55] = Profile_ooc();
    t[56] = Profile_rha();
    t[65] = Profile_rmy();
    t[69] = Profile_wol();
    t[70] = Profile70();
    t[72] = Profile72();
    t[73] = Profile73();
    t[74] = Profile74();
    t[75] = Profile_far();
    t[76] = Profile_tag();
    t[77] = Profile_nyn();
    t[83] = Profile_osc();
    t[86] = Profile_jam();
    t[87] = Profile_rsw();
    t[91] = Profile_etr();
    t[97] = Profile_pie();
    t[99] = Profile_hau();
    t[103] = Profile_alb();
    t[108] = Profile_lin();
    t[110] = Profile_hit();
    t[119] = Profile119();
    t[120] = Profile_mon();
    return t;
}

// The table is built by Build on the first call and shared by every later call.
const ProfileTable& Profiles() {
    static const ProfileTable table = Build();
    return table;
}

// The default pluperfect entry for index 18 with only its route replaced, so that it keeps
// Dispatch's other fields.
constexpr IndexRoute Pluperfect18() {
    IndexRoute r = Dispatch(18, Op::Pluperfect, 1, 0);
    r.route = Route::PluperfectThenExtra;
    return r;
}

// Indices 0 to 32 as every language has them unless its profile says otherwise.
constexpr IndexRoute kDefaultRoutes[] = {
    Dispatch(0, Op::Present, 0, 0),
    Dispatch(1, Op::Present, 0, 1),
    Dispatch(2, Op::Past, 0, 0),
    Dispatch(3, Op::Past, 0, 1),
    Dispatch(4, Op::Preterite, 0, 0),
    Dispatch(5, Op::Future, 0, 0),
    Dispatch(6, Op::Future, 0, 1),
    Dispatch(7, Op::Conditional, 0, 0),
    Dispatch(8, Op::Imperative, 0, 0),
    Dispatch(9, Op::Pluperfect, 0, 0),
    Dispatch(10, Op::Present, 1, 0),
    Dispatch(11, Op::Present, 1, 1),
    Dispatch(12, Op::Past, 1, 0),
    Dispatch(13, Op::Past, 1, 1),
    Dispatch(14, Op::Preterite, 1, 0),
    Dispatch(15, Op::Future, 1, 0),
    Dispatch(16, Op::Future, 1, 1),
    Dispatch(17, Op::Conditional, 1, 0),
    Pluperfect18(),
    Single(19, Route::Nothing),
    Dispatch(20, Op::Infinitive, 0, 0),
    Dispatch(21, Op::Gerund, 0, 0),
    Dispatch(22, Op::PastParticiple, 0, 0),
    Dispatch(23, Op::PresentParticiple, 0, 0),
    Single(24, Route::Nothing),
    Single(25, Route::Nothing),
    Single(26, Route::Nothing),
    Single(27, Route::Nothing),
    Single(28, Route::Nothing),
    Single(29, Route::Nothing),
    Dispatch(30, Op::Infinitive, 1, 0),
    Dispatch(31, Op::Gerund, 1, 0),
    Dispatch(32, Op::PresentParticiple, 1, 0),
};

}  // namespace

// The module's own routing takes precedence over this file's table. An identifier above
// kLastLanguage gets kDefault. The returned reference always points at static storage.
const RoutingProfile& ProfileOf(uint8_t language) {
    static const RoutingProfile kDefault{};
    const lexano::LanguageModule* module = lexano::FindModule(language);
    if (module && module->routing) return *module->routing;
    return language <= kLastLanguage ? Profiles()[language] : kDefault;
}

// Lookup is by position, so the default table must list indices 0 to 32 in order with no gaps;
// each entry's index equals its position.
const IndexRoute* DefaultRoute(uint16_t tense) {
    // With 33 entries, tense 32 is the last one found, and 33 and up give nullptr.
    constexpr std::size_t count = sizeof(kDefaultRoutes) / sizeof(kDefaultRoutes[0]);
    return tense < count ? &kDefaultRoutes[tense] : nullptr;
}

}  // namespace Taivuta
