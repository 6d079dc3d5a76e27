#include "core/lexano_unicode.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/con_triv.h"
#include "core/language_module.h"
#include "core/unidefs.h"
#include "core/wide_text_rules.h"

namespace lexano_unicode {

namespace {

// The character rules of the languages whose modules have not taken theirs over yet, one
// line per language in kLanguages; each language's module takes its rules into its folder
// and points its descriptor at them (LanguageModule::wideText).
namespace awaiting_module {

// Latin, Old Saxon and Old English: the stress mark, ash with a length mark, long vowels.
constexpr CharRule kStressed[] = {
    {'"', 0, {kAcute}},
    {'Æ', 0, {u'ǣ'}},
};
constexpr CharRule kSet[] = {
    {'?', 0, {u'ʔ'}}, {'ê', 0, {u'ě'}}, {'ï', 0, {u'ǐ'}}, {'û', 0, {u'ǔ'}}, {'ÿ', 0, {u'ǚ'}},
};
constexpr CharRule kGot[] = {
    {'h', 'v', {u'ƕ'}},
};
constexpr CharRule kOno[] = {
    {'O', 0, {u'ǫ'}},
    {'Ó', 0, {u'ǫ', kAcute}},
};
constexpr CharRule kWel[] = {
    {'w', '^', {u'ŵ'}},
    {'y', '^', {u'ŷ'}},
};
constexpr CharRule kTur[] = {
    {'G', 0, {u'ğ'}},
    {'I', 0, {u'ı'}},
    {'S', 0, {u'ş'}},
};
constexpr CharRule kHinUrd[] = {
    {'A', 0, {u'ā'}}, {'E', 0, {u'ē'}},   {'I', 0, {u'ī'}},
    {'U', 0, {u'ū'}}, {'N', 0, {kTilde}}, {'w', 0, {kDotBelow}},
};
constexpr CharRule kTam[] = {
    {'G', 0, {u'ṅ'}},
    {'ñ', 0, {u'ñ'}},
    {'2', 0, {u'N'}},
    {'c', 0, {u'ç'}},
    {'d', 0, {u'd', kDotBelow}},
    {'L', 0, {u'l', kDotBelow}},
    {'N', 0, {u'n', kDotBelow}},
    {'z', 0, {u'z', kDotBelow}},
};
constexpr CharRule kRmy[] = {
    {'a', '~', {u'ă'}}, {'e', '~', {u'ĕ'}}, {'o', '~', {u'ŏ'}}, {'c', '´', {u'ć'}},
    {'s', '´', {u'ś'}}, {'z', '´', {u'ź'}}, {'Z', '´', {u'ȥ'}}, {'D', 0, {u'Θ'}},
};
constexpr CharRule kOsc[] = {
    {'a', '~', {u'ă', kMacron}},
    {'i', '~', {u'ĭ', kMacron}},
    {'â', 0, {u'ā'}},
    {'ê', 0, {u'ē'}},
    {'î', 0, {u'ī'}},
    {'ô', 0, {u'ō'}},
    {'û', 0, {u'ū'}},
};
// The laryngeal numbers follow "h" only; the "h" itself stays.
constexpr CharRule kPie[] = {
    {'h', '1', {u'h', u'₁'}}, {'h', '2', {u'h', u'₂'}}, {'h', '3', {u'h', u'₃'}}, {':', 0, {u'-'}},
    {'D', 0, {u'd', u'ʰ'}},   {'E', 0, {u'ē'}},         {'w', 0, {u'ʷ'}},
};
constexpr CharRule kHau[] = {
    {'À', 0, {u'ā', kGrave}}, {'È', 0, {u'ē', kGrave}}, {'Ì', 0, {u'ī', kGrave}},
    {'Ò', 0, {u'ō', kGrave}}, {'Ù', 0, {u'ū', kGrave}}, {'B', 0, {u'ɓ'}},
    {'D', 0, {u'ɗ'}},         {'K', 0, {u'ƙ'}},
};
constexpr CharRule kLin[] = {
    {'E', 0, {u'ɛ'}},
    {'O', 0, {u'ɔ'}},
    {'Ö', 0, {u'ɔ', kCaron}},
};
constexpr CharRule kHit[] = {
    {'u', '(', {u'u', u'\u032F'}},
    {'h', ')', {u'h', u'\u032E'}},
    {'S', 0, {u'š'}},
};

constexpr LanguageRules kStressedRules{{}, true, Span(kStressed), Span(kDiaeresisLong)};
constexpr LanguageRules kSetRules{{}, false, Span(kSet), {}};
constexpr LanguageRules kGotRules{{}, false, Span(kGot), {}};
constexpr LanguageRules kOnoRules{{}, false, Span(kOno), {}};
constexpr LanguageRules kWelRules{{}, false, Span(kWel), {}};
constexpr LanguageRules kTurRules{{}, false, Span(kTur), {}};
constexpr LanguageRules kHinUrdRules{"v{aa>A}/v{ee>E}/v{ii>I}/v{uu>U}/", false, Span(kHinUrd), {}};
constexpr LanguageRules kTamRules{
    "v{aa>A}/v{ee>E}/v{ii>I}/v{oo>O}/v{uu>U}/v{ng>G}/v{nj>ñ}/v{n2>2}/", false, Span(kTam),
    Span(kCapitalLong)};
constexpr LanguageRules kRmyRules{{}, false, Span(kRmy), {}};
constexpr LanguageRules kOscRules{{}, false, Span(kOsc), {}, '~'};
constexpr LanguageRules kRswRules{{}, false, Span(kDiaeresisLong), {}};
constexpr LanguageRules kPieRules{{}, false, Span(kPie), {}};
constexpr LanguageRules kHauRules{
    "v{àà>À}/v{èè>È}/v{ìì>Ì}/v{òò>Ò}/v{ùù>Ù}/v{aa>A}/v{ee>E}/v{ii>I}/v{oo>O}/v{uu>U}/", false,
    Span(kHau), Span(kCapitalLong)};
constexpr LanguageRules kLinRules{{}, false, Span(kLin), {}};
constexpr LanguageRules kHitRules{{}, false, Span(kHit), Span(kDiaeresisLong)};

struct LanguageEntry {
    int id;
    const LanguageRules* rules;
};

constexpr LanguageEntry kLanguages[] = {
    {9, &kStressedRules},  {11, &kSetRules},      {15, &kGotRules},  {17, &kOnoRules},
    {18, &kStressedRules}, {23, &kStressedRules}, {29, &kWelRules},  {31, &kTurRules},
    {47, &kHinUrdRules},   {49, &kHinUrdRules},   {50, &kTamRules},  {65, &kRmyRules},
    {83, &kOscRules},      {87, &kRswRules},      {97, &kPieRules},  {99, &kHauRules},
    {108, &kLinRules},     {110, &kHitRules},
};
}  // namespace awaiting_module

// The rules of a language: its module's when its descriptor has them, else the core's
// block; nullptr when neither has any.
const LanguageRules* RulesOf(int lang) {
    if (lang >= 0 && lang <= UINT8_MAX) {
        const lexano::LanguageModule* module = lexano::FindModule(static_cast<uint8_t>(lang));
        if (module && module->wideText) return module->wideText;
    }
    for (const awaiting_module::LanguageEntry& e : awaiting_module::kLanguages)
        if (e.id == lang) return e.rules;
    return nullptr;
}

// The stress mark stands before its vowel in the data and after it in the output, where it
// becomes a combining acute; ":æ" is the long ash.
void MoveStressMarks(std::string& s) {
    std::size_t i = 0;
    while (i + 1 < s.size()) {
        if (s[i] == '"') {
            std::swap(s[i], s[i + 1]);
            i += 2;
        } else if (s[i] == ':' && s[i + 1] == 'æ') {
            s.replace(i, 2, 1, 'Æ');
            ++i;
        } else {
            ++i;
        }
    }
}

// The rule for s[i]: a two-character rule matching s[i] and s[i + 1] first, else its
// one-character rule; nullptr when none applies.
const CharRule* Match(const LanguageRules& r, std::string_view s, std::size_t i) {
    const bool hasNext = i + 1 < s.size();
    const CharRule* single = nullptr;
    for (const RuleSpan& span : {r.own, r.shared}) {
        for (const CharRule* rule = span.begin; rule != span.end; ++rule) {
            if (rule->first != s[i]) continue;
            if (rule->second == 0) {
                if (!single) single = rule;
            } else if (hasNext && rule->second == s[i + 1]) {
                return rule;
            }
        }
    }
    if (r.pairGuard != 0 && hasNext && s[i + 1] == r.pairGuard) return nullptr;
    return single;
}

plat::WideString LetterPass(const LanguageRules& r, std::string_view s) {
    plat::WideString out;
    out.reserve(s.size() + 8);
    std::size_t i = 0;
    while (i < s.size()) {
        const CharRule* rule = Match(r, s, i);
        if (!rule) {
            out.push_back(static_cast<char16_t>(static_cast<uint8_t>(s[i])));
            ++i;
            continue;
        }
        out.push_back(rule->wide[0]);
        if (rule->wide[1] != 0) out.push_back(rule->wide[1]);
        i += rule->second != 0 ? 2 : 1;
    }
    return out;
}

}  // namespace

plat::WideString ToWideString(int lang, std::string_view text) {
    if (text.empty()) return {};
    const LanguageRules* rules = RulesOf(lang);
    if (!rules) {
        // The code-page conversion ends at a zero character.
        const std::string_view upToZero = text.substr(0, text.find('\0'));
        return UniDefs::AnsiToWide(UniDefs::Cp1252Index, upToZero);
    }
    std::string work;
    std::string_view s = text;
    if (!rules->substitutions.empty()) {
        work = con_triv::ApplySubstitutionRules(s, rules->substitutions);
        s = work;
    }
    if (rules->stressPass) {
        std::string moved(s);
        MoveStressMarks(moved);
        work = std::move(moved);
        s = work;
    }
    return LetterPass(*rules, s);
}

}  // namespace lexano_unicode
