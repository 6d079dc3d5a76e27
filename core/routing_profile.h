// How the core's dispatchers serve a language: its routing profile.
//
// A profile is data, one block per language: which kind of each dispatcher serves it, its
// auxiliary, its own tense-index routes and its pronoun rule. A module points its descriptor
// at its own profile (LanguageModule::routing); a language without a module keeps its block
// in core/taivuta_profiles.cpp until its module lands.
//
// Key to the shorthand of the kind comments:
//   R       the module's routine of that dispatcher (its operation in the descriptor)
//   C, V    the record's Compound and Variant flags ("C 1": Compound is 1)
//   core(R, s)  the compound built by the core: the auxiliary conjugated by R, joined with the
//           past participle (s "x": the compound infinitive)
//   join(...)   the auxiliary's forms joined with a participle by the language's compound join
//   (k n)   the tense number under which missing forms are marked
//   ""      no forms
#pragma once

#include <cstddef>
#include <cstdint>

namespace Taivuta {

enum class Op : uint8_t {
    None,
    Present,
    Past,
    Preterite,
    Future,
    Conditional,
    Pluperfect,
    Imperative,
    Infinitive,
    Gerund,
    PastParticiple,
    PresentParticiple,
    ExtraForms,
};

// How one tense index (or range of indices) is served.
enum class Route : uint8_t {
    Nothing,              // ""
    Dispatch,             // op with Compound/Variant set (an option forced when given)
    PluperfectThenExtra,  // compound pluperfect, then the extra forms over it
    DictionaryForm,       // the module's dictionary form, flags untouched
    NumberedParticiples,  // participles 1 to 3 of the active, then of the passive
    PrefixedFields,       // text + each field of op 0/1 without markers
    ListWithParticiple,   // field i of text + text2 + field 1 of the past participle
    ListWithInfinitive,   // field i of text + " " + the infinitive less its first letters
    ExtraFormFields,      // one field of the extra forms per step, options forced per step
    ByGroupAndVariant,    // the module's own tense numbering by group and variant
    ByNumber,             // the module's own tense numbering: index - offset
    ByNumberMarked,       // the same, then the missing forms of that number marked
};

// One step of ExtraFormFields: the Variant to set and the value the option is forced to.
struct ExtraStep {
    uint8_t variant;
    uint8_t optionValue;
};

struct IndexRoute {
    uint16_t first = 0;  // tense indices first..last
    uint16_t last = 0;
    Route route = Route::Nothing;
    Op op = Op::None;
    uint8_t compound = 0;
    uint8_t variant = 0;
    uint8_t* option = nullptr;  // forced for the call (Dispatch, ExtraFormFields)
    uint8_t optionValue = 0;
    const char* text = "";      // literal of the composed routes
    const char* text2 = "";     // second literal (ListWithParticiple)
    uint8_t drop = 0;           // ListWithInfinitive: letters dropped from the infinitive
    uint8_t dropReflexive = 0;  // ... and further ones for a reflexive verb
    uint8_t field = 0;          // ExtraFormFields: the field taken from the extra forms
    uint16_t offset = 0;        // ByNumber: the module receives index - offset
    bool setCompound = false;   // ByNumber: Compound := 1 for this range
    const ExtraStep* steps = nullptr;
    uint8_t stepCount = 0;
};

enum class PresentKind : uint8_t {
    None,
    CoreCompound,         // C 0: R. C 1: core(R, "")
    CoreCompoundArchaic,  // as CoreCompound; compound variant marked archaic when the option is set
    SimpleOnly,           // C 0: R. C 1: ""
    FlagsPassed,          // R
    InlineJoin,           // C 1: participle, load, join(R, "", participle, 0)
    NotCompoundVariant,   // C 1 with V non-zero: "". Else R
    NoVariant,            // V non-zero: "". Else R
    CompoundOnly,         // C 0: "". C 1: R
    VariantRoutine,       // V non-zero: the present-variant routine. Else R
};

enum class PastKind : uint8_t {
    None,
    PreteriteVariantCore,  // V 0: R / core(R). V non-zero: the preterite (SubTense 0) / core of it
    PreteriteVariantSimple,  // C 1: "". V 0: R. V non-zero: the preterite, SubTense 0
    CoreCompound,
    CoreCompoundArchaic,  // as CoreCompound; with C 1 and V 1 every alternative marked archaic
    NoVariantCore,        // V non-zero: "". Else as CoreCompound
    SimpleOnly,
    InlineJoin,
    NoVariant,
    FlagsPassed,
};

enum class PreteriteKind : uint8_t {
    None,
    AuxiliaryJoin,       // V non-zero: "". C 1: inline join (k 15). C 0: R (k 5)
    PresentOfAuxiliary,  // compound: the auxiliary's present joined (k 11/12); simple: SubTense 1
    SubTenseCore,        // V non-zero: "". SubTense 1; R or core(R) (k 5)
    SubTenseJoin,    // V non-zero: "". SubTense 1; C 1 inline join with the verb's choice (k 15)
    SimpleNoFlags,   // V or C non-zero: "". Else R (k 5)
    SubTenseSimple,  // V or C non-zero: "". Else SubTense 1, R (k 5)
    SimpleOnly,      // C 1: "". Else R (k 5)
    FlagsPassed,     // R (k 5)
    NoVariant,       // V non-zero: "". Else R (k 5)
};

enum class FutureKind : uint8_t {
    None,
    PreteriteVariant,            // V 0: R. V non-zero: the preterite
    PreteriteVariantSimple,      // C 1: "". Else as PreteriteVariant
    NoVariant,                   // V 0: R. V non-zero: ""
    FlagsPassed,                 // R
    NoSimpleVariant,             // C 0 with V non-zero: "". Else R
    NoSimpleVariantConditional,  // the same with the conditional routine
    PluperfectVariant,           // C 1: "". V 0: R. V non-zero: the pluperfect routine
};

enum class ConditionalKind : uint8_t {
    None,
    FutureNoVariant,        // V 0: the future routine. V non-zero: ""
    FutureSimple,           // C 1 or V non-zero: "". Else the future routine
    OwnRoutine,             // the conditional routine
    FutureNoSimpleVariant,  // C 0 with V non-zero: "". Else the future routine
    ConditionalNoVariant,   // V non-zero: "". Else the conditional routine
    Future,                 // the future routine
};

// The third step of the future, conditional, gerund and present participle (C 1).
enum class Completion : uint8_t {
    None,
    Join,              // join(result, "", participle)
    JoinNoVariant,     // the same, when V is 0 only
    JoinInfinitive,    // join(result, "x", participle)
    JoinOwnAuxiliary,  // join(result, "", participle, the loaded auxiliary's own choice)
    FreshCompound,     // core(routine, ""), built anew from the record
};

enum class PluperfectKind : uint8_t {
    None,
    PreteriteJoin,     // V non-zero: "". The preterite, SubTense 0; C 1 joined
    PreteriteSimple,   // C 1 or V non-zero: "". The preterite, SubTense 0
    SimpleNoFlags,     // C 1 or V non-zero: "". R, SubTense 0
    FlagsPassed,       // R
    Unmarked,          // R, no marking
    PreteriteVariant,  // SubTense 1, Variant 1, the preterite
};

enum class ImperativeKind : uint8_t {
    None,
    Simple,          // V or C non-zero: "". Else R
    CompoundPassed,  // V non-zero: "". Else R
    OwnMarking,      // R; missing forms by tense number 9 or 19
    InlineJoin,      // C 1: participle, load; join(R, "36", participle, own choice)
};

enum class InfinitiveKind : uint8_t {
    None,
    CoreCompound,            // C 1: core(R, "")
    CoreCompoundInfinitive,  // C 1: core(R, "x")
    JoinInfinitive,          // C 1: participle, load, join(R, "x", participle, 0)
    SimpleOnly,
    FlagsPassed,
    FirstImperativeField,  // field 1 of the imperative
};

enum class PastParticipleKind : uint8_t {
    None,
    Routine,          // R, flags passed on
    Numbered,         // the numbered participle routine
    ExtraFormsField,  // field 3 of the extra forms
};

enum class ExtraKind : uint8_t {
    PassThrough,  // the forms passed in come back unchanged
    Clear,        // ""
    Join,         // V non-zero: "". C 1: inline join of R. Then marked (k 19)
    Marked,       // V non-zero: "". R (C passed on). Then marked (k 19)
    SimpleOnly,   // C 1: "". Else R
};

enum class LoadKind : uint8_t {
    None,               // the record stays the main verb's
    WholeEntry,         // the whole entry (an empty one: VerbType 0)
    WholeEntryPlain,    // Reflexive cleared first, then the whole entry
    OptionChoice,       // the entry when the option is set, else the alternative
    FieldKeepStemFlag,  // field AuxChoice of the entry; StemFlag kept
    Field,              // field AuxChoice of the entry
};

enum class PronounRule : uint8_t {
    None,
    Voseo,                 // "vos" by option, reflexive set for 25 to 28, cleared by option
    ShownUnlessReflexive,  // cleared unless the option is set and the verb not reflexive
    Elision,               // "j'" before a vowel (and a mute "h" in simple tenses)
    ShownByOption,         // cleared when the option is 0
    Bracketed,             // passives cleared, imperative and 24 bracketed, option
    ParticipleLabels,      // labels of 28 and 29
    FillBelow20,           // tense < 20: fill(0, count)
    FillBelow20ElseClear,  // tense < 20: fill(0, count); otherwise all cleared
    ClearAt9,              // tense 9: cleared
    ImpersonalHet,         // "I" in the rule string: cleared, person 3 "het"
    SecondPluralByOption,  // option value 2: person 5 "I"
    FillUnlessInfinitive,  // tense other than 20: fill(Reflexive, 6)
    VowelChoiceParticle,   // set by the first letter and the tense (0, 2, 4 ...)
    ImperativeOu,          // tense 8: cleared, person 5 "ou"
    ImperativeCleared,     // tense 8: cleared
    PastParticleL,         // tense 2: "l" after person 3; tense 8: cleared
    VowelChoiceSet,        // set by the first letter below 20
    ClauseLabels,          // row labels of 0 and 1
    ScriptColumn,          // 41 to 99 by field; 100 to 200 in the native script
    ByField,               // 41 to 99 by field
    Cleared,               // always cleared
    MarkedCompound,        // 10 to 19: native-script marker in front
    MarkedCompoundFill,    // < 10 fill(0, 6); 10 to 19 marker + pronoun
    FiniteLabels,          // labels by tense
    FillFrom100,           // 100 to 200: fill(0, 6)
    NumberedLabels,        // 101 to 107 fill; 108, 110 numbered labels
};

struct RoutingProfile {
    bool hasData = false;       // a language with conjugation data (GetVerbType classifies)
    bool longVerbText = false;  // the classifier takes the verb cut to 255

    PresentKind present = PresentKind::None;
    PastKind past = PastKind::None;
    PreteriteKind preterite = PreteriteKind::None;

    FutureKind future = FutureKind::None;
    bool futurePrepares = true;
    Completion futureCompletion = Completion::Join;
    const uint8_t* archaicFutureOption = nullptr;  // compound variant marked archaic when set

    ConditionalKind conditional = ConditionalKind::None;
    bool conditionalPrepares = true;
    Completion conditionalCompletion = Completion::JoinNoVariant;

    PluperfectKind pluperfect = PluperfectKind::None;
    ImperativeKind imperative = ImperativeKind::None;
    InfinitiveKind infinitive = InfinitiveKind::None;

    bool gerundPrepares = true;
    bool gerundRoutine = false;
    Completion gerundCompletion = Completion::JoinOwnAuxiliary;

    bool presentParticiplePrepares = true;
    bool presentParticipleRoutine = false;
    Completion presentParticipleCompletion = Completion::JoinOwnAuxiliary;

    PastParticipleKind pastParticiple = PastParticipleKind::None;
    ExtraKind extraForms = ExtraKind::PassThrough;

    uint8_t joinParticiple = 0;  // participle number of the inline joins (Present, Past)
    const uint8_t* archaicPresentOption = nullptr;

    const char* auxiliary = "";  // the auxiliary entry
    LoadKind loadAuxiliary = LoadKind::None;
    const uint8_t* auxiliaryOption = nullptr;  // OptionChoice
    const char* auxiliaryAlternative = "";     // OptionChoice, option cleared

    PronounRule pronouns = PronounRule::None;
    uint8_t pronounCount = 6;                 // FillBelow20 kinds
    const uint8_t* pronounShow = nullptr;     // option that shows or hides pronouns
    const uint8_t* pronounVariant = nullptr;  // option that changes one pronoun

    const IndexRoute* routes = nullptr;  // the language's own routing of tense indices
    std::size_t routeCount = 0;
};

// ---------------------------------------------------------------- route builders

constexpr IndexRoute Dispatch(uint16_t index, Op op, uint8_t compound, uint8_t variant) {
    IndexRoute r;
    r.first = r.last = index;
    r.route = Route::Dispatch;
    r.op = op;
    r.compound = compound;
    r.variant = variant;
    return r;
}

// A dispatch with an option forced for the call (the past dispatcher).
constexpr IndexRoute Forced(uint16_t index, uint8_t compound, uint8_t variant, uint8_t& option,
                            uint8_t value) {
    IndexRoute r = Dispatch(index, Op::Past, compound, variant);
    r.option = &option;
    r.optionValue = value;
    return r;
}

constexpr IndexRoute Ranged(uint16_t first, uint16_t last, Route route, uint16_t offset,
                            bool setCompound = false) {
    IndexRoute r;
    r.first = first;
    r.last = last;
    r.route = route;
    r.offset = offset;
    r.setCompound = setCompound;
    return r;
}

constexpr IndexRoute Extra(uint16_t index, uint8_t field, uint8_t* option, const ExtraStep* steps,
                           uint8_t count) {
    IndexRoute r;
    r.first = r.last = index;
    r.route = Route::ExtraFormFields;
    r.field = field;
    r.option = option;
    r.steps = steps;
    r.stepCount = count;
    return r;
}

// A route of one index that builds its fields from an operation and literals.
constexpr IndexRoute Composed(uint16_t index, Route route, Op op, uint8_t variant, const char* text,
                              const char* text2 = "", uint8_t drop = 0, uint8_t dropReflexive = 0) {
    IndexRoute r = Dispatch(index, op, 0, variant);
    r.route = route;
    r.text = text;
    r.text2 = text2;
    r.drop = drop;
    r.dropReflexive = dropReflexive;
    return r;
}

// A route of one index with no operation of its own.
constexpr IndexRoute Single(uint16_t index, Route route) {
    IndexRoute r;
    r.first = r.last = index;
    r.route = route;
    return r;
}

constexpr IndexRoute InfinitiveRange(uint16_t first, uint16_t last) {
    IndexRoute r = Dispatch(first, Op::Infinitive, 0, 0);
    r.last = last;
    return r;
}

// The one step of an extra-forms field taken as it is.
inline constexpr ExtraStep kPlainStep[] = {{0, 0}};

// Sets a profile's own routes to a whole array.
template <std::size_t N>
constexpr void SetRoutes(RoutingProfile& p, const IndexRoute (&routes)[N]) {
    p.routes = routes;
    p.routeCount = N;
}

}  // namespace Taivuta
