// The Romanian present, indicative and subjunctive built together (they differ only in the
// third persons), its compound perfect, and the imperative taken from the indicative.
#include <string>
#include <string_view>

#include "core/con_triv.h"
#include "languages/romance/rom/conj_rom.h"
#include "languages/romance/rom/taiv_rom.h"
#include "languages/romance/rom/taiv_rom_common.h"
#include "languages/shared/module_steps.h"

namespace Taiv_Rom {

namespace {

using namespace common;

// Steps 1 to 7: the stem of each person before the endings.
void PersonStems(const Rules& codes, std::string& stem) {
    // "1j" changes the stem before it is copied, so every person and every later reader of `stem`
    // sees the change.
    codes.Change("1j", stem);
    // "1w": the last letters of the stem stay out of the stem changes.
    std::string setAside;
    const int n = codes.Value("1w");
    if (n >= 1) {
        // Keeps all but the last n letters. For "lucr" with n=2, "lu" stays and "cr" is set aside.
        // When n is at least the stem's length, the whole stem is set aside and the stem becomes
        // empty.
        const std::size_t keep = stem.size() > static_cast<std::size_t>(n) ? stem.size() - n : 0;
        setAside = stem.substr(keep);
        stem.resize(keep);
    }
    Module_steps::FillPersons(stem, 6);
    // Only the first of "1a", "1e", "1g", "1b" that is present applies. These rewrite persons 3
    // and 6, persons 1 and 6, persons 4 and 5, and the kStemStressed persons, in that order.
    if (codes.Read("1a")) {
        for (int p : {3, 6}) P[p] = ReplaceLast(P[p], con_triv::RuleFrom, con_triv::RuleTo);
    } else if (codes.Read("1e")) {
        for (int p : {1, 6}) P[p] = ReplaceLast(P[p], con_triv::RuleFrom, con_triv::RuleTo);
    } else if (codes.Read("1g")) {
        for (int p : {4, 5}) P[p] = ReplaceLast(P[p], con_triv::RuleFrom, con_triv::RuleTo);
    } else if (codes.Read("1b")) {
        for (int p : kStemStressed) P[p] = ReplaceLast(P[p], con_triv::RuleFrom, con_triv::RuleTo);
    }
    // "1f" and "1d" see the stem without the set-aside letters. "1c", after the letters return,
    // sees them.
    codes.Change("1f", P[1]);
    codes.Change("1d", P[3]);
    // The letters set aside come back on the persons; the stem the later steps read
    // stays without them.
    if (!setAside.empty())
        for (int p = 1; p <= 6; ++p) P[p] += setAside;
    codes.Change("1c", P[2]);
}

// Step 9: the endings of the class.
void AddEndings(const Rules& codes, uint8_t type, uint8_t conjugationClass) {
    // Under "1x", classes 1 to 4 append the ending as it is, while class 5 always goes through
    // Conj_Rom::AttachEnding.
    const bool plain = codes.Has("1x");
    const bool suffixed = codes.Has("1z");
    int base = 0;
    // Entries read: class 1 reads 1 to 6, or 7 to 12 with "1z". Classes 2 and 3 read 13 to 18.
    // Class 4 reads 19 to 24, or 25 to 30 with "1z". Class 5 reads 31 to 36, or 37 to 42 for type
    // 22. An unknown class returns with the stems bare.
    switch (conjugationClass) {
        case 1:
            base = suffixed ? 6 : 0;
            break;
        case 2:
        case 3:
            base = 12;
            break;
        case 4:
            base = suffixed ? 24 : 18;
            break;
        case 5:
            base = type == 22 ? 36 : 30;
            break;
        default:
            return;
    }
    for (int p = 1; p <= 6; ++p) {
        const std::string ending = Ending(base + p);
        if (plain && conjugationClass != 5)
            P[p] += ending;
        else
            P[p] = Conj_Rom::AttachEnding(P[p], ending, conjugationClass);
    }
}

// Step 11: the third person of the subjunctive.
void SubjunctiveThird(const Rules& codes, uint8_t type, uint8_t conjugationClass,
                      std::string_view stem) {
    const bool suffixed = codes.Has("1z");
    switch (conjugationClass) {
        case 1:
            if (suffixed)
                P[3] = P[1] + "e";  // 'lucrez' gives 'lucreze'
            else
                SetLastChar(P[3], "e");
            break;
        case 2:
        case 3:
            SetLastChar(P[3], "å");
            break;
        case 4:
            if (suffixed)
                P[3] = ReplaceLast(P[3], "Ste", "ascå");  // 'vorbeSte' gives 'vorbeascå'
            else
                SetLastChar(P[3], "å");
            break;
        case 5:
            if (type == 22)
                P[3] = ReplaceLast(P[1], "å", "a") + "å";
            else
                SetLastChar(P[3], "e");
            break;
        default:
            break;
    }
    // "1t" comes after the class step and replaces all six forms with list forms. Types 46 to 48
    // still rewrite the third persons afterwards.
    if (codes.Read("1t"))
        for (int p = 1; p <= 6; ++p) P[p] = "*" + Rules::ListForm(stem, p);
    switch (type) {
        case 46:
            P[3] = ReplaceLast(P[3], "a", "*e");
            P[6] = P[3];
            break;
        case 47:
            P[3] = ReplaceLast(P[3], "å", "*e");
            P[6] = P[3];
            break;
        case 48: {
            // Type 48 removes the last "a" from the unmarked third person, keeps the stripped form
            // when there is no "a", and copies the result to P[6].
            const std::string plainThird = StripMarkers(P[3]);
            const std::size_t a = plainThird.rfind('a');
            P[3] = a == std::string::npos ? plainThird : plainThird.substr(0, a) + plainThird.substr(a + 1);
            P[6] = P[3];
            break;
        }
        default:
            break;
    }
}

// Step 15: the further alternatives of "1m".
void MoreAlternatives(const Rules& codes, bool subjunctive, std::string_view stem) {
    const std::string s(stem);
    // Values 1 to 3 append an alternative to the kStemStressed persons, built from the stem:
    // entries 6+p for value 1, "+i" and entries 24+p for value 2, and entries 24+p for value 3.
    // Value 4 changes only the first person and returns early. Any other value does nothing.
    switch (codes.Value("1m")) {
        case 1:
            for (int p : kStemStressed) P[p] += ";" + s + Ending(6 + p);
            if (subjunctive) P[3] = ReplaceLast(P[3], "eazå", "eze");
            break;
        case 2:
            for (int p : kStemStressed) P[p] += ";" + s + "+i" + Ending(24 + p);
            if (subjunctive) P[3] = ReplaceLast(P[3], "eSte", "ascå");
            break;
        case 3:
            for (int p : kStemStressed) P[p] += ";" + s + Ending(24 + p);
            if (subjunctive) P[3] = ReplaceLast(P[3], "Ste", "ascå");
            break;
        case 4:
            P[1] = ReplaceLast(P[1], "e", "*ea") + ";" + P[1];
            return;
        default:
            return;
    }
    // In the subjunctive, P[6] follows the rewritten P[3].
    if (subjunctive) P[6] = P[3];
}

// Step 16: the built-in alternatives of single types.
void TypeAlternatives(uint8_t type, bool subjunctive, std::string_view stem) {
    switch (type) {
        case 20:  // the short forms of 'voi' as a verb of will
            // Only the indicative with stem "vo" gets these forms. Entries 79 to 84 are added as
            // "*"-marked alternatives.
            if (!subjunctive && stem == "vo")
                for (int p = 1; p <= 6; ++p) P[p] += ";*" + Ending(78 + p);
            break;
        case 26:  // 'a' beside 'are', 'am' beside 'avem'
            if (!subjunctive) {
                P[3] += ";*a";
                // Persons 4 and 5 gain an alternative in which their last "ve" is replaced by "*".
                for (int p : {4, 5}) P[p] += ";" + ReplaceLast(P[p], "ve", "*");
            }
            break;
        case 31:
            for (int p : kStemStressed) P[p] += ";½" + ReplaceLast(P[p], "ån", "");
            break;
        case 10:  // after "ch"/"gh" the unstressed endings keep their e: 'veghem', 'vegheaTi'
            P[4] = ReplaceLast(P[4], "+åm", "+em");
            P[5] = ReplaceLast(P[5], "+aTi", "+eaTi");
            break;
        default:
            break;
    }
}

// Step 17: the verb's own alternatives.
void OwnAlternatives(const Rules& own, bool subjunctive) {
    // With no own codes there is nothing to do. The own codes "1a" to "1f" target the persons in
    // order, 1 to 6, whatever the same names mean among the type's codes.
    if (own.Text().empty()) return;
    own.AddChanged("1a", P[1]);
    own.AddChanged("1b", P[2]);
    // In the subjunctive, "2b" and "1c" are skipped. Both third persons take "1g" in their place,
    // and P[6] takes no "1f".
    if (!subjunctive) {
        own.Change("2b", P[2]);
        own.AddChanged("1c", P[3]);
    }
    own.AddChanged("1d", P[4]);
    own.AddChanged("1e", P[5]);
    if (!subjunctive) {
        own.AddChanged("1f", P[6]);
    } else {
        own.AddChanged("1g", P[3]);
        own.AddChanged("1g", P[6]);
    }
}

std::string CompoundPerfect(const TVerbRecord& rec, const Rules& codes) {
    const std::string participle = PlainParticiple(rec, codes);
    for (int p = 1; p <= 6; ++p)
        P[p] = rec.Variant == 1 ? "fi " + participle : Ending(72 + p) + " " + participle;
    return Module_steps::JoinPersons(6);
}

}  // namespace

namespace common {

// The order matters, because each step can overwrite the one before it: stems, endings or "1s"
// list forms, type fixes to the thirds, subjunctive thirds, "1r", "1v", "1q", subjunctive codes,
// then the alternatives.
std::string Present(const TVerbRecord& rec, const Rules& codes) {
    if (rec.Compound == 1) return CompoundPerfect(rec, codes);
    const bool subjunctive = rec.Variant == 1;
    const uint8_t type = rec.VerbType;
    const uint8_t conjugationClass = rec.ConjugationClass;

    std::string stem = rec.Verb;
    PersonStems(codes, stem);
    // "1s" replaces stems and endings entirely with "*"-marked list forms, so AddEndings does not
    // run.
    if (codes.Read("1s"))
        for (int p = 1; p <= 6; ++p) P[p] = "*" + Rules::ListForm(stem, p);
    else
        AddEndings(codes, type, conjugationClass);

    // For these types, the last "e" of the third person becomes "*å" and the third plural matches
    // the singular.
    switch (type) {
        case 17:
        case 18:
        case 63:
        case 105:
        case 142:
        case 143:
            P[3] = ReplaceLast(P[3], "e", "*å");
            P[6] = P[3];
            break;
        default:
            break;
    }
    if (subjunctive) SubjunctiveThird(codes, type, conjugationClass, stem);
    // "1r" comes after the subjunctive third, so it overrides the kStemStressed persons in both
    // moods.
    if (codes.Read("1r"))
        for (int p : kStemStressed) P[p] = Rules::ListForm(stem, p);
    codes.Change("1v", P[4]);
    if (codes.Read("1q"))
        for (int p : {3, 4, 6}) P[p] = ReplaceLast(P[p], con_triv::RuleFrom, con_triv::RuleTo);
    // "1h" replaces the third person with a rewrite of the stem, and otherwise "1i" changes it.
    // "1k" may add the stem rewrite as an alternative. The third plural then copies the singular.
    if (subjunctive) {
        if (codes.Read("1h"))
            P[3] = ReplaceLast(stem, con_triv::RuleFrom, con_triv::RuleTo);
        else
            codes.Change("1i", P[3]);
        if (codes.Read("1k")) P[3] += ";" + ReplaceLast(stem, con_triv::RuleFrom, con_triv::RuleTo);
        P[6] = P[3];
    }
    MoreAlternatives(codes, subjunctive, stem);
    TypeAlternatives(type, subjunctive, stem);
    OwnAlternatives(Rules(rec.RuleString), subjunctive);
    return Module_steps::JoinPersons(6);
}

}  // namespace common

std::string ConjugatePresent(TVerbRecord rec) {
    return Present(rec, TypeRules(rec.VerbType));
}

std::string ConjugateImperative(TVerbRecord rec) {
    // The imperative always reads the simple indicative, even when the requested record is a
    // subjunctive or a compound.
    TVerbRecord indicative = rec;
    indicative.Variant = 0;
    indicative.Compound = 0;
    const Rules codes = TypeRules(rec.VerbType);
    const std::string present = Present(indicative, codes);
    const std::string stem = rec.Verb;

    // The second singular is the first subfield of the indicative's third field, and the plural is
    // the first subfield of the fifth field. Type 23 takes the whole second field.
    TFormString second = con_triv::GetSubField(con_triv::GetField(present, 3), 1);
    TFormString plural = con_triv::GetSubField(con_triv::GetField(present, 5), 1);
    if (rec.VerbType == 23) second = con_triv::GetField(present, 2);  // 'vezi'
    if (rec.VerbType == 25) {
        second = "*fii";
        plural = "*fiTi";
    }
    // "7a" replaces the second singular with a rewrite of the stem, and "7b" appends that rewrite.
    // The "fac" check runs after both and overrides them.
    if (codes.Read("7a")) second = ReplaceLast(stem, con_triv::RuleFrom, con_triv::RuleTo);
    if (codes.Read("7b")) second += ";" + ReplaceLast(stem, con_triv::RuleFrom, con_triv::RuleTo);
    if (stem == "fac") second = "få";
    if (rec.Reflexive == 1) {
        second += "-" + Conj_Rom::Wrap.GetPronounEntry(true, 2);
        plural += "-" + Conj_Rom::Wrap.GetPronounEntry(true, 5);
    }
    Rules(rec.RuleString).AddChanged("1h", second);

    // Every other person is emptied, so the list keeps six fields but only persons 2 and 5 carry
    // text.
    Module_steps::FillPersons("", 6);
    P[2] = second;
    P[5] = plural;
    return Module_steps::JoinPersons(6);
}

}  // namespace Taiv_Rom
