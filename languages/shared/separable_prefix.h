// Namespace Separable: moving a separable verb prefix behind the finite form ("anfange"
// becomes "fange an"), the one operation that German, Dutch, Afrikaans and Yiddish share.
//
// The modules reach it through their own routine names (Conj_ger::SplitSeparablePrefix for
// German); the behaviour is language-neutral. Dutch, Afrikaans and Yiddish take the prefix
// as a short string of at most 30 characters: they pass prefixLimit 30.
//
// Not reentrant: MovePrefixInPersons writes the shared PersonForms, RuleFrom and RuleTo.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/short_string.h"

namespace Separable {

// Every alternative of `forms` (alternatives end at ";" or "/") loses its first
// length(prefix) characters, whatever they are, and gets " " + prefix behind it; the
// alternatives are joined with ";". The caller passes forms that begin with the prefix. An
// empty `forms` gives " " + prefix.
std::string SplitSeparablePrefix(std::string_view forms, std::string_view prefix);

// The prefix codes of a verb's own rule codes applied to PersonForms[1..persons]: with
// "0c"{>p} every person is split; then with "0e"{>p} (a prefix used both ways) every person
// keeps its joined form and gets the split one as a further alternative. The prefix is cut
// to prefixLimit characters first. persons is capped at the slots PersonForms has.
void MovePrefixInPersons(std::string_view ownCodes, int persons,
                         std::size_t prefixLimit = std::string_view::npos);

// The past participle's start: the stem without a separable prefix "0c"{>p} of the verb's
// own codes; then, unless the verb uses a prefix both ways ("0e"), an inseparable prefix
// "0d"{>p} in front in place of `ge` (taken off the stem first), else `ge` in front. A stem
// shorter than a prefix loses what it has.
struct ParticipleStart {
    lexano::TFormString text;  // ge (or the inseparable prefix) + stem
    std::string separable;     // the "0c" prefix, for the caller to put back in front
    bool inseparable = false;  // an inseparable prefix took the place of ge
};
ParticipleStart StartParticiple(std::string_view stem, std::string_view ownCodes,
                                std::string_view ge);

// The further readings a participle gains at its end. A prefix used both ways ("0e"{>p}
// without "0d"): the participle so far (cut to 30) with `ge` inserted after the prefix's
// length becomes a second alternative (omkeer;omgekeer). Then "4b"{from>to}: the verb's own
// gives its to-part as a further alternative; else the type's gives the participle so far
// with from replaced by to.
void AddParticipleReadings(lexano::TFormString& participle, std::string_view ownCodes,
                           std::string_view typeCodes, std::string_view ge);

// The whole past participle as German and Afrikaans build it: StartParticiple, the separable
// prefix back in front, the type's "4c", the verb's own "4a", the type's "4a", then
// AddParticipleReadings.
std::string BuildParticiple(std::string_view stem, std::string_view ownCodes,
                            std::string_view typeCodes, std::string_view ge);

// The imperative built on a changed stem ("5b"{from>to}): the stem without its separable
// prefix, from replaced by to, and the prefix behind it (aufhelf: hilf auf). With an empty
// prefix the stem is changed as it stands.
std::string ChangedStemBeforePrefix(std::string_view stem, std::string_view prefix,
                                    std::string_view from, std::string_view to);

}  // namespace Separable
