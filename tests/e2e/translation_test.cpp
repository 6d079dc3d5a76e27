// Translations through lexano.verb, from the trans.key and trans.txt the build wrote.
#include <gtest/gtest.h>

#include "platform/codepage.h"
#include "tests/e2e/verb_fixture.h"

namespace {

// One case of the suite: a verb in language lang, the target language, and the expected
// slash-terminated list of translations, where an empty string means no translation.
struct TranslationCase {
    int lang;
    int target;
    std::u16string verb;
    std::u16string expected;
};

// Gives gtest a readable name for a failing case, its two languages and the verb as UTF-8, instead
// of raw bytes.
void PrintTo(const TranslationCase& c, std::ostream* os) {
    *os << c.lang << " -> " << c.target << ": " << plat::Utf16ToUtf8(c.verb);
}

class GetTranslationTest : public ::testing::TestWithParam<TranslationCase> {};

TEST_P(GetTranslationTest, AnswersFromTheBuiltFiles) {
    plat::ComPtr<lexano::Iverb> verb = e2e::CreateVerb();
    ASSERT_TRUE(verb);
    const TranslationCase& c = GetParam();
    plat::WideString out;
    // The call returns S_OK even when nothing is found, so the empty cases differ only in out.
    EXPECT_EQ(verb->GetTranslation(c.lang, c.target, c.verb, &out), plat::S_OK);
    EXPECT_EQ(out, c.expected);
}

// The last three cases cover three ways of finding nothing: a verb missing from the data, a target
// with no entry for the verb, and a source language with no data at all.
INSTANTIATE_TEST_SUITE_P(
    Shipped, GetTranslationTest,
    ::testing::Values(TranslationCase{1, 20, u"hablar", u"to speak/to talk/"},
                      TranslationCase{10, 22, u"mennä", u"gehen/fahren/"},
                      TranslationCase{22, 10, u"gehen", u"mennä/kävellä/"},
                      TranslationCase{20, 1, u"walk", u"caminar/andar/"},
                      TranslationCase{1, 20, u"hablarx", u""},   // not in the data
                      TranslationCase{20, 10, u"have", u""},     // no Finnish entry
                      TranslationCase{3, 20, u"parler", u""}));  // no French source

}  // namespace
