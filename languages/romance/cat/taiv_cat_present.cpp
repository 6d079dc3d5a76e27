// The Catalan present, indicative and subjunctive built together, and the imperative built
// from both.
#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

#include "languages/romance/cat/taiv_cat_common.h"

namespace Taiv_Cat {

namespace {

using common::Start;
using lexano::TFormString;
namespace steps = Romance_steps;

using Slot = lexano::ShortString<36>;

// Types conjugated in the present on the endings of "-ir" verbs without "eix" (dormo).
constexpr uint8_t kClass5Types[] = {18, 28, 32, 33, 35, 38, 40, 42, 50, 61, 63, 64,
                                    66, 68, 73, 74, 75, 77, 81, 87, 89, 90, 97};

// Person lists for Replace; kStrong limits the 1h replacement to persons 1, 4 and 5.
constexpr int kAll[6] = {1, 2, 3, 4, 5, 6};
constexpr int kStrong[3] = {1, 4, 5};

constexpr std::string_view kAuxIndicative = "he/has/ha/hem/heu/han/";
constexpr std::string_view kAuxSubjunctive = "hagi/hagis/hagi/hàgim/hàgiu/hagin/";

// First entry of the indicative and subjunctive blocks of a class; 0 attaches nothing.
int IndicativeBlock(uint8_t c) {
    // For class 3 and person 2, AttachBlock uses Ending(19 + 2 - 1) = Ending(20).
    switch (c) {
        case 1: return 1;
        case 2: case 4: case 6: return 7;
        case 3: return 19;
        case 5: return 13;
        default: return 0;
    }
}
int SubjunctiveBlock(uint8_t c) {
    switch (c) {
        case 1: case 2: case 4: case 6: return 25;
        case 3: return 43;
        case 5: return 31;
        default: return 0;
    }
}

// K is deduced from the array, so a braced list such as {1} is accepted. Nothing changes when key
// is absent.
template <std::size_t K>
void Replace(const Start& s, std::string_view key, Slot* row, const int (&persons)[K]) {
    TFormString from, to;
    if (s.Read(key, from, to)) steps::ReplaceIn(row, persons, from, to);
}

void AttachBlock(Slot* row, int block, uint8_t c) {
    if (block == 0) return;
    for (int p = 1; p <= 6; ++p) row[p] = Conj_Cat::AttachEnding(row[p], Conj_Cat::Ending(block + p - 1), c);
}

// Person-list replacement of a row when key is there.
bool ListIn(const Start& s, std::string_view key, Slot* row) {
    TFormString from, to;
    if (!s.Read(key, from, to)) return false;
    steps::ReplaceFromList(row, s.stem, from, to);
    return true;
}

}  // namespace

// Both rows are always built because the subjunctive can borrow persons 4 and 5 from the
// indicative; Variant only picks which row is joined. A compound record returns the auxiliary row
// and reads no rule codes.
std::string ConjugatePresent(TVerbRecord rec) {
    Slot ind[7], sub[7];
    if (rec.Compound) {
        for (int p = 1; p <= 6; ++p) {
            ind[p] = con_triv::GetField(kAuxIndicative, p);
            sub[p] = con_triv::GetField(kAuxSubjunctive, p);
        }
        return steps::Join(rec.Variant == 0 ? ind : sub);
    }
    const Start s(rec);
    for (int p = 1; p <= 6; ++p) ind[p] = sub[p] = s.stem;
    Replace(s, "1a", ind, kAll);
    Replace(s, "1h", ind, kStrong);
    Replace(s, "1f", sub, kAll);
    // A VerbType listed in kClass5Types switches the class to 5 for everything after this point,
    // including the ending blocks and AttachEnding. The 1a, 1h and 1f replacements above do not
    // depend on the class.
    const bool class5 = std::find(std::begin(kClass5Types), std::end(kClass5Types), rec.VerbType) !=
                        std::end(kClass5Types);
    const uint8_t c = class5 ? 5 : rec.ConjugationClass;
    Replace(s, "1e", ind, common::kStemStressed);
    Replace(s, "1g", sub, common::kStemStressed);
    // A 1s list supplies whole indicative forms, so the ending block is attached only when that
    // key is absent; 1t works the same way for the subjunctive.
    if (!ListIn(s, "1s", ind)) AttachBlock(ind, IndicativeBlock(c), c);
    const bool subjunctiveList = ListIn(s, "1t", sub);
    if (!subjunctiveList) {
        AttachBlock(sub, SubjunctiveBlock(c), c);
        // Without 1f, subjunctive persons 4 and 5 take the indicative forms and overwrite the
        // endings just attached. With 1f they keep their own stems and endings.
        if (!s.Has("1f")) {
            sub[4] = ind[4];
            sub[5] = ind[5];
        }
    }
    // 1i appends to each stem-stressed person an alternative built from the unmodified stem with
    // the class-5 endings. Person 1, for example, gets Ending(13) in the indicative and Ending(31)
    // in the subjunctive, the first entries of IndicativeBlock(5) and SubjunctiveBlock(5).
    // AttachEnding still receives the current class c.
    if (s.Has("1i")) {
        for (int p : common::kStemStressed) {
            ind[p] += ';';
            ind[p] += Conj_Cat::AttachEnding(s.stem, Conj_Cat::Ending(12 + p), c);
            sub[p] += ';';
            sub[p] += Conj_Cat::AttachEnding(s.stem, Conj_Cat::Ending(30 + p), c);
        }
    }
    // These person-specific indicative replacements run last, after any 1i alternative has been
    // appended.
    Replace(s, "1c", ind, {1});
    Replace(s, "1b", ind, {2});
    Replace(s, "1d", ind, {3});
    return steps::Join(rec.Variant == 0 ? ind : sub);
}

// Builds the present indicative and then the present subjunctive from the same record and copies
// fields into the shared PersonForms. Persons 2 and 5 come from the indicative (person 2 from its
// third person), persons 3, 4 and 6 from the subjunctive, and person 1 stays empty. Per-type cases
// then rewrite persons 2, 4 or 5.
std::string ConjugateImperative(TVerbRecord rec) {
    TFormString* const pf = con_triv::PersonForms;
    // rec is a copy, so setting Variant here does not reach the caller.
    rec.Variant = 0;
    std::string f = ConjugatePresent(rec);
    pf[1].clear();
    pf[2] = con_triv::GetField(f, 3);
    pf[5] = con_triv::GetField(f, 5);
    rec.Variant = 1;
    f = ConjugatePresent(rec);
    pf[3] = con_triv::GetField(f, 3);
    pf[4] = con_triv::GetField(f, 4);
    pf[6] = con_triv::GetField(f, 6);

    // Cases that pass stem to RL build from the stored stem, not from the present form, so they
    // skip the rule codes applied there.
    const std::string_view stem = rec.Verb;
    const auto RL = [](std::string_view s, std::string_view from, std::string_view to) {
        return con_triv::ReplaceLast(s, from, to);
    };
    switch (rec.VerbType) {
        case 34: pf[2] = RL(pf[2], "à", "*és"); break;
        case 35: pf[2] = RL(pf[2], "u", "*gues"); break;
        case 45: pf[2] = RL(pf[2], "é", "*sigue"); break;
        case 47: pf[2] = RL(pf[2], "à", "*igues"); break;
        case 48: pf[2] = RL(pf[2], "a", "*es"); break;
        case 51: {
            constexpr std::string_view kHaver = "/*haig;heu/*haig;*hegui/*haig;*haguem/*haig;*haveu/*haig;*heguin/";
            // Persons 2 to 6 come from the fields of kHaver; person 1 stays empty.
            for (int p = 2; p <= 6; ++p) pf[p] = con_triv::GetField(kHaver, p);
            break;
        }
        case 62: pf[4] = pf[4] + ";" + RL(pf[4], "ixem", "squem"); break;
        // Types 64 and 89 append ";"-separated alternatives to person 2 and person 5 rather than
        // replacing them.
        case 64:
            pf[2] = pf[2] + "*n" + ";" + RL(stem, "en", "*ingues");
            pf[5] = pf[5] + ";" + RL(stem, "en", "*ingueu");
            break;
        case 71: pf[2] = RL(stem, "od", "*ugues"); break;
        case 73: case 81: pf[2] += "*n"; break;
        case 89:
            pf[2] = pf[2] + ";" + RL(pf[2], "é", "*en") + ";" + RL(stem, "en", "*ingues");
            pf[5] = pf[5] + ";" + RL(stem, "en", "*ingueu");
            break;
        case 97: pf[2] = RL(stem, "en", "*ine"); break;
        case 98:
            pf[2] = RL(stem, "u", "*ges") + ";" + RL(stem, "u", "*s");
            pf[5] = RL(stem, "u", "*geu") + ";" + pf[5];
            break;
        case 100:
            pf[2] = RL(stem, "ol", "*ulgues");
            pf[5] = RL(stem, "ol", "*ulgueu");
            break;
        default: break;
    }
    return steps::Join(pf);
}

}  // namespace Taiv_Cat
