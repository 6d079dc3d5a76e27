// What the Italian tense routines share: the rule codes of the verb's type read once per
// call, signed reads of the ending table, and the text steps the tables of built-in cases
// are written in.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/con_triv.h"
#include "languages/romance/ita/conj_ita.h"
#include "languages/shared/module_kit.h"
#include "languages/shared/module_steps.h"

namespace Taiv_Ita::common {

using namespace Module_kit;
using con_triv::ReplaceLast;
using Module_steps::DropLast;
using Module_steps::Marked;

// The rule codes of a verb type, fetched once.
class TypeCodes {
public:
    explicit TypeCodes(uint8_t type) : codes_(Conj_ita::Wrap.GetRuleCodes(type)) {}
    bool Has(std::string_view key) const { return con_triv::RuleValue(key, codes_) >= 0; }
    // Reads the key's {from>to} into RuleFrom/RuleTo; false (and both empty) when absent.
    bool Read(std::string_view key) const {
        return con_triv::GetRuleReplacement(key, codes_, RuleFrom, RuleTo);
    }
    const std::string& Text() const { return codes_; }

private:
    std::string codes_;
};

// Entry n of the Italian ending table. Entry numbers are computed signed: a class-0 verb
// gives numbers of 0 and below, which read as empty instead of wrapping into the table.
inline std::string Ending(int n) {
    return n < 1 ? std::string() : Conj_ita::Wrap.GetEnding(static_cast<uint16_t>(n));
}

// Entry base + 6c + p of a tense whose rows go class by class (imperfect base 24, passato
// remoto 42, imperfect subjunctive 60); 0, which reads as no ending, for a verb of class 0,
// whose numbers would otherwise land in another tense's row.
inline int ClassEntry(int base, int c, int p) {
    return c >= 1 && c <= 3 ? base + 6 * c + p : 0;
}

// Item p of a per-person list part ("fui,fosti,fu,..."): its p-th comma-ended item.
inline std::string ListItem(std::string_view list, int p) {
    return con_triv::GetField(con_triv::SlashForChar(',', list), p);
}

// field + ";" + alternative.
inline std::string WithAlternative(std::string_view field, std::string_view alternative) {
    std::string out;
    out.reserve(field.size() + alternative.size() + 1);
    out += field;
    out += ';';
    out += alternative;
    return out;
}

// The stem that the imperfect and the gerund share for fare (f*ac-), bere (b*ev-), cuocere
// (c*oc-), porre (po*n-) and condurre (condu*c-); fare's types conjugate in class 2 there.
// Returns whether the type is one of these.
template <class Stem>
bool SharedImperfectStem(uint8_t type, Stem& stem, uint8_t& c) {
    switch (type) {
        case 22:
        case 99:
        case 139:
            stem += "*ac", c = 2;
            return true;
        case 72:
            if (stem == "b") stem += "*ev";
            return true;
        case 83:
        case 113:
        case 115:
        case 117:
            stem = ReplaceLast(stem, "uo", "*o");
            return true;
        case 122:
            stem += "*n";
            return true;
        case 125:
            stem += "*c";
            return true;
        default:
            return false;
    }
}

// The persons whose stem is stressed in the present: 1, 2, 3 and 6.
inline constexpr int kStemStressed[4] = {1, 2, 3, 6};
// The persons of the strong passato remoto: 1, 3 and 6.
inline constexpr int kStrongPersons[3] = {1, 3, 6};

}  // namespace Taiv_Ita::common
