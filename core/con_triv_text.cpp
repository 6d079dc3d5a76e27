// The stateless text helpers of con_triv: fields and items of form lists, positions, markers.
// Shared with the evaluator library, so nothing here touches the module state.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/con_triv_text.h"
#include "core/con_triv_scan.h"

namespace con_triv {

namespace {

// StripMarkers removes every byte of this string wherever it occurs in the text.
constexpr std::string_view kMarkers = "*+_½";

// Lower-case accented vowels and their plain letters; "å" is a letter of its own and stays.
struct AccentRow {
    std::string_view accented;
    char plain;
};
constexpr AccentRow kAccentRows[] = {
    {"àáâãä", 'a'}, {"èéêë", 'e'}, {"ìíîï", 'i'}, {"òóôõö", 'o'}, {"ùúûü", 'u'}, {"ýÿ", 'y'},
};

// Starts from the identity mapping, so any byte outside the rows, å included, maps to itself; each
// byte of a row then maps to that row's plain letter.
constexpr std::array<uint8_t, 256> BuildPlainLetters() {
    std::array<uint8_t, 256> table{};
    for (std::size_t c = 0; c < table.size(); ++c) table[c] = static_cast<uint8_t>(c);
    for (const AccentRow& row : kAccentRows)
        for (char c : row.accented)
            table[static_cast<uint8_t>(c)] = static_cast<uint8_t>(row.plain);
    return table;
}
constexpr std::array<uint8_t, 256> kPlainLetters = BuildPlainLetters();

}  // namespace

// Skips n separators, so n counts from 0: with "/" and "a/b/c", 1 gives "b". The last field needs
// no closing separator, and too few separators give an empty string.
std::string ExtractField(int n, std::string_view sep, std::string_view s) {
    if (sep.empty()) return n <= 0 ? std::string(s) : std::string();
    for (int i = 0; i < n && !s.empty(); ++i) {
        const std::size_t at = s.find(sep);
        if (at == std::string_view::npos) return std::string();
        s.remove_prefix(at + sep.size());
    }
    return std::string(s.substr(0, s.find(sep)));
}

// Returns the letter after vowel in VowelLetters, which for a plain vowel is its acute form ("e"
// gives "é"). An empty or unlisted vowel gives "@", and kind is not read.
std::string AddAcute(std::string_view vowel, uint8_t /*kind*/) {
    vowel = scan::Cut(vowel, 60);
    const std::size_t at = vowel.empty() ? std::string_view::npos : VowelLetters.find(vowel);
    if (at == std::string_view::npos) return std::string(VowelLetters.substr(0, 1));  // "@"
    return std::string(VowelLetters.substr(at + vowel.size(), 1));
}

// Any substring of VowelLetters counts, so "@" and runs such as "oó" are vowels too.
bool IsVowel(std::string_view s) {
    return !s.empty() && VowelLetters.find(s) != std::string_view::npos;
}

std::string TwoDigits(uint8_t n) {
    std::string text = std::to_string(n);
    if (text.size() == 1) text.insert(text.begin(), '0');
    return text;
}

std::string LastChars(std::string_view s, int n) {
    if (n <= 0) return std::string();
    const std::size_t count = static_cast<std::size_t>(n);
    return std::string(count >= s.size() ? s : s.substr(s.size() - count));
}

// Gives the 1-based position of the last occurrence, or 0 when it is absent: "a" in "banana" gives
// 6, and an empty sub gives the text's length plus one.
int LastPos(std::string_view sub, std::string_view s) {
    if (sub.size() > s.size()) return 0;
    const std::size_t at = s.rfind(sub);
    return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

std::string SlashForChar(char c, std::string_view s) {
    std::string result(s);
    for (char& ch : result)
        if (ch == c) ch = '/';
    return result;
}

std::string StripMarkers(std::string_view s) {
    std::string result;
    result.reserve(s.size());
    for (char c : s)
        if (kMarkers.find(c) == std::string_view::npos) result.push_back(c);
    return result;
}

// Counts from 1, and any n below 2 gives the first field. Only "/"-terminated fields count, so
// "a/b" with n 2 gives an empty string.
std::string GetField(std::string_view s, int n) {
    for (int i = 1; i < n; ++i) {
        const std::size_t slash = s.find('/');
        if (slash == std::string_view::npos) return std::string();
        s.remove_prefix(slash + 1);
    }
    const std::size_t slash = s.find('/');
    return slash == std::string_view::npos ? std::string() : std::string(s.substr(0, slash));
}

int FieldCount(std::string_view s) {
    int count = 0;
    for (char c : s) count += c == '/';
    return count;
}

// Counts the items of scan::ItemWalker from 1. An n at or below 1 gives the first item, and an n
// past the last item gives an empty string.
std::string GetSubField(std::string_view s, int n) {
    scan::ItemWalker items(s);
    std::string_view item;
    for (int i = 1; items.Next(item); ++i)
        if (i >= n) return std::string(item);
    return std::string();
}

// Counts each ";" and "/" plus one, so "" gives 1 and "a;b/" gives 3.
int SubFieldCount(std::string_view s) {
    int count = 1;
    for (char c : s) count += c == ';' || c == '/';
    return count;
}

std::string ReplaceFirst(std::string_view s, std::string_view from, std::string_view to) {
    from = scan::Cut(from);
    to = scan::Cut(to);
    std::string result;
    // An empty from matches at the end, so to is appended: "ab" with "" and "x" gives "abx".
    const std::size_t at = from.empty() ? s.size() : s.find(from);
    if (at == std::string_view::npos) return std::string(s);
    result.reserve(s.size() + to.size());
    result.append(s.substr(0, at)).append(to).append(s.substr(at + from.size()));
    return result;
}

std::string ReplaceLastInEach(std::string_view s, std::string_view from, std::string_view to) {
    from = scan::Cut(from);
    to = scan::Cut(to);
    std::string result;
    result.reserve(s.size() + to.size() * 2);
    scan::ItemWalker items(s);
    std::string_view item;
    bool first = true;
    while (items.Next(item)) {
        if (!first) result.push_back(';');
        first = false;
        // Each item has its last occurrence of from replaced, or gets to appended when from is
        // empty; items are rejoined with ";". For example, "amo;ama" with "a" to "e" gives
        // "emo;ame".
        const std::size_t at = from.empty() ? item.size() : item.rfind(from);
        if (at == std::string_view::npos) {
            result.append(item);
        } else {
            result.append(item.substr(0, at)).append(to).append(item.substr(at + from.size()));
        }
    }
    return result;
}

std::string MarkAlternatives(std::string_view s, std::string_view marker) {
    if (s.empty()) return std::string();
    marker = scan::Cut(marker, 8);
    std::string result;
    result.reserve(s.size() + marker.size() * 4);
    // The native-script mark stays in front of the whole field.
    const std::size_t script = s.find_first_not_of('\\');
    // Leading backslashes stay in front of the marker, and the marker also follows each ";".
    // "\ab;cd" with "*" gives "\*ab;*cd", and an all-backslash field gets the marker at its end.
    const std::size_t lead = script == std::string_view::npos ? s.size() : script;
    result.append(s.substr(0, lead)).append(marker);
    for (char c : s.substr(lead)) {
        result.push_back(c);
        if (c == ';') result.append(marker);
    }
    return result;
}

uint8_t StripAccent(uint8_t c) {
    return kPlainLetters[c];
}

}  // namespace con_triv
