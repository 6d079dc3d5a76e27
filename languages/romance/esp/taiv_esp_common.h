// What the Spanish tense routines share: the rule codes of the verb's type read once per
// call, the ending table, and the six person slots of a tense.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/con_triv.h"
#include "core/short_string.h"
#include "languages/romance/esp/conj_esp.h"
#include "languages/shared/module_kit.h"
#include "languages/shared/module_steps.h"

namespace Taiv_esp::common {

using Module_kit::TFormString;

// The rule codes of a verb type, fetched once.
class TypeCodes {
public:
    explicit TypeCodes(uint8_t type) : codes_(Conj_Esp::Wrap.GetRuleCodes(type)) {}
    // The number after the key; 0 when braces or nothing follow; -1 when it is absent.
    int Value(std::string_view key) const { return con_triv::RuleValue(key, codes_); }
    bool Has(std::string_view key) const { return Value(key) >= 0; }
    // Reads the key's {from>to} into the shared RuleFrom/RuleTo when the key is present.
    bool ReadReplacement(std::string_view key) const { return ReadOwnReplacement(key, codes_); }
    // The same for a verb's own rule string.
    static bool ReadOwnReplacement(std::string_view key, std::string_view rules) {
        if (con_triv::RuleValue(key, rules) < 0) return false;
        con_triv::ParseRuleReplacement(key, rules, con_triv::RuleFrom, con_triv::RuleTo);
        return true;
    }
    const std::string& Text() const { return codes_; }

private:
    std::string codes_;
};

// Entry n of the Spanish ending table.
inline std::string Ending(int n) {
    return Module_steps::Ending(Conj_Esp::Wrap, n);
}

// Six person forms, indexed 1 to 6.
using Persons = Module_steps::TPersons;

// The acute form of a plain vowel; any other letter (an accented vowel included) as it is.
inline std::string AcuteOf(std::string_view letter) {
    if (letter.size() != 1 || std::string_view("aeiou").find(letter[0]) == std::string_view::npos)
        return std::string(letter);
    return con_triv::AddAcute(letter, 1);
}

// The persons that carry the stress on the stem in the present: 1, 2, 3 and 6.
inline constexpr int kStemStressed[4] = {1, 2, 3, 6};

}  // namespace Taiv_esp::common
