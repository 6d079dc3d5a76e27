// The Finnish imperfect, active and passive: the present's stems without their endings,
// the stem vowel adapted to the "i" of the imperfect, then the endings again.
#include <string>
#include <string_view>

#include "core/con_triv.h"
#include "languages/northern/suo/taiv_suo.h"
#include "languages/northern/suo/taiv_suo_common.h"

namespace Taiv_Suo {

using namespace detail;

namespace {

// The stem vowel before the "i" of the imperfect (first matching rule), then the "i".
void AddPastI(TFormString& f, const TVerbRecord& rec, int syllables) {
    const uint8_t cls = rec.VerbType;
    const unsigned char last = f.empty() ? 0 : static_cast<unsigned char>(f.back());
    if (EndsWith(f, "uo")) {
        Last(f, "uo", "*o");  // juo -> joi
    } else if (EndsWith(f, "yö")) {
        Last(f, "yö", "*ö");
    } else if (EndsWith(f, "ie")) {
        Last(f, "ie", "*e");
    } else if (last == static_cast<unsigned char>('ä') || last == 'e' || last == 'i') {
        DropLast(f);
    } else if (last == 'a' && syllables == 2 && FirstVowel(f) == 'a' && rec.ConjugationClass == 1 &&
               cls != 42) {
        Last(f, "a", "*o");  // antaa -> antoi
    } else if (cls == 41) {
        Last(f, "a", "*o");
    } else if (IsVowelLetter(last) && f.size() >= 2 &&
               static_cast<unsigned char>(f[f.size() - 2]) == last) {
        DropLast(f);  // saa -> sai
    } else if (last == 'a' && syllables == 2 && FirstVowel(f) != 'a') {
        DropLast(f);  // otta -> otti
    }
    f += 'i';
}

// The alternatives a verb's own codes give: "3b" for the third persons, "3c" and "3d" for
// every person (a list shorter than six gives the missing persons an empty part).
void ApplyOwnCodes(const TVerbRecord& rec) {
    using con_triv::RuleFrom;
    using con_triv::RuleTo;
    const std::string_view rules = rec.RuleString;
    if (con_triv::GetRuleReplacement("3b", rules, RuleFrom, RuleTo)) {
        for (const int j : {3, 6}) AddStemAlternative(PF[j], StrippedLast(PF[j], RuleFrom, RuleTo));
    } else if (con_triv::GetRuleReplacement("3c", rules, RuleFrom, RuleTo)) {
        const std::string list(RuleFrom);
        for (int j = 1; j <= kPersons; ++j)
            AddStemAlternative(
                PF[j], StrippedLast(PF[j], con_triv::ExtractField(j - 1, ",", list), RuleTo));
        AddStemAlternative(PF[3], con_triv::ReplaceLast(rec.Verb, "a", "½i"));
        AddStemAlternative(PF[6], con_triv::ReplaceLast(rec.Verb, "a", "½ivat"));
    } else if (con_triv::GetRuleReplacement("3d", rules, RuleFrom, RuleTo)) {
        const std::string list(RuleTo);
        for (int j = 1; j <= kPersons; ++j)
            PF[j] = StrippedLast(PF[j], RuleFrom, con_triv::ExtractField(j - 1, ",", list)) + ";½" +
                    std::string(PF[j]);
    }
}

}  // namespace

std::string ConjugatePast(TVerbRecord rec) {
    const bool passive = rec.Variant != 0;
    rec.Variant = 0;
    const uint8_t cls = rec.VerbType;
    const uint8_t group = rec.ConjugationClass;
    const StemRule stemRule(rec);

    const std::string inf = Infinitive(rec);
    const bool thirdIsA = LetterFromEndIn(inf, 3, "aä");
    const int syllables = CountSyllables(Syllabify(inf));

    // The present's stems: each person's first alternative less its ending.
    const std::string present = ConjugatePresent(rec);
    const TFormString firstSingular = FirstAlternative(present, 1);
    for (int j = 1; j <= kPersons; ++j) {
        PF[j] = FirstAlternative(present, j);
        DropLast(PF[j], Ending(rec, j).size());
    }
    if (group != 0 && group != 2 && group != 4) DropLast(PF[3]);  // the long 3sg vowel
    for (int j = 1; j <= kPersons; ++j) {
        if (group == 1 && ((syllables >= 3 && EndsWith(PF[j], "a") && cls != 41) || cls == 42))
            DropLast(PF[j]);
        if (group == 4) {
            DropLast(PF[j]);
            PF[j] += 's';  // haluan -> halusin
        }
        AddPastI(PF[j], rec, syllables);
    }

    switch (cls) {
        case 1:  // olla: oli, olivat
            for (const int j : {3, 6}) PF[j] = "*" + StrippedLast(PF[j], "i", "li");
            break;
        case 19: {  // kieltää: kielsin
            TFormString stem = con_triv::ReplaceLast(rec.Verb, "t", "*s");
            DropLast(stem);
            stem += 'i';
            for (int j = 1; j <= kPersons; ++j) PF[j] = stem;
            break;
        }
        case 20:  // tehdä: teki
            Last(PF[3], "e", "");
            break;
        case 24:  // käydä: kävi
            for (int j = 1; j <= kPersons; ++j) Last(PF[j], "y", "*v");
            break;
        case 43:  // laukoa: lauoin
            for (const int j : {1, 2, 4, 5}) Last(PF[j], "o", "uo");
            break;
        case 47:  // seistä: seisoin, with back endings
            rec.StemFlag = 0;
            break;
        default:
            break;
    }
    // haluaa -> halusi: the long 3sg vowel goes unless the infinitive has it (pelätä).
    if (group == 4 && !thirdIsA) Last(PF[3], Harmony(rec, "a", "ä"), "");
    AppendEndings(rec);

    if (passive) {
        if (cls == 47) rec.StemFlag = 1;
        if (group == 1) {
            PF[1] = PassiveBase(firstSingular);
            PF[1] += "ttiin";
            PF[2] = "ei " + con_triv::ReplaceLast(PF[1], "iin", Harmony(rec, "u", "y"));
        } else if (group != 0) {
            PF[1] = rec.Verb;
            PF[1] += "tiin";
            PF[2] = "ei " + std::string(rec.Verb) + std::string(Harmony(rec, "tu", "ty"));
        }
        stemRule.Backward(PF[1]);
        stemRule.Backward(PF[2]);
        if (rec.Compound != 0) {
            PF[1] = "oli";
            PF[2] = "ei ollut";
        }
        return JoinPassive();
    }

    // tapasin and tavasin, aukenin and aukesin, ilkesin and ilkenin
    for (int j = 1; j <= kPersons; ++j)
        AddSecondStem(PF[j], cls, {"ni", "si"}, {"si", "ni"}, false);
    for (const int j : {1, 2, 4, 5}) stemRule.Backward(PF[j]);
    ApplyOwnCodes(rec);
    return JoinPersons(kPersons);
}

}  // namespace Taiv_Suo
