// The Finnish participles (present, past and agent, active and passive) and the
// infinitives II to V, built from the present's 3pl and 1sg or from the stem.
#include <string>
#include <string_view>

#include "core/con_triv.h"
#include "languages/northern/suo/taiv_suo.h"
#include "languages/northern/suo/taiv_suo_common.h"

namespace Taiv_Suo {

using namespace detail;

namespace {

// The second stems of aueta (aukeava beside aukeneva) and iljetä (ilkenevä beside ilkeävä).
constexpr StemChange kParticiple33{"ne", "a*"};
constexpr StemChange kParticiple49{"eä", "ene*"};

// One nominal field, also left in WorkText.
std::string OneField(std::string_view form) {
    std::string& text = con_triv::WorkText;
    text.assign(form);
    text += '/';
    return text;
}

// A passive participle: group 1 on the 1sg present (sanottava), the other groups on the
// stem (haluttava), group 0 the bare stem; then the second stem of class 50.
TFormString PassiveParticiple(const TVerbRecord& rec, std::string_view groupOne,
                              std::string_view otherGroups) {
    TFormString w = rec.Verb;
    if (rec.ConjugationClass == 1) {
        w = PassiveBase(FirstAlternative(PresentWith(rec, 0), 1));
        w += groupOne;
    } else if (rec.ConjugationClass != 0) {
        w += otherGroups;
    }
    StemRule(rec).Backward(w);
    return w;
}

// The first alternative of the active 3pl present (sanovat).
TFormString ThirdPlural(const TVerbRecord& rec) {
    return TFormString(FirstAlternative(PresentWith(rec, 0), 6));
}

// The stem of the agent participle and the third infinitive (sanoma, *olema); class 1 is
// "olla".
TFormString AgentStem(const TVerbRecord& rec, std::string_view thirdPlural) {
    if (rec.VerbType == 1) return "*" + con_triv::ReplaceLast(thirdPlural, "vat", "lema");
    TFormString w(thirdPlural);
    DropLast(w, 3);
    w += Harmony(rec, "ma", "mä");
    return w;
}

// The case ending that an infinitive option selects: 0 none, 1 to 8 the table's cases;
// its last "a" becomes "ä" in a front verb.
std::string CaseEnding(const TVerbRecord& rec, uint8_t option) {
    const std::string ending = Wrap.GetEnding(static_cast<uint16_t>(24 + option));
    return IsFront(rec) ? con_triv::ReplaceLast(ending, "a", "ä") : ending;
}

}  // namespace

std::string PresentParticiple(TVerbRecord rec) {
    if (rec.Variant != 0)
        return OneField(
            PassiveParticiple(rec, Harmony(rec, "ttava", "ttävä"), Harmony(rec, "tava", "tävä")));
    TFormString w = ThirdPlural(rec);
    if (rec.VerbType == 1)
        w = "*" + con_triv::ReplaceLast(w, "vat", "leva");  // *o*leva
    else
        DropLast(w);
    AddSecondStem(w, rec.VerbType, kParticiple33, kParticiple49, true);
    return OneField(w);
}

std::string PastParticiple(TVerbRecord rec) {
    if (rec.Variant != 0)
        return OneField(
            PassiveParticiple(rec, Harmony(rec, "ttu", "tty"), Harmony(rec, "tu", "ty")));
    TFormString w = rec.Verb;
    switch (rec.ConjugationClass) {
        case 1:
        case 2:
            w += Harmony(rec, "nut", "nyt");  // sanonut, saanut
            break;
        case 3:
            DoubleLast(w);  // tullut, noussut
            w += Harmony(rec, "ut", "yt");
            break;
        case 4:
        case 5:
        case 6:
            DropLast(w);
            w += Harmony(rec, "nnut", "nnyt");  // halunnut
            break;
        default:
            break;
    }
    if (con_triv::GetRuleReplacement("4b", rec.RuleString, con_triv::RuleFrom, con_triv::RuleTo))
        AddStemAlternative(w, con_triv::RuleTo);
    return OneField(w);
}

std::string AgentParticiple(TVerbRecord rec) {
    if (rec.Variant != 0) return OneField("");
    TFormString w = AgentStem(rec, ThirdPlural(rec));
    if (rec.VerbType == 47) Last(w, "ä", "a");  // seisoma
    AddSecondStem(w, rec.VerbType, kParticiple33, kParticiple49, true);
    return OneField(w);
}

std::string BuildPastParticiple(TVerbRecord rec, uint8_t number) {
    switch (number) {
        case 1:
            return PresentParticiple(rec);
        case 2:
            return PastParticiple(rec);
        case 3:
            return AgentParticiple(rec);
        default:
            return std::string();
    }
}

std::string BuildExtraForms(TVerbRecord rec) {
    const bool passive = rec.Variant != 0;
    rec.Variant = 0;
    const TFormString thirdPlural = ThirdPlural(rec);
    rec.Variant = 1;
    TFormString passiveStem = FirstAlternative(PresentParticiple(rec), 1);
    DropLast(passiveStem, 2);  // sanotta

    PF[1] = Infinitive(rec);
    // The second infinitive: sanoe-, *lukie-
    PF[2] = PF[1];
    DropLast(PF[2]);
    if (EndsWith(PF[2], "e")) PF[2] = "*" + con_triv::ReplaceLast(PF[2], "e", "i");
    PF[2] += 'e';
    if (rec.VerbType == 47) rec.StemFlag = 0;  // seisomassa, but seistessä
    PF[3] = AgentStem(rec, thirdPlural);
    PF[4] = PF[3];
    DropLast(PF[4]);
    PF[4] += 'i';  // sanomi-
    PF[5] = PF[3];
    PF[5] += Harmony(rec, "isillani", "isilläni");
    PF[3] += CaseEnding(rec, con_triv::OptSuoInfinitive3);
    PF[4] += CaseEnding(rec, con_triv::OptSuoInfinitive4);
    if (rec.VerbType == 47) rec.StemFlag = 1;
    PF[2] += CaseEnding(rec, con_triv::OptSuoInfinitive2);
    for (int j = 3; j <= 5; ++j)
        AddSecondStem(PF[j], rec.VerbType, {"ene", "ea*"}, kParticiple49, true);
    PF[6].clear();
    if (passive) {
        const StemRule stemRule(rec);
        PF[1].clear();
        PF[2] = passiveStem;
        PF[2] += Harmony(rec, "essa", "essä");  // sanottaessa
        PF[3] = passiveStem;
        PF[3] += Harmony(rec, "man", "män");  // sanottaman
        stemRule.Backward(PF[2]);
        stemRule.Backward(PF[3]);
        PF[4].clear();
        PF[5].clear();
    }
    return JoinPersons(kPersons);
}

}  // namespace Taiv_Suo
