// The routing profiles: for every language identifier, how each dispatcher serves it, its
// auxiliary, its own tense-index routes and its pronoun rule. The languages are listed per
// dispatcher and per kind, so that all the languages one kind serves stand together.
#include <array>
#include <initializer_list>

#include "core/con_triv.h"
#include "core/taivuta_internal.h"

namespace Taivuta {

namespace {

// Language identifiers by module code; 13, 14, 70, 72 to 74 and 119 have layouts or an
// auxiliary but no module.
namespace lang {
constexpr uint8_t esp = 1, por = 2, fra = 3, ita = 4, rom = 5, gal = 6, cat = 7, occ = 8, lat = 9,
                  suo = 10, set = 11, sar = 12, got = 15, ast = 16, ono = 17, osw = 18, eng = 20,
                  sve = 21, ger = 22, oen = 23, ned = 24, nor = 25, dan = 26, mge = 27, ice = 28,
                  wel = 29, ire = 30, tur = 31, cab = 32, hai = 33, stl = 34, mrt = 35, pap = 36,
                  pcb = 37, pcp = 38, pcc = 39, fcj = 40, dcs = 41, vla = 44, swa = 45, jiw = 46,
                  hin = 47, sho = 48, urd = 49, tam = 50, ooc = 55, rha = 56, rmy = 65, afr = 67,
                  wol = 69, far = 75, tag = 76, nyn = 77, osc = 83, jam = 86, rsw = 87, etr = 91,
                  yid = 96, pie = 97, hau = 99, alb = 103, lin = 108, hit = 110, mon = 120;
}  // namespace lang

constexpr std::size_t kLastLanguage = 120;
using ProfileTable = std::array<RoutingProfile, kLastLanguage + 1>;
using Ids = std::initializer_list<uint8_t>;

template <typename T>
void Assign(ProfileTable& t, T RoutingProfile::*field, T value, Ids ids) {
    for (uint8_t id : ids) t[id].*field = value;
}

// ---------------------------------------------------------------- tense-index routes

constexpr IndexRoute Dispatch(uint16_t index, Op op, uint8_t compound, uint8_t variant) {
    IndexRoute r;
    r.first = r.last = index;
    r.route = Route::Dispatch;
    r.op = op;
    r.compound = compound;
    r.variant = variant;
    return r;
}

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

constexpr ExtraStep kPlainStep[] = {{0, 0}};
constexpr ExtraStep kInfinitive2Steps[] = {{0, 2}, {0, 7}, {1, 2}};
constexpr ExtraStep kInfinitive3Steps[] = {{0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}, {1, 7}};
constexpr ExtraStep kInfinitive4Steps[] = {{0, 1}, {0, 8}};

// The subjunctive imperfect in its two spellings, simple and compound.
constexpr IndexRoute kSpanishRoutes[] = {
    Forced(25, 0, 1, con_triv::OptEspSubjImperfecto, 0),
    Forced(26, 0, 1, con_triv::OptEspSubjImperfecto, 3),
    Forced(27, 1, 1, con_triv::OptEspSubjImperfecto, 0),
    Forced(28, 1, 1, con_triv::OptEspSubjImperfecto, 3),
};

constexpr IndexRoute kPortugueseRoutes[] = {
    Dispatch(10, Op::Preterite, 1, 0),
    Dispatch(11, Op::Preterite, 1, 1),
    Dispatch(19, Op::Pluperfect, 1, 0),
    Dispatch(28, Op::ExtraForms, 1, 0),
};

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

// The future with "o", the future perfect, and the popular future whose infinitive loses
// its particle "a " (and a reflexive "se " before it).
constexpr IndexRoute kRomanianRoutes[] = {
    Composed(25, Route::PrefixedFields, Op::Present, 1, "o så "),
    Composed(26, Route::ListWithParticiple, Op::PastParticiple, 0, "am/ai/are/avem/aveTi/au/",
             " så fi "),
    Composed(27, Route::ListWithInfinitive, Op::Infinitive, 0, "oi/îi/a/om/îTi/or/", "", 2, 3),
};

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

constexpr IndexRoute kLatinRoutes[] = {
    Dispatch(19, Op::Pluperfect, 1, 0), Single(20, Route::DictionaryForm),
    Dispatch(24, Op::Preterite, 0, 1),  Dispatch(25, Op::Pluperfect, 0, 1),
    Dispatch(26, Op::Preterite, 1, 1),  Dispatch(27, Op::Pluperfect, 1, 1),
    Dispatch(28, Op::Imperative, 1, 0), InfinitiveRange(33, 244),
};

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

constexpr IndexRoute kSetRoutes[] = {
    Extra(27, 2, nullptr, kPlainStep, 1),
    Extra(28, 3, nullptr, kPlainStep, 1),
    Extra(29, 4, nullptr, kPlainStep, 1),
};

constexpr IndexRoute kOscRoutes[] = {
    Dispatch(19, Op::Imperative, 1, 0),
    Dispatch(32, Op::PastParticiple, 1, 0),
    Dispatch(33, Op::PresentParticiple, 1, 0),
};

constexpr IndexRoute kCompoundParticipleRoutes[] = {Dispatch(32, Op::PastParticiple, 1, 0)};

constexpr IndexRoute kTurkishRoutes[] = {Ranged(31, 244, Route::ByGroupAndVariant, 0)};

// The module numbers its tenses from 1; the indices a hundred higher ask for the same tense
// with Compound set (the native-script column).
constexpr IndexRoute kHindiRoutes[] = {Ranged(41, 66, Route::ByNumber, 40),
                                       Ranged(141, 166, Route::ByNumber, 140, true)};
constexpr IndexRoute kTamilRoutes[] = {Ranged(41, 44, Route::ByNumber, 40),
                                       Ranged(141, 144, Route::ByNumber, 140, true)};
constexpr IndexRoute kRomanshRoutes[] = {Ranged(41, 48, Route::ByNumber, 40)};
constexpr IndexRoute kTagalogRoutes[] = {Ranged(100, 109, Route::ByNumber, 100),
                                         Ranged(121, 121, Route::ByNumber, 100)};
constexpr IndexRoute kPieRoutes[] = {Ranged(101, 104, Route::ByNumber, 100),
                                     Ranged(111, 114, Route::ByNumber, 100),
                                     Ranged(121, 122, Route::ByNumber, 100)};
constexpr IndexRoute kAlbanianRoutes[] = {Ranged(100, 112, Route::ByNumber, 100)};
constexpr IndexRoute kHittiteRoutes[] = {Ranged(100, 111, Route::ByNumberMarked, 100)};

template <std::size_t N>
void Routes(ProfileTable& t, uint8_t id, const IndexRoute (&routes)[N]) {
    t[id].routes = routes;
    t[id].routeCount = N;
}

// ---------------------------------------------------------------- the table

ProfileTable Build() {
    using namespace lang;
    using P = RoutingProfile;
    ProfileTable t{};

    Assign(
        t, &P::hasData, true,
        {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 15, 16, 17, 18, 20,  21,  22,  23, 24, 25,
         26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 44,  45,  46,  47, 48, 49,
         50, 55, 56, 65, 67, 69, 75, 76, 77, 83, 86, 87, 91, 96, 97, 99, 103, 108, 110, 120});
    Assign(t, &P::longVerbText, true, {ono, ice, wel, ire, tur, far});

    // Present.
    Assign(t, &P::present, PresentKind::CoreCompound,
           {esp, fra, ita, cat, occ, sar, ast, eng, ger, ned, nor, dan, ice});
    Assign(t, &P::present, PresentKind::CoreCompoundArchaic, {sve});
    t[sve].archaicPresentOption = &con_triv::OptSveKonjunktiv;
    Assign(t, &P::present, PresentKind::SimpleOnly,
           {por, gal, set, ono, osw, oen, mge, cab, stl, vla, wel, ire, jiw, sho, ooc});
    Assign(t, &P::present, PresentKind::FlagsPassed,
           {rom, lat, got, pcb, swa, rha, rmy, wol, far, nyn, osc, jam, rsw, yid, hau, lin});
    Assign(t, &P::present, PresentKind::InlineJoin, {suo, afr});
    Assign(t, &P::present, PresentKind::NotCompoundVariant, {hai});
    Assign(t, &P::present, PresentKind::NoVariant, {mrt, pcp, pcc, fcj, dcs});
    Assign(t, &P::present, PresentKind::CompoundOnly, {pap});
    Assign(t, &P::present, PresentKind::VariantRoutine, {etr});
    t[suo].joinParticiple = 2;

    // Past.
    Assign(t, &P::past, PastKind::PreteriteVariantCore, {esp, por, fra, ita, cat, occ});
    Assign(t, &P::past, PastKind::PreteriteVariantSimple, {gal, ooc});
    Assign(t, &P::past, PastKind::CoreCompound, {sar, ast, eng, ger, ice, afr});
    Assign(t, &P::past, PastKind::CoreCompoundArchaic, {sve});
    Assign(t, &P::past, PastKind::NoVariantCore, {ned, nor, dan});
    Assign(t, &P::past, PastKind::SimpleOnly,
           {set, got, ono, osw, oen, mge, cab, hai, stl, vla, wel, ire});
    Assign(t, &P::past, PastKind::InlineJoin, {suo});
    Assign(t, &P::past, PastKind::NoVariant, {mrt, pap, pcp, pcc, fcj, dcs});
    Assign(t, &P::past, PastKind::FlagsPassed,
           {rom, lat, pcb, swa, sho, rha, rmy, wol, far, nyn, osc, jam, rsw, etr, yid, hau, lin});

    // Preterite.
    Assign(t, &P::preterite, PreteriteKind::AuxiliaryJoin, {esp, ast});
    Assign(t, &P::preterite, PreteriteKind::PresentOfAuxiliary, {por});
    Assign(t, &P::preterite, PreteriteKind::SubTenseCore, {fra, ita});
    Assign(t, &P::preterite, PreteriteKind::SubTenseJoin, {cat, occ});
    Assign(t, &P::preterite, PreteriteKind::SimpleNoFlags, {rom, hai});
    Assign(t, &P::preterite, PreteriteKind::SubTenseSimple, {gal});
    Assign(t, &P::preterite, PreteriteKind::SimpleOnly, {sar, wel, ire, vla, ooc});
    Assign(t, &P::preterite, PreteriteKind::FlagsPassed, {lat, pcb, hau});
    Assign(t, &P::preterite, PreteriteKind::NoVariant, {pcc, fcj});

    // Future.
    Assign(
        t, &P::futurePrepares, false,
        {fra, ita, rom, sar, got, ono, wel, pcb, pcp, pcc, fcj, dcs, vla, swa, jiw, sho, urd, tam,
         ooc, rha, rmy, afr, wol, far, nyn, osc, rsw, etr, yid, hau, lin, 70,  72,  73,  74});
    Assign(t, &P::future, FutureKind::PreteriteVariant, {esp, por});
    Assign(t, &P::future, FutureKind::PreteriteVariantSimple, {gal});
    Assign(
        t, &P::future, FutureKind::NoVariant,
        {fra, ita, rom, cat, occ, ast, eng, sve, ger, ned, nor, dan, ice, hai, fcj, ooc, afr, pcc});
    Assign(t, &P::future, FutureKind::FlagsPassed,
           {lat, sar, got, suo, dcs, swa, sho, rha, wol, nyn, yid, hau, lin});
    Assign(t, &P::future, FutureKind::NoSimpleVariant, {ire, stl, mrt, pap, pcp});
    Assign(t, &P::future, FutureKind::NoSimpleVariantConditional, {pcb});
    Assign(t, &P::future, FutureKind::PluperfectVariant, {vla});
    Assign(t, &P::futureCompletion, Completion::JoinInfinitive, {ger, ned, nor, dan});
    Assign(t, &P::futureCompletion, Completion::FreshCompound, {fra, ita});
    Assign(t, &P::futureCompletion, Completion::None,
           {rom, lat, sar, got, ono, osw, wel, tur, hai, pcb, pcp, pcc, fcj,
            dcs, vla, swa, jiw, sho, urd, tam, ooc, rha, rmy, afr, wol, far,
            nyn, osc, rsw, etr, yid, hau, lin, 70,  72,  73,  74});
    t[esp].archaicFutureOption = &con_triv::OptEspSubjFuturo;

    // Conditional.
    Assign(t, &P::conditionalPrepares, false,
           {fra, ita, rom, sar, ono, vla, ooc, rmy, afr, wol, far,
            nyn, osc, rsw, etr, yid, hau, 70,  72,  73,  74});
    Assign(t, &P::conditional, ConditionalKind::FutureNoVariant,
           {esp, por, fra, ita, rom, cat, occ, sar, ast, eng, sve, ger, ned,
            nor, dan, ice, hai, stl, mrt, fcj, dcs, ooc, afr, pcp, pcc});
    Assign(t, &P::conditional, ConditionalKind::FutureSimple, {gal});
    Assign(t, &P::conditional, ConditionalKind::OwnRoutine, {suo});
    Assign(t, &P::conditional, ConditionalKind::FutureNoSimpleVariant, {ire});
    Assign(t, &P::conditional, ConditionalKind::ConditionalNoVariant, {pcb});
    Assign(t, &P::conditional, ConditionalKind::Future, {nyn, yid, hau});
    Assign(t, &P::conditionalCompletion, Completion::JoinInfinitive, {ger, ned, nor, dan});
    Assign(t, &P::conditionalCompletion, Completion::Join, {suo});
    Assign(t, &P::conditionalCompletion, Completion::FreshCompound, {fra, ita});
    Assign(t, &P::conditionalCompletion, Completion::None,
           {rom, sar, ono, vla, ooc, rmy, afr, wol, far, nyn, osc, rsw, etr, yid, hau, 70, 72, 73,
            74});

    // Pluperfect.
    Assign(t, &P::pluperfect, PluperfectKind::PreteriteJoin, {por});
    Assign(t, &P::pluperfect, PluperfectKind::PreteriteSimple, {gal});
    Assign(t, &P::pluperfect, PluperfectKind::SimpleNoFlags, {ast});
    Assign(t, &P::pluperfect, PluperfectKind::FlagsPassed, {lat, wel});
    Assign(t, &P::pluperfect, PluperfectKind::Unmarked, {vla});
    Assign(t, &P::pluperfect, PluperfectKind::PreteriteVariant, {ooc});

    // Imperative.
    Assign(t, &P::imperative, ImperativeKind::Simple,
           {esp, por, fra, ita, rom, gal, cat, occ, sar, got, ast, ono, osw, eng,
            sve, ger, oen, ned, nor, dan, mge, ice, wel, ire, hai, stl, mrt, pap,
            pcb, pcp, pcc, fcj, dcs, vla, swa, sho, ooc, rha, afr, wol, far, nyn});
    Assign(t, &P::imperative, ImperativeKind::CompoundPassed, {osc, jam, rsw, etr, yid, hau});
    Assign(t, &P::imperative, ImperativeKind::OwnMarking, {lat});
    Assign(t, &P::imperative, ImperativeKind::InlineJoin, {suo});

    // Infinitive.
    Assign(t, &P::infinitive, InfinitiveKind::CoreCompound,
           {esp, por, fra, ita, cat, occ, sar, ast, eng, sve, ice});
    Assign(t, &P::infinitive, InfinitiveKind::CoreCompoundInfinitive, {ned, nor, dan, afr});
    Assign(t, &P::infinitive, InfinitiveKind::JoinInfinitive, {ger});
    Assign(t, &P::infinitive, InfinitiveKind::SimpleOnly,
           {gal, suo, set, got, ono, osw, oen, mge, wel, ire, cab, hai, stl, mrt, pap,
            pcb, pcp, pcc, fcj, dcs, vla, swa, jiw, hin, sho, urd, tam, ooc, wol});
    Assign(t, &P::infinitive, InfinitiveKind::FlagsPassed,
           {rom, lat, tur, rha, rmy, far, tag, nyn, osc, jam, rsw, yid, pie, hau, alb, lin});
    Assign(t, &P::infinitive, InfinitiveKind::FirstImperativeField, {etr});

    // Gerund.
    Assign(t, &P::gerundPrepares, false, {ita, ono, pcp, pcc, vla, swa, jiw, tam, ooc, rmy,
                                          afr, wol, far, osc, rsw, etr, hau, 72,  73,  74});
    Assign(t, &P::gerundRoutine, true, {esp, por, ita, rom, gal, occ, lat, sar, ast, ono, eng,
                                        sve, ger, ice, ire, pcp, pcc, vla, tam, ooc, rha, far});
    for (RoutingProfile& p : t)
        if (!p.gerundPrepares) p.gerundCompletion = Completion::None;
    t[ita].gerundCompletion = Completion::FreshCompound;

    // Present participle (preparation and completion go by CurrentLanguage).
    Assign(t, &P::presentParticiplePrepares, false,
           {fra, ita, lat, ono, wol, far, osc, etr, hau, 70, 74});
    Assign(t, &P::presentParticipleRoutine, true,
           {fra, ita, cat, lat, got, osw, oen, ned, mge, afr, osc});
    Assign(t, &P::presentParticipleCompletion, Completion::FreshCompound, {fra, ita});
    Assign(t, &P::presentParticipleCompletion, Completion::None,
           {lat, ono, wol, far, osc, rsw, etr, hau, 70, 72, 74});

    // Past participle.
    Assign(t, &P::pastParticiple, PastParticipleKind::Routine,
           {esp, por, fra, ita, rom, gal, cat, occ, lat, sar, got, ast, ono,
            osw, eng, sve, ger, oen, ned, nor, dan, mge, ice, wel, ire, pcb,
            vla, ooc, rha, rmy, afr, far, nyn, osc, rsw, yid, hau});
    Assign(t, &P::pastParticiple, PastParticipleKind::Numbered, {suo});
    Assign(t, &P::pastParticiple, PastParticipleKind::ExtraFormsField, {set});

    // Extra forms; every identifier not named keeps the forms it is given.
    Assign(t, &P::extraForms, ExtraKind::Join, {por});
    Assign(t, &P::extraForms, ExtraKind::Marked, {gal});
    Assign(t, &P::extraForms, ExtraKind::SimpleOnly, {set, suo});
    Assign(t, &P::extraForms, ExtraKind::Clear,
           {esp, fra, ita, rom, cat, occ, lat, sar, got, ast, ono, osw, eng, sve, ger,
            oen, ned, nor, dan, mge, ice, ire, tur, cab, hai, stl, mrt, pap, pcb, pcp,
            pcc, fcj, dcs, vla, swa, jiw, hin, sho, urd, tam, ooc, rha, rmy, afr, wol,
            far, osc, jam, rsw, etr, yid, hau, lin, 13,  14,  70,  72,  73,  74});

    // Auxiliaries.
    const struct {
        uint8_t id;
        const char* entry;
    } auxiliaries[] = {
        {1, "haber"},         {2, "ter"},       {3, "avoir/être/"},  {4, "avere/essere/"},
        {5, "avea"},          {6, "haber"},     {7, "haver"},        {8, "aver/èsser/"},
        {9, "essere"},        {10, "olla"},     {11, "olõma"},       {12, "aere/essere/"},
        {13, "haber"},        {14, "esti"},     {15, "wisan"},       {16, "tener"},
        {20, "have"},         {21, "ha"},       {22, "haben/sein/"}, {23, "haban"},
        {24, "hebben/zijn/"}, {25, "ha/være/"}, {26, "have/være/"},  {27, "haben"},
        {28, "hafa"},         {67, "hê/wees/"}, {119, "hav"},
    };
    for (const auto& a : auxiliaries) t[a.id].auxiliary = a.entry;
    Assign(t, &P::loadAuxiliary, LoadKind::WholeEntry,
           {1,  5,  6,  7,  10, 11, 13, 14, 15, 16, 17, 18,
            20, 23, 27, 28, 30, 31, 44, 55, 69, 70, 99, 119});
    Assign(t, &P::loadAuxiliary, LoadKind::WholeEntryPlain, {21});
    Assign(t, &P::loadAuxiliary, LoadKind::OptionChoice, {2});
    t[2].auxiliaryOption = &con_triv::OptPorAuxiliarTer;
    t[2].auxiliaryAlternative = "haver";
    Assign(t, &P::loadAuxiliary, LoadKind::FieldKeepStemFlag, {3, 8, 12, 22, 24, 25, 26, 67});
    Assign(t, &P::loadAuxiliary, LoadKind::Field, {4, 56});

    // Pronouns.
    t[esp].pronouns = PronounRule::Voseo;
    t[esp].pronounShow = &con_triv::OptEspShowPronoun;
    t[esp].pronounVariant = &con_triv::OptEspVoseo;
    t[por].pronouns = PronounRule::ShownUnlessReflexive;
    t[por].pronounShow = &con_triv::OptPorShowPronoun;
    t[fra].pronouns = PronounRule::Elision;
    t[lat].pronouns = PronounRule::ShownByOption;
    t[lat].pronounShow = &con_triv::OptLatShowPronoun;
    t[suo].pronouns = PronounRule::Bracketed;
    t[suo].pronounShow = &con_triv::OptSuoShowPronoun;
    t[set].pronouns = PronounRule::ParticipleLabels;
    Assign(t, &P::pronouns, PronounRule::FillBelow20, {got, osc, ger, dan, hau});
    Assign(t, &P::pronounCount, uint8_t{8}, {got, osc});
    Assign(t, &P::pronounCount, uint8_t{7}, {hau});
    t[osw].pronouns = PronounRule::ClearAt9;
    t[ned].pronouns = PronounRule::ImpersonalHet;
    t[sve].pronouns = PronounRule::SecondPluralByOption;
    t[sve].pronounVariant = &con_triv::OptSveGamlaFormer;
    Assign(t, &P::pronouns, PronounRule::FillBelow20ElseClear, {wel, ire});
    Assign(t, &P::pronounCount, uint8_t{7}, {wel, ire});
    t[tur].pronouns = PronounRule::FillUnlessInfinitive;
    t[hai].pronouns = PronounRule::VowelChoiceParticle;
    t[stl].pronouns = PronounRule::ImperativeOu;
    t[mrt].pronouns = PronounRule::ImperativeCleared;
    t[pap].pronouns = PronounRule::PastParticleL;
    t[fcj].pronouns = PronounRule::VowelChoiceSet;
    t[jiw].pronouns = PronounRule::ClauseLabels;
    Assign(t, &P::pronouns, PronounRule::ScriptColumn, {hin, urd, tam});
    t[rha].pronouns = PronounRule::ByField;
    t[wol].pronouns = PronounRule::Cleared;
    t[rsw].pronouns = PronounRule::MarkedCompound;
    t[yid].pronouns = PronounRule::MarkedCompoundFill;
    t[etr].pronouns = PronounRule::FiniteLabels;
    t[pie].pronouns = PronounRule::FillFrom100;
    t[mon].pronouns = PronounRule::NumberedLabels;

    // Tense indices of the languages' own.
    Routes(t, esp, kSpanishRoutes);
    Routes(t, por, kPortugueseRoutes);
    Routes(t, rom, kRomanianRoutes);
    Routes(t, lat, kLatinRoutes);
    Routes(t, suo, kFinnishRoutes);
    Routes(t, set, kSetRoutes);
    Routes(t, osc, kOscRoutes);
    Routes(t, rsw, kCompoundParticipleRoutes);
    Routes(t, yid, kCompoundParticipleRoutes);
    Routes(t, tur, kTurkishRoutes);
    Routes(t, hin, kHindiRoutes);
    Routes(t, urd, kHindiRoutes);
    Routes(t, tam, kTamilRoutes);
    Routes(t, rha, kRomanshRoutes);
    Routes(t, tag, kTagalogRoutes);
    Routes(t, pie, kPieRoutes);
    Routes(t, alb, kAlbanianRoutes);
    Routes(t, hit, kHittiteRoutes);
    return t;
}

const ProfileTable& Profiles() {
    static const ProfileTable table = Build();
    return table;
}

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

const RoutingProfile& ProfileOf(uint8_t language) {
    static const RoutingProfile kDefault{};
    return language <= kLastLanguage ? Profiles()[language] : kDefault;
}

const IndexRoute* DefaultRoute(uint16_t tense) {
    constexpr std::size_t count = sizeof(kDefaultRoutes) / sizeof(kDefaultRoutes[0]);
    return tense < count ? &kDefaultRoutes[tense] : nullptr;
}

}  // namespace Taivuta
