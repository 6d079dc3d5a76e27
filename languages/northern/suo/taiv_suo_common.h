// What the Finnish routines share: letter tests that read from the end of a word, the
// harmony choice, the person slots and endings, the second stem of class 50 ("1c"), and the
// gradation chain. Internal to the module.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/con_triv.h"
#include "languages/northern/suo/taiv_suo.h"
#include "languages/shared/module_kit.h"

namespace Taiv_Suo::detail {

using Module_kit::EndsWith;
using Module_kit::JoinPersons;
using Module_kit::kPersons;  // 1sg, 2sg, 3sg, 1pl, 2pl, 3pl
using Module_kit::TFormString;

// The shared person slots, indexed 1 to 6.
inline TFormString (&PF)[9] = con_triv::PersonForms;

// ---------------------------------------------------------------- letters from the end
// n counts the last letter as 1. A position before the first letter is no letter: every
// test on it is false.

inline bool HasFromEnd(std::string_view w, int n) {
    return n >= 1 && static_cast<std::size_t>(n) <= w.size();
}
inline unsigned char FromEnd(std::string_view w, int n) {
    return static_cast<unsigned char>(w[w.size() - static_cast<std::size_t>(n)]);
}
inline bool IsVowelLetter(unsigned char c) {
    return c != 0 && con_triv::VowelLetters.find(static_cast<char>(c)) != std::string_view::npos;
}
// Whether the letter n from the end is one of `letters`.
inline bool LetterFromEndIn(std::string_view w, int n, std::string_view letters) {
    return HasFromEnd(w, n) &&
           letters.find(static_cast<char>(FromEnd(w, n))) != std::string_view::npos;
}
inline bool VowelFromEnd(std::string_view w, int n) {
    return HasFromEnd(w, n) && IsVowelLetter(FromEnd(w, n));
}
inline bool ConsonantFromEnd(std::string_view w, int n) {
    return HasFromEnd(w, n) && !IsVowelLetter(FromEnd(w, n));
}

inline bool InClasses(uint8_t verbClass, std::initializer_list<uint8_t> classes) {
    for (const uint8_t c : classes)
        if (c == verbClass) return true;
    return false;
}

// ---------------------------------------------------------------- harmony and endings

inline bool IsFront(const TVerbRecord& rec) {
    return rec.StemFlag != 0;
}

// The front twin when the verb's front flag is set, the back one otherwise.
inline std::string_view Harmony(const TVerbRecord& rec, std::string_view back,
                                std::string_view front) {
    return IsFront(rec) ? front : back;
}

// The personal ending of person j (1 to 6): entry j of the ending table, or j + 6 for a
// front verb.
inline std::string Ending(const TVerbRecord& rec, int j) {
    return Wrap.GetEnding(static_cast<uint16_t>(j + (IsFront(rec) ? kPersons : 0)));
}

// Every person j gets its ending.
inline void AppendEndings(const TVerbRecord& rec) {
    for (int j = 1; j <= kPersons; ++j) PF[j] += Ending(rec, j);
}

// ---------------------------------------------------------------- form editing

// The last `from` of s replaced by `to` (an empty `from` appends; a missing one changes
// nothing).
inline void Last(TFormString& s, std::string_view from, std::string_view to) {
    s = con_triv::ReplaceLast(s, from, to);
}
// s without its markers, with its last `from` replaced by `to`.
inline std::string StrippedLast(std::string_view s, std::string_view from, std::string_view to) {
    return con_triv::ReplaceLast(con_triv::StripMarkers(s), from, to);
}
// s less its last n letters (all of them when it is shorter).
template <class Text>
inline void DropLast(Text& s, std::size_t n = 1) {
    s.resize(s.size() > n ? s.size() - n : 0);
}
// s + its own last letter (nothing for an empty s).
inline void DoubleLast(TFormString& s) {
    if (!s.empty()) s += s.back();
}

// The base of a group-1 passive: a present form less its last letter, a final "a" or "ä"
// turned into "e" (sano(n) -> sano, *ota(n) -> *ote).
inline TFormString PassiveBase(std::string_view form) {
    TFormString base(form.substr(0, form.empty() ? 0 : form.size() - 1));
    if (!base.empty() && (base.back() == 'a' || base.back() == 'ä')) base.back() = 'e';
    return base;
}

// The first ";"-alternative of field j of a form list ("" when the list has no field j).
inline std::string_view FirstAlternative(std::string_view list, int j) {
    std::size_t start = 0;
    for (int n = 1; n < j; ++n) {
        const std::size_t slash = list.find('/', start);
        if (slash == std::string_view::npos) return {};
        start = slash + 1;
    }
    const std::size_t slash = list.find('/', start);
    if (slash == std::string_view::npos) return {};
    const std::string_view field = list.substr(start, slash - start);
    return field.substr(0, field.find(';'));
}

// A passive finite tense: the affirmative and the negative field.
inline std::string JoinPassive() {
    for (int j = 3; j <= kPersons; ++j) PF[j].clear();
    return JoinPersons(2);
}

// ---------------------------------------------------------------- the second stem ("1c")

// The "1c{from>to}" code of a class's row (class 50 only): a second stem with the last
// `from` replaced by `to`. Read once per routine.
class StemRule {
public:
    explicit StemRule(const TVerbRecord& rec) {
        const std::string codes = Wrap.GetRuleCodes(rec.VerbType);
        present_ = con_triv::GetRuleReplacement("1c", codes, con_triv::RuleFrom, con_triv::RuleTo);
        from_ = con_triv::RuleFrom;
        to_ = con_triv::RuleTo;
    }
    // The present: the other stem first, then the form (*lohon -> lohkon;*lohon).
    void Forward(TFormString& form) const {
        if (present_) form = StrippedLast(form, from_, to_) + ";" + std::string(form);
    }
    // Forms built on the present's first alternative get the other stem back after them
    // (lohkottiin -> lohkottiin;*lohottiin).
    void Backward(TFormString& form) const {
        if (present_) form = std::string(form) + ";*" + StrippedLast(form, to_, from_);
    }

private:
    bool present_ = false;
    TFormString from_;
    TFormString to_;
};

// ---------------------------------------------------------------- stems

// The whole gradation chain: syllabify, keep the last boundary, grade, remove the hyphens.
std::string WeakStem(std::string_view word);
std::string StrongStem(std::string_view word, uint8_t verbClass, uint8_t group);

// The first infinitive without its "/".
std::string Infinitive(const TVerbRecord& rec);

// The present of the record with Variant set to `variant`.
inline std::string PresentWith(TVerbRecord rec, uint8_t variant) {
    rec.Variant = variant;
    return ConjugatePresent(rec);
}

// form + ";" + alternative.
inline void AddStemAlternative(TFormString& form, std::string_view alternative) {
    form += ';';
    form += alternative;
}

// A replacement of the last `from` by `to`; both empty: no change at all.
struct StemChange {
    std::string_view from;
    std::string_view to;
};

// The second stem of classes 27 (tavata: tapaa- and tavaa-), 33 (aueta) and 49 (iljetä) as
// an alternative after the form. Class 27 changes the last "p" of the form without its
// markers into "v"; 33 and 49 apply their own change, to the form without its markers when
// `stripped` is set, else to the form as it stands; an empty change adds nothing. Other
// classes are left alone.
inline void AddSecondStem(TFormString& form, uint8_t verbClass, StemChange class33,
                          StemChange class49, bool stripped) {
    StemChange c{"p", "v"};
    if (verbClass == 33)
        c = class33;
    else if (verbClass == 49)
        c = class49;
    else if (verbClass != 27)
        return;
    if (c.from.empty() && c.to.empty()) return;
    const bool strip = stripped || verbClass == 27;
    AddStemAlternative(
        form, strip ? StrippedLast(form, c.from, c.to) : con_triv::ReplaceLast(form, c.from, c.to));
}

}  // namespace Taiv_Suo::detail
