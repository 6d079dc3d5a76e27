// Namespace Module_steps: the small steps that every language module's tense routines
// repeat: testing for a rule code, applying one replacement code, filling the persons and
// joining them into a form list. Any module may use them; German does.
//
// Not reentrant: the routines write the shared RuleFrom, RuleTo, PersonForms and WorkText
// of con_triv.
#pragma once

#include <cstddef>
#include <cstdint>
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

// marker + s, in one allocation.
inline std::string Marked(std::string_view marker, std::string_view s) {
    std::string out;
    out.reserve(marker.size() + s.size());
    out += marker;
    out += s;
    return out;
}

// s without its last n characters (the empty text when it has no more).
inline std::string_view DropLast(std::string_view s, std::size_t n) {
    return s.substr(0, s.size() > n ? s.size() - n : 0);
}

// AuxChoice from the codes of the Germanic modules: "E" asks for the second auxiliary, "A"
// for the first; the type's codes decide before the verb's own, and a verb's own "2" asks
// for both. 1 when none is there.
uint8_t AuxiliaryChoice(std::string_view typeCodes, std::string_view ownCodes);

// The lookup every classifier begins with: VerbType from the module's lookup of rec.Verb
// (which fills RuleString), else from `guess` when one is given; ConjugationClass 1 when
// there is a type, else 0. Returns whether there is one.
bool LookUpType(const lexano::ModuleWrappers& wrap, uint8_t lang, lexano::TVerbRecord& rec,
                uint8_t (*guess)(std::string_view) = nullptr);

// Entry 6(set-1)+person of the module's ending table: ending `person` (1 to 6) of ending
// set `set`. A set below 1 reads set 1; a set past the table reads "".
std::string SetEnding(const lexano::ModuleWrappers& wrap, int set, int person);

// PersonForms[n] := field n of `auxiliary` + " " + text + tail, for persons 1 to count: the
// periphrastic tenses ("zal werken", "hob gezogt", "sal gewerk het"). Each ";"-alternative
// of text gets the auxiliary and the tail of its own ("sal omkeer het;sal omgekeer het").
void AuxiliaryBeforeEach(std::string_view auxiliary, std::string_view text, int count,
                         std::string_view tail = {});

// PersonForms[1..count] := form; count is capped at the slots PersonForms has.
void FillPersons(std::string_view form, int count);

// PersonForms[1] + "/" + ... + PersonForms[count] + "/", built in WorkText and returned as
// a copy; count is capped at the slots PersonForms has.
std::string JoinPersons(int count);

// Entry n (1-based) of a language's ending table; "" for n below 1 or past the end.
inline std::string Ending(const lexano::ModuleWrappers& wrap, int n) {
    return n < 1 ? std::string() : wrap.GetEnding(static_cast<uint16_t>(n));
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
