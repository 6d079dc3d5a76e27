// The Dutch past participle, the participle of every perfect form as well: "ge" before the
// stem, after a separable prefix (opgebeld), replaced by an inseparable one (betaald).
#include <string>
#include <string_view>

#include "core/con_triv.h"
#include "languages/northern/ned/taiv_ned.h"
#include "languages/shared/module_steps.h"
#include "languages/shared/separable_prefix.h"

namespace Taiv_ned {

namespace {

using con_triv::RuleFrom;
using con_triv::RuleTo;
using lexano::TFormString;

constexpr std::string_view kGe = "ge";

// The type's "4a": Dutch writes no second "t", so a to-part beginning with "t" begins with
// "+" when the participle already ends in "t" (gepraat+, not gepraatt).
void ApplyTypeEnding(std::string_view codes, TFormString& p) {
    if (!con_triv::GetRuleReplacement("4a", codes, RuleFrom, RuleTo)) return;
    std::string to(RuleTo);
    if (!to.empty() && to.front() == 't' && !p.empty() && p.back() == 't') to.front() = '+';
    p = con_triv::ReplaceLast(p, RuleFrom, to);
}

}  // namespace

std::string BuildPastParticiple(TVerbRecord rec) {
    const std::string codes = Wrap.GetRuleCodes(rec.VerbType);
    const std::string own(rec.RuleString);
    Separable::ParticipleStart start = Separable::StartParticiple(rec.Verb, own, kGe);
    TFormString& p = start.text;

    switch (con_triv::RuleValue("4u", codes)) {
        case 1:
            if (!p.empty()) p.pop_back();
            p += '+';
            break;
        case 2:
            p = DoubleLastVowel(p);
            break;
        default:
            break;
    }
    if (!start.separable.empty()) p.insert(0, start.separable.substr(0, 30));

    Module_steps::ApplyRuleReplacement("4c", codes, p);
    Module_steps::ApplyRuleReplacement("4a", own, p);
    ApplyTypeEnding(codes, p);
    Separable::AddParticipleReadings(p, own, codes, kGe);

    std::string text(p);
    text += '/';
    return text;
}

}  // namespace Taiv_ned
