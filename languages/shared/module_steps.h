// Namespace Module_steps: the small steps that every language module's tense routines
// repeat: testing for a rule code, applying one replacement code, filling the persons and
// joining them into a form list. Any module may use them; German does.
//
// Not reentrant: the routines write the shared RuleFrom, RuleTo, PersonForms and WorkText
// of con_triv.
#pragma once

#include <string>
#include <string_view>

#include "core/con_triv.h"
#include "core/language_module.h"
#include "core/short_string.h"

namespace Module_steps {

// Whether `rules` holds an item with key `code` (a prefix match, as RuleValue reads keys).
inline bool HasCode(std::string_view code, std::string_view rules) {
    return con_triv::RuleValue(code, rules) != -1;
}

// Reads replacement `code` of `rules` into RuleFrom/RuleTo and, when the code is there,
// replaces the last RuleFrom of `target` by RuleTo (an empty RuleFrom appends). Returns
// whether the code was there. The target's own type cuts the result.
template <class Target>
bool ApplyRuleReplacement(std::string_view code, std::string_view rules, Target& target) {
    if (!con_triv::GetRuleReplacement(code, rules, con_triv::RuleFrom, con_triv::RuleTo))
        return false;
    target = con_triv::ReplaceLast(target, con_triv::RuleFrom, con_triv::RuleTo);
    return true;
}

// Calls f(n, field) for the "/"-terminated fields of `list` in order, n counting from 1, and
// stops after `maxFields` fields; returns how many it visited. A trailing part without "/"
// is no field.
template <class F>
int ForEachField(std::string_view list, int maxFields, F f) {
    int n = 0;
    std::size_t start = 0;
    while (n < maxFields) {
        const std::size_t slash = list.find('/', start);
        if (slash == std::string_view::npos) break;
        f(++n, list.substr(start, slash - start));
        start = slash + 1;
    }
    return n;
}

// PersonForms[1..count] := form; count is capped at the slots PersonForms has.
void FillPersons(std::string_view form, int count);

// PersonForms[1] + "/" + ... + PersonForms[count] + "/", built in WorkText and returned as
// a copy; count is capped at the slots PersonForms has.
std::string JoinPersons(int count);

// Entry n (1-based) of a language's ending table; "" for n below 1 or past the end.
inline std::string Ending(const lexano::ModuleWrappers& wrap, int n) {
    return n < 1 ? std::string() : wrap.GetEnding(static_cast<uint16_t>(n));
}

// s without its last n characters (the empty text when it has no more).
inline std::string_view DropLast(std::string_view s, std::size_t n) {
    return s.substr(0, s.size() > n ? s.size() - n : 0);
}

// Six person forms of a tense, indexed 1 to 6, each cut to a form's width.
struct TPersons {
    lexano::TFormString p[7];
    lexano::TFormString& operator[](int i) { return p[i]; }
    const lexano::TFormString& operator[](int i) const { return p[i]; }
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

}  // namespace Module_steps
