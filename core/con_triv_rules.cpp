// Rule-code strings: reading values and replacements out of a type's rule codes or a verb's
// own rule string, and applying replacements. Stateless (shared with the evaluator).
//
// The lookup is deliberately loose and the language tables rely on it: a key is found at the
// start of the string or after any "/", braces included, and by prefix ("1" finds "1c7").
#include <climits>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/con_triv_text.h"
#include "core/con_triv_scan.h"

namespace con_triv {

namespace {

constexpr std::string_view kNothing{};

// Where the value text of the item with the key starts, or npos when there is no such item.
std::size_t ValueStart(std::string_view code, std::string_view rules) {
    if (rules.compare(0, code.size(), code) == 0) return code.size();
    for (std::size_t slash = rules.find('/'); slash != std::string_view::npos;
         slash = rules.find('/', slash + 1)) {
        if (rules.compare(slash + 1, code.size(), code) == 0) return slash + 1 + code.size();
    }
    return std::string_view::npos;
}

// The leading decimal number of a value text, after blanks; saturates instead of overflowing.
int LeadingNumber(std::string_view text) {
    std::size_t i = text.find_first_not_of(" \t");
    if (i == std::string_view::npos) return 0;
    int value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        const int digit = text[i] - '0';
        if (value > (INT_MAX - digit) / 10) return INT_MAX;
        value = value * 10 + digit;
    }
    return value;
}

// A rule whose replacement brings back what it replaces would never finish; such rules are
// skipped, and this bounds the replacements of one rule on one text all the same (rule strings
// come from the verb database).
constexpr int kMaxReplacementsPerRule = 1024;

}  // namespace

int RuleValue(std::string_view code, std::string_view rules) {
    const std::size_t start = ValueStart(code, rules);
    if (start == std::string_view::npos) return -1;
    std::string_view value = rules.substr(start);
    value = value.substr(0, value.find('/'));
    return LeadingNumber(value);
}

void ParseRuleReplacement(std::string_view code, std::string_view rules, TFormString& from,
                          TFormString& to) {
    std::string_view fromPart = kNothing, toPart = kNothing;
    const std::size_t at = rules.find(code);
    if (at != std::string_view::npos) {
        // Skip the code and the one character after it (the "{").
        const std::size_t restStart = at + code.size() + 1;
        std::string_view rest = restStart < rules.size() ? rules.substr(restStart) : kNothing;
        const std::size_t gt = rest.find('>');
        if (gt != std::string_view::npos) {
            fromPart = rest.substr(0, gt);
            rest.remove_prefix(gt + 1);
        }
        const std::size_t brace = rest.find('}');
        if (brace != std::string_view::npos) toPart = rest.substr(0, brace);
    }
    // rules may be a view of from or to themselves.
    if (scan::PointsInto(rules, from) || scan::PointsInto(rules, to)) {
        const TFormString f(fromPart), t(toPart);
        from = f;
        to = t;
    } else {
        from = fromPart;
        to = toPart;
    }
}

bool GetRuleReplacement(std::string_view code, std::string_view rules, TFormString& from,
                        TFormString& to) {
    if (RuleValue(code, rules) == -1) {
        from.clear();
        to.clear();
        return false;
    }
    ParseRuleReplacement(code, rules, from, to);
    return true;
}

std::string ReplaceLast(std::string_view s, std::string_view from, std::string_view to) {
    from = scan::Cut(from);
    to = scan::Cut(to);
    const std::size_t at = from.empty() ? s.size() : s.rfind(from);
    if (at == std::string_view::npos) return std::string(s);
    std::string result;
    result.reserve(s.size() + to.size());
    result.append(s.substr(0, at)).append(to).append(s.substr(at + from.size()));
    return result;
}

std::string ApplySubstitutionRules(std::string_view s, std::string_view rules) {
    std::string result(s);
    scan::FieldWalker fields(rules);
    std::string_view field;
    TFormString from, to;
    while (fields.Next(field)) {
        if (field.empty() || field.front() != 'v') continue;
        GetRuleReplacement("v", field, from, to);
        if (from.empty() || to.find(from) != std::string::npos) continue;
        for (int n = 0; n < kMaxReplacementsPerRule; ++n) {
            const std::size_t at = result.rfind(from);
            if (at == std::string::npos) break;
            result.replace(at, from.size(), to);
        }
    }
    return result;
}

}  // namespace con_triv
