// The Catalan imperfect, and the preterite with the imperfect subjunctive cut from its first
// person.
#include <string>
#include <string_view>

#include "languages/romance/cat/taiv_cat_common.h"

namespace Taiv_Cat {

namespace {

using common::Start;
using lexano::TFormString;
namespace steps = Romance_steps;

}  // namespace

// Starts all six persons from the stem, applies 5a to every person, attaches the class's ending
// block, then runs 5b, 5s and 5d in that order, so each later rule sees the ended forms. from and
// to are references to the shared con_triv::RuleFrom and RuleTo, so another routine that writes
// them in between would change them.
std::string ConjugatePast(TVerbRecord rec) {
    TFormString* const pf = con_triv::PersonForms;
    TFormString& from = con_triv::RuleFrom;
    TFormString& to = con_triv::RuleTo;
    const Start s(rec);
    const uint8_t c = rec.ConjugationClass;
    for (int p = 1; p <= 6; ++p) pf[p] = s.stem;
    if (s.Read("5a", from, to)) steps::ReplaceInAll(pf, from, to);
    // Only classes 1, 2, 3, 4 and 6 have a block; any other class keeps the bare stems. For class
    // 2, person 3 takes Ending(55 + 3 - 1) = Ending(57).
    const int block = c == 1 ? 49 : (c == 2 || c == 3 || c == 4 || c == 6) ? 55 : 0;
    if (block != 0)
        for (int p = 1; p <= 6; ++p) pf[p] = Conj_Cat::AttachEnding(pf[p], Conj_Cat::Ending(block + p - 1), c);
    if (s.Read("5b", from, to)) steps::ReplaceIn(pf, {4, 5}, from, to);
    if (s.Read("5s", from, to)) steps::ReplaceFromList(pf, s.stem, from, to);
    if (s.Read("5d", from, to)) steps::AddAlternative(pf, from, to);
    return steps::Join(pf);
}

// Opens like ConjugatePast but with the 2-series keys, local from and to, and a separate class-3
// block (entries 85 to 90).
std::string ConjugatePreterite(TVerbRecord rec) {
    TFormString* const pf = con_triv::PersonForms;
    TFormString from, to;
    const Start s(rec);
    const uint8_t c = rec.ConjugationClass;
    for (int p = 1; p <= 6; ++p) pf[p] = s.stem;
    if (s.Read("2a", from, to)) steps::ReplaceInAll(pf, from, to);
    const int block = c == 1 ? 73 : (c == 2 || c == 4 || c == 6) ? 79 : c == 3 ? 85 : 0;
    if (block != 0)
        for (int p = 1; p <= 6; ++p) pf[p] = Conj_Cat::AttachEnding(pf[p], Conj_Cat::Ending(block + p - 1), c);

    if (rec.Variant == 1 && rec.SubTense == 0) {
        // The imperfect subjunctive: the preterite's first person without its final "í".
        const TFormString base(std::string_view(pf[1]).substr(0, pf[1].empty() ? 0 : pf[1].size() - 1));
        if (c == 3) {
            // Class 3 goes through AttachEnding with entries 67 to 72. Classes other than 0, 3 and
            // 5 concatenate entries 61 to 66 with no spelling rules. Classes 0 and 5 keep their
            // preterite forms.
            for (int p = 1; p <= 6; ++p) pf[p] = Conj_Cat::AttachEnding(base, Conj_Cat::Ending(66 + p), 3);
        } else if (c != 0 && c != 5) {
            for (int p = 1; p <= 6; ++p) pf[p] = base + Conj_Cat::Ending(60 + p);
        }
        if (s.Read("2c", from, to)) steps::ReplaceIn(pf, {1, 3}, from, to);
        if (s.Read("2t", from, to)) steps::ReplaceFromList(pf, s.stem, from, to);
        if (s.Read("2v", from, to)) steps::AddListAlternative(pf, s.stem, from, to);
    } else {
        if (s.Read("2s", from, to)) steps::ReplaceFromList(pf, s.stem, from, to);
        if (s.Read("2u", from, to)) steps::AddListAlternative(pf, s.stem, from, to);
    }
    if (s.Read("2d", from, to)) steps::AddAlternative(pf, from, to);
    // A Variant 1 record with a nonzero SubTense still runs every step above, but it returns six
    // empty fields.
    if (rec.Variant == 1 && rec.SubTense != 0)
        for (int p = 1; p <= 6; ++p) pf[p].clear();
    return steps::Join(pf);
}

}  // namespace Taiv_Cat
