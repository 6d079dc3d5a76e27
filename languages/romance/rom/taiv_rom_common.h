// What the Romanian tense routines share: the rule codes of the verb's type, read once per
// call, and the way a key changes a form. Almost every Romanian key carries its own
// {from>to}; a form is "changed" by a key when the last from-part in it becomes the to-part.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/con_triv.h"
#include "core/verb_record.h"
#include "languages/romance/rom/conj_rom.h"
#include "languages/shared/module_steps.h"

namespace Taiv_Rom::common {

using con_triv::ReplaceLast;
using con_triv::StripMarkers;
using lexano::TFormString;
using lexano::TVerbRecord;

// The six person slots of the shared work state, P[1] to P[6].
inline TFormString (&P)[9] = con_triv::PersonForms;

// One rule string (a type's codes or a verb's own rules) and the reads the routines make.
class Rules {
public:
    explicit Rules(std::string_view text) : text_(text) {}

    bool Has(std::string_view key) const { return Module_steps::HasCode(key, text_); }
    // The number after the key; 0 when braces or nothing follow; -1 when it is absent.
    int Value(std::string_view key) const { return con_triv::RuleValue(key, text_); }
    // Reads the key's {from>to} into the shared RuleFrom/RuleTo; false when it is absent.
    bool Read(std::string_view key) const {
        return con_triv::GetRuleReplacement(key, text_, con_triv::RuleFrom, con_triv::RuleTo);
    }
    // x with the key's from-part replaced by its to-part; x itself when the key is absent.
    std::string Changed(std::string_view key, std::string_view x) const {
        if (!Read(key)) return std::string(x);
        return con_triv::ReplaceLast(x, con_triv::RuleFrom, con_triv::RuleTo);
    }
    // Changes target in place when the key is present; returns whether it was.
    template <class Target>
    bool Change(std::string_view key, Target& target) const {
        return Module_steps::ApplyRuleReplacement(key, text_, target);
    }
    // x + ";" + (x changed by the key) when the key is present, else x.
    template <class Target>
    void AddChanged(std::string_view key, Target& target) const {
        if (!Read(key)) return;
        const std::string changed = con_triv::ReplaceLast(target, con_triv::RuleFrom, con_triv::RuleTo);
        target += ";";
        target += changed;
    }
    // For a list key ("1r", "1s", "1t") read by Read: base with the from-part replaced by
    // entry p of the list (entries end with ",", an empty entry is allowed).
    static std::string ListForm(std::string_view base, int p) {
        std::string_view list = con_triv::RuleTo;
        for (int i = 1; i < p; ++i) {
            const std::size_t comma = list.find(',');
            if (comma == std::string_view::npos) {
                list = {};
                break;
            }
            list.remove_prefix(comma + 1);
        }
        const std::size_t comma = list.find(',');
        const std::string_view entry =
            comma == std::string_view::npos ? std::string_view() : list.substr(0, comma);
        return con_triv::ReplaceLast(base, con_triv::RuleFrom, entry);
    }
    std::string_view Text() const { return text_; }

private:
    std::string text_;
};

inline Rules TypeRules(uint8_t type) {
    return Rules(Conj_Rom::Wrap.GetRuleCodes(type));
}

using Conj_Rom::Ending;

inline bool EndsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// s with its last character replaced by c; s as it is when empty.
template <class Target>
void SetLastChar(Target& s, std::string_view c) {
    if (s.empty()) return;
    std::string t(s.substr(0, s.size() - 1));
    t += c;
    s = t;
}

// s without its last character; the empty text stays empty.
template <class Target>
void DropLastChar(Target& s) {
    if (!s.empty()) s.pop_back();
}

// s without its last n characters (the empty text when it has no more).
inline std::string_view DropLast(std::string_view s, std::size_t n) {
    return s.substr(0, s.size() > n ? s.size() - n : 0);
}
// s without its first n characters.
inline std::string_view DropFirst(std::string_view s, std::size_t n) {
    return s.substr(s.size() > n ? n : s.size());
}

// The past participle of a verb whose type codes the caller has already read.
std::string Participle(const TVerbRecord& rec, const Rules& codes);
// Field 1 of the participle without markers: the participle the compound forms are built on.
std::string PlainParticiple(const TVerbRecord& rec, const Rules& codes);
// The participle stem of the preterite, the pluperfect and the archaic past: 'cântat' gives
// 'cânta', '*mers' gives '*merse'.
std::string ParticipleStem(const TVerbRecord& rec, const Rules& codes);
// The present (and its compound forms) on codes already read; the imperative builds on it.
std::string Present(const TVerbRecord& rec, const Rules& codes);

// The persons that take the "1r" and "1m" forms: 1, 2, 3 and 6.
inline constexpr int kStemStressed[4] = {1, 2, 3, 6};

}  // namespace Taiv_Rom::common
