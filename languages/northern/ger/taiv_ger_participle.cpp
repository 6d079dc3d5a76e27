// The German past participle, the participle of every perfect form as well: "ge" before the
// stem, after a separable prefix (angefangen), replaced by an inseparable one (begonnen),
// missing for the verbs in -ieren (type 108).
#include <algorithm>
#include <string>
#include <string_view>

#include "core/con_triv.h"
#include "languages/northern/ger/conj_ger.h"
#include "languages/northern/ger/taiv_ger.h"
#include "languages/shared/separable_prefix.h"

namespace Taiv_ger {

namespace {

using Conj_ger::ApplyRuleReplacement;
using lexano::TFormString;

constexpr uint8_t kTypeWithoutGe = 108;  // studieren: studiert
constexpr std::string_view kGe = "ge";

}  // namespace

std::string BuildPastParticiple(TVerbRecord rec) {
    const std::string codes = Conj_ger::Wrap.GetRuleCodes(rec.VerbType);
    const std::string own(rec.RuleString);
    // Type 108 takes no ge; an inseparable prefix still stands in front.
    Separable::ParticipleStart start =
        Separable::StartParticiple(rec.Verb, own, rec.VerbType == kTypeWithoutGe ? "" : kGe);
    TFormString& p = start.text;
    if (!start.separable.empty()) p.insert(0, start.separable);

    ApplyRuleReplacement("4c", codes, p);
    ApplyRuleReplacement("4a", own, p);
    ApplyRuleReplacement("4a", codes, p);
    // A prefix used both ways: the inseparable reading first, then the separable one with
    // "ge" after the prefix (übersetzt;übergesetzt).
    Separable::AddParticipleReadings(p, own, codes, kGe);
    std::string text(p);
    text += '/';
    return text;
}

}  // namespace Taiv_ger
