// Results to wide text: each language's character rules, and code page 1252 for the rest.
#include "core/lexano_unicode.h"

#include <gtest/gtest.h>

#include <string>

#include "core/language_module.h"
#include "core/unidefs.h"
#include "core/wide_text_rules.h"

namespace {

struct WideCase {
    int lang;
    std::string text;  // 8-bit, as the conjugator produces it
    std::u16string expected;
};

void PrintTo(const WideCase& c, std::ostream* os) {
    *os << "lang " << c.lang;
}

class ToWideStringTest : public ::testing::TestWithParam<WideCase> {};

TEST_P(ToWideStringTest, Converts) {
    const WideCase& c = GetParam();
    EXPECT_EQ(lexano_unicode::ToWideString(c.lang, c.text), c.expected) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, ToWideStringTest,
    ::testing::Values(WideCase{5, "Sti", u"şti"}, WideCase{5, "cåsa", u"căsa"},
                      WideCase{9, "am\"o", u"amo\u0301"}, WideCase{9, "amäre", u"amāre"},
                      WideCase{9, "amo\"", u"amo\u0301"},  // nothing to swap with: the mark stays
                      WideCase{29, "cw^n", u"cŵn"}, WideCase{29, "a^", u"a^"},
                      WideCase{83, "e~", u"e~"}, WideCase{83, "a~", u"\u0103\u0304"},
                      WideCase{110, "hu(", u"hu\u032F"}, WideCase{1, "señor", u"señor"},
                      WideCase{1, "€", u"€"},       // code page 1252: byte 0x80 is the euro sign
                      WideCase{5, "€", u"\u0080"},  // a rule language widens the byte as it is
                      WideCase{1, "", u""}, WideCase{9, "", u""}, WideCase{50, "", u""}));

INSTANTIATE_TEST_SUITE_P(
    LanguageRules, ToWideStringTest,
    ::testing::Values(
        WideCase{5, "Tara", u"ţara"},
        // Stress marks move behind their vowel; ":æ" is the long ash.
        WideCase{18, "\"ëtan", u"ē\u0301tan"}, WideCase{23, "h:ælan", u"hǣlan"},
        WideCase{9, "\"a\"e", u"a\u0301e\u0301"}, WideCase{11, "?êïûÿ", u"ʔěǐǔǚ"},
        WideCase{15, "hvaþ h", u"ƕaþ h"}, WideCase{17, "gÓðr Orð", u"gǫ\u0301ðr ǫrð"},
        WideCase{29, "ty^ ^w", u"tŷ ^w"}, WideCase{31, "aGaIS", u"ağaış"},
        // Doubled vowels fold into capitals first, which then become long vowels.
        WideCase{47, "raaNiiw", u"rā\u0303ī\u0323"}, WideCase{49, "buulnaa", u"būlnā"},
        WideCase{50, "oodu", u"ōd\u0323u"}, WideCase{50, "nganjn2c", u"ṅañNç"},
        WideCase{50, "LNzee", u"l\u0323n\u0323z\u0323ē"}, WideCase{65, "a~e~o~", u"ăĕŏ"},
        WideCase{65, "c´s´z´Z´D", u"ćśźȥΘ"}, WideCase{65, "i~b´", u"i~b´"},
        WideCase{83, "âêîôû i~", u"āēīōū \u012D\u0304"},
        WideCase{83, "â~", u"â~"},  // a letter before "~" keeps its own form
        WideCase{87, "äëïöü", u"āēīōū"}, WideCase{96, "´´a´", u"saz"},
        WideCase{97, "h1eh2h3 1h", u"h₁eh₂h₃ 1h"}, WideCase{97, "Dew:E", u"dʰeʷ-ē"},
        WideCase{99, "baaBDK", u"bāɓɗƙ"},
        WideCase{99, "ààèèììòòùù", u"ā\u0300ē\u0300ī\u0300ō\u0300ū\u0300"},
        WideCase{99, "eeiioouu", u"ēīōū"}, WideCase{108, "EOÖ", u"ɛɔɔ\u030C"},
        WideCase{110, "h)Säëïöü a(", u"h\u032Ešāēīōū a("}, WideCase{20, "café", u"café"},
        // The code-page conversion ends at a zero character.
        WideCase{1, std::string("ab\0c", 4), u"ab"}));

TEST(UniDefs, ConvertsCodePage1252Only) {
    EXPECT_EQ(UniDefs::CodePages[UniDefs::Cp1252Index], 1252);
    EXPECT_EQ(UniDefs::AnsiToWide(UniDefs::Cp1252Index, "€ñ"), u"€ñ");
    EXPECT_EQ(UniDefs::AnsiToWide(7, "abc"), u"");   // 1251: not on this platform
    EXPECT_EQ(UniDefs::AnsiToWide(15, "abc"), u"");  // outside the table
}

// A 16-bit byte count would overflow past 32,766 characters; the whole text converts.
TEST(UniDefs, LongTextConvertsWhole) {
    const std::string text(40000, 'é');
    const std::u16string wide = lexano_unicode::ToWideString(1, text);
    ASSERT_EQ(wide.size(), text.size());
    EXPECT_EQ(wide.back(), u'é');
}

// A module's own rules win over the core's block for its identifier; a module without rules
// leaves the core's block (or, with none there, code page 1252) in force.
TEST(WideTextHook, ModuleRulesComeFirst) {
    static constexpr lexano_unicode::CharRule kOwn[] = {{'a', 0, {u'x'}}};
    static constexpr lexano_unicode::LanguageRules kRules{
        {}, false, lexano_unicode::Span(kOwn), lexano_unicode::Span(lexano_unicode::kCapitalLong)};
    lexano::LanguageModule withRules, latin, plain;
    withRules.id = 50;  // the core's block has rules for 50 as well
    withRules.wideText = &kRules;
    latin.id = 9;
    plain.id = 5;
    const lexano::LanguageModule* modules[] = {&withRules, &latin, &plain};
    const lexano::ModuleTable table{modules, 3};
    lexano::SetActiveModules(&table);
    const std::u16string own = lexano_unicode::ToWideString(50, "aaE");
    const std::u16string fromCore = lexano_unicode::ToWideString(9, "amäre");
    const std::u16string none = lexano_unicode::ToWideString(5, "€S");
    lexano::SetActiveModules(nullptr);
    // No doubled-vowel folding for 50: that was the core's block.
    const std::u16string expectedOwn = u"xxē", expectedFromCore = u"amāre";
    EXPECT_EQ(own, expectedOwn);
    EXPECT_EQ(fromCore, expectedFromCore);
    EXPECT_EQ(none, u"€S");
}

}  // namespace
