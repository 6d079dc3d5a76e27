// Verb-type guessing by ending. Each language has an ordered cascade of ending tests and the
// first test that holds gives the type. Where a cascade is a plain list of endings it is a
// table below; the languages whose tests look at single letters have a small routine.
#include "core/prefix.h"

#include <cstddef>
#include <cstdint>

#include "core/affix_text.h"
#include "core/con_triv.h"
#include "core/language_module.h"

namespace Prefix {

namespace {

using lexano::EndsWith;

// ---------------------------------------------------------------- flat cascades

constexpr EndingRule kGalician[] = {
    {"guar", 10}, {"quar", 45}, {"zar", 16}, {"ear", 50}, {"iar", 7}, {"uar", 18},
};
// Order sets priority: "gar", "car", "çar" and "jar" sit before "ar", so "pagar" gets 17 rather
// than 3; "oar" and "ear" also precede "ar".
constexpr EndingRule kOccitan[] = {
    {"oar", 16}, {"ear", 16}, {"gar", 17}, {"car", 18}, {"çar", 19},
    {"jar", 20}, {"ar", 3},   {"ir", 24},  {"re", 31},
};
// Longer endings come before the shorter ones they contain: "iscor" precedes "or" and "isco"
// precedes "o". A verb ending in "eo" gets 2, while "amo" falls through to "o" and gets 1.
constexpr EndingRule kLatin[] = {
    {"iscor", 2}, {"escor", 75}, {"isco", 2}, {"esco", 75}, {"eor", 2},
    {"ior", 4},   {"eo", 2},     {"io", 4},   {"or", 1},    {"o", 1},
};
// Each ending appears in an "a" spelling and an "ä" spelling. Five-letter endings come before
// "tama"/"tämä", so a verb in "htama" gets 32 rather than 31. Bare "ma"/"mä" comes last.
constexpr EndingRule kSet[] = {
    {"ndama", 32}, {"ndämä", 32}, {"rdama", 32}, {"rdämä", 32}, {"ldama", 32}, {"ldämä", 32},
    {"htama", 32}, {"htämä", 32}, {"stama", 32}, {"stämä", 32}, {"tama", 31},  {"tämä", 31},
    {"utma", 9},   {"ütmä", 9},   {"uma", 29},   {"ümä", 29},   {"ima", 4},    {"imä", 4},
    {"tma", 8},    {"tmä", 8},    {"ama", 26},   {"ämä", 26},   {"ma", 10},    {"mä", 10},
};
// "auan", "ujan", "jan" and "nan" must precede "an", which would otherwise take every verb of
// those endings as type 120.
constexpr EndingRule kGothic[] = {
    {"auan", 121}, {"ujan", 103}, {"jan", 102}, {"nan", 130}, {"ôn", 110}, {"an", 120},
};
// One rule only: any Swedish verb not ending in "bygga" gets the cascade's none, 0.
constexpr EndingRule kSwedish[] = {{"bygga", 2}};
// "ian" precedes "an"; the doubled-consonant endings also precede "an", so "-nnan" gets 9, not 5.
constexpr EndingRule kOen[] = {
    {"nnan", 9}, {"llan", 9},  {"ndan", 9}, {"ldan", 9},
    {"rdan", 9}, {"ttan", 10}, {"ian", 1},  {"an", 5},
};
constexpr EndingRule kDanish[] = {
    {"i", 67}, {"u", 67}, {"o", 5}, {"å", 5}, {"ø", 5}, {"y", 5}, {"æ", 5}, {"e", 3},
};
// "ellen" precedes "len", which precedes "en", so "-ellen" gets 150 while other "-len" verbs get
// 142.
constexpr EndingRule kMge[] = {
    {"ellen", 150}, {"ouwen", 144}, {"nnen", 111}, {"ßßen", 143}, {"wen", 144},
    {"den", 146},   {"ten", 145},   {"len", 142},  {"nen", 142},  {"gen", 141},
    {"ln", 150},    {"en", 140},    {"ân", 1},
};
constexpr EndingRule kWelsh[] = {
    {"nna", 50}, {"nni", 50}, {"nnu", 50}, {"hau", 30},
    {"bod", 32}, {"fod", 32}, {"ian", 34}, {"oi", 33},
};
constexpr EndingRule kOoc[] = {{"ar", 3}, {"ir", 24}, {"er", 31}, {"re", 31}};
constexpr EndingRule kRomansh[] = {{"ar", 1}, {"er", 2}, {"ir", 4}};
constexpr EndingRule kRmy[] = {{"al", 1}, {"el", 2}};
constexpr EndingRule kLanguage73[] = {{"a", 1}, {"e", 2}, {"i", 3}, {"u", 4}};
// "kja", "pja" and the like precede "ja", which precedes "a": "-kja" gets 108, other "-ja" gets
// 103, and the remaining "-a" verbs get 140.
constexpr EndingRule kFaroese[] = {
    {"kja", 108}, {"pja", 108}, {"sja", 108}, {"yja", 108}, {"lja", 108}, {"ja", 103}, {"a", 140},
};

struct FlatCascade {
    int lang;
    RuleList rules;
    int none;  // the type when no ending holds (Welsh: its regular type 1)
};

// AwaitingModuleGuess searches this linearly and uses the first entry whose lang matches. A
// language listed here never reaches the Norwegian, Icelandic or Irish routines.
constexpr FlatCascade kFlatCascades[] = {
    {6, kGalician, 0}, {8, kOccitan, 0},    {9, kLatin, 0},
    {11, kSet, 0},       {15, kGothic, 0},  {21, kSwedish, 0},   {23, kOen, 0},
    {26, kDanish, 0},    {27, kMge, 0},     {29, kWelsh, 1},     {55, kOoc, 0},
    {56, kRomansh, 0},   {65, kRmy, 0},     {73, kLanguage73, 0},
    {75, kFaroese, 0},
};

// ---------------------------------------------------------------- Norwegian

constexpr EndingRule kNorwegianLast[] = {
    {"la", 55}, {"ye", 7}, {"ie", 7}, {"ge", 7}, {"ve", 7},
    {"o", 4},   {"å", 4},  {"ø", 4},  {"y", 4},  {"e", 6},
};

// The three-letter test runs before the table, so the table is read only when the test fails.
// "bygge" (third-last 'g', last 'e') gives 5, while "bo", being too short, reaches the table and
// its "o" gives 4.
int GuessNorwegian(std::string_view verb) {
    const std::size_t n = verb.size();
    if (n >= 3 && !IsVowelChar(verb[n - 3]) && IsVowelChar(verb[n - 1])) return 5;
    return FirstEnding(kNorwegianLast, verb, 0);
}

// ---------------------------------------------------------------- Icelandic

// In the groups below this type stands for 65 or 66, by the verb's last vowel but one.
constexpr uint8_t kByLastVowel = 255;

constexpr EndingRule kIceJa[] = {
    {"setja", 21}, {"ngja", 30}, {"eðja", 14}, {"ylja", 9}, {"ymja", 9}, {"ynja", 9},
    {"ekja", 1},   {"yðja", 15}, {"ýja", 2},   {"gja", 32}, {"fja", 6},  {"kja", 33},
};
constexpr EndingRule kIceLa[] = {{"ella", 27}, {"æla", 27}};
constexpr EndingRule kIceMa[] = {
    {"eyma", 27}, {"erma", 27}, {"imma", 27}, {"emma", 27}, {"íma", 27}, {"æma", 27},
};
constexpr EndingRule kIceNa[] = {{"eyna", 27}, {"efna", 27}, {"enna", 27}, {"ýna", 27}};
constexpr EndingRule kIceRa[] = {{"eyra", 28}, {"ýra", 28}, {"æra", 28}, {"úra", 57}};
constexpr EndingRule kIceSa[] = {{"jósa", 81}, {"eysa", 29}, {"ýsa", 29}};
constexpr EndingRule kIceTa[] = {
    {"eita", 29}, {"ista", 35}, {"jóta", 78}, {"ysta", 35}, {"íta", 70},
    {"ýta", 29},  {"yta", 29},  {"æta", 29},  {"tta", 35},  {"fta", 35},
};
constexpr EndingRule kIceA[] = {{"enda", 34}, {"úa", 57}, {"ða", 31}};

struct IcelandicGroup {
    std::string_view ending;  // the group: the last two letters ("a" for the rest)
    RuleList rules;
    uint8_t other;  // a verb of the group that no rule names
};

// Groups are tried in order and only the first that matches is used. "a" comes last because every
// other group's ending also ends in "a".
constexpr IcelandicGroup kIcelandic[] = {
    {"ja", kIceJa, 4},
    {"la", kIceLa, kByLastVowel},
    {"ma", kIceMa, kByLastVowel},
    {"na", kIceNa, kByLastVowel},
    {"ra", kIceRa, kByLastVowel},
    {"sa", kIceSa, kByLastVowel},
    {"ta", kIceTa, kByLastVowel},
    {"a", kIceA, kByLastVowel},
};

// "kalla" matches group "la", and neither "ella" nor "æla" holds, so it yields kByLastVowel.
// LastVowelIsA then skips the final 'a' and meets 'a', so the result is 65.
int GuessIcelandic(std::string_view verb) {
    for (const IcelandicGroup& group : kIcelandic) {
        if (!EndsWith(verb, group.ending)) continue;
        const int type = FirstEnding(group.rules, verb, group.other);
        if (type != kByLastVowel) return type;
        return LastVowelIsA(verb) ? 65 : 66;
    }
    // Only a verb that does not end in "a" reaches this.
    return 0;
}

// ---------------------------------------------------------------- Irish

constexpr EndingRule kIrish[] = {
    {"aigh", 4}, {"áigh", 6}, {"éigh", 6}, {"óigh", 6}, {"úigh", 6},
    {"ail", 40}, {"ain", 41}, {"air", 42}, {"ais", 43}, {"igh", 5},
};

// The verb must be non-empty because back() is read. GuessVerbType ensures this before it calls
// here.
int GuessIrish(std::string_view verb) {
    if (IsVowelChar(verb.back())) return 0;
    // "aigh" precedes "igh", so "-aigh" gets 4, not 5.
    if (int type = FirstEnding(kIrish, verb, 0)) return type;
    // "bris" matches no rule and its last vowel is 'i', so it gets 2. "mol" gets 1.
    return EndsInSlenderVowel(verb) ? 2 : 1;
}

// The guesses of the languages whose modules have not taken theirs over yet; each
// language's module takes its cascade into its folder (LanguageModule::guessType).
int AwaitingModuleGuess(int lang, std::string_view verb) {
    for (const FlatCascade& cascade : kFlatCascades)
        if (cascade.lang == lang) return FirstEnding(cascade.rules, verb, cascade.none);
    switch (lang) {
        case 25:
            return GuessNorwegian(verb);
        case 28:
            return GuessIcelandic(verb);
        case 30:
            return GuessIrish(verb);
        default:
            return 0;
    }
}

}  // namespace

// ---------------------------------------------------------------- helpers

int FirstEnding(RuleList list, std::string_view verb, int none) {
    // A table's order is its priority, so an ending must come before any shorter ending it
    // contains.
    for (std::size_t i = 0; i < list.count; ++i)
        if (EndsWith(verb, list.rules[i].ending)) return list.rules[i].type;
    return none;
}

bool IsVowelChar(char c) {
    return IsVowel(std::string_view(&c, 1));
}

// The verb must end with the ending. With verb "amar" and ending "ar", the index is 4-2-1=1,
// giving 'm'.
char LetterBefore(std::string_view verb, std::string_view ending) {
    return verb.size() == ending.size() ? verb.front() : verb[verb.size() - ending.size() - 1];
}

std::string EndingOf(std::string_view s, int n) {
    return con_triv::LastChars(s, n);
}

bool IsVowel(std::string_view s) {
    return con_triv::IsVowel(s);
}

int CountVowels(std::string_view s) {
    int count = 0;
    for (char c : s) count += IsVowelChar(c) ? 1 : 0;
    return count;
}

bool LastVowelIsA(std::string_view s) {
    // With size below 2 the loop never runs. Otherwise i starts at size-1 and is decremented
    // before use, so the last character is never read. For "ka" only 'k' is checked, which gives
    // false.
    for (std::size_t i = s.size() < 2 ? 0 : s.size() - 1; i-- > 0;)
        if (IsVowelChar(s[i])) return s[i] == 'a';
    return false;
}

bool EndsInSlenderVowel(std::string_view s) {
    // Unlike LastVowelIsA, the scan below includes the last character.
    if (s.find_first_of("ií") == std::string_view::npos || EndsWith(s, "aigh")) return false;
    for (std::size_t i = s.size(); i-- > 0;)
        if (IsVowelChar(s[i])) return s[i] == 'i' || s[i] == 'í';
    return false;
}

// ---------------------------------------------------------------- the guess

int GuessVerbType(int lang, std::string_view verb) {
    // No ending to read: nothing to guess, even where a language has a default type.
    if (verb.empty()) return 0;
    const lexano::LanguageModule* module = lexano::FindModule(static_cast<uint8_t>(lang));
    // A module's own guess replaces the core tables completely; without a module or a guessType,
    // the core blocks answer.
    if (module && module->guessType) return module->guessType(verb);
    return AwaitingModuleGuess(lang, verb);
}

}  // namespace Prefix
