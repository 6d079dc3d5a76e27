// The contract between the core and a language module.
//
// Each language exposes one LanguageModule descriptor: identifier, code, rule-code table,
// classifier and one function per operation it provides (null where it provides none; the
// core then answers ""). The core finds modules only through the active module table and
// never includes a language header.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/verb_record.h"

namespace Taivuta {
struct RoutingProfile;  // core/routing_profile.h
}
namespace lexano_unicode {
struct LanguageRules;  // core/wide_text_rules.h
}

namespace lexano {

// Fills rec (Verb, VerbType, ConjugationClass, StemFlag, Reflexive, AuxChoice, RuleString);
// VerbType 0 means "not a verb of the language". `verb` is never empty.
using ClassifyFn = void (*)(uint8_t lang, const std::string& verb, TVerbRecord& rec);
// An operation: the form list (one "/"-terminated field per person) or "" when the form
// does not exist. The record is the routine's own copy.
using OperationFn = std::string (*)(TVerbRecord rec);
// Languages that number their own tenses: the tense number already reduced by the core.
using ByIndexFn = std::string (*)(TVerbRecord rec, uint16_t tense);
// Turkish: group = (index - 31) div 4 + 1, variant = (index - 31) mod 4 + 1.
using GroupVariantByIndexFn = std::string (*)(TVerbRecord rec, int group, int variant,
                                              uint16_t index);
// Finnish past participles: participle number 0 to 3.
using NumberedParticipleFn = std::string (*)(TVerbRecord rec, uint8_t number);
// A pronoun entry put into the native-script column (Hindi, Urdu, Tamil).
using ScriptFn = std::string (*)(std::string_view text);

// The type that a verb's ending shows, for a verb the database lacks: 0 to 255, 0 when no
// test holds. `verb` is never empty.
using GuessTypeFn = int (*)(std::string_view verb);
// The prefix codes the lookup appends to a verb's rule text ("" or "/0c{>p}", "/0d{>p}"
// items), for a verb whose own rule text has none.
using PrefixCodesFn = std::string (*)(std::string_view verb);

// One spelling under which the verb database may hold a verb, built in a fixed buffer (the
// lookup cuts verb and affix to 30 characters, so three parts of 30 always fit).
class LookupKey {
public:
    static constexpr std::size_t kMaxPart = 30;

    void Build(std::string_view a, std::string_view b, std::string_view c = {});
    bool Present() const { return present_; }
    bool Matches(std::string_view text) const {
        return present_ && std::string_view(buffer_, length_) == text;
    }

private:
    char buffer_[3 * kMaxPart] = {};
    std::size_t length_ = 0;
    bool present_ = false;
};

// The spellings besides the verb itself under which a language stores reflexive verbs.
struct LookupKeys {
    LookupKey first;
    LookupKey second;
};
// Builds the keys of `verb` with the language's reflexive affix (both cut to 30 already).
using LookupKeysFn = void (*)(std::string_view verb, std::string_view affix, LookupKeys& keys);

// The shared key strategies, for descriptors to point at (core/lookup_keys.cpp).
// 'lavar' + "se"
void KeysVerbAffix(std::string_view verb, std::string_view affix, LookupKeys& keys);
// "se " + 'laver'
void KeysAffixVerb(std::string_view verb, std::string_view affix, LookupKeys& keys);
// 'lavare' less its last letter + "si"
void KeysStemAffix(std::string_view verb, std::string_view affix, LookupKeys& keys);
// affix + " " + verb
void KeysAffixBlankVerb(std::string_view verb, std::string_view affix, LookupKeys& keys);
// affix + verb, and "s'" + verb
void KeysAffixVerbOrElided(std::string_view verb, std::string_view affix, LookupKeys& keys);

// How the core joins an auxiliary's forms with the main verb's participle (the shared join
// strategies of con_triv).
enum class JoinKind : uint8_t {
    None,      // no compound forms: ""
    Plain,     // the auxiliary's form, a blank, the participle
    Agreeing,  // the participle agrees with the subject after the second auxiliary
    Finnish,   // the plural persons take the plural participle
    Germanic,  // with second "x" the compound infinitive: participle + auxiliary's infinitive
};
enum class Agreement : uint8_t { French, Italian, Occitan };

struct CompoundJoin {
    JoinKind kind = JoinKind::None;
    Agreement agreement = Agreement::French;  // Agreeing
    // Germanic: the compound infinitive takes `secondInfinitive` when the auxiliary's first
    // form ends in it, else `firstInfinitive` ("sein" / "haben").
    const char* firstInfinitive = "";
    const char* secondInfinitive = "";
    // Plain: when this option is set, the second person plural is marked archaic.
    const uint8_t* archaicSecondPlural = nullptr;
};

// Rule-code table: rows[t] is the rule-code string of verb type t (rows[0] = "" for type 0);
// a type at or above count has no row.
struct RuleCodeTable {
    const char* const* rows = nullptr;
    uint16_t count = 0;
};

struct LanguageModule {
    uint8_t id = 0;
    const char* code = "";
    RuleCodeTable ruleCodes;
    ClassifyFn classify = nullptr;

    OperationFn present = nullptr;
    OperationFn past = nullptr;
    OperationFn preterite = nullptr;
    OperationFn future = nullptr;
    OperationFn conditional = nullptr;
    OperationFn pluperfect = nullptr;
    OperationFn imperative = nullptr;
    OperationFn infinitive = nullptr;
    OperationFn gerund = nullptr;
    OperationFn pastParticiple = nullptr;
    OperationFn presentParticiple = nullptr;
    OperationFn extraForms = nullptr;

    ByIndexFn byIndex = nullptr;
    GroupVariantByIndexFn groupVariantByIndex = nullptr;
    NumberedParticipleFn numberedPastParticiple = nullptr;
    OperationFn dictionaryForm = nullptr;  // Latin infinitive index
    OperationFn presentVariant = nullptr;  // Etruscan present with Variant 1
    ScriptFn pronounScript = nullptr;      // pronoun builder, tense indices 100 to 200

    // The language's own rules beside its operations. Null: the core serves the identifier
    // from the block it still keeps for a language whose module has not taken it over (an
    // identifier with no block there has none: no guess, no codes, no keys, no compounds,
    // no character rules for wide text).
    GuessTypeFn guessType = nullptr;
    PrefixCodesFn prefixCodes = nullptr;
    LookupKeysFn lookupKeys = nullptr;
    const CompoundJoin* compoundJoin = nullptr;
    const Taivuta::RoutingProfile* routing = nullptr;
    // The character rules that turn the language's results into wide text.
    const lexano_unicode::LanguageRules* wideText = nullptr;
};

struct ModuleTable {
    const LanguageModule* const* modules = nullptr;
    std::size_t count = 0;
};

// The table of every language module linked into the library (languages/modules.cpp).
const ModuleTable& DefaultModules();

// The table the core dispatches through: DefaultModules() unless a test installed its own.
const ModuleTable& ActiveModules();
// Test hook: installs `table` (null restores the default) and indexes it. Not thread-safe;
// tests only.
void SetActiveModules(const ModuleTable* table);

// The module of a language identifier in the active table; null when none. A direct index,
// filled once per table.
const LanguageModule* FindModule(uint8_t id);

// The four services a module reaches the core through, written once and parameterised by
// the module's identifier and reflexive affix. A module holds one constant instance, e.g.
//     inline constexpr lexano::ModuleWrappers Wrap{1, "se"};
struct ModuleWrappers {
    uint8_t lang;
    const char* reflexive;

    // The rule-code string of a verb type ("" for a type without a row).
    std::string GetRuleCodes(int type) const;
    // Entry `entry` (1-based) of the language's ending table; "" past its end.
    std::string GetEnding(uint16_t entry) const;
    // The pronoun row (alternateRow false) or the alternate row, person 1-based.
    std::string GetPronounEntry(bool alternateRow, uint8_t person) const;
    // Looks the verb up in the verb database under the module's reflexive affix, guesses the
    // type from the ending when it is absent; fills ruleString (at most 240 characters) and
    // returns the type (0 when unknown).
    int LookupVerb(uint8_t language, std::string_view verb, ShortString<240>& ruleString) const;
};

}  // namespace lexano
