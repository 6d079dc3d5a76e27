// The Finnish conditional, potential and imperative, active and passive.
#include <string>
#include <string_view>

#include "core/con_triv.h"
#include "languages/northern/suo/taiv_suo.h"
#include "languages/northern/suo/taiv_suo_common.h"

namespace Taiv_Suo {

using namespace detail;

namespace {

// The affirmative passive of a mood: group 1 builds on the 1sg present (sano-ttaisiin,
// *ote-ttaisiin), the other groups on the stem (halut-taisiin). Group 0 keeps what PF[1]
// and PF[2] hold. The negative drops the affirmative's last two letters after `negation`.
void PassiveMood(const TVerbRecord& rec, std::string_view groupOne, std::string_view otherGroups,
                 std::string_view negation) {
    if (rec.ConjugationClass == 0) return;
    if (rec.ConjugationClass == 1) {
        PF[1] = PassiveBase(FirstAlternative(PresentWith(rec, 0), 1));
        PF[1] += groupOne;
    } else {
        PF[1] = rec.Verb;
        PF[1] += otherGroups;
    }
    TFormString negative = PF[1];
    DropLast(negative, 2);
    PF[2] = negation;
    PF[2] += negative;
}

// The two passive fields with the second stem after each, or the fixed pair of "olla" for
// a compound form.
std::string FinishPassive(const TVerbRecord& rec, const StemRule& stemRule,
                          std::string_view compoundAffirmative, std::string_view compoundNegative) {
    stemRule.Backward(PF[1]);
    stemRule.Backward(PF[2]);
    if (rec.Compound != 0) {
        PF[1] = compoundAffirmative;
        PF[2] = compoundNegative;
    }
    return JoinPassive();
}

// The active conditional: the 3pl present stem + "isi" + the endings.
void ActiveConditional(TVerbRecord& rec) {
    TFormString base = FirstAlternative(PresentWith(rec, 0), 6);
    DropLast(base, 3);
    const unsigned char last = base.empty() ? 0 : static_cast<unsigned char>(base.back());
    if (EndsWith(base, "uo")) {
        Last(base, "uo", "*o");  // joisi
    } else if (EndsWith(base, "yö")) {
        Last(base, "yö", "*ö");
    } else if (EndsWith(base, "ie")) {
        Last(base, "ie", "*e");
    } else if (last == 'e' || last == 'i') {
        DropLast(base);  // tekisi
    } else if (IsVowelLetter(last) && base.size() >= 2 &&
               static_cast<unsigned char>(base[base.size() - 2]) == last) {
        DropLast(base);  // saisi
    }
    base += "isi";
    for (int j = 1; j <= kPersons; ++j) PF[j] = base;
    switch (rec.VerbType) {
        case 1:  // olisi
            for (int j = 1; j <= kPersons; ++j) Last(PF[j], "o", "*ol");
            break;
        case 24:  // kävisi
            for (int j = 1; j <= kPersons; ++j) Last(PF[j], "y", "*v");
            break;
        case 47:  // seisoisi, with back endings
            rec.StemFlag = 0;
            break;
        default:
            break;
    }
    AppendEndings(rec);
}

}  // namespace

std::string ConjugateConditional(TVerbRecord rec) {
    if (rec.Variant != 0) {
        const StemRule stemRule(rec);
        // A group-0 verb has no passive stem: its fields keep the active 1sg and 2sg, as in
        // the present and the imperfect.
        if (rec.ConjugationClass == 0) ActiveConditional(rec);
        PassiveMood(rec, Harmony(rec, "ttaisiin", "ttäisiin"), Harmony(rec, "taisiin", "täisiin"),
                    "ei ");
        return FinishPassive(rec, stemRule, "olisi", "ei olisi");
    }
    ActiveConditional(rec);
    // tapaisin and tavaisin, aukenisin and aukeaisin, ilkeäisin and ilkenisin
    for (int j = 1; j <= kPersons; ++j)
        AddSecondStem(PF[j], rec.VerbType, {"ni", "ai"}, {"eä", "en"}, false);
    return JoinPersons(kPersons);
}

std::string ConjugateFuture(TVerbRecord rec) {
    const StemRule stemRule(rec);
    for (int j = 1; j <= kPersons; ++j) {
        TFormString& f = PF[j];
        f = rec.Verb;
        switch (rec.ConjugationClass) {
            case 1:
            case 2:
                f += "ne";  // sanone-, saane-
                break;
            case 3:
                DoubleLast(f);  // tulle-, nousse-
                f += 'e';
                break;
            case 4:
            case 5:
            case 6:
                Last(f, "t", "nne");  // halunne-
                break;
            default:
                break;
        }
    }
    const bool olla = rec.VerbType == 1;
    if (olla) {
        // lienen, with the short archaic forms beside it
        for (int j = 1; j <= kPersons; ++j)
            PF[j] = "*" + con_triv::ReplaceLast(PF[j], "oll", "lien");
        if (rec.Variant == 0) {
            rec.StemFlag = 1;
            if (rec.Compound == 0) {
                for (int j = 1; j <= kPersons; ++j) {
                    const std::string form(PF[j]);
                    PF[j] = form + Wrap.GetEnding(static_cast<uint16_t>(j + kPersons)) + ";½" +
                            con_triv::ReplaceLast(form, "en", "");
                }
                Last(PF[3], "ne", "nee");
            }
        }
    }
    AppendEndings(rec);
    if (!olla || rec.Compound != 0) DoubleLast(PF[3]);  // sanonee
    if (rec.Variant != 0) {
        PassiveMood(rec, Harmony(rec, "ttaneen", "ttäneen"), Harmony(rec, "taneen", "täneen"),
                    "ei ");
        return FinishPassive(rec, stemRule, "lienee", "ei liene");
    }
    return JoinPersons(kPersons);
}

std::string ConjugateImperative(TVerbRecord rec) {
    if (rec.Compound != 0) {
        // The auxiliary's part of the compound forms; the core joins the participle.
        for (int j = 1; j <= kPersons; ++j) PF[j].clear();
        if (rec.Variant != 0) {
            PF[1] = "olkoon";
            PF[2] = "älköön olko";
            return JoinPersons(2);
        }
        PF[3] = "olkoon";
        PF[6] = "olkoot";
        return JoinPersons(kPersons);
    }
    const bool passive = rec.Variant != 0;
    const uint8_t option4 = con_triv::OptSuoImperative4;
    // The 1pl may be the passive present (sanotaan) instead of or beside sanokaamme.
    std::string passivePresent;
    if (option4 >= 1 && option4 <= 3) passivePresent = con_triv::GetField(PresentWith(rec, 1), 1);
    rec.Variant = 0;
    const StemRule stemRule(rec);
    const std::string present = ConjugatePresent(rec);

    PF[1].clear();
    PF[2] = FirstAlternative(present, 1);
    DropLast(PF[2]);
    static constexpr std::string_view kBack[] = {"koon", "kaamme", "kaa", "koot"};
    static constexpr std::string_view kFront[] = {"köön", "käämme", "kää", "kööt"};
    for (int j = 3; j <= kPersons; ++j) {
        PF[j] = rec.Verb;
        PF[j] += IsFront(rec) ? kFront[j - 3] : kBack[j - 3];
    }
    // tapaa and tavaa, aukene and aukea; seis
    AddSecondStem(PF[2], rec.VerbType, {"ne", "*a"}, {}, true);
    if (rec.VerbType == 47) Last(PF[2], "o", "");
    switch (option4) {
        case 1:
            PF[4] = std::string(PF[4]) + ";" + passivePresent;
            break;
        case 2:
            PF[4] = passivePresent + ";½" + std::string(PF[4]);
            break;
        case 3:
            PF[4] = passivePresent;
            break;
        default:
            break;
    }
    if (con_triv::OptSuoImperative5 != 0) {
        // The old 2pl: sano'ote, tullos.
        const std::string_view stem = rec.Verb;
        if (rec.ConjugationClass == 1) {
            PF[5] += ";½";
            PF[5] += stem;
            if ((IsFront(rec) && EndsWith(stem, "ö")) || (!IsFront(rec) && EndsWith(stem, "o")))
                PF[5] += '\'';
            PF[5] += Harmony(rec, "ote", "öte");
        } else if (rec.ConjugationClass == 3 && LetterFromEndIn(stem, 1, "lnr")) {
            PF[5] += ";½";
            PF[5] += stem;
            PF[5] += stem.back();
            PF[5] += Harmony(rec, "os", "ös");
        }
    }
    if (!passive) return JoinPersons(kPersons);
    PassiveMood(rec, Harmony(rec, "ttakoon", "ttäköön"), Harmony(rec, "takoon", "täköön"),
                "älköön ");
    stemRule.Backward(PF[1]);
    stemRule.Backward(PF[2]);
    return JoinPassive();
}

}  // namespace Taiv_Suo
