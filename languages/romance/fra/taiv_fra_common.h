// What the French tense routines share: the rule codes of the verb's type, read once per
// call, and the endings by entry number.
#pragma once

#include <string>
#include <string_view>

#include "core/con_triv.h"
#include "languages/romance/fra/conj_fra.h"
#include "languages/shared/module_kit.h"

namespace Taiv_Fra::common {

// The rule codes of a verb type, fetched once.
class TypeCodes {
public:
    explicit TypeCodes(int type) : codes_(Conj_Fra::GetRuleCodes(type)) {}
    bool Has(std::string_view key) const { return Module_steps::HasCode(key, codes_); }
    // Reads the key's {from>to} into the shared RuleFrom/RuleTo; false when it is absent.
    bool Read(std::string_view key) const {
        return con_triv::GetRuleReplacement(key, codes_, con_triv::RuleFrom, con_triv::RuleTo);
    }
    const std::string& Text() const { return codes_; }

private:
    std::string codes_;
};

// The same reading over a verb's own rule string.
inline bool ReadOwn(std::string_view key, std::string_view rules) {
    return con_triv::GetRuleReplacement(key, rules, con_triv::RuleFrom, con_triv::RuleTo);
}

inline std::string Ending(int entry) {
    return Conj_Fra::GetEnding(entry);
}

using namespace Module_kit;
using Module_steps::Marked;
using con_triv::ReplaceLast;
using con_triv::StripMarkers;

// The text before the first ";" (the whole text when it has none).
inline std::string_view FirstAlternative(std::string_view field) {
    return field.substr(0, field.find(';'));
}

}  // namespace Taiv_Fra::common
