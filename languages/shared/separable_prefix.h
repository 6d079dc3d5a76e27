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

}  // namespace Separable
