// The Spanish present, indicative and subjunctive built together: stems per person changed
// by the rule keys, the endings of the class, then the built-in cases of single types.
#include <string>
#include <string_view>

#include "core/con_triv.h"
#include "languages/romance/esp/conj_esp.h"
#include "languages/romance/esp/conj_esp_text.h"
#include "languages/romance/esp/taiv_esp.h"
#include "languages/romance/esp/taiv_esp_common.h"

namespace Taiv_esp {

namespace {

using namespace common;
using con_triv::ReplaceLast;
using con_triv::RuleFrom;
using con_triv::RuleTo;
using Conj_Esp::AttachEnding;
using Conj_Esp::text::Marked;

// Alternatives that a few types offer beside (or in front of) the forms built so far.
void AddTypeAlternatives(uint8_t type, std::string& stem, uint8_t& c, Persons& I, Persons& S) {
    // c is a reference, so this lambda reads the class as it is at the moment of the call. Class c
    // uses entries (c−1)·6+1 to (c−1)·6+6.
    const auto indicativeEnding = [&](int p) { return Ending((c - 1) * 6 + p); };
    switch (type) {
        // Each stem-stressed person gets the yerg form as an alternative in both moods.
        case 31:  // irgo;yergo
            for (int p : kStemStressed) {
                I[p] = I[p] + ";" + ReplaceLast(I[p], "irg", "yerg");
                S[p] = S[p] + ";" + ReplaceLast(S[p], "irg", "yerg");
            }
            break;
        case 32:
            // For err the regular class-1 forms go in front; S[1] gets entry 9, the third-person
            // subjunctive ending, because S[1] equals S[3].
            if (stem == "err") {  // the regular erro in front of yerro
                for (int p : kStemStressed) I[p] = stem + indicativeEnding(p) + ";" + I[p];
                // The subjunctive regular forms read entries 7 to 12, the class-1 subjunctive row,
                // only for persons 2, 3 and 6.
                for (int p : {2, 3, 6}) S[p] = stem + Ending(6 + p) + ";" + S[p];
                S[1] = stem + Ending(9) + ";" + S[1];
            } else if (stem == "aberr") {
                for (int p : kStemStressed) {
                    I[p] = I[p] + ";" + ReplaceLast(I[p], "y", "i");
                    S[p] = S[p] + ";" + ReplaceLast(S[p], "y", "i");
                }
            }
            break;
        case 46:  // plazca;plegue;½plega
            // This adds two alternatives: plegue, made from the unmarked form and marked "*", and
            // the archaic plega, built from the stem.
            S[3] = S[3] + ";" +
                   Marked("*", ReplaceLast(con_triv::StripMarkers(S[3]), "plazca", "plegue")) +
                   ";" + Marked("½", ReplaceLast(stem, "ac", "ega"));
            break;
        case 53:  // raigo;rayo
            // The first singular keeps its built form, followed by two irregular alternatives
            // written out in full.
            I[1] = I[1] + ";*raigo;*rayo";
            for (int p = 1; p <= 6; ++p)
                S[p] = Marked("*", ReplaceLast(S[p], "ra", "raig")) + ";" +
                       Marked("*", ReplaceLast(S[p], "ra", "ray"));
            break;
        case 57:  // roo;roigo;royo
            // Both alternatives come from the built first singular with its last o changed to igo
            // or to yo.
            I[1] = I[1] + ";" + Marked("*", ReplaceLast(I[1], "o", "igo")) + ";" +
                   Marked("*", ReplaceLast(I[1], "o", "yo"));
            for (int p = 1; p <= 6; ++p)
                S[p] = S[p] + ";" + Marked("*", ReplaceLast(S[p], "ro", "roig")) + ";" +
                       Marked("*", ReplaceLast(S[p], "ro", "roy"));
            break;
        case 69:
            if (stem != "v") {  // prevés;prevé;prevén beside the unstressed forms
                // This accents the back-th letter from the end. ReplaceLast acts on the last
                // occurrence of that letter, which is the intended one only when the letter does
                // not appear again after it. A form shorter than back is returned unchanged.
                const auto accentLetterFromEnd = [](std::string_view x, std::size_t back) {
                    if (x.size() < back) return std::string(x);
                    const std::string_view letter = x.substr(x.size() - back, 1);
                    return ReplaceLast(x, letter, AcuteOf(letter));
                };
                I[2] = I[2] + ";" + Marked("+", accentLetterFromEnd(I[2], 2));
                I[6] = I[6] + ";" + Marked("+", accentLetterFromEnd(I[6], 2));
                I[3] = I[3] + ";" + Marked("+", accentLetterFromEnd(I[3], 1));
            }
            break;
        case 71: {  // yazco;yazgo;yago
            // The first singular is copied before it is overwritten, so all three alternatives
            // start from the same form.
            const std::string first = I[1];
            I[1] = Marked("*", first) + ";" + Marked("*", ReplaceLast(first, "zco", "zgo")) + ";" +
                   Marked("*", ReplaceLast(first, "zco", "go"));
            for (int p = 1; p <= 6; ++p)
                S[p] = S[p] + ";" + Marked("*", ReplaceLast(S[p], "yazc", "yazg")) + ";" +
                       Marked("*", ReplaceLast(S[p], "yazc", "yag"));
            break;
        }
        case 97:
        case 98:
        case 99:
        case 100:  // the regular forms as second alternatives
            // The irregular forms come first and the regular forms second. For class 1 the
            // subjunctive reads entries 7 to 12; the other classes read 1 to 6.
            for (int p : kStemStressed) {
                I[p] = I[p] + ";" + AttachEnding(stem, indicativeEnding(p), c);
                S[p] = S[p] + ";" + AttachEnding(stem, Ending(c == 1 ? 6 + p : p), c);
            }
            // The new alternatives were added to S[3] but not to S[1], so S[1] is copied from S[3]
            // again.
            S[1] = S[3];
            break;
        case 101:  // the regular forms as archaic alternatives
            for (int p : kStemStressed) {
                I[p] = I[p] + ";½" + AttachEnding(stem, indicativeEnding(p), c);
                S[p] = S[p] + ";½" + AttachEnding(stem, Ending(p), c);
            }
            S[1] = S[3];
            break;
        case 102:  // balbucir lacks the forms in "a" and "o"; balbucear lends them
            // stem and c are references, so the caller's stem and class become those of balbucear.
            // The voseo step in ConjugatePresent then uses class 1.
            stem = "*balbuce";
            c = 1;
            // The built forms are marked "_", and the class-1 form of balbucear is offered beside
            // them.
            I[1] = Marked("_", I[1]) + ";" + AttachEnding(stem, Ending(1), 1);
            for (int p = 1; p <= 6; ++p)
                S[p] = Marked("_", S[p]) + ";" + AttachEnding(stem, Ending(6 + p), 1);
            S[1] = S[3];
            break;
        case 104:
            for (int p : kStemStressed) {
                I[p] = I[p] + ";" + ReplaceLast(I[p], "u", "ú");
                S[p] = S[p] + ";" + ReplaceLast(S[p], "u", "ú");
            }
            break;
        case 105: {  // the regular forms in front; stems in "ed" also offer "ied"
            // The regular class-3 indicative endings (entries 13 to 18) go in front of the
            // irregular forms.
            for (int p : kStemStressed) I[p] = AttachEnding(stem, Ending(12 + p), c) + ";" + I[p];
            for (int p = 1; p <= 6; ++p) S[p] = AttachEnding(stem, Ending(p), c) + ";" + S[p];
            // This applies only to stems ending in "ed". It adds the diphthong forms after the
            // regular and irregular ones.
            if (stem.size() >= 2 && stem.compare(stem.size() - 2, 2, "ed") == 0) {
                const std::string diphthong = ReplaceLast(stem, "e", "ie");
                for (int p : kStemStressed)
                    I[p] = I[p] + ";" + AttachEnding(diphthong, Ending(12 + p), c);
                for (int p = 1; p <= 6; ++p)
                    S[p] = S[p] + ";" + AttachEnding(diphthong, Ending(p), c);
            }
            S[1] = S[3];
            break;
        }
        case 106:
            for (int p = 1; p <= 6; ++p) {
                // "#" was added before the endings. Removing it here joins the stem's last letter
                // to the ending.
                I[p] = ReplaceLast(I[p], "#", "");
                S[p] = ReplaceLast(S[p], "#", "");
            }
            break;
        default:
            break;
    }
}

}  // namespace

std::string ConjugatePresent(TVerbRecord rec) {
    const TypeCodes codes(rec.VerbType);
    const uint8_t type = rec.VerbType;
    // c is not const, because case 102 of AddTypeAlternatives changes it.
    uint8_t c = type == 103 ? 1 : rec.ConjugationClass;
    std::string stem = rec.Verb;

    Persons I, S;
    I.Fill(stem);
    S.Fill(stem);

    // Accent shift (actúo, envío).
    if (codes.ReadReplacement("c0")) {
        // Only the stem-stressed persons 1, 2, 3 and 6 take the shifted accent, marked "+".
        for (int p : kStemStressed) {
            I[p] = Marked("+", ReplaceLast(I[p], RuleFrom, RuleTo));
            S[p] = Marked("+", ReplaceLast(S[p], RuleFrom, RuleTo));
        }
    }

    // 1e = 6 and 1e = 7 replace the whole subjunctive stem. The other values of 1e act after the
    // endings are attached.
    const int special = codes.Value("1e");
    if (special == 6) S.Fill(Marked("*", stem + "e"));
    if (special == 7) S.Fill("*vay");

    // Diphthong of the stressed stem (pienso, cuento, juego).
    const int diphthong = codes.Value("1a");
    // DiphthongPairs is used from index 1 to index 9.
    if (diphthong >= 1 && diphthong <= 9) {
        const Conj_Esp::TPair& pair = Conj_Esp::DiphthongPairs[diphthong];
        const std::string x = Marked("*", ReplaceLast(stem, pair.from, pair.to));
        for (int p : kStemStressed) I[p] = x, S[p] = x;
        // Types 5 and 6 also close the vowel of the unstressed first and second plural of the
        // subjunctive.
        if (diphthong == 5 || diphthong == 6) {  // sintamos, durmamos
            S[4] = Marked(
                "*", diphthong == 5 ? ReplaceLast(S[4], "e", "i") : ReplaceLast(S[4], "o", "u"));
            S[5] = S[4];
        }
    }

    // e > i, o > u (pido).
    const int closing = codes.Value("1b");
    // The indicative changes only the stressed persons, while the whole subjunctive takes the
    // closed vowel (pidamos).
    if (closing == 1 || closing == 2) {
        const std::string x =
            Marked("*", closing == 1 ? ReplaceLast(stem, "e", "i") : ReplaceLast(stem, "o", "u"));
        for (int p : kStemStressed) I[p] = x;
        S.Fill(x);
    }

    // First singular stems (conozco, tengo, salgo, asgo, huyo, caigo, veo).
    const int firstPerson = codes.Value("1c");
    // FirstPersonPairs is used from index 1 to index 8. Type 5 replaces the stem's last letter,
    // whatever it is, with the pair's to-text.
    if (firstPerson >= 1 && firstPerson <= 8) {
        const Conj_Esp::TPair& pair = Conj_Esp::FirstPersonPairs[firstPerson];
        RuleFrom = firstPerson == 5 ? con_triv::LastChars(stem, 1) : std::string(pair.from);
        RuleTo = pair.to;
        I[1] = Marked("*", ReplaceLast(stem, RuleFrom, RuleTo));
        // Type 5 also gives its changed stem to the stressed tú, él and ellos forms (huyes).
        if (firstPerson == 5) I[2] = I[3] = I[6] = I[1];
    }
    // The 1c8 key, when its value is 0, gives the stressed persons 2, 3 and 6 a stem ending in y.
    // This overwrites what type 5 set.
    if (codes.Value("1c8") == 0) I[2] = I[3] = I[6] = Marked("*", stem + "y");  // oyes

    const int firstStem = codes.Value("1d");
    // Each case rewrites only the first singular. The subjunctive copies it through the step that
    // follows.
    switch (firstStem) {
        case 1:
            I[1] = Marked("*", ReplaceLast(stem, "b", "y"));
            break;
        case 2:
            I[1] = Marked("*", ReplaceLast(stem, "c", "g"));
            break;
        case 3:
            I[1] = Marked(
                "*", type == 15 ? ReplaceLast(stem, "cab", "quep") : ReplaceLast(stem, "ab", "ep"));
            break;
        case 4:
            I[1] = Marked("*", ReplaceLast(stem, "ec", "ig"));
            break;
        default:
            break;
    }
    // The subjunctive follows the first singular (tenga, diga, quepa).
    if (closing >= 0 || firstPerson >= 0 || firstStem >= 0) S.Fill(I[1]);

    // The verb's own 1a rule runs after the type's rules, so its replacement acts on the stems
    // they produced.
    if (TypeCodes::ReadOwnReplacement("1a", rec.RuleString)) {
        for (int p : kStemStressed) {
            I[p] = ReplaceLast(I[p], RuleFrom, RuleTo);
            S[p] = ReplaceLast(S[p], RuleFrom, RuleTo);
        }
    }

    // "#" hides the stem's last letter from the spelling rules until the endings are on.
    if (type == 106) {
        // "#" is added to every person in both moods, and case 106 of AddTypeAlternatives removes
        // it.
        for (int p = 1; p <= 6; ++p) I[p] += "#", S[p] += "#";
    }

    // Class 1 takes its indicative endings from entries 1 to 6 and its subjunctive endings from 7
    // to 12. Classes 2 and 3 swap the roles: their subjunctive uses 1 to 6.
    if (c == 1) {
        for (int p = 1; p <= 6; ++p) {
            I[p] = AttachEnding(I[p], Ending(p), 1);
            S[p] = AttachEnding(S[p], Ending(6 + p), 1);
        }
    } else if (c == 2) {
        // When the first singular stem has already been respelled (conozco, tengo), the ending is
        // joined directly instead of going through AttachEnding.
        const bool plain = firstStem == 2 || firstStem == 4 || firstPerson == 1 ||
                           firstPerson == 2 || firstPerson == 3 || firstPerson == 4 ||
                           firstPerson == 6;
        for (int p = 1; p <= 6; ++p) {
            I[p] = plain ? I[p] + Ending(6 + p) : AttachEnding(I[p], Ending(6 + p), 2);
            S[p] = plain ? S[p] + Ending(p) : AttachEnding(S[p], Ending(p), 2);
        }
    } else if (c == 3) {
        const bool plain = codes.Has("1d4") || firstPerson >= 0;
        for (int p = 1; p <= 6; ++p) {
            I[p] = plain ? I[p] + Ending(12 + p) : AttachEnding(I[p], Ending(12 + p), 3);
            S[p] = plain ? S[p] + Ending(p) : AttachEnding(S[p], Ending(p), 3);
        }
    }
    // The first singular subjunctive always matches the third singular for classes 1 to 3.
    if (c >= 1 && c <= 3) S[1] = S[3];

    // Accented infinitive (reír, oír): the stressed "i" is written "í".
    if (rec.StemFlag == 1) {
        // The accent goes on the last i of each form and is marked "+".
        const auto accent = [](const TFormString& x) {
            return Marked("+", ReplaceLast(x, "i", "í"));
        };
        for (int p : {2, 3, 4, 6}) I[p] = accent(I[p]);
        // Key 1c6 leaves the subjunctive and the first singular indicative unaccented.
        if (!codes.Has("1c6")) {
            for (int p : kStemStressed) S[p] = accent(S[p]);
            I[1] = accent(I[1]);
        }
    }

    // Cases 1 to 7 of 1e work on the finished forms. Value -1 (no key) and value 3 fall through to
    // default.
    switch (special) {
        case 0:  // doy, estoy
            I[1] = Marked("*", I[1] + "y");
            // Only dar itself and the types other than 21 accent the subjunctive first and third
            // singular (dé).
            if (!(type == 21 && stem != "d")) {
                S[1] = Marked("*", ReplaceLast(S[1], "e", "é"));
                S[3] = S[1];
            }
            if (type == 2) {
                for (int p : {2, 6}) S[p] = Marked("*", ReplaceLast(S[p], "e", "é"));
                for (int p : {2, 3, 6}) I[p] = Marked("*", ReplaceLast(I[p], "a", "á"));
            }
            if (type == 21 && stem == "d") {
                S[5] = Marked("*", ReplaceLast(S[5], "éis", "eis"));
                I[5] = Marked("*", ReplaceLast(I[5], "áis", "ais"));
            }
            break;
        case 1:  // defective
            for (int p : kStemStressed) I[p] = Marked("_", I[p]);
            for (int p = 1; p <= 6; ++p) S[p] = Marked("_", S[p]);
            break;
        case 2:  // sé
            if (con_triv::LastChars(stem, 3) == "sab")
                I[1] = Marked("*", ReplaceLast(stem, "ab", "é"));
            break;
        case 4:  // veis
            I[5] = Marked("*", ReplaceLast(I[5], "éis", "eis"));
            break;
        case 5:  // he, has, ha, hemos, habéis, han
            I[1] = "*he", I[2] = "*has", I[3] = "*ha", I[4] = "*hemos", I[6] = "*han";
            // The forms hay and ½habemos are offered only outside compound tenses.
            if (rec.Compound != 1) {
                I[3] += ";*hay";
                I[4] += ";½habemos";
            }
            break;
        case 6:
            for (int p = 1; p <= 6; ++p)
                I[p] = Marked("*", con_triv::GetField("soy/eres/es/somos/sois/son/", p));
            break;
        case 7:
            for (int p = 1; p <= 6; ++p)
                I[p] = Marked("*", con_triv::GetField("voy/vas/va/vamos/vais/van/", p));
            break;
        default:
            break;
    }

    // This runs after all built-in cases. For type 102 it also changes the caller's stem and
    // class.
    AddTypeAlternatives(type, stem, c, I, S);

    // The vos form replaces the tú form only in the indicative. Option 2 also replaces the third
    // plural with the second plural.
    if (con_triv::OptEspVoseo != 0 && rec.Variant == 0) {
        I[2] = Conj_Esp::VosForm(I[5], c);
        if (con_triv::OptEspVoseo == 2) I[6] = I[5];
    }

    // The subjunctive is built in every call, but only one of the two moods is returned.
    return rec.Variant == 0 ? I.Join() : S.Join();
}

}  // namespace Taiv_esp
