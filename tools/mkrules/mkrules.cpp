/*
 * Turns conjugated verb forms and hand-written rule lines into ending rules, merges equal rules
 * per language with their counts, and emits them as the evaluator's string table in C++ source.
 * RuleCollector holds the shared state. AddFormList splits a form list into persons and
 * alternatives and sends each distinct form through AddForm, which derives the rule with
 * DeriveRule and adds count 1. ParseExtraRules checks each line with CheckRule and adds the rule
 * with its written count through AddRule. Once the collector is filled, LayOutTable sorts each
 * language's block, appends the counts and builds the index and the ten-rule strings, and
 * TableSource escapes those strings into the file text.
 */
#include "tools/mkrules/mkrules.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "core/con_triv_text.h"
#include "core/con_triv_scan.h"
#include "core/language_list.h"
#include "platform/codepage.h"

namespace mkrules {

namespace {

// Characters of the rule notation and of the candidate list, which a rule's ending or
// replacement cannot hold; line breaks and tabs neither.
bool WritableText(std::string_view s) {
    for (const char c : s) {
        // The cast keeps code page 1252 letters at 0x80 and above from comparing as negative, so
        // only bytes 0x00 to 0x1F, among them tab, line feed and carriage return, count as control
        // characters here.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || std::string_view("/{}>|;").find(c) != std::string_view::npos)
            return false;
    }
    return true;
}

// Room left in a rule for "|" and a count of up to ten digits.
constexpr std::size_t kCountRoom = 11;

// Expands inclusive spans in order: {{0, 2}, {4, 5}} gives 0, 1, 2, 4, 5, and a span whose start
// is above its end adds nothing.
std::vector<int> Range(std::initializer_list<std::pair<int, int>> spans) {
    std::vector<int> tenses;
    for (const auto& [from, to] : spans)
        for (int t = from; t <= to; ++t) tenses.push_back(t);
    return tenses;
}

bool IsDigits(std::string_view s) {
    // An empty string is not digits, so an empty tense, person or count is refused.
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A decimal number of at most nine digits (no sign), or -1.
int64_t SmallNumber(std::string_view s) {
    // Nine digits keep the value below 10^9. "0" gives 0, while "", "-3" and "1234567890" give -1,
    // which callers read as out of range.
    if (!IsDigits(s) || s.size() > 9) return -1;
    int64_t value = 0;
    for (const char c : s) value = value * 10 + (c - '0');
    return value;
}

std::string Located(std::string_view name, int line, std::string_view message) {
    return std::string(name) + ":" + std::to_string(line) + ": " + std::string(message);
}

// Checks one hand-written rule; the rule text without its count in *key.
bool CheckRule(std::string_view rule, std::string* key, int64_t* count, std::string* why) {
    // Takes the first "{", the first "." after it, the first "}" after that and the last "|". For
    // "en{3.2}>ir|7" these sit at 2, 4, 6 and 10, giving ending "en", tense "3", person "2",
    // replacement "ir" and count "7". Since the ending stops at the first "{", it can never hold
    // one.
    const std::size_t open = rule.find('{');
    const std::size_t dot = open == std::string_view::npos ? open : rule.find('.', open);
    const std::size_t close = dot == std::string_view::npos ? dot : rule.find('}', dot);
    const std::size_t bar = rule.rfind('|');
    // The "}" must be followed by ">", and a "|" that appears only before the braces is not taken
    // as the count separator. A "|" inside the replacement leaves part of the replacement before
    // the last "|", where WritableText refuses it.
    if (close == std::string_view::npos || close + 1 >= rule.size() || rule[close + 1] != '>' ||
        bar == std::string_view::npos || bar < close) {
        *why = "a rule reads ending{tense.person}>replacement|count";
        return false;
    }
    const std::string_view ending = rule.substr(0, open);
    const std::string_view tense = rule.substr(open + 1, dot - open - 1);
    const std::string_view person = rule.substr(dot + 1, close - dot - 1);
    const std::string_view replacement = rule.substr(close + 2, bar - close - 2);
    const std::string_view countText = rule.substr(bar + 1);
    if (!WritableText(ending) || !WritableText(replacement)) {
        *why = "the ending and the replacement hold none of / { } > | ; or a control character";
        return false;
    }
    // Tense may be 0 and person must be at least 1, the same rule DeriveRule applies.
    if (SmallNumber(tense) < 0 || SmallNumber(person) < 1) {
        *why = "tense and person are decimal numbers (person from 1)";
        return false;
    }
    *count = SmallNumber(countText);
    if (*count < 1) {
        *why = "the count is a positive decimal number";
        return false;
    }
    // The length limit counts the whole rule with its "|count", the same measure LayOutTable
    // applies after writing the count again.
    if (rule.size() > kMaxRuleLength) {
        *why = "a rule has at most " + std::to_string(kMaxRuleLength) + " characters";
        return false;
    }
    *key = std::string(rule.substr(0, bar));
    return true;
}

}  // namespace

// The table is built once, on the first call, and every call returns the same reference.
const std::vector<LanguageTenses>& ConjugatedLanguages() {
    // The tense indices of each language's tables; language 14 has no conjugation data
    // (its rules come from the hand-written file). For Turkish the tables use 68 of its
    // indices 31 to 145: all of them are asked, and those that give forms give rules.
    static const std::vector<LanguageTenses> languages = {
        {1, Range({{0, 2}, {4, 8}, {21, 22}, {25, 26}})},
        {2, Range({{0, 9}, {21, 22}})},
        {3, Range({{0, 5}, {7, 8}, {22, 23}})},
        {4, Range({{0, 5}, {7, 8}, {21, 23}})},
        {5, Range({{0, 2}, {4, 4}, {8, 8}, {21, 22}})},
        {6, Range({{0, 9}, {21, 22}})},
        {7, Range({{0, 5}, {7, 8}, {22, 23}})},
        {8, Range({{0, 5}, {7, 8}, {21, 22}})},
        {9, Range({{0, 6}, {8, 13}, {15, 15}, {21, 25}, {28, 28}, {30, 30}, {32, 32}, {40, 40}})},
        {10, Range({{0, 9}, {22, 22}, {26, 29}})},
        {15, Range({{0, 3}, {5, 6}, {8, 8}, {22, 23}})},
        {17, Range({{0, 3}, {8, 8}})},
        {20, Range({{0, 0}, {2, 2}, {20, 22}})},
        {21, Range({{0, 0}, {2, 3}, {21, 22}})},
        {22, Range({{0, 3}, {8, 8}, {22, 22}})},
        {23, Range({{0, 3}})},
        {24, Range({{0, 0}, {2, 2}, {8, 8}, {22, 22}})},
        {25, Range({{0, 0}, {2, 2}, {8, 8}, {22, 22}})},
        {26, Range({{0, 0}, {2, 2}, {8, 8}, {22, 22}})},
        {27, Range({{0, 3}, {20, 20}, {23, 23}})},
        {28, Range({{0, 3}, {21, 22}})},
        {31, Range({{20, 20}, {31, 145}})},
    };
    return languages;
}

std::string DeriveRule(std::string_view infinitive, int tense, int person, std::string_view form) {
    // std::mismatch walks both strings up to the shorter one, so common is the length of their
    // shared prefix. For infinitive "parler" and form "parlons" at tense 0, person 4, common is 4,
    // the ending is "ons", the replacement "er" and the rule "ons{0.4}>er". A form equal to the
    // infinitive gives "{0.4}>".
    const std::size_t common = static_cast<std::size_t>(
        std::mismatch(form.begin(), form.end(), infinitive.begin(), infinitive.end()).first -
        form.begin());
    const std::string_view ending = form.substr(common);
    const std::string_view replacement = infinitive.substr(common);
    // An empty result is the refusal signal AddForm counts; a rule that can be written is never
    // empty, because the braces are always present.
    if (tense < 0 || person < 1 || !WritableText(ending) || !WritableText(replacement))
        return std::string();
    std::string rule;
    rule.reserve(ending.size() + replacement.size() + 16);
    rule.append(ending).append("{").append(std::to_string(tense)).append(".");
    rule.append(std::to_string(person)).append("}>").append(replacement);
    // Room is kept for "|" and up to ten digits, the longest count LayOutTable writes after
    // capping it at the int32 maximum, so a rule accepted here passes that later length check.
    if (rule.size() + kCountRoom > kMaxRuleLength) return std::string();
    return rule;
}

bool RuleCollector::AddForm(int lang, std::string_view infinitive, int tense, int person,
                            std::string_view form) {
    const std::string rule = DeriveRule(infinitive, tense, person, form);
    // Refused forms are only counted in refused_ and add nothing to the collector.
    if (rule.empty()) {
        ++refused_;
        return false;
    }
    AddRule(lang, rule, 1);
    return true;
}

void RuleCollector::AddRule(int lang, const std::string& rule, int64_t count) {
    // operator[] creates the language's map and the rule at 0 on first use, so equal rules from
    // forms and from the hand-written file add up in one entry.
    languages_[lang][rule] += count;
}

void RuleCollector::AddFormList(int lang, std::string_view infinitive, int tense,
                                std::string_view forms) {
    // seen is cleared for each field, so the same form under two persons counts once for each
    // person, and twice within one person only once.
    std::vector<std::string> seen;              // the forms of one field
    con_triv::scan::FieldWalker fields(forms);  // text after the last "/" is no field
    std::string_view field;
    // Persons are numbered by field position from 1; an empty field still uses up its person
    // number.
    for (int person = 1; fields.Next(field); ++person) {
        seen.clear();
        con_triv::scan::ItemWalker alternatives(field);
        std::string_view alternative;
        while (alternatives.Next(alternative)) {
            // The "_" test runs on the raw alternative, before its markers are stripped.
            if (alternative.find('_') != std::string_view::npos) continue;
            std::string form = con_triv::StripMarkers(alternative);
            // An alternative that strips to nothing is skipped. A form that AddForm refuses still
            // goes into seen, so a repeat of it in the same field is not counted as refused again.
            if (form.empty() || std::find(seen.begin(), seen.end(), form) != seen.end()) continue;
            AddForm(lang, infinitive, tense, person, form);
            seen.push_back(std::move(form));
        }
    }
}

bool ParseExtraRules(std::string_view text, std::string_view name, RuleCollector& out,
                     std::string* error) {
    // Every line, skipped or not, advances lineNumber, so messages name the line of the file.
    int lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Accepts CRLF line ends as well as LF.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;

        const std::size_t tab = line.find('\t');
        // A line without a tab gets -1 and fails the range check, as does a language written with
        // a sign or more than nine digits.
        const int64_t lang = tab == std::string_view::npos ? -1 : SmallNumber(line.substr(0, tab));
        if (lang < 1 || lang > lexano::lang::kLast) {
            *error = Located(name, lineNumber,
                             "a line reads language<TAB>rule, language 1 to " +
                                 std::to_string(lexano::lang::kLast));
            return false;
        }
        std::string rule;
        std::size_t bad = 0;
        // The rule is converted to code page 1252 before CheckRule, so its length limit counts
        // 1252 bytes, one per letter.
        if (!plat::Utf8ToCp1252(line.substr(tab + 1), &rule, &bad)) {
            *error = Located(name, lineNumber, "not UTF-8 text of code page 1252 letters");
            return false;
        }
        std::string key, why;
        int64_t count = 0;
        if (!CheckRule(rule, &key, &count, &why)) {
            *error = Located(name, lineNumber, why);
            return false;
        }
        // The written count is added to any count the conjugated forms gave the same rule.
        out.AddRule(static_cast<int>(lang), key, count);
    }
    return true;
}

bool LayOutTable(const RuleCollector& rules, std::vector<std::string>* strings,
                 std::string* error) {
    std::vector<std::string> texts;                     // every rule with its count, in table order
    // before[lang] is the number of rules in all languages below lang, which is where that
    // language's block starts; before[0] is never written out. With 3 rules for language 1 and 2
    // for language 2, before[1] = 0, before[2] = 3, and before[3] onward holds 5 until another
    // language adds rules.
    std::vector<int64_t> before(kIndexNumbers + 1, 0);  // before[i]: rules of languages < i
    for (int lang = 1; lang <= kIndexNumbers; ++lang) {
        before[lang] = static_cast<int64_t>(texts.size());
        // Only identifiers 1 to kIndexNumbers are looked up, so rules stored under any other
        // identifier stay out of the table.
        const auto found = rules.Languages().find(lang);
        if (found == rules.Languages().end()) continue;
        // The unordered map is copied out so the block can be sorted; each rule text is a key only
        // once, so counts never decide the order.
        std::vector<std::pair<std::string, int64_t>> block(found->second.begin(),
                                                           found->second.end());
        // Ending + "{" first: since no ending holds "{", the byte order of the whole rule
        // text is that order, with the rules of one ending kept together.
        std::sort(block.begin(), block.end());
        for (const auto& [text, count] : block) {
            // Counts above the int32 maximum are written as that maximum.
            const int64_t shown = std::min<int64_t>(count, std::numeric_limits<int32_t>::max());
            std::string rule = text + "|" + std::to_string(shown);
            if (rule.size() > kMaxRuleLength) {
                *error = "rule " + rule + " of language " + std::to_string(lang) + " is too long";
                return false;
            }
            texts.push_back(std::move(rule));
        }
    }
    // A total above half the int32 maximum is refused.
    if (texts.size() > static_cast<std::size_t>(std::numeric_limits<int32_t>::max() / 2)) {
        *error = "too many rules";
        return false;
    }

    // A failure up to this point leaves *strings as it was. The size check below runs on the
    // finished table, so after that failure *strings holds the whole table.
    strings->clear();
    std::string index;
    for (int i = 1; i <= kIndexNumbers; ++i) index += std::to_string(before[i]) + "/";
    strings->push_back(std::move(index));
    // Rules are grouped by kRulesPerString in table order: 23 rules give three strings of 10, 10
    // and 3, and no rules give the index string alone.
    for (std::size_t n = 0; n < texts.size(); n += kRulesPerString) {
        std::string s;
        for (std::size_t k = n; k < std::min(texts.size(), n + kRulesPerString); ++k)
            s.append(texts[k]).push_back('/');
        strings->push_back(std::move(s));
    }
    for (std::size_t n = 0; n < strings->size(); ++n) {
        // The 1023-character limit applies to the index string too.
        if ((*strings)[n].size() > 1023) {
            *error = "string " + std::to_string(n) + " has more than 1023 characters";
            return false;
        }
    }
    return true;
}

std::string TableSource(const std::vector<std::string>& strings, std::string_view command) {
    std::string out;
    out += "// Generated by tools/mkrules: " + std::string(command) + "\n";
    out +=
        "// The ending rules of the evaluator: string 0 the rule index, then ten rules a\n"
        "// string. Bytes outside printable ASCII are octal escapes of code page 1252.\n"
        "#include <string_view>\n\n"
        "#include \"evaluator/rule_strings.h\"\n\n"
        "namespace useevalres {\n\n"
        "namespace {\n\n"
        "using namespace std::string_view_literals;\n\n"
        "constexpr std::string_view kStrings[] = {\n";
    for (const std::string& s : strings) {
        out += "    \"";
        for (const char c : s) {
            const auto byte = static_cast<unsigned char>(c);
            if (c == '"' || c == '\\' || c == '?') {
                out.push_back('\\');
                out.push_back(c);
            } else if (byte >= 0x20 && byte < 0x7F) {
                out.push_back(c);
            } else {
                // Other bytes become three-digit octal escapes, e.g. 0xE9 as "\351". An octal
                // escape ends after three digits, so a digit that follows in the data is not read
                // into it.
                char octal[8];
                // The buffer holds the backslash, three digits and the terminating null.
                std::snprintf(octal, sizeof octal, "\\%03o", byte);
                out += octal;
            }
        }
        out += "\"sv,\n";
    }
    out +=
        "};\n\n"
        "}  // namespace\n\n"
        "const TRuleStrings& BuiltInRules() {\n"
        "    static const TRuleStrings table{kStrings, sizeof(kStrings) / sizeof(kStrings[0])};\n"
        "    return table;\n"
        "}\n\n"
        "}  // namespace useevalres\n";
    return out;
}

}  // namespace mkrules
