// Infinitive guessing end to end: morvalent.morpho created by name, and GetInfinitive of
// lexano.verb through the registry, with and without the evaluator.
#include <stdlib.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "interfaces/imorpho.h"
#include "platform/codepage.h"
#include "tests/e2e/verb_fixture.h"
#include "tests/platform/temp_folder.h"

namespace {

using e2e::CreateVerb;

std::u16string Infinitives(lexano::Iverb* verb, const std::u16string& form, int lang) {
    plat::WideString out = u"unset";
    EXPECT_EQ(verb->GetInfinitive(form, lang, &out), plat::S_OK) << plat::Utf16ToUtf8(form);
    return out;
}

// The lines of an answer; every line must end with CR LF.
std::vector<std::u16string> Lines(const std::u16string& answer) {
    std::vector<std::u16string> lines;
    std::size_t at = 0;
    while (at < answer.size()) {
        const std::size_t end = answer.find(u"\r\n", at);
        EXPECT_NE(end, std::u16string::npos) << "a line without CR LF";
        if (end == std::u16string::npos) break;
        lines.push_back(answer.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

// The verb of lang's database at or after the form (the database is in byte order).
std::u16string NearestVerb(lexano::Iverb* verb, int lang, const std::string& form) {
    int32_t count = 0;
    verb->GetVerbCount(lang, &count);
    for (int32_t i = 1; i <= count; ++i) {
        plat::WideString v;
        verb->GetVerb(lang, i, &v);
        if (plat::NarrowCp1252(v) >= form) return v;
    }
    return u"";
}

TEST(Evaluator, IsCreatedByNameAndAnswersTheWorkedExamples) {
    plat::ComPtr<morvalent::Imorpho> morpho;
    ASSERT_EQ(plat::CreateObjectByName(morvalent::kMorphoProgId, morvalent::IID_Imorpho,
                                       morpho.ReleaseAndGetVoidAddress()),
              plat::S_OK);
    const struct {
        const char16_t* form;
        const char16_t* list;
    } cases[] = {
        {u"amas",
         u"ama{2.1}4/ama{2.2}4/ama{2.3}4/ama{2.4}4/ama{2.5}4/ama{2.6}4/"
         u"ami{0.1}12/ami{0.2}12/ami{0.3}12/ami{0.4}12/ami{0.5}12/ami{0.6}12/"},
        {u"kantu!", u"kanti{8.2}99/"},
        {u"xyz", u""},
        {u"", u""},
    };
    ASSERT_EQ(morpho->Set_language(14), plat::S_OK);
    for (const auto& c : cases) {
        ASSERT_EQ(morpho->Set_inflectedform(c.form), plat::S_OK);
        plat::WideString raw = u"unset";
        EXPECT_EQ(morpho->Get_getinfinitiveraw(&raw), plat::S_OK);
        EXPECT_EQ(raw, c.list) << plat::Utf16ToUtf8(c.form);
    }
}

TEST(GetInfinitive, FindsTheDatabaseVerbOfAnInflectedForm) {
    plat::ComPtr<lexano::Iverb> verb = CreateVerb();
    ASSERT_TRUE(verb);
    plat::VARIANT_BOOL exists = plat::VARIANT_FALSE;
    ASSERT_EQ(verb->MorphologyExists(&exists), plat::S_OK);
    EXPECT_EQ(exists, plat::VARIANT_TRUE);

    const struct {
        const char16_t* form;
        int lang;
        const char16_t* first;
    } cases[] = {
        {u"hablamos", 1, u"hablar[100%]"},
        {u"tuvieron", 1, u"tener[100%]"},
        {u"hablé", 1, u"hablar[100%]"},
        {u"went", 20, u"go[100%]"},
        {u"walked", 20, u"walk[100%]"},
    };
    for (const auto& c : cases) {
        const std::vector<std::u16string> lines = Lines(Infinitives(verb.Get(), c.form, c.lang));
        ASSERT_FALSE(lines.empty()) << plat::Utf16ToUtf8(c.form);
        EXPECT_EQ(lines.front(), c.first) << plat::Utf16ToUtf8(c.form);
        // Only database verbs remain, each with 100.
        for (const std::u16string& line : lines)
            EXPECT_EQ(line.substr(line.size() - 6), u"[100%]") << plat::Utf16ToUtf8(line);
    }
}

TEST(GetInfinitive, AnUnknownFormFallsBackToTheNearestDatabaseVerb) {
    plat::ComPtr<lexano::Iverb> verb = CreateVerb();
    ASSERT_TRUE(verb);
    // "blicamos" conjugates back from candidates none of which is a database verb: the
    // nearest verb first, then the candidates, sorted, with their percentages.
    std::vector<std::u16string> lines = Lines(Infinitives(verb.Get(), u"blicamos", 1));
    ASSERT_GE(lines.size(), 2u);
    const std::u16string nearest = NearestVerb(verb.Get(), 1, "blicamos");
    ASSERT_FALSE(nearest.empty());
    EXPECT_EQ(lines[0], nearest + u"[-->100%]");
    EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                           [](const std::u16string& l) { return l.rfind(u"blicar[", 0) == 0; }),
              lines.end());
    for (std::size_t i = 1; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].find(u"-->"), std::u16string::npos);
        EXPECT_EQ(lines[i].back(), u']');
        if (i > 1) {
            EXPECT_LT(lines[i - 1], lines[i]);
        }
    }
    // A form from which no candidate conjugates back: the nearest verb alone.
    lines = Lines(Infinitives(verb.Get(), u"xyzzy", 1));
    EXPECT_EQ(lines, std::vector<std::u16string>{NearestVerb(verb.Get(), 1, "xyzzy") + u"[-->100%]"});
}

TEST(GetInfinitive, EmptyAndListBreakingFormsFindNoCandidate) {
    plat::ComPtr<lexano::Iverb> verb = CreateVerb();
    ASSERT_TRUE(verb);
    EXPECT_EQ(Infinitives(verb.Get(), u"", 1), u"");
    for (const char16_t* form : {u"habla;mos", u"habla/mos", u"habla{mos", u"habla\tmos"}) {
        const std::vector<std::u16string> lines = Lines(Infinitives(verb.Get(), form, 1));
        ASSERT_EQ(lines.size(), 1u) << plat::Utf16ToUtf8(form);
        EXPECT_NE(lines[0].find(u"[-->100%]"), std::u16string::npos);
    }
}

TEST(GetInfinitive, WithoutTheEvaluatorAnswersNothing) {
    // A registry of this test's own that holds the conjugator alone; no other verb object
    // is alive, so the shared context is made anew and finds no evaluator.
    platform_test::TempFolder folder;
    ASSERT_TRUE(folder.Made());
    const char* saved = std::getenv("PLATCOM_REGISTRY");
    const std::string previous = saved ? saved : "";
    ::setenv("PLATCOM_REGISTRY", folder.Path("platcom.reg").c_str(), 1);
    {
        ASSERT_EQ(plat::RegisterServerLibrary(LEXANO_BIN "/libconjugator.so", false), plat::S_OK);
        plat::ComPtr<lexano::Iverb> verb = CreateVerb();
        ASSERT_TRUE(verb);
        plat::VARIANT_BOOL exists = plat::VARIANT_TRUE;
        EXPECT_EQ(verb->MorphologyExists(&exists), plat::S_OK);
        EXPECT_EQ(exists, plat::VARIANT_FALSE);
        EXPECT_EQ(Infinitives(verb.Get(), u"hablamos", 1), u"");
        plat::VARIANT_BOOL open = plat::VARIANT_FALSE;
        EXPECT_EQ(verb->DataBaseisopen(&open), plat::S_OK);
        EXPECT_EQ(open, plat::VARIANT_TRUE);
    }
    if (saved)
        ::setenv("PLATCOM_REGISTRY", previous.c_str(), 1);
    else
        ::unsetenv("PLATCOM_REGISTRY");
}

}  // namespace
