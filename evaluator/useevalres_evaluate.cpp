// The weighting of the candidate infinitives: each collected rule weighs count x (length of
// its ending + length of its replacement), and each candidate shows its weight as a
// percentage of the total, cut toward zero.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/decimal.h"
#include "evaluator/useevalres.h"

namespace useevalres {

namespace {

constexpr std::size_t kRuleWidth = 115;  // a rule is read into a short string

// Characters that would break the candidate list or its rules: such a form matches no rule.
constexpr std::string_view kForbiddenInForm = "/{}\t";

// The text after the first sep up to the next one or the end; "" without a sep.
std::string_view After(std::string_view s, char sep) {
    const std::size_t at = s.find(sep);
    if (at == std::string_view::npos) return std::string_view();
    s.remove_prefix(at + 1);
    return s.substr(0, s.find(sep));
}

// The text before the first sep (the whole text without one).
std::string_view Before(std::string_view s, char sep) {
    return s.substr(0, s.find(sep));
}

bool AllDigits(std::string_view s) {
    if (s.empty()) return false;
    for (const char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// "{" tense "." person "}" and nothing more: what the client takes apart.
bool WellFormedBraces(std::string_view braces) {
    if (braces.size() < 5 || braces.front() != '{' || braces.back() != '}') return false;
    const std::string_view inside = braces.substr(1, braces.size() - 2);
    const std::size_t dot = inside.find('.');
    return dot != std::string_view::npos && AllDigits(inside.substr(0, dot)) &&
           AllDigits(inside.substr(dot + 1));
}

// One candidate: the word's first `stem` characters, the replacement, the braces.
struct Line {
    std::size_t stem;
    std::string_view replacement;
    std::string_view braces;
    int64_t weight;
};

// Reads one collected rule; false for a rule the list could not carry (no well-formed
// braces, a replacement holding a brace, or an ending that is not the word's suffix).
bool ReadRule(std::string_view rule, std::string_view word, Line* line) {
    const std::string_view r = rule.substr(0, kRuleWidth);
    const std::string_view left = Before(r, '>');
    const std::string_view right = After(r, '>');
    const std::size_t brace = left.find('{');
    if (brace == std::string_view::npos) return false;
    const std::string_view braces = left.substr(brace);
    const std::string_view ending = left.substr(0, brace);
    const std::string_view countText = After(right, '|');
    const std::string_view replacement = Before(right, '|');
    if (!WellFormedBraces(braces) || replacement.find_first_of("{}") != std::string_view::npos)
        return false;
    if (ending.size() > word.size() || word.substr(word.size() - ending.size()) != ending)
        return false;

    int32_t count = 0;
    const int64_t length = static_cast<int64_t>(ending.size() + replacement.size());
    line->weight = lexano::ParseDecimal(countText, &count) ? int64_t{count} * length : 1;
    line->stem = word.size() - ending.size();
    line->replacement = replacement;
    line->braces = braces;
    return true;
}

}  // namespace

std::string TEvalResource::Evaluate(int lang, std::string_view word) const {
    if (word.empty() || word.find_first_of(kForbiddenInForm) != std::string_view::npos)
        return std::string();
    std::vector<std::string_view> rules;
    CollectForWord(lang, word, rules);

    std::vector<Line> lines;
    lines.reserve(rules.size());
    int64_t total = 0;
    for (const std::string_view rule : rules) {
        Line line{};
        if (rule.empty() || !ReadRule(rule, word, &line)) continue;
        total += line.weight;
        lines.push_back(line);
    }
    // Every rule weighing nothing leaves no share to give.
    if (total <= 0) return std::string();

    std::string result;
    const long double whole = static_cast<long double>(total);
    for (const Line& line : lines) {
        // Extended precision with 99.9 as an extended constant, cut toward zero.
        const long double share = static_cast<long double>(line.weight) * 99.9L / whole;
        const int64_t percentage = static_cast<int64_t>(share);
        if (percentage < 0) continue;
        result.append(word.substr(0, line.stem))
            .append(line.replacement)
            .append(line.braces)
            .append(std::to_string(percentage))
            .push_back('/');
    }
    return result;
}

}  // namespace useevalres
