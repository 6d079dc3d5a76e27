// The Italian nominal forms: infinitive, gerund, present and past participle. These are the
// routines that read the verb's own rule string besides the type's codes.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/con_triv.h"
#include "languages/romance/ita/conj_ita.h"
#include "languages/romance/ita/taiv_ita.h"
#include "languages/romance/ita/taiv_ita_common.h"

namespace Taiv_Ita {

namespace {

using namespace common;
using con_triv::StripMarkers;

// Reads the verb's own replacement `key` into RuleFrom/RuleTo.
bool ReadOwn(std::string_view key, const TVerbRecord& rec) {
    return con_triv::GetRuleReplacement(key, rec.RuleString, RuleFrom, RuleTo);
}

std::string Field(std::string text) {
    text += '/';
    return text;
}

}  // namespace

std::string BuildInfinitive(TVerbRecord rec) {
    const uint8_t type = rec.VerbType;
    std::string ending;
    if (rec.StemFlag == 1)
        ending = rec.Reflexive == 1 ? "rr" : "rre";
    else if (type == 22 || type == 99 || type == 139)
        ending = "are";
    else
        ending = Conj_ita::ClassEnding(rec.ConjugationClass);
    // A verb of class 0 has no ending to give back: its infinitive is the stem alone.
    if (rec.Reflexive == 1 && !ending.empty()) ending = std::string(DropLast(ending, 1)) + "si";

    std::string& text = con_triv::WorkText;
    text = rec.Verb;
    text += ending;
    // The classifier conjugates on the substituted infinitive; show the stored one.
    if (ReadOwn("0a", rec)) text = ReplaceLast(StripMarkers(text), RuleTo, RuleFrom);
    if (ReadOwn("0b", rec)) text = WithAlternative(text, RuleTo);
    return Field(text);
}

std::string BuildGerund(TVerbRecord rec) {
    std::string text = rec.Verb;
    uint8_t c = rec.ConjugationClass;
    if (!SharedImperfectStem(rec.VerbType, text, c)) {
        if (rec.VerbType == 20)
            text += 'i';  // riempiendo
        else if (rec.VerbType == 71 || rec.VerbType == 85 || rec.VerbType == 104)
            text += "*ic";  // dicendo, in the verb's own class
    }
    if (c == 1)
        text = Conj_ita::AttachEnding(text, "ando", c);
    else if (c == 2 || c == 3)
        text = Conj_ita::AttachEnding(text, "endo", c);
    if (rec.Reflexive == 1) text += "si";
    if (rec.VerbType == 138)
        text = WithAlternative(text, Marked("*", ReplaceLast(text, "de", "gge")));
    con_triv::WorkText = text;
    return Field(text);
}

std::string BuildPresentParticiple(TVerbRecord rec) {
    const std::string gerund = BuildGerund(rec);
    std::string text = gerund.substr(0, gerund.find_first_of(";/"));
    text = ReplaceLast(text, "do", "te");  // parlando > parlante, lavandosi > lavantesi
    if (ReadOwn("5a", rec))
        text = ReplaceLast(text, RuleFrom, RuleTo);
    else if (ReadOwn("5b", rec))
        text = WithAlternative(text, RuleTo);
    switch (rec.VerbType) {
        case 26:
            text = ReplaceLast(text, "s", "*r");
            break;
        case 103:
            text = WithAlternative(text, Marked("½", ReplaceLast(text, "o", "au")));
            break;
        case 116:
            text = ReplaceLast(text, "en", "*ven");
            break;
        case 133:
            text = WithAlternative(text, ReplaceLast(text, "en", "*ien"));
            break;
        case 134:
            text = ReplaceLast(text, "en", "*ien");
            break;
        default:
            break;
    }
    return Field(text);
}

std::string BuildPastParticiple(TVerbRecord rec) {
    const TypeCodes codes(rec.VerbType);
    const uint8_t type = rec.VerbType;
    std::string text = rec.Verb;
    if (type == 27)
        text = ReplaceLast(text, "v", "*");
    else if (type == 83)
        text = ReplaceLast(text, "uo", "*o");
    else if (type == 141 && EndsWith(text, "ng"))
        text = ReplaceLast(text, "ng", "gn");
    else if (type == 72 && text == "b")
        text += "*ev";  // bevuto, as bevendo and bevevo; the bare stem would give "buto"

    const bool typeOwn = codes.Has("4a");
    const bool verbOwn = con_triv::RuleValue("4a", rec.RuleString) >= 0;
    if (typeOwn || verbOwn) {
        if (codes.Read("4a")) text = ReplaceLast(text, RuleFrom, RuleTo);
        if (ReadOwn("4a", rec)) text = RuleTo;
    } else if (rec.ConjugationClass == 1) {
        text += "ato";
    } else if (rec.ConjugationClass == 2) {
        text = Conj_ita::AttachEnding(text, "uto", 2);
    } else if (rec.ConjugationClass == 3) {
        text += "ito";
    }
    if (codes.Read("4b")) text = WithAlternative(text, ReplaceLast(text, RuleFrom, RuleTo));
    if (ReadOwn("4b", rec)) text = WithAlternative(text, Marked("*", RuleTo));
    if (rec.Reflexive == 1) text = Marked("_", text);
    return Field(text);
}

}  // namespace Taiv_Ita
