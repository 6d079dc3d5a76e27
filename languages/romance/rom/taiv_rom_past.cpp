// The Romanian imperfect, the archaic past forms, the pluperfect and the simple perfect. All
// but the imperfect are built on the participle stem.
#include <string>

#include "core/con_triv.h"
#include "languages/romance/rom/conj_rom.h"
#include "languages/romance/rom/taiv_rom.h"
#include "languages/romance/rom/taiv_rom_common.h"
#include "languages/shared/module_steps.h"

namespace Taiv_Rom {

namespace {

using namespace common;

// "3c" changes the stem before it is copied to all six persons. A "3a" change on the first person
// is copied to P[4].
std::string Imperfect(const TVerbRecord& rec, const Rules& codes) {
    lexano::ShortString<30> stem = rec.Verb;
    codes.Change("3c", stem);
    Module_steps::FillPersons(stem, 6);
    if (codes.Change("3a", P[1])) P[4] = P[1];
    // Classes 1 and 5 read ending entries 43 to 48 and classes 2 to 4 read 49 to 54. Any other
    // class stays bare.
    int base = -1;
    switch (rec.ConjugationClass) {
        case 1:
        case 5:
            base = 42;
            break;
        case 2:
        case 3:
        case 4:
            base = 48;
            break;
        default:
            break;
    }
    if (base >= 0)
        for (int p = 1; p <= 6; ++p) P[p] += Ending(base + p);
    // "3b" takes precedence over "3d". Only when "3b" is absent does "3d" rewrite the last
    // RuleFrom in all six persons.
    if (codes.Change("3b", P[1])) {
        P[4] = P[1];
    } else if (codes.Read("3d")) {
        for (int p = 1; p <= 6; ++p) P[p] = ReplaceLast(P[p], con_triv::RuleFrom, con_triv::RuleTo);
    }
    const Rules own(rec.RuleString);
    for (int p = 1; p <= 6; ++p) own.AddChanged("1i", P[p]);
    return Module_steps::JoinPersons(6);
}

// Dated forms of the past ('cântare', 'cântarem'), each marked as archaic.
std::string ArchaicPast(const TVerbRecord& rec, const Rules& codes) {
    std::string stem = ParticipleStem(rec, codes);
    // A class 3 participle stem ending in "u" ends in "e" here before the endings, which are
    // entries 67 to 72.
    if (rec.ConjugationClass == 3 && EndsWith(stem, "u")) stem = ReplaceLast(stem, "u", "e");
    for (int p = 1; p <= 6; ++p) P[p] = "½" + stem + Ending(66 + p);
    if (codes.Read("2h"))
        for (int p = 1; p <= 6; ++p) P[p] = ReplaceLast(P[p], con_triv::RuleFrom, con_triv::RuleTo);
    const std::string first = P[1];
    // The first person lists three forms: the form as built, then its last "e" as "u", then its
    // last "e" as "im".
    P[1] = first + ";" + ReplaceLast(first, "e", "u") + ";" + ReplaceLast(first, "e", "im");
    // P[3] reads P[4] before P[4] gains its "u" alternative. P[6] then copies the whole of P[3].
    P[3] += ";" + ReplaceLast(P[4], "e", "i");
    P[6] = P[3];
    P[4] += ";" + P[4] + "u";
    return Module_steps::JoinPersons(6);
}

std::string Pluperfect(const TVerbRecord& rec, const Rules& codes) {
    const std::string stem = ParticipleStem(rec, codes);
    // Entries 61 to 66 are added to the participle stem. The verb's own "1n" then adds
    // alternatives.
    for (int p = 1; p <= 6; ++p) P[p] = stem + Ending(60 + p);
    const Rules own(rec.RuleString);
    for (int p = 1; p <= 6; ++p) own.AddChanged("1n", P[p]);
    return Module_steps::JoinPersons(6);
}

}  // namespace

std::string ConjugatePast(TVerbRecord rec) {
    const Rules codes = TypeRules(rec.VerbType);
    // A compound form with Variant 1 yields the empty text. Any other compound gives the
    // pluperfect. A simple form gives the archaic past for Variant 1 and the imperfect otherwise.
    if (rec.Compound == 1) return rec.Variant == 1 ? std::string() : Pluperfect(rec, codes);
    return rec.Variant == 1 ? ArchaicPast(rec, codes) : Imperfect(rec, codes);
}

std::string ConjugatePreterite(TVerbRecord rec) {
    const Rules codes = TypeRules(rec.VerbType);
    const std::string stem = ParticipleStem(rec, codes);
    // Endings come from entries 55 to 60. The steps below adjust only the third person unless the
    // type says otherwise.
    for (int p = 1; p <= 6; ++p) P[p] = stem + Ending(54 + p);

    switch (rec.ConjugationClass) {
        case 1:
            // When a class 1 verb does not end in "i", the last "a" of the third person is erased.
            // When the verb ends in "i", the last "aå" becomes "+e".
            if (!EndsWith(rec.Verb, "i")) {
                const std::size_t a = P[3].rfind('a');
                if (a != std::string::npos) P[3].erase(a, 1);
            } else {
                P[3] = ReplaceLast(P[3], "aå", "+e");  // 'tåiaå' gives 'tåi+e'
            }
            break;
        case 2:
        case 3:
        case 4:
            DropLastChar(P[3]);
            break;
        case 5:
            P[3] = ReplaceLast(P[3], "âå", "+î");  // 'coborâå' gives 'cobor+î'
            break;
        default:
            break;
    }
    // 'dådu', 'ståtu': the third singular without its last letter.
    if (rec.VerbType == 29 || rec.VerbType == 32 || rec.VerbType == 121) DropLastChar(P[3]);
    switch (rec.VerbType) {
        case 10:
            P[3] = ReplaceLast(P[3], "å", "+");
            break;
        case 25:  // 'fusei' beside 'fui'
            for (int p = 1; p <= 6; ++p) P[p] += ";" + ReplaceLast(P[p], "se", "");
            break;
        case 26:  // 'avusei' beside 'avui'
            for (int p = 1; p <= 6; ++p) P[p] = "*" + ReplaceLast(P[p], "u", "use") + ";" + P[p];
            break;
        case 27:
            // Unlike type 25, type 27 keeps no alternative: every person is stripped of its
            // markers and of its last "se".
            for (int p = 1; p <= 6; ++p) P[p] = ReplaceLast(StripMarkers(P[p]), "se", "");
            break;
        case 38:
            P[3] = ReplaceLast(P[3], "o", "oa");
            break;
        default:
            break;
    }
    const Rules own(rec.RuleString);
    // Own codes apply per person: "1j" to the first person, "1k" to the third, and "1o" to the
    // other four.
    own.AddChanged("1j", P[1]);
    own.AddChanged("1k", P[3]);
    for (int p : {2, 4, 5, 6}) own.AddChanged("1o", P[p]);
    return Module_steps::JoinPersons(6);
}

}  // namespace Taiv_Rom
