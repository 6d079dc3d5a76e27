// The Portuguese future and conditional, with the pronoun of a reflexive verb inside the
// form (lavar-me-ei), and the nominal forms: infinitive, personal infinitive, gerund and
// past participle.
#include <string>
#include <string_view>

#include "core/con_triv.h"
#include "languages/romance/por/conj_por.h"
#include "languages/romance/por/taiv_por.h"
#include "languages/romance/por/taiv_por_common.h"
#include "languages/shared/romance_spelling.h"

namespace Taiv_Por {

namespace {

using namespace common;
using con_triv::ReplaceLast;
using con_triv::RuleFrom;
using con_triv::RuleTo;

}  // namespace

std::string ConjugateFuture(TVerbRecord rec) {
    const uint8_t t = rec.VerbType;
    const std::string_view stem = rec.Verb;
    std::string base;
    // Types 24, 33 and 74 build on the stem minus its last letter plus "r", marked "*", so stem
    // "diz" gives "*dir". Type 55 adds "or", so "p" gives "por". Every other type takes its class
    // ending, so "fal" of class 1 gives "falar".
    if (t == 24 || t == 33 || t == 74)
        base = "*" + Cat(DropLast(stem, 1), "r");  // dir-, far-, trar-
    else if (t == 55)
        base = Cat(stem, "or");  // por-, compor-
    else
        base = Cat(stem, Conj_Por::InfinitiveEnding(rec.ConjugationClass));

    Persons f;
    for (int p = 1; p <= 6; ++p) {
        std::string b = base;
        // A reflexive base gets back its full infinitive before the pronoun and a '-', so the
        // ending added below comes after the pronoun.
        if (rec.Reflexive) {
            // The pronoun stands between the infinitive and the ending: far-se-á is written
            // fazer-se-á.
            if (t == 33 || t == 74) b = ReplaceLast(b, "ar", "azer");
            if (t == 24) b = ReplaceLast(b, "ir", "izer");
            b += Conj_Por::Wrap.GetPronounEntry(true, static_cast<uint8_t>(p));
            b += '-';
        }
        f[p] = b;
    }
    MarkArchaicSecondPlural(f);
    // SubTense 1 takes entries 127 to 132; SubTense 0 takes entries 37 to 42.
    const int first = rec.SubTense != 0 ? 126 : 36;
    for (int p = 1; p <= 6; ++p) f[p] = Cat(f[p], Ending(first + p));
    return Finish(f, t);
}

std::string BuildInfinitive(TVerbRecord rec) {
    const std::string_view stem = rec.Verb;
    // Type 55 shows "ôr" only for the bare stem "p"; its compounds take "or".
    std::string n = rec.VerbType == 55
                        ? (stem == "p" ? "ôr" : "or")
                        : std::string(Conj_Por::InfinitiveEnding(rec.ConjugationClass));
    if (rec.Reflexive) n += "-se";
    std::string& text = con_triv::WorkText;
    text = Cat(stem, n);  // the stem is already in the primary norm's spelling
    const std::string_view own = rec.RuleString;
    const uint8_t brazil = Conj_Por::Brazil();
    // With a "P" rule, brazil 1 adds the replaced spelling as "(B)". Brazil 2 turns the text's
    // RuleTo back into RuleFrom and adds it as "(P)". Brazil 3 shows only the replaced spelling.
    // Brazil 0 skips this branch and goes on to test "B" and "T".
    if (con_triv::GetRuleReplacement("P", own, RuleFrom, RuleTo) && brazil != 0) {
        if (brazil == 1)
            text += ";" + ReplaceLast(stem, RuleFrom, RuleTo) + n + " (B)";  // adoptar;adotar (B)
        else if (brazil == 2)
            text += ";" + ReplaceLast(text, RuleTo, RuleFrom) + " (P)";  // adotar;adoptar (P)
        else
            text = ReplaceLast(stem, RuleFrom, RuleTo) + n;
    } else if (con_triv::GetRuleReplacement("B", own, RuleFrom, RuleTo) && brazil < 3) {
        if (brazil == 1)
            text += ";" + ReplaceLast(stem, RuleTo, RuleFrom) + n + " (B)";
        else if (brazil == 2)
            text += ";" + ReplaceLast(stem, RuleFrom, RuleTo) + n + " (P)";
    } else if (con_triv::GetRuleReplacement("T", own, RuleFrom, RuleTo)) {
        text += ";" + ReplaceLast(stem, RuleFrom, RuleTo) + n;
    }
    text += '/';
    return text;
}

// Each person is the infinitive plus entries 133 to 138, the same tail the future subjunctive
// uses.
std::string BuildExtraForms(TVerbRecord rec) {
    const std::string_view stem = rec.Verb;
    Persons f;
    for (int p = 1; p <= 6; ++p) {
        std::string x;
        if (rec.VerbType != 55)
            x = Cat(stem, Conj_Por::InfinitiveEnding(rec.ConjugationClass));
        else if (stem == "p" && (p == 1 || p == 3))
            x = "+" + Cat(stem, "ôr");  // pôr, but pores, pormos
        else
            x = Cat(stem, "or");
        x += Ending(132 + p);
        if (rec.Reflexive) {
            // Person 4 loses the last letter of its ending before the pronoun is added.
            if (p == 4) x.pop_back();  // lavarmo-nos
            x += Conj_Por::Wrap.GetPronounEntry(true, static_cast<uint8_t>(p));
        }
        f[p] = x;
    }
    MarkArchaicSecondPlural(f);
    return Finish(f, rec.VerbType);
}

std::string BuildGerund(TVerbRecord rec) {
    const std::string_view stem = rec.Verb;
    std::string g;
    // Type 55 takes "ondo" with "*". Classes 2 and 3 go through AttachEnding, so the verb's rules
    // and the spelling profile apply to them. Class 1 is joined plainly.
    if (rec.VerbType == 55) {
        g = "*" + Cat(stem, "ondo");
    } else {
        switch (rec.ConjugationClass) {
            case 1:
                g = Cat(stem, "ando");
                break;
            case 2:
                g = Conj_Por::AttachEnding(stem, "endo", 2, rec.RuleString);
                break;
            case 3:
                g = Conj_Por::AttachEnding(stem, "indo", 3, rec.RuleString);
                break;
            default:
                g = std::string(stem);
                break;
        }
    }
    if (rec.Reflexive) g += "-se";
    g += '/';
    return g;
}

std::string BuildPastParticiple(TVerbRecord rec) {
    return Romance_spelling::BuildPastParticiple(Conj_Por::Profile, rec);
}

}  // namespace Taiv_Por
