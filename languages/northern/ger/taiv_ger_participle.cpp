// The German past participle, the participle of every perfect form as well: "ge" before the
// stem, after a separable prefix (angefangen), replaced by an inseparable one (begonnen),
// missing for the verbs in -ieren (type 108).
#include <string>
#include <string_view>

#include "core/con_triv.h"
#include "languages/northern/ger/conj_ger.h"
#include "languages/northern/ger/taiv_ger.h"
#include "languages/shared/separable_prefix.h"

namespace Taiv_ger {

namespace {

constexpr uint8_t kTypeWithoutGe = 108;  // studieren: studiert
constexpr std::string_view kGe = "ge";

}  // namespace

std::string BuildPastParticiple(TVerbRecord rec) {
    // Type 108 takes no ge; an inseparable prefix still stands in front. A prefix used both
    // ways gives the inseparable reading first, then the separable one with "ge" after the
    // prefix (übersetzt;übergesetzt).
    return Separable::BuildParticiple(rec.Verb, rec.RuleString,
                                      Conj_ger::Wrap.GetRuleCodes(rec.VerbType),
                                      rec.VerbType == kTypeWithoutGe ? "" : kGe);
}

}  // namespace Taiv_ger
