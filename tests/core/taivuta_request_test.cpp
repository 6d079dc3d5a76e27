// One inflection request: the record it sets up, the classification, verb type and footnote.
#include <gtest/gtest.h>

#include "core/con_triv.h"
#include "core/taivuta.h"
#include "taivuta_recorder.h"

namespace routing_test {
namespace {

using Request = RecordingModules;

// 35 characters go in; both the classifier's log entry and the first present field show only 30.
TEST_F(Request, VerbIsCutToThirtyBeforeClassification) {
    const std::string verb(35, 'a');
    EXPECT_EQ(con_triv::GetField(Taivuta::Inflect(99, 0, verb, false), 1),
              "Pres+" + std::string(30, 'a') + "1");
    EXPECT_EQ(Rec().log.front(), "Cl " + std::string(30, 'a'));
}

// The same 300-character verb reaches the classifier cut to 255 for language 17 and whole for
// language 1.
TEST_F(Request, LongVerbTextIsCutTo255ForTheLanguagesThatTakeIt) {
    const std::string verb(300, 'a');
    lexano::TVerbRecord rec;
    rec.Language = 17;
    Taivuta::ClassifyVerb(verb, rec);
    rec.Language = 1;
    Taivuta::ClassifyVerb(verb, rec);
    ASSERT_EQ(Rec().log.size(), 2u);
    EXPECT_EQ(Rec().log[0], "Cl " + std::string(255, 'a'));
    EXPECT_EQ(Rec().log[1], "Cl " + verb);
}

// 256 + 99 keeps only the low byte, 99. Variant 2 is routed to the past with six default fields.
TEST_F(Request, LanguageIsTheLowByteAndSetForTheModules) {
    EXPECT_EQ(Taivuta::Inflect(256 + 99, 2, "v", false),
              "Past+v1/Past+v2/Past+v3/Past+v4/Past+v5/Past+v6/");
    EXPECT_EQ(con_triv::CurrentLanguage, 99);
}

// A classifier type of 0 and an empty verb both give no result. For the listed languages, nothing
// reaches any module: the log stays empty.
TEST_F(Request, NothingForAnUnclassifiedVerbOrALanguageWithoutModule) {
    Rec().verbs["x"].type = 0;
    EXPECT_EQ(Taivuta::InflectVerb(1, 0, "x", false), "");
    EXPECT_EQ(Taivuta::Inflect(1, 0, "", false), "");
    ClearLog();
    for (int language : {13, 14, 19, 42, 120, 121, 0})
        EXPECT_EQ(Taivuta::Inflect(language, 0, "v", false), "") << language;
    EXPECT_EQ(Log(), "");
}

// 257 is read as language 1. Language 120 has rule codes but no classifier, so it reports type 0
// without logging a call.
TEST_F(Request, VerbTypeOnlyForLanguagesWithData) {
    EXPECT_EQ(Taivuta::GetVerbType(1, "v"), 1);
    EXPECT_EQ(Taivuta::GetVerbType(257, "v"), 1);
    Rec().verbs["w"].type = 200;
    EXPECT_EQ(Taivuta::GetVerbType(110, "w"), 200);
    ClearLog();
    EXPECT_EQ(Taivuta::GetVerbType(120, "v"), 0);  // rule codes but no classifier
    EXPECT_EQ(Taivuta::GetVerbType(13, "v"), 0);
    EXPECT_EQ(Taivuta::GetVerbType(1, ""), 0);
    EXPECT_EQ(Log(), "");
}

// Type 2's row "F3" gives Footnote 3, while ClassifyVerb and GetFootnote return -1. A rule string
// "2a/F7" gives 7 for both. "F0" gives 0, and so do type 0 or a language without a module.
TEST_F(Request, FootnoteOfTheTypeAndOfTheVerb) {
    // The type carries "F3"; the verb's own rule string decides the answer.
    Rec().verbs["a"].type = kTypeWithFootnote;
    Rec().verbs["b"].type = kTypeWithFootnote;
    Rec().verbs["b"].rules = "2a/F7";
    Rec().verbs["c"].rules = "F0";
    lexano::TVerbRecord rec;
    rec.Language = 1;
    EXPECT_EQ(Taivuta::ClassifyVerb("a", rec), -1);
    EXPECT_EQ(rec.Footnote, 3);
    EXPECT_EQ(Taivuta::ClassifyVerb("b", rec), 7);
    EXPECT_EQ(rec.Footnote, 7);
    EXPECT_EQ(Taivuta::ClassifyVerb("c", rec), 0);
    EXPECT_EQ(rec.Footnote, 0);
    EXPECT_EQ(Taivuta::GetFootnote(1, "a"), -1);
    EXPECT_EQ(Taivuta::GetFootnote(1, "b"), 7);
    Rec().verbs["x"].type = 0;
    EXPECT_EQ(Taivuta::GetFootnote(1, "x"), 0);
    EXPECT_EQ(Taivuta::GetFootnote(13, "b"), 0);
}

// With pronouns requested, language 1 variant 0 gives one pronoun per person. Index 20 gives "/",
// and an unclassified verb gives "".
TEST_F(Request, PronounsFollowTheForms) {
    EXPECT_EQ(Taivuta::Inflect(1, 0, "v", true), "yo/tú/él/nosotros/vosotros/ellos/");
    EXPECT_EQ(Taivuta::Inflect(1, 20, "v", true), "/");
    Rec().verbs["x"].type = 0;
    EXPECT_EQ(Taivuta::Inflect(1, 0, "x", true), "");
}

}  // namespace
}  // namespace routing_test
