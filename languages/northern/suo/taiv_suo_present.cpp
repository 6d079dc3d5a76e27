// The Finnish present, active and passive. Every other tense and the nominal forms start
// from its output.
#include <string>
#include <string_view>

#include "core/con_triv.h"
#include "languages/northern/suo/taiv_suo.h"
#include "languages/northern/suo/taiv_suo_common.h"

namespace Taiv_Suo {

using namespace detail;

namespace {

// The stem of each person by group: consonant gradation, the stem vowel, and the long
// vowel of the 3sg.
void BuildStems(const TVerbRecord& rec) {
    const uint8_t cls = rec.VerbType;
    const std::string_view h = Harmony(rec, "a", "ä");
    for (int j = 1; j <= kPersons; ++j) PF[j] = rec.Verb;
    switch (rec.ConjugationClass) {
        case 1:
            // The closed syllables of persons 1, 2, 4 and 5 take the weak grade.
            if (!InClasses(cls, {34, 35, 36, 37, 38, 39, 40, 46})) {
                const std::string weak = WeakStem(rec.Verb);
                for (const int j : {1, 2, 4, 5}) PF[j] = weak;
            }
            DoubleLast(PF[3]);
            break;
        case 3: {
            if (InClasses(cls, {4, 5, 31, 51})) {
                const std::string strong = StrongStem(rec.Verb, cls, rec.ConjugationClass);
                for (int j = 1; j <= kPersons; ++j) PF[j] = strong;
            }
            for (int j = 1; j <= kPersons; ++j) PF[j] += 'e';
            DoubleLast(PF[3]);
            break;
        }
        case 4: {
            TFormString strong = StrongStem(rec.Verb, cls, rec.ConjugationClass);
            DropLast(strong);
            strong += h;
            for (int j = 1; j <= kPersons; ++j) PF[j] = strong;
            if (!EndsWith(PF[3], std::string(h) + std::string(h))) PF[3] += h;
            break;
        }
        case 5:
            for (int j = 1; j <= kPersons; ++j) PF[j] += "se";
            DoubleLast(PF[3]);
            break;
        case 6: {
            TFormString strong = StrongStem(rec.Verb, cls, rec.ConjugationClass);
            Last(strong, "t", "ne");
            for (int j = 1; j <= kPersons; ++j) PF[j] = strong;
            DoubleLast(PF[3]);
            break;
        }
        default:  // groups 2 and 0 keep the stem
            break;
    }
}

// Classes whose present differs from their group's before the endings.
void CorrectStems(const TVerbRecord& rec) {
    switch (rec.VerbType) {
        case 1:  // olla: on, ovat
            Last(PF[3], "lee", "*n");
            Last(PF[6], "le", "*");
            break;
        case 20:  // tehdä: teen, tekee, tekevät
            for (int j = 1; j <= kPersons; ++j)
                PF[j] = "*" + con_triv::ReplaceLast(PF[j], "h", "e");
            Last(PF[3], "e", "kee");
            Last(PF[6], "e", "ke");
            break;
        case 44: {  // liukua: liu'un, the long vowel split by an apostrophe
            con_triv::RuleFrom = con_triv::LastChars(PF[1], 2);
            if (con_triv::RuleFrom.size() < 2) break;
            con_triv::RuleTo = "+";
            con_triv::RuleTo += con_triv::RuleFrom[0];
            con_triv::RuleTo += '\'';
            con_triv::RuleTo += con_triv::RuleFrom[1];
            for (const int j : {1, 2, 4, 5}) Last(PF[j], con_triv::RuleFrom, con_triv::RuleTo);
            break;
        }
        case 46:  // hylkiä: hyljin
            for (const int j : {1, 2, 4, 5}) PF[j] = "*" + con_triv::ReplaceLast(PF[j], "lk", "lj");
            break;
        default:
            break;
    }
}

// The passive pair: affirmative and negative.
std::string PassivePresent(const TVerbRecord& rec, const StemRule& stemRule) {
    const std::string_view an = Harmony(rec, "an", "än");
    if (rec.ConjugationClass == 1) {
        PF[1] = PassiveBase(PF[1]);
        PF[1] += Harmony(rec, "taan", "tään");
    } else if (rec.ConjugationClass != 0) {
        PF[1] = Infinitive(rec);
        PF[1] += an;
    }
    stemRule.Forward(PF[1]);
    // "ei" stands before the first alternative only; each alternative loses its "an".
    PF[2] = con_triv::ReplaceLastInEach("ei " + std::string(PF[1]), an, "");
    if (rec.Compound != 0) {
        PF[1] = "on";
        PF[2] = "ei ole";
    }
    return JoinPassive();
}

}  // namespace

std::string ConjugatePresent(TVerbRecord rec) {
    const StemRule stemRule(rec);
    BuildStems(rec);
    CorrectStems(rec);
    AppendEndings(rec);
    if (rec.Variant != 0) return PassivePresent(rec, stemRule);

    switch (rec.VerbType) {
        case 27:  // tavata: tapaan (meet) and tavaan (spell)
            for (int j = 1; j <= kPersons; ++j) AddSecondStem(PF[j], 27, {}, {}, false);
            break;
        case 33: {  // aueta: aukenen and aukean
            TFormString stem = rec.Verb;
            DropLast(stem);
            stem.insert(stem.empty() ? 0 : stem.size() - 1, "*k");
            stem += Harmony(rec, "a", "ä");
            for (int j = 1; j <= kPersons; ++j)
                AddStemAlternative(PF[j], std::string(stem) + Ending(rec, j));
            PF[3] += Harmony(rec, "a", "ä");
            break;
        }
        case 47:  // seistä: seison, with back endings
            for (int j = 1; j <= kPersons; ++j)
                PF[j] = "*seiso" + con_triv::GetField("n/t/o/mme/tte/vat/", j);
            break;
        case 49:  // iljetä: ilkeän and ilkenen
            for (int j = 1; j <= kPersons; ++j)
                AddStemAlternative(PF[j], con_triv::ReplaceLast(PF[j], "eä", "ene"));
            Last(PF[3], "ä", "e");
            break;
        default:
            break;
    }
    for (const int j : {1, 2, 4, 5}) stemRule.Forward(PF[j]);
    return JoinPersons(kPersons);
}

}  // namespace Taiv_Suo
