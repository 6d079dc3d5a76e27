// The Spanish imperfect, the preterite, and the two subjunctives built on the preterite's
// third plural (hablaron > hablara;hablase, hablare).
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
using con_triv::GetSubField;
using con_triv::ReplaceLast;
using con_triv::RuleFrom;
using con_triv::RuleTo;
using con_triv::StripMarkers;
using Conj_Esp::AttachEnding;
using Conj_Esp::text::Marked;

// This tells AddTypeAlternatives which of the three form sets ConjugatePreterite has built into P.
enum class Mood { Preterite, PastSubjunctive, FutureSubjunctive };

// Alternatives of single types after the subjunctive is built.
void AddTypeAlternatives(uint8_t type, std::string_view stem, Mood mood, Persons& P) {
    // a1 ";" a1' ";" a2 ";" a2' for the two forms (ra, se) of the past subjunctive.
    const auto pairEach = [](const TFormString& x, auto change) {
        // The first two alternatives of a past-subjunctive person are the ra form and the se form,
        // in that order, as ConjugatePreterite builds them.
        const std::string a1 = GetSubField(x, 1), a2 = GetSubField(x, 2);
        // The result has four alternatives: each original form followed by its changed copy.
        return a1 + ";" + change(a1) + ";" + a2 + ";" + change(a2);
    };
    switch (type) {
        case 46:  // plugo, pluguieron, pluguiera
            if (mood == Mood::Preterite) {
                // Both new forms are built from the preterite forms already in P, so they keep the
                // original alternative in front of them.
                P[3] = P[3] + ";" + Marked("*", ReplaceLast(P[3], "ació", "ugo"));
                P[6] = P[6] + ";" + Marked("*", ReplaceLast(P[6], "ac", "ugu"));
            } else if (mood == Mood::PastSubjunctive) {
                P[3] = pairEach(P[3], [](const std::string& a) {
                    return Marked("*", ReplaceLast(a, "ac", "ugu"));
                });
            } else {
                P[3] = P[3] + ";" + Marked("*", ReplaceLast(P[3], "ac", "ugu"));
            }
            break;
        case 55:  // archaic riyó, riyera
            if (mood == Mood::Preterite) {
                // In the preterite only the third persons get the archaic iy alternative.
                for (int p : {3, 6}) P[p] = P[p] + ";½" + ReplaceLast(P[p], "i", "iy");
            } else {
                for (int p = 1; p <= 6; ++p) {
                    // The first plural's ending carries the accent, so its search text and
                    // replacement text are accented too.
                    const std::string_view r = p == 4 ? "ié" : "ie";
                    const std::string_view r2 = p == 4 ? "iyé" : "iye";
                    if (mood == Mood::PastSubjunctive) {
                        P[p] = pairEach(P[p], [&](const std::string& a) {
                            return "½" + ReplaceLast(a, r, r2);
                        });
                    } else {
                        // In the future subjunctive only the first alternative is copied into the
                        // archaic iy form.
                        P[p] = P[p] + ";½" + ReplaceLast(GetSubField(P[p], 1), r, r2);
                    }
                }
            }
            break;
        case 71:  // archaic yogue, yogo
            if (mood == Mood::Preterite) {
                // Each person gets an archaic alternative made from the stem with ac replaced by
                // the matching slash-separated entry; the list has six entries for persons 1 to 6.
                for (int p = 1; p <= 6; ++p)
                    P[p] = P[p] + ";½" +
                           ReplaceLast(stem, "ac",
                                       con_triv::GetField(
                                           "ogue/oguiste/ogo/oguimos/oguisteis/oguieron/", p));
                // The first singular gets a second archaic alternative in ogui.
                P[1] = P[1] + ";½" + ReplaceLast(stem, "ac", "ogui");
            }
            break;
        case 105: {  // the stem vowel "e" beside "i"
            // This is the stem's last letter; an empty stem gives an empty string rather than an
            // out-of-range position.
            const std::string_view last = stem.substr(stem.empty() ? 0 : stem.size() - 1);
            const std::string from = "i" + std::string(last), to = "e" + std::string(last);
            const auto regular = [&](std::string_view a) {
                // Markers are stripped before the replacement, so the regular e-alternative
                // carries no mark of the irregular form.
                return ReplaceLast(StripMarkers(a), from, to);
            };
            if (mood == Mood::Preterite) {
                for (int p : {3, 6}) P[p] = P[p] + ";" + regular(P[p]);
            } else if (mood == Mood::FutureSubjunctive) {
                for (int p = 1; p <= 6; ++p) P[p] = P[p] + ";" + regular(P[p]);
            } else {
                // Each ra form and each se form gets its own regular twin.
                for (int p = 1; p <= 6; ++p) P[p] = pairEach(P[p], regular);
            }
            break;
        }
        default:
            break;
    }
}

// Sorts the alternatives of a past-subjunctive person into those in "ra" and those in "se"
// and orders them by the option.
std::string OrderPastSubjunctive(std::string_view field, int person) {
    // The alternatives go into two lists in their original order. A form counts as ra when the two
    // letters at the computed position are "ra"; every other form goes to se.
    std::string ra, se;
    Conj_Esp::text::ForEachAlternative(field, [&](std::string_view a) {
        // RaOffsets gives, per person, how many letters follow the ra/se syllable. at is the
        // 1-based position where that syllable starts, and it is tested against the 0-based substr
        // below.
        const long at = static_cast<long>(a.size()) - RaOffsets[person] - 1;  // 1-based
        std::string& list =
            at >= 1 && a.substr(static_cast<std::size_t>(at - 1), 2) == "ra" ? ra : se;
        if (!list.empty()) list += ';';
        list += a;
    });
    // This joins the two lists without a leading or trailing ';' when one of them is empty.
    const auto both = [](const std::string& first, const std::string& second) {
        if (first.empty()) return second;
        if (second.empty()) return first;
        return first + ";" + second;
    };
    // The option selects the output. 0 gives only the ra forms. 1 gives ra then se. 2 gives se
    // then ra. 3 gives only the se forms. Any other value returns the field unchanged.
    switch (con_triv::OptEspSubjImperfecto) {
        case 0:
            return ra;
        case 1:
            return both(ra, se);
        case 2:
            return both(se, ra);
        case 3:
            return se;
        default:
            return std::string(field);
    }
}

}  // namespace

// This builds the imperfect. Key 2c chooses one of two fixed paradigms written in full. Otherwise
// the stem takes the endings of its class from the ending table.
std::string ConjugatePast(TVerbRecord rec) {
    const TypeCodes codes(rec.VerbType);
    const uint8_t c = rec.VerbType == 103 ? 1 : rec.ConjugationClass;
    lexano::ShortString<30> stem = rec.Verb;
    // Key 1e4 puts an e back on the stem before the endings, so ve- gives veía.
    if (codes.Has("1e4")) stem += "e";  // veía

    Persons P;
    // 2c = 2 and 2c = 3 spell out the forms without the stem. Any other value, including -1 for an
    // absent key, leads to the class endings.
    const int literal = codes.Value("2c");
    for (int p = 1; p <= 6; ++p) {
        if (literal == 2) {
            P[p] = Marked("*", con_triv::GetField("iba/ibas/iba/íbamos/ibais/iban/", p));
        } else if (literal == 3) {
            P[p] = Marked("*", con_triv::GetField("era/eras/era/éramos/erais/eran/", p));
        } else if (c >= 1 && c <= 3) {
            // Class 1 reads table entries 19 to 24, class 2 reads 25 to 30, and class 3 reads 31
            // to 36.
            P[p] = stem + Ending((c + 2) * 6 + p);
        } else {
            // A class outside 1 to 3 leaves the bare stem in every person.
            P[p] = stem;
        }
    }

    // The vos form is added only for the indicative (Variant 0). Option 2 also gives the third
    // plural the second-plural form as an alternative.
    if (con_triv::OptEspVoseo != 0 && rec.Variant == 0) {
        const std::string vos = Conj_Esp::VosForm(P[5], c);
        // The forms are compared without their markers, so the vos form is not added when it only
        // repeats the tú form.
        if (StripMarkers(P[2]) != StripMarkers(vos)) P[2] = P[2] + ";" + vos;  // vivías;vivíais
        if (con_triv::OptEspVoseo == 2) P[6] = P[6] + ";" + P[5];
    }
    return P.Join();
}

// This builds the preterite. With Variant 1, the same preterite forms are turned into the past
// subjunctive, or into the future subjunctive when SubTense is 1.
std::string ConjugatePreterite(TVerbRecord rec) {
    const TypeCodes codes(rec.VerbType);
    const uint8_t type = rec.VerbType;
    const uint8_t c = type == 103 ? 1 : rec.ConjugationClass;
    const std::string stem = rec.Verb;

    Persons P;
    // Every person starts from the bare stem; the steps below change only the persons they name.
    P.Fill(stem);

    // Third-person stems: pidió, sintió, durmió.
    if (codes.Has("2a") || codes.Has("1b") || codes.Has("1a5") || codes.Has("1a6")) {
        // Key 1a5, 1b1 or 2a1 selects the change of e to i. Any other key that enters this branch
        // changes o to u.
        const bool front = codes.Has("1a5") || codes.Has("1b1") || codes.Has("2a1");
        P[3] = P[6] =
            Marked("*", front ? ReplaceLast(stem, "e", "i") : ReplaceLast(stem, "o", "u"));
    }

    if (codes.ReadReplacement("2b")) {
        // Strong preterite: the replacement names the first singular (tuve, dije, fui); its
        // last letter is that person's ending, and after "j" or "u" the third plural drops
        // its "i" (dijeron, fueron).
        std::string E[7];
        // The strong endings are table entries 61 to 66; E[0] is never used.
        for (int p = 1; p <= 6; ++p) E[p] = Ending(60 + p);
        // This resets the third persons to the stem, undoing the pidió/durmió change above. The
        // strong replacement then applies to all six persons alike.
        P[3] = P[6] = stem;
        // For a to-text of dije, E[1] becomes "e" and RuleTo becomes "dij". Because RuleTo now
        // ends in j, the third plural takes "eron".
        E[1] = con_triv::LastChars(RuleTo, 1);
        RuleTo = std::string(Conj_Esp::text::DropLast(RuleTo, 1));
        const std::string last = con_triv::LastChars(RuleTo, 1);
        if (last == "j" || last == "u") E[6] = "eron";
        for (int p = 1; p <= 6; ++p)
            P[p] = Marked("*", AttachEnding(ReplaceLast(P[p], RuleFrom, RuleTo), E[p], c));
    } else if (c == 1) {
        // Class 1 reads entries 37 to 42.
        for (int p = 1; p <= 6; ++p) P[p] = AttachEnding(P[p], Ending(36 + p), 1);
    } else if (c == 2 || c == 3) {
        // 2c = 1 reads entries 55 to 60. Otherwise class 2 reads entries 43 to 48 and class 3
        // reads entries 49 to 54.
        const int first = codes.Value("2c") == 1 ? 54 : (c + 5) * 6;  // leí, leíste
        for (int p = 1; p <= 6; ++p) P[p] = AttachEnding(P[p], Ending(first + p), c);
    }

    switch (type) {
        case 1:
        case 36:  // fue
            // This changes the last o of the third singular to e.
            P[3] = ReplaceLast(P[3], "o", "e");
            break;
        case 21:  // dio; the accented alternatives of longer stems
            P[3] = ReplaceLast(P[3], "o", "io");
            // Only the compounds of dar (any stem other than "d") get the accented alternatives.
            if (stem != "d") {
                P[1] = P[1] + ";" + ReplaceLast(P[1], "i", "í");
                P[3] = P[3] + ";" + ReplaceLast(P[3], "o", "ó");
            }
            break;
        case 34:  // rehíce, rehízo
            // Only the compounds of hacer, and not deshacer, get the accented alternatives.
            if (stem != "hac" && stem != "deshac") {
                P[1] = P[1] + ";" + ReplaceLast(P[1], "i", "í");
                P[3] = P[3] + ";" + ReplaceLast(P[3], "i", "í");
            }
            break;
        case 48:  // pudrí;podrí
            // This adds the o-alternative to the first singular only.
            P[1] = P[1] + ";" + ReplaceLast(P[1], "u", "o");
            break;
        case 69:  // vio; previ, previó
            P[3] = ReplaceLast(P[3], "o", "io");
            // The compounds of ver take the accent in place of the unaccented form, with no second
            // alternative.
            if (stem != "v") {
                P[1] = ReplaceLast(P[1], "i", "í");
                P[3] = ReplaceLast(P[3], "o", "ó");
            }
            break;
        default:
            break;
    }

    // The switch above has already changed P[6], so the subjunctive is built from the finished
    // third plural.
    Mood mood = Mood::Preterite;
    if (rec.Variant == 1) {
        mood = rec.SubTense == 1 ? Mood::FutureSubjunctive : Mood::PastSubjunctive;
        // The subjunctive stem: the third plural without "ron" and the vowel before it
        // (habla-ron, tuvie-ron); the vowel takes the accent in the first plural.
        const std::string_view third = P[6];
        // The shared RuleFrom and RuleTo serve here as scratch space. For hablaron (8 letters),
        // letter 5 gives RuleFrom = "a" and dropping 4 letters gives RuleTo = "habl".
        RuleFrom =
            std::string(Conj_Esp::text::LetterAt(third, static_cast<long>(third.size()) - 3));
        RuleTo = std::string(Conj_Esp::text::DropLast(third, 4));
        // Type 63 marks the future-subjunctive base with "_".
        if (mood == Mood::FutureSubjunctive && type == 63) RuleTo = Marked("_", RuleTo);
        const std::string base = RuleTo;
        for (int p = 1; p <= 6; ++p) {
            // Only the first plural takes the acute accent on that vowel (habláramos).
            const std::string vowel = p == 4 ? AcuteOf(RuleFrom) : std::string(RuleFrom);
            // The past subjunctive joins the ra form (entries 67 to 72) and the se form (entries
            // 73 to 78) as two alternatives. The future subjunctive uses entries 79 to 84.
            if (mood == Mood::PastSubjunctive)
                P[p] = base + vowel + Ending(66 + p) + ";" + base + vowel + Ending(72 + p);
            else
                P[p] = base + vowel + Ending(78 + p);
        }
    }

    // Type alternatives are added after the mood's forms are built, so pairEach finds the ra and
    // se forms in place.
    AddTypeAlternatives(type, stem, mood, P);

    if (mood == Mood::FutureSubjunctive) {
        // When this option is set, every alternative of every future-subjunctive person gets the ½
        // mark.
        if (con_triv::OptEspSubjFuturo != 0) {
            for (int p = 1; p <= 6; ++p) P[p] = con_triv::ReplaceLastInEach(P[p], "", "½");
        }
    } else if (mood == Mood::PastSubjunctive) {
        // This reorders each person, or drops one of its two forms, according to
        // OptEspSubjImperfecto.
        for (int p = 1; p <= 6; ++p) P[p] = OrderPastSubjunctive(P[p], p);
    } else if (con_triv::OptEspVoseo != 0) {
        // In the preterite the vos form replaces the tú form instead of being added beside it.
        // Option 2 also replaces the third plural with the second plural.
        P[2] = Conj_Esp::VosForm(P[5], c);
        if (con_triv::OptEspVoseo == 2) P[6] = P[5];
    }
    return P.Join();
}

}  // namespace Taiv_esp
