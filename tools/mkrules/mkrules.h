// Builder of the evaluator's ending rules.
//
// Every verb of verb.db is conjugated through lexano.verb in the tenses the evaluator's
// tables hold for its language; each inflected form gives the rule "what follows the
// longest common prefix of form and infinitive" (ending -> replacement, with the tense and
// person), equal rules are merged with their counts, and the rules of a language without
// conjugation data come from a hand-written file. The result is the string table the
// evaluator reads: string 0 the rule index, then the rules ten to a string, each block
// sorted by the bytes of ending + "{".
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace mkrules {

// Ten rules and their "/" must fit a string of 1023 characters.
inline constexpr std::size_t kMaxRuleLength = 101;
// The rule index holds this many numbers (one per language identifier and a few more).
inline constexpr int kIndexNumbers = 124;
inline constexpr int kRulesPerString = 10;

// The tense indices the tables hold for a language that is conjugated.
struct LanguageTenses {
    int id;
    std::vector<int> tenses;
};
const std::vector<LanguageTenses>& ConjugatedLanguages();

// The rules of every language, merged: per language identifier (1 to 120), the rule text
// without its count ("ending{tense.person}>replacement") and its count.
class RuleCollector {
public:
    // The rule of one inflected form. False (and nothing added) when the rule cannot be
    // written: a character of the rule notation or a line break in it, or too long.
    bool AddForm(int lang, std::string_view infinitive, int tense, int person,
                 std::string_view form);
    // Every form of a form list: field p ("/"-terminated) is person p; its alternatives are
    // separated by ";" and lose their markers; a form marked as not existing ("_") is
    // skipped, and a form standing twice in one field counts once.
    void AddFormList(int lang, std::string_view infinitive, int tense, std::string_view forms);
    // A rule text without its count, already checked.
    void AddRule(int lang, const std::string& rule, int64_t count);

    const std::map<int, std::unordered_map<std::string, int64_t>>& Languages() const {
        return languages_;
    }
    // Forms whose rule could not be written.
    std::size_t Refused() const { return refused_; }

private:
    std::map<int, std::unordered_map<std::string, int64_t>> languages_;
    std::size_t refused_ = 0;
};

// "ending{tense.person}>replacement" for the rule of one form; "" when it cannot be
// written (see AddForm).
std::string DeriveRule(std::string_view infinitive, int tense, int person,
                       std::string_view form);

// The hand-written rules: UTF-8 lines "language<TAB>rule", the rule in the table's grammar
// ending "{" tense "." person "}" ">" replacement "|" count; blank lines and lines starting
// with "#" are skipped. False with "name:line: message" in *error on the first bad line.
bool ParseExtraRules(std::string_view text, std::string_view name, RuleCollector& out,
                     std::string* error);

// The string table: string 0 the index, then the rules, ten to a string. False with a
// message when a string would not fit.
bool LayOutTable(const RuleCollector& rules, std::vector<std::string>* strings,
                 std::string* error);

// The C++ source of the evaluator's built-in table; its first comment names the command.
std::string TableSource(const std::vector<std::string>& strings, std::string_view command);

// Conjugates every verb of every language of ConjugatedLanguages() through a private copy
// of the conjugator: the library and verb.db are copied into workFolder (which holds no
// lexano.ini, so every option stands at its default), registered in a registry of that
// folder alone, and lexano.verb is created from it. Members that fail are reported on
// standard error and skipped. False with a message when the conjugator cannot be used.
struct ConjugatorRun {
    std::string library;     // the freshly built libconjugator.so
    std::string verbDb;      // the built verb.db
    std::string workFolder;  // private folder of the run
};
bool CollectFromConjugator(const ConjugatorRun& run, RuleCollector& out, std::string* error);

}  // namespace mkrules
