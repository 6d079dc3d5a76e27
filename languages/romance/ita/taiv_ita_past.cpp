// The Italian imperfect, and the passato remoto with the imperfect subjunctive built on its
// second plural.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/con_triv.h"
#include "core/short_string.h"
#include "languages/romance/ita/conj_ita.h"
#include "languages/romance/ita/taiv_ita.h"
#include "languages/romance/ita/taiv_ita_common.h"
#include "languages/shared/module_steps.h"

namespace Taiv_Ita {

namespace {

using namespace common;
using con_triv::StripMarkers;

// The imperfect's stem: the one it shares with the gerund, dire's d*ic- in class 2, and the
// stems of compiere (*comp-, class 3) and of type 93 (*ig).
void ImperfectStem(uint8_t type, lexano::ShortString<30>& stem, uint8_t& c) {
    // When SharedImperfectStem returns true, none of the cases below run, and stem and c stay as
    // that call left them.
    if (SharedImperfectStem(type, stem, c)) return;
    // Each branch uses the comma operator to set the stem and the class in one statement; type 93
    // changes only the stem and keeps the record's class.
    if (type == 77)
        stem = Marked("*", ReplaceLast(stem, "i", "")), c = 3;
    else if (type == 85 || type == 104)
        stem += "*ic", c = 2;
    else if (type == 93)
        stem = ReplaceLast(stem, "g", "*ig");
}

// Per-person list part of key (read into RuleFrom/RuleTo): field p := "*" + (field p with
// from replaced by item p) for the persons of `persons`.
template <std::size_t N>
void ListForms(const int (&persons)[N], bool marked) {
    // RuleFrom and RuleTo hold whatever the most recent Read loaded, so ListForms must be called
    // straight after the Read of its own key. ListItem(RuleTo, p) takes item p of the comma list.
    for (int p : persons) {
        const std::string form = ReplaceLast(PersonForms[p], RuleFrom, ListItem(RuleTo, p));
        // With marked false the replaced form is stored without the "*" marker; the "2t" path uses
        // this.
        PersonForms[p] = marked ? Marked("*", form) : form;
    }
}

// The persons are numbered from 1, matching PersonForms indices 1 to 6, so index 0 is never
// touched.
constexpr int kAllPersons[6] = {1, 2, 3, 4, 5, 6};

// The new alternative goes after the existing field; inFront below reverses the arguments so the
// new form comes first.
void Append(TFormString& field, std::string_view alternative) {
    field = WithAlternative(field, alternative);
}

// The built-in alternatives of the passato remoto on the stem after "2b"; persons 1, 3 and
// 6 unless a case says otherwise.
void PreteriteBuiltIn(uint8_t type, std::string& stem) {
    // For persons 1, 3 and 6: base + entry (row + p) after or in front of the field.
    const auto behind = [](std::string_view base, int row) {
        // The ending entry is row + p, so with row 114 person 3 reads entry 117.
        for (int p : kStrongPersons) Append(PersonForms[p], std::string(base) + Ending(row + p));
    };
    // The new form becomes the first alternative, ahead of what the code-driven steps produced.
    const auto inFront = [](std::string_view base, int row) {
        for (int p : kStrongPersons)
            PersonForms[p] = WithAlternative(std::string(base) + Ending(row + p), PersonForms[p]);
    };
    // Rows of the strong endings: 108 "vi", 114 "si", 120 "etti", 54 the class-2 "ei", 72 "essi".
    switch (type) {
        case 25:
        case 116:
            behind(stem + "*", 114);
            break;
        case 27:
            behind(ReplaceLast(stem, "v", "") + "*", 114);
            break;
        // Each strong person gets two alternatives, first the "vi" row and then the "si" row, in
        // that order.
        case 64:
            for (int p : kStrongPersons) {
                Append(PersonForms[p], stem + "*" + Ending(108 + p));
                Append(PersonForms[p], stem + "*" + Ending(114 + p));
            }
            break;
        case 65:
            behind(ReplaceLast(stem, "r", "er") + "*", 114);
            break;
        case 71:
            behind(stem + "is*", 114);
            break;
        case 72:
            // Only the stem "b*ev" keeps its fields and stem as they are; every other stem is cut
            // before the "etti" endings are added.
            if (stem != "b*ev") {
                // StripMarkers runs before ReplaceLast so a marker inside the form cannot stop
                // "ev" from matching; the strong persons get their marker back on the next line.
                for (int p = 1; p <= 6; ++p)
                    PersonForms[p] = ReplaceLast(StripMarkers(PersonForms[p]), "ev", "");
                for (int p : kStrongPersons) PersonForms[p] = Marked("*", PersonForms[p]);
                stem = std::string(DropLast(stem, 2));
            }
            behind(stem, 120);
            break;
        case 74:
        case 78:
            inFront(ReplaceLast(stem, "d", "s") + "*", 114);
            break;
        case 84:
            // Only person 3 gets this form; persons 1 and 6 keep what the earlier steps gave them.
            Append(PersonForms[3], stem + "*ètte");
            break;
        case 93:
        case 127:
        case 136:
            behind(stem, 54);
            break;
        case 118:
        case 161:
            inFront(ReplaceLast(stem, "d", "") + "*", 114);
            break;
        case 124:
            // Type 124 adds forms only for the exact stem "propend".
            if (stem == "propend") inFront(stem, 54);
            break;
        case 142:
            // This case adds no form; it only marks all six existing fields.
            for (int p = 1; p <= 6; ++p) PersonForms[p] = Marked("*", PersonForms[p]);
            break;
        case 156:
            for (int p : kStrongPersons)
                Append(PersonForms[p], ReplaceLast(PersonForms[p], "l", "s"));
            break;
        case 157:
            inFront(ReplaceLast(stem, "ig", "") + "*", 72);
            break;
        case 158:
            inFront(ReplaceLast(stem, "g", "") + "*", 114);
            break;
        case 160:
            for (int p : kStrongPersons)
                Append(PersonForms[p], ReplaceLast(PersonForms[p], "is", "ess"));
            break;
        default:
            break;
    }
}

}  // namespace

// rec is passed by value, so ImperfectStem can rewrite rec.Verb without touching the caller's
// record.
std::string ConjugatePast(TVerbRecord rec) {
    uint8_t c = rec.ConjugationClass;
    ImperfectStem(rec.VerbType, rec.Verb, c);
    const std::string stem = rec.Verb;
    for (int p = 1; p <= 6; ++p) {
        if (rec.VerbType == 1) {
            PersonForms[p] = Marked(
                "*", ReplaceLast(stem, "ess", ListItem("ero,eri,era,eravamo,eravate,erano,", p)));
        } else if (rec.VerbType == 71) {
            // Type 71 gets two alternatives: the regular class ending, then a marked "dic" stem
            // with entry 36 + p.
            PersonForms[p] =
                WithAlternative(stem + Ending(ClassEntry(24, c, p)),
                                Marked("*", ReplaceLast(stem, "d", "dic")) + Ending(36 + p));
        } else {
            PersonForms[p] = stem + Ending(ClassEntry(24, c, p));
        }
        // The "pie" copy is derived from the finished form and appended after it.
        if (rec.VerbType == 77) Append(PersonForms[p], ReplaceLast(PersonForms[p], "pi", "pie"));
    }
    return Module_steps::JoinPersons(6);
}

std::string ConjugatePreterite(TVerbRecord rec) {
    const TypeCodes codes(rec.VerbType);
    const uint8_t type = rec.VerbType;
    int c = rec.ConjugationClass;
    std::string stem = rec.Verb;
    // The stem is cut to 30 characters after the replacement.
    if (codes.Read("2b")) stem = ReplaceLast(stem, RuleFrom, RuleTo).substr(0, 30);
    Module_steps::FillPersons(stem, 6);

    // "2c" must be read after FillPersons, because ListForms edits the filled fields.
    if (codes.Read("2c")) ListForms(kStrongPersons, true);
    if (type == 77) {
        // Type 77 refills every field, so anything "2c" just wrote is overwritten.
        Module_steps::FillPersons(ReplaceLast(stem, "i", "*"), 6);
        c = 3;
    } else if (type == 84 || type == 85 || type == 104 || type == 142) {
        c = 2;
    } else if (type == 141 && EndsWith(stem, "ng")) {
        for (int p : kStrongPersons) PersonForms[p] = ReplaceLast(PersonForms[p], "ng", "gn");
    }
    // c is captured by reference, so the class chosen above decides the entry 42-row ending.
    const auto regular = [&](std::string_view text, int p) {
        return Conj_ita::AttachEnding(text, Ending(ClassEntry(42, c, p)), static_cast<uint8_t>(c));
    };
    // Each Read reloads RuleFrom and RuleTo, so "2s" and "2t" are each followed at once by their
    // own ListForms.
    const bool whole = codes.Read("2s");
    if (whole) ListForms(kAllPersons, true);
    const bool strong = codes.Read("2t");
    if (strong) {
        ListForms(kStrongPersons, false);
        // Under "2t" only persons 1, 3 and 6 come from the list; persons 2, 4 and 5 are rebuilt
        // regularly from the bare stem.
        for (int p : {2, 4, 5}) PersonForms[p] = regular(stem, p);
    }
    if (!whole && !strong)
        for (int p = 1; p <= 6; ++p) PersonForms[p] = regular(PersonForms[p], p);
    if (codes.Has("2u"))
        for (int p : kStrongPersons) Append(PersonForms[p], regular(stem, p));
    if (codes.Has("2a"))
        for (int p : kStrongPersons)
            Append(PersonForms[p],
                   Conj_ita::AttachEnding(stem, Ending(120 + p), static_cast<uint8_t>(c)));
    // The built-in cases run after every code-driven step, so they can rely on the forms those
    // steps built and extend them.
    PreteriteBuiltIn(type, stem);

    if (rec.Variant == 1) {
        // The imperfect subjunctive: the second plural less its "ste" carries the endings
        // without their first letter (parla-ste > parla-ssi).
        const std::string base(DropLast(PersonForms[5], 3));
        for (int p = 1; p <= 6; ++p) {
            const std::string ending = Ending(ClassEntry(60, c, p)).substr(0, 10);
            // An empty ending leaves the bare base.
            PersonForms[p] = base + (ending.empty() ? std::string() : ending.substr(1));
        }
    } else if (type == 23) {
        for (int p : {2, 4, 5})
            Append(PersonForms[p], Marked("*", ReplaceLast(PersonForms[p], "l", "g")));
    }
    return Module_steps::JoinPersons(6);
}

}  // namespace Taiv_Ita
