// What the Portuguese tense routines share: the rule codes of the verb's type read once per
// call, the ending table and the six person slots of a tense.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/con_triv.h"
#include "core/short_string.h"
#include "languages/romance/por/conj_por.h"
#include "languages/shared/module_steps.h"

namespace Taiv_Por::common {

using lexano::TFormString;

// The rule codes of a verb type, fetched once.
class TypeCodes {
public:
    explicit TypeCodes(uint8_t type) : codes_(Conj_Por::Wrap.GetRuleCodes(type)) {}
    // Whether the codes hold an item whose key begins with `key`.
    bool Has(std::string_view key) const { return con_triv::RuleValue(key, codes_) >= 0; }
    // Reads the key's {from>to} into the shared RuleFrom/RuleTo; false when it is absent.
    bool Read(std::string_view key) const {
        return con_triv::GetRuleReplacement(key, codes_, con_triv::RuleFrom, con_triv::RuleTo);
    }
    const std::string& Text() const { return codes_; }

private:
    std::string codes_;
};

// Entry n (1-based) of the Portuguese ending table.
inline std::string Ending(int n) {
    return Module_steps::Ending(Conj_Por::Wrap, n);
}

using Persons = Module_steps::TPersons;
using Module_steps::DropLast;

inline std::string Cat(std::string_view a, std::string_view b) {
    std::string out;
    out.reserve(a.size() + b.size());
    out += a;
    out += b;
    return out;
}

// "+" when `to` is the acute form of `from` (a written accent only), else "*".
inline const char* AccentMarker(std::string_view from, std::string_view to) {
    return to == con_triv::AddAcute(from, 1) ? "+" : "*";
}

// The option arcaico marks the second plural as archaic.
inline void MarkArchaicSecondPlural(Persons& f) {
    if (con_triv::OptPorArcaico) f[5] = Cat("½", f[5]);
}

// Verb type 92 rewrites the "nsi" of each person from `first` on.
inline std::string Finish(const Persons& f, uint8_t type, uint8_t first = 1) {
    std::string out = f.Join();
    return type == 92 ? Conj_Por::ReplaceNsi(out, first) : out;
}

}  // namespace Taiv_Por::common
