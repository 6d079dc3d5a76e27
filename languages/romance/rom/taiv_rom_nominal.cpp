// The Romanian participle, infinitive and gerund, and the future and conditional, which are
// an auxiliary before the infinitive or before "fi" and the participle.
#include <string>

#include "core/con_triv.h"
#include "languages/romance/rom/conj_rom.h"
#include "languages/romance/rom/taiv_rom.h"
#include "languages/romance/rom/taiv_rom_common.h"
#include "languages/shared/module_steps.h"

namespace Taiv_Rom {

using namespace common;

namespace common {

// Takes field 1 of the Participle list and passes it through StripMarkers, so the compound tenses
// receive one participle without the marks the Participle list carries.
std::string PlainParticiple(const TVerbRecord& rec, const Rules& codes) {
    return StripMarkers(con_triv::GetField(Participle(rec, codes), 1));
}

// Works from the first subfield of the participle's first field, after the type's "2c" change. A
// stem ending in "s" gains "e" and any other stem loses its last letter: "cântat" gives "cânta",
// "spus" gives "spuse".
std::string ParticipleStem(const TVerbRecord& rec, const Rules& codes) {
    std::string stem =
        con_triv::GetSubField(con_triv::GetField(Participle(rec, codes), 1), 1);
    codes.Change("2c", stem);
    if (EndsWith(stem, "s"))
        stem += "e";
    else
        DropLastChar(stem);
    return stem;
}

// The first of these that applies builds the form: the type's "4c", then the type's "4a", then the
// verb's own "4a", then the class ending.
std::string Participle(const TVerbRecord& rec, const Rules& codes) {
    const Rules own(rec.RuleString);
    lexano::TFormString t = rec.Verb;
    if (codes.Read("4c")) {
        // "4c" drops the verb's last letter, adds a "*" mark and appends the shared RuleTo, and
        // then lets the type's "4a" change the result as well.
        t = "*" + std::string(DropLast(t, 1)) + std::string(con_triv::RuleTo);
        codes.Change("4a", t);
    } else if (codes.Change("4a", t)) {
    } else if (own.Read("4a")) {
        t = "*" + std::string(con_triv::RuleTo);
    } else {
        // For example, class 1 turns "cânt" into "cântat" and class 5 appends "ât". A class
        // outside 1 to 5 leaves the bare verb.
        switch (rec.ConjugationClass) {
            case 1:
                t += "at";
                break;
            case 2:
            case 3:
                t += "ut";
                break;
            case 4:
                t += "it";
                break;
            case 5:
                t += "ât";
                break;
            default:
                break;
        }
    }
    // The type's "4b" goes first and the verb's own "4b" second, so the verb's own alternative is
    // always the last in the list.
    codes.AddChanged("4b", t);
    if (own.Read("4b")) t += ";*" + std::string(con_triv::RuleTo);
    return t + "/";
}

}  // namespace common

std::string BuildPastParticiple(TVerbRecord rec) {
    return Participle(rec, TypeRules(rec.VerbType));
}

std::string BuildInfinitive(TVerbRecord rec) {
    // A compound infinitive is "a fi" before the participle. The insert at index 1 turns "a fi
    // ..." into "a se fi ...".
    if (rec.Compound == 1) {
        std::string out = "a fi " + PlainParticiple(rec, TypeRules(rec.VerbType)) + "/";
        if (rec.Reflexive == 1) out.insert(1, " se");  // 'a se fi spålat'
        return out;
    }
    lexano::TFormString t = rec.Reflexive == 1 ? "se " + std::string(rec.Verb) : std::string(rec.Verb);
    t += Conj_Rom::ClassEnding(rec.ConjugationClass);
    const Rules own(rec.RuleString);
    // The verb's own "0b" appends its RuleTo as a second, ";"-separated infinitive.
    if (own.Read("0b")) t += ";" + std::string(con_triv::RuleTo);
    return "a " + t + "/";
}

std::string BuildGerund(TVerbRecord rec) {
    const Rules codes = TypeRules(rec.VerbType);
    lexano::TFormString g = rec.Verb;
    // "5a" changes only the copy that will take the ending.
    codes.Change("5a", g);
    // The ending reads the classified stem, not the changed one.
    const std::string_view stem = rec.Verb;
    bool front = false;
    switch (rec.ConjugationClass) {
        case 1:
            // A class 1 stem ending in "i" or "gh", a class 3 stem ending in "i", and every class
            // 4 stem take "ind". All other stems take "ând".
            front = EndsWith(stem, "i") || EndsWith(stem, "gh");
            break;
        case 3:
            front = EndsWith(stem, "i");
            break;
        case 4:
            front = true;
            break;
        default:
            break;
    }
    // Classes outside 1 to 5 get no gerund ending at all.
    if (rec.ConjugationClass >= 1 && rec.ConjugationClass <= 5) g += front ? "ind" : "ând";
    codes.Change("5b", g);
    // The stem vowel of 'face' is unstressed in the gerund as in the imperfect: 'fåcând'.
    if (rec.VerbType == 40) codes.Change("3d", g);
    Rules(rec.RuleString).AddChanged("1l", g);
    return g + "/";
}

std::string ConjugateFuture(TVerbRecord rec) {
    // A compound form with Variant 1 has no future, so the result is the empty text.
    if (rec.Variant == 1 && rec.Compound == 1) return std::string();
    // A non-zero SubTense reads ending entries 79 to 84, and otherwise the entries are 85 to 90.
    const int base = rec.SubTense != 0 ? 78 : 84;
    std::string rest;
    if (rec.Compound == 1) {
        rest = " fi " + PlainParticiple(rec, TypeRules(rec.VerbType));
    } else {
        // Reuses the infinitive and drops its "a " prefix, and also "se " for a reflexive verb, so
        // that only the verb follows the auxiliary.
        const std::string infinitive = StripMarkers(con_triv::GetField(BuildInfinitive(rec), 1));
        std::string_view bare = DropFirst(infinitive, 2);  // "a "
        if (rec.Reflexive == 1) bare = DropFirst(bare, 3);  // "se "
        rest = " " + std::string(bare);
    }
    for (int p = 1; p <= 6; ++p) con_triv::PersonForms[p] = Ending(base + p) + rest;
    return Module_steps::JoinPersons(6);
}

}  // namespace Taiv_Rom
