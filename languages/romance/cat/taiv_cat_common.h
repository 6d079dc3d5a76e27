// What the Catalan tense routines share: the type's rule codes read once per call, the
// remembered accent, the six person slots and the stem a routine starts from.
#pragma once

#include <string>
#include <string_view>

#include "core/con_triv.h"
#include "core/short_string.h"
#include "languages/romance/cat/conj_cat.h"
#include "languages/romance/cat/taiv_cat.h"
#include "languages/shared/romance_steps.h"

namespace Taiv_Cat::common {

using lexano::TFormString;
namespace steps = Romance_steps;

inline constexpr int kStemStressed[4] = {1, 2, 3, 6};

// The AccentedVowel store (defined in taiv_cat_classify.cpp).
std::string& AccentStore();

// The rule codes of the record's type and its stem, unaccented where the type has "0p".
struct Start {
    explicit Start(const TVerbRecord& rec) : codes(Conj_Cat::Wrap.GetRuleCodes(rec.VerbType)) {
        stem = rec.Verb;
        steps::UnaccentStem(stem, codes, AccentStore());
    }
    bool Has(std::string_view key) const { return con_triv::RuleValue(key, codes) >= 0; }
    // Reads key's {from>to} into from/to when the key is present.
    bool Read(std::string_view key, TFormString& from, TFormString& to) const {
        return steps::ReadPair(key, codes, from, to);
    }
    std::string codes;
    lexano::ShortString<30> stem;
};

// The infinitive ending of a class ("" for classes 0 and 5).
inline std::string_view InfinitiveEnding(uint8_t conjugationClass) {
    switch (conjugationClass) {
        case 1: return "ar";
        case 2: return "er";
        case 3: return "ir";
        case 4: return "re";
        case 6: return "ur";
        default: return "";
    }
}

}  // namespace Taiv_Cat::common
