// What the Portuguese tense routines share: the rule codes of the verb's type read once per
// call, the ending table and the six person slots of a tense.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/con_triv.h"
#include "core/short_string.h"
#include "languages/romance/por/conj_por.h"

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
    return n < 1 ? std::string() : Conj_Por::Wrap.GetEnding(static_cast<uint16_t>(n));
}

// Six person forms, indexed 1 to 6.
struct Persons {
    TFormString p[7];
    TFormString& operator[](int i) { return p[i]; }
    const TFormString& operator[](int i) const { return p[i]; }
    void Fill(std::string_view s) {
        for (int i = 1; i <= 6; ++i) p[i] = s;
    }
    // "P1/P2/.../P6/", built in WorkText and returned.
    std::string Join() const {
        std::string& out = con_triv::WorkText;
        out.clear();
        for (int i = 1; i <= 6; ++i) {
            out += p[i];
            out += '/';
        }
        return out;
    }
};

// s without its last n characters ("" when it has no more).
inline std::string_view DropLast(std::string_view s, std::size_t n) {
    return s.substr(0, s.size() > n ? s.size() - n : 0);
}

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
