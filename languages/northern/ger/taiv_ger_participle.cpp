// The German past participle, the participle of every perfect form as well: "ge" before the
// stem, after a separable prefix (angefangen), replaced by an inseparable one (begonnen),
// missing for the verbs in -ieren (type 108).
#include <algorithm>
#include <string>
#include <string_view>

#include "core/con_triv.h"
#include "languages/northern/ger/conj_ger.h"
#include "languages/northern/ger/taiv_ger.h"

namespace Taiv_ger {

namespace {

using con_triv::RuleFrom;
using con_triv::RuleTo;
using Conj_ger::ApplyRuleReplacement;
using Conj_ger::HasCode;
using lexano::TFormString;

constexpr uint8_t kTypeWithoutGe = 108;  // studieren: studiert
constexpr std::string_view kGe = "ge";

template <class Text>
void DropFirst(Text& text, std::size_t n) {
    text.erase(0, std::min(n, text.size()));
}

}  // namespace

std::string BuildPastParticiple(TVerbRecord rec) {
    const std::string codes = Conj_ger::Wrap.GetRuleCodes(rec.VerbType);
    const std::string own(rec.RuleString);

    std::string separable;
    if (con_triv::GetRuleReplacement("0c", own, RuleFrom, RuleTo)) {
        separable = RuleTo;
        DropFirst(rec.Verb, separable.size());
    }
    const bool bothWays = HasCode("0e", own);
    TFormString p;
    bool inseparable = false;
    if (!bothWays) {
        if (con_triv::GetRuleReplacement("0d", own, RuleFrom, RuleTo)) {
            p = RuleTo;
            DropFirst(rec.Verb, RuleTo.size());
            inseparable = true;
        } else {
            p = kGe;
        }
    }
    if (rec.VerbType == kTypeWithoutGe && !inseparable) p.clear();
    p += rec.Verb;
    if (!separable.empty()) p.insert(0, separable);

    ApplyRuleReplacement("4c", codes, p);
    ApplyRuleReplacement("4a", own, p);
    ApplyRuleReplacement("4a", codes, p);

    // A prefix used both ways: the inseparable reading first, then the separable one with
    // "ge" after the prefix (übersetzt;übergesetzt).
    if (con_triv::GetRuleReplacement("0e", own, RuleFrom, RuleTo) && !HasCode("0d", own)) {
        std::string q = p.substr(0, 30);
        q.insert(std::min<std::size_t>(RuleTo.size(), q.size()), kGe);
        p += ';';
        p += q;
    }

    if (con_triv::GetRuleReplacement("4b", own, RuleFrom, RuleTo)) {
        p += ';';
        p += RuleTo;
    } else if (con_triv::GetRuleReplacement("4b", codes, RuleFrom, RuleTo)) {
        const std::string other = con_triv::ReplaceLast(p, RuleFrom, RuleTo);
        p += ';';
        p += other;
    }
    std::string text(p);
    text += '/';
    return text;
}

}  // namespace Taiv_ger
