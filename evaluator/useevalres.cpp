#include "evaluator/useevalres.h"

#include <algorithm>

#include "core/con_triv_text.h"
#include "core/con_triv_scan.h"
#include "core/decimal.h"
#include "core/language_list.h"

namespace useevalres {

namespace {

constexpr int kRulesPerString = 10;
constexpr int kFirstLanguage = 1;
constexpr int kLastLanguage = lexano::lang::kLast;

int ClampToInt(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

// Field n (from 1) of a "/"-terminated list, as a view into it; "" past the last field.
std::string_view FieldView(std::string_view s, int n) {
    con_triv::scan::FieldWalker fields(s);
    std::string_view field;
    for (int i = 1; i <= n; ++i)
        if (!fields.Next(field)) return std::string_view();
    return field;
}

// Compares key (an ending followed by "{") with the rule's ending followed by "{", cut to
// the key's length, in unsigned byte order.
int CompareKey(std::string_view key, std::string_view ruleEnding) {
    for (std::size_t i = 0; i < key.size(); ++i) {
        if (i > ruleEnding.size()) return 1;  // the cut text is a proper prefix of the key
        const auto k = static_cast<unsigned char>(key[i]);
        const auto t = static_cast<unsigned char>(i < ruleEnding.size() ? ruleEnding[i] : '{');
        if (k != t) return k < t ? -1 : 1;
    }
    return 0;
}

// Each rule followed by "/".
std::string JoinRules(const std::vector<std::string_view>& rules) {
    std::size_t size = 0;
    for (const std::string_view rule : rules) size += rule.size() + 1;
    std::string result;
    result.reserve(size);
    for (const std::string_view rule : rules) result.append(rule).push_back('/');
    return result;
}

}  // namespace

TEvalResource::TEvalResource(const TRuleStrings& strings) : strings_(&strings) {
    if (strings.count > 1) {
        const int last = static_cast<int>(std::min<std::size_t>(strings.count - 1, INT32_MAX));
        lastRule_ = int64_t{last - 1} * kRulesPerString +
                    con_triv::FieldCount(LoadRuleString(strings, last));
    }
    const std::string_view index = LoadRuleString(strings, 0);
    // Numbers past the 125th have no slot and are ignored.
    con_triv::scan::FieldWalker fields(index);
    std::string_view field;
    for (int n = 1; n <= kIndexSlots && fields.Next(field); ++n) {
        if (field.empty()) continue;
        int32_t value = 0;
        if (!lexano::ParseDecimal(field, &value))
            throw ConvertError("'" + std::string(field) + "' is not a valid integer value");
        FStart[n] = value;
    }
}

int TEvalResource::FirstEntry(int lang) const {
    if (lang < kFirstLanguage || lang > kLastLanguage) return 0;
    return ClampToInt(int64_t{FStart[lang]} + 1);
}

int TEvalResource::EntryCount(int lang) const {
    if (lang < kFirstLanguage || lang > kLastLanguage) return 0;
    return ClampToInt(int64_t{FStart[lang + 1]} - FStart[lang]);
}

std::string_view TEvalResource::Entry(int64_t n) const {
    if (n < 1 || n > INT32_MAX) return std::string_view();
    const int64_t string = (n - 1) / kRulesPerString + 1;
    const int field = static_cast<int>((n - 1) % kRulesPerString) + 1;
    return FieldView(LoadRuleString(*strings_, static_cast<int>(string)), field);
}

std::string_view TEvalResource::Ending(int64_t n) const {
    const std::string_view rule = Entry(n);
    std::size_t end = rule.find('{');
    if (end == std::string_view::npos) end = rule.find('>');
    return end == std::string_view::npos ? std::string_view() : rule.substr(0, end);
}

std::string TEvalResource::GetEntry(int n) const {
    return std::string(Entry(n));
}

std::string TEvalResource::GetEnding(int n) const {
    return std::string(Ending(n));
}

TEvalResource::Block TEvalResource::Clamp(Block block) const {
    // Only the rules the table holds are rules: a malformed index must not make the
    // searches walk through numbers that read as empty rules.
    block.lo = std::max<int64_t>(block.lo, 1);
    block.hi = std::min<int64_t>(block.hi, lastRule_ + 1);
    if (block.hi < block.lo) block.hi = block.lo;
    return block;
}

TEvalResource::Block TEvalResource::BlockOf(int lang) const {
    if (EntryCount(lang) <= 0) return Block{};
    // Rules index(lang) + 1 to index(lang + 1).
    return Clamp(Block{int64_t{FStart[lang]} + 1, int64_t{FStart[lang + 1]} + 1});
}

int64_t TEvalResource::Find(Block block, std::string_view ending) const {
    const int64_t lo = block.lo, hi = block.hi;
    if (hi <= lo) return -1;

    std::string key(ending);
    key.push_back('{');
    int64_t low = lo - 1, high = hi;  // exclusive bounds
    int64_t m = -1;
    bool hit = false;
    do {
        m = (low + high) / 2;
        const int order = CompareKey(key, Ending(m));
        if (order == 0) {
            hit = true;
        } else if (order < 0) {
            high = m;
        } else {
            low = m;
        }
    } while (!hit && high - low > 1);
    if (!hit) return -1;
    while (m - 1 >= lo && Ending(m - 1) == ending) --m;
    return m;
}

int TEvalResource::FindEnding(int lo, int hi, std::string_view ending) const {
    return static_cast<int>(Find(Clamp(Block{lo, hi}), ending));
}

void TEvalResource::CollectForEnding(Block block, std::string_view ending,
                                     std::vector<std::string_view>& out) const {
    int64_t n = Find(block, ending);
    if (n < 0) return;
    for (; n < block.hi && Ending(n) == ending; ++n) out.push_back(Entry(n));
}

void TEvalResource::CollectForWord(int lang, std::string_view word,
                                   std::vector<std::string_view>& out) const {
    if (word.empty()) return;
    const Block block = BlockOf(lang);
    if (block.hi <= block.lo) return;
    // Every suffix from the empty one to the whole word; no ending is longer than a string
    // of the table can hold.
    const std::size_t longest = std::min(word.size(), kMaxStringLength - 1);
    for (std::size_t k = 0; k <= longest; ++k)
        CollectForEnding(block, word.substr(word.size() - k), out);
}

std::string TEvalResource::GetRulesForEnding(int lang, std::string_view ending) const {
    std::vector<std::string_view> rules;
    CollectForEnding(BlockOf(lang), ending, rules);
    return JoinRules(rules);
}

std::string TEvalResource::GetRulesForWord(int lang, std::string_view word) const {
    std::vector<std::string_view> rules;
    CollectForWord(lang, word, rules);
    return JoinRules(rules);
}

}  // namespace useevalres
