// The Italian future and conditional (one routine, by SubTense), and the imperative built
// from the present of both moods.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/con_triv.h"
#include "languages/romance/ita/conj_ita.h"
#include "languages/romance/ita/taiv_ita.h"
#include "languages/romance/ita/taiv_ita_common.h"
#include "languages/shared/module_steps.h"

namespace Taiv_Ita {

namespace {

using namespace common;

void Append(TFormString& field, std::string_view alternative) {
    field = WithAlternative(field, alternative);
}

// Every field gets the alternative marker + (field with from replaced by to).
void AppendToEvery(std::string_view marker, std::string_view from, std::string_view to) {
    for (int p = 1; p <= 6; ++p)
        Append(PersonForms[p], Marked(marker, ReplaceLast(PersonForms[p], from, to)));
}

// The future (first row 84) or conditional (96) ending of class c; class 3 reads the row six
// further on; class 0 has none.
int FutureEntry(bool conditional, int c, int p) {
    if (c < 1 || c > 3) return 0;
    return (conditional ? 96 : 84) + (c == 3 ? 6 : 0) + p;
}

// The enclitic pronoun after every alternative of an imperative field: 'lava;lavi' with "ti"
// gives 'lavati;laviti'.
std::string WithEnclitic(std::string_view field, std::string_view pronoun) {
    std::string out;
    out.reserve(field.size() + 4 * pronoun.size());
    for (char ch : field) {
        if (ch == ';') out += pronoun;
        out += ch;
    }
    out += pronoun;
    return out;
}

}  // namespace

std::string ConjugateFuture(TVerbRecord rec) {
    const TypeCodes codes(rec.VerbType);
    const uint8_t type = rec.VerbType;
    const bool conditional = rec.SubTense == 0;
    const std::string unchanged = rec.Verb;
    std::string stem = unchanged;
    int c = rec.ConjugationClass;
    if (type == 72) {
        stem = stem == "b" ? stem + "*er" : ReplaceLast(stem, "ev", "*er");
    } else if (type == 77) {
        stem = ReplaceLast(stem, "i", "*"), c = 3;
    } else if (type == 93) {
        stem = ReplaceLast(stem, "g", "*ig");
    }
    const std::string changed = stem;  // what the type 72 check below compares
    if (codes.Read("3b")) stem = ReplaceLast(stem, RuleFrom, RuleTo);

    const bool shortened = codes.Has("3a");  // av-*rò, sa-*rò: the ending's "e" falls
    const bool plain = codes.Has("3d");
    for (int p = 1; p <= 6; ++p) {
        std::string ending = Ending(FutureEntry(conditional, c, p)).substr(0, 10);
        if (shortened && !ending.empty()) ending = Marked("*", ending.substr(1));
        PersonForms[p] =
            plain ? stem + ending : Conj_ita::AttachEnding(stem, ending, static_cast<uint8_t>(c));
    }

    switch (type) {
        case 23:
            AppendToEvery("*", "l", "g");
            break;
        case 64:
            if (EndsWith(stem, "spar") || EndsWith(stem, "appar")) AppendToEvery("½", "ri", "r");
            break;
        case 72:  // beverei beside berrei; the future keeps berrò alone
            if (changed != "b*er" && conditional)
                for (int p = 1; p <= 6; ++p)
                    PersonForms[p] = WithAlternative(unchanged + Ending(96 + p), PersonForms[p]);
            break;
        case 103:
            if (conditional)
                for (int p = 1; p <= 6; ++p)
                    PersonForms[p] = WithAlternative(stem + Ending(96 + p), PersonForms[p]);
            break;
        case 112:
        case 149:  // morrò beside morirò
            AppendToEvery("*", "ir", "r");
            break;
        case 135:
        case 159:  // torrò beside toglierò
            AppendToEvery("*", "glie", "r");
            break;
        case 138:  // siederò beside sederò
            AppendToEvery("*", "ed", "ied");
            break;
        default:
            break;
    }
    return Module_steps::JoinPersons(6);
}

std::string ConjugateImperative(TVerbRecord rec) {
    const TypeCodes codes(rec.VerbType);
    const uint8_t type = rec.VerbType;
    const std::string stem = rec.Verb;
    const int c = rec.ConjugationClass;

    rec.Variant = 0;
    const std::string I = ConjugatePresent(rec);
    rec.Variant = 1;
    const std::string S = ConjugatePresent(rec);
    const auto ind = [&](int p) { return con_triv::GetField(I, p); };
    const auto subj = [&](int p) { return con_triv::GetField(S, p); };

    TFormString forms[7];
    // A verb of class 0 has no person 2 of its own; it stays empty unless a code sets it.
    if (c == 1)
        forms[2] = ind(3);
    else if (c == 2 || c == 3)
        forms[2] = ind(2);
    if (codes.Has("7c")) forms[2] = ind(2);
    forms[4] = ind(4);
    forms[5] = ind(5);
    forms[3] = subj(3);
    forms[6] = subj(6);
    if (codes.Has("7a")) forms[2] = Marked("*", DropLast(subj(2), 1));
    if (codes.Has("7b")) forms[5] = Marked("*", subj(5));

    switch (type) {
        case 1:  // sii
            forms[2] = Marked("*", ReplaceLast(stem, "ess", "sii"));
            break;
        case 116:
        case 123:  // no imperative
            for (int p = 1; p <= 6; ++p) forms[p] = Marked("_", forms[p]);
            break;
        case 139:
            forms[2] = ReplaceLast(forms[2], "fi", "*fa");
            break;
        case 159:  // togli;to'
            if (EndsWith(stem, "togli"))
                Append(forms[2], Marked("*", ReplaceLast(stem, "gli", "'")));
            break;
        default:
            break;
    }
    if (codes.Read("7c") && (!RuleFrom.empty() || !RuleTo.empty()))
        forms[2] = WithAlternative(ReplaceLast(stem, RuleFrom, RuleTo), forms[2]);
    if (codes.Read("7d")) forms[2] = ReplaceLast(stem, RuleFrom, RuleTo);
    if (codes.Read("7e")) Append(forms[4], ReplaceLast(forms[4], RuleFrom, RuleTo));

    if (rec.Reflexive == 1)
        for (int p : {2, 4, 5})
            if (!forms[p].empty())
                forms[p] = WithEnclitic(
                    forms[p], Conj_ita::Wrap.GetPronounEntry(true, static_cast<uint8_t>(p)));

    for (int p = 1; p <= 6; ++p) PersonForms[p] = forms[p];
    return Module_steps::JoinPersons(6);
}

}  // namespace Taiv_Ita
