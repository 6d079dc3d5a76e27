// The searches over the verb database: classification lookup (alternate spellings, the
// guess, the prefix codes), the exact test and the nearest verb at or after a word.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/con_triv.h"
#include "core/verb_lexano4.h"
#include "tests/core/verb_db_bytes.h"
#include "tests/platform/temp_folder.h"

namespace {

using namespace Verb_lexano4;
using verbdb_test::DbBytes;

// Builds a database with one directory entry per language and its (sorted) verbs; rule
// strings go into chains of 30-character rule-text records.
class Builder {
public:
    struct Entry {
        std::string verb;
        int16_t type;
        std::string rules;
    };
    void Language(int id, std::vector<Entry> verbs) { languages_.push_back({id, verbs}); }

    std::string Bytes() const {
        DbBytes db;
        int next = static_cast<int>(languages_.size()) + 2;
        int verbs = 0;
        for (const auto& l : languages_) verbs += static_cast<int>(l.second.size());
        int rule = next + verbs;  // the next rule-text record, from 0
        for (const auto& l : languages_) {
            db.Directory(l.first, "L" + std::to_string(l.first),
                         static_cast<int16_t>(l.second.size()), next);
            next += static_cast<int>(l.second.size());
        }
        db.Terminator();
        for (const auto& l : languages_) {
            for (const Entry& e : l.second) {
                db.Verb(e.verb, e.type, e.rules.empty() ? 0 : rule + 1);
                rule += static_cast<int>((e.rules.size() + 29) / 30);
            }
        }
        for (const auto& l : languages_)
            for (const Entry& e : l.second)
                for (std::size_t at = 0; at < e.rules.size(); at += 30)
                    db.RulePiece(e.rules.substr(at, 30), at + 30 < e.rules.size());
        return db.Bytes();
    }

private:
    std::vector<std::pair<int, std::vector<Entry>>> languages_;
};

class LookupTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.Made());
        Builder b;
        b.Language(1, {{"abrir", 1, ""},
                       {"hablar", -12, ""},
                       {"lavarse", 5, "X1"},
                       {"vencer", 0, "F3"},
                       {"vivir", 7, "2b{i>*e}"}});
        b.Language(22, {{"ankommen", 5, "0c{>an}"},
                        {"aufhören", 6, "1aN"},
                        {"gehen", 4, "E"},
                        {"verstehen", 7, ""}});
        ASSERT_EQ(OpenVerbDatabase(folder_.Write("verb.db", b.Bytes())), 0);
    }
    void TearDown() override {
        CloseVerbDatabase();
        ResetVerbTables();
    }

    platform_test::TempFolder folder_;
};

struct LookupCase {
    int lang;
    std::string verb, affix;
    int type;
    std::string rules;
};

TEST_F(LookupTest, TypeAndRuleTextOfFoundMissingAndPrefixedVerbs) {
    const LookupCase cases[] = {
        {1, "vivir", "se", 7, "2b{i>*e}"},
        {1, "abrir", "se", 1, ""},
        {1, "hablar", "se", 12, ""},         // stored -12
        {1, "lavar", "se", 5, "X1"},         // stored only as 'lavarse', visited
        {1, "vencer", "se", 85, "F3"},       // stored type 0: guessed, own rules kept
        {1, "seguir", "se", 82, ""},         // missing: guessed
        {1, "cantar", "se", 0, ""},          // missing, no guess
        {1, "", "se", 0, ""},                // empty word: never found
        {1, "Vivir", "se", 0, ""},           // case matters: not found, no guess
        {22, "ankommen", "", 5, "0c{>an}"},  // own prefix code: nothing added
        {22, "aufhören", "", 6, "1aN"},      // "N": nothing added
        {22, "gehen", "", 4, "E/0d{>ge}"},   // no prefix code of its own
        {22, "verstehen", "", 7, "/0d{>ver}"},
        {22, "aufbewahren", "", 4, "/0c{>auf}/0d{>be}"},  // missing: guess and prefix codes
        {22, "Ankommen", "", 4, ""},                      // a capital: no prefix codes
        {2, "falar", "-se", 0, ""},                       // language without verbs, no guess
        {2, "averiguar", "-se", 10, ""},                  // language without verbs, guessed
    };
    for (const LookupCase& c : cases) {
        std::string rules = "old";
        EXPECT_EQ(LookupVerb(static_cast<uint8_t>(c.lang), c.verb, c.affix, rules), c.type)
            << c.lang << " " << c.verb;
        EXPECT_EQ(rules, c.rules) << c.lang << " " << c.verb;
        EXPECT_EQ(con_triv::CurrentLanguage, c.lang);
    }
}

TEST_F(LookupTest, AlternateKeyIsSeenOnlyOnAVisitedRecord) {
    // 'lavarla' sorts between 'lavar' and 'lavarse', so the search for 'lavar' ends before
    // it reaches 'lavarse' and the type is guessed (Spanish has no guess for it).
    Builder b;
    b.Language(1, {{"abrir", 1, ""}, {"lavarla", 2, ""}, {"lavarse", 5, "X1"}});
    ASSERT_EQ(OpenVerbDatabase(folder_.Write("visit.db", b.Bytes())), 0);
    std::string rules;
    EXPECT_EQ(LookupVerb(1, "lavar", "se", rules), 0);
    EXPECT_EQ(rules, "");
}

TEST_F(LookupTest, AlternateKeysByLanguage) {
    // One verb per language, so the search always visits it.
    struct Case {
        int lang;
        std::string stored, verb, affix;
        bool found;
    } cases[] = {
        {1, "lavarse", "lavar", "se", true},
        {2, "lavar-se", "lavar", "-se", true},
        {3, "se laver", "laver", "se ", true},
        {4, "lavarsi", "lavare", "si", true},
        {5, "se lava", "lava", "se", true},
        {7, "rentar's", "rentar", "'s", true},
        {8, "se lavar", "lavar", "se ", true},
        {8, "s'aimar", "aimar", "se ", true},
        {55, "s'aimar", "aimar", "se ", true},
        {21, "hoppas", "hoppa", "s", true},
        {9, "se lavo", "lavo", "se ", false},  // no alternate key
        {17, "kallas", "kalla", "s", false},   // the affix has no effect
        {75, "kallas", "kalla", "s", false},
        {3, "laverse", "laver", "se ", false},  // French puts the affix first
    };
    for (const Case& c : cases) {
        Builder b;
        b.Language(c.lang, {{c.stored, 3, "Q"}});
        ASSERT_EQ(OpenVerbDatabase(folder_.Write("keys.db", b.Bytes())), 0);
        std::string rules;
        LookupVerb(static_cast<uint8_t>(c.lang), c.verb, c.affix, rules);
        EXPECT_EQ(rules == "Q", c.found) << c.lang << " " << c.stored;
    }
}

TEST_F(LookupTest, LongVerbAndAffixAreCutTo30) {
    const std::string verb30(30, 'a');
    Builder b;
    b.Language(1, {{verb30, 3, "Q"}});
    ASSERT_EQ(OpenVerbDatabase(folder_.Write("long.db", b.Bytes())), 0);
    std::string rules;
    EXPECT_EQ(LookupVerb(1, verb30 + "bbb", "", rules), 3);
    EXPECT_EQ(rules, "Q");
}

TEST_F(LookupTest, RuleTextAndPrefixCodesAreCutTo240) {
    Builder b;
    const std::string own(235, 'x');
    b.Language(22, {{"verstehen", 7, own}});
    ASSERT_EQ(OpenVerbDatabase(folder_.Write("cut.db", b.Bytes())), 0);
    std::string rules;
    EXPECT_EQ(LookupVerb(22, "verstehen", "", rules), 7);
    EXPECT_EQ(rules, own + "/0d{>");
}

TEST_F(LookupTest, NoDatabaseGuessesEverything) {
    CloseVerbDatabase();
    ResetVerbTables();
    std::string rules;
    EXPECT_EQ(LookupVerb(1, "seguir", "se", rules), 82);
    EXPECT_EQ(LookupVerb(22, "anerkennen", "", rules), 4);
    EXPECT_EQ(rules, "/0c{>an}/0d{>er}");
    EXPECT_FALSE(VerbInDatabase(1, ""));
    EXPECT_FALSE(VerbInDatabase(1, "vivir"));
    EXPECT_EQ(FindVerbAtOrAfter(1, ""), "");
}

TEST_F(LookupTest, VerbInDatabaseIsExact) {
    struct Case {
        int lang;
        std::string word;
        bool found;
    } cases[] = {
        {1, "abrir", true},    {1, "vivir", true},  {1, "vencer", true},   {1, "hablar", true},
        {1, "Hablar", false},  {1, "lavar", false}, {1, "hablarx", false}, {1, "", false},
        {22, "gehen", true},   {2, "abrir", false}, {2, "", false},        {0, "abrir", false},
        {121, "abrir", false},
    };
    for (const Case& c : cases) EXPECT_EQ(VerbInDatabase(c.lang, c.word), c.found) << c.word;
}

TEST_F(LookupTest, FindVerbAtOrAfter) {
    struct Case {
        int lang;
        std::string word, expected;
    } cases[] = {
        {1, "a", "abrir"},                               // before the first verb
        {1, "", "abrir"},        {1, "abrir", "abrir"},  // equal
        {1, "comer", "hablar"},                          // between
        {1, "lavar", "lavarse"},                         // a prefix of the next verb
        {1, "vivirse", ""},                              // after the last verb
        {1, "zzz", ""},          {22, "b", "gehen"},    {2, "abrir", ""},  // language without verbs
    };
    for (const Case& c : cases) EXPECT_EQ(FindVerbAtOrAfter(c.lang, c.word), c.expected) << c.word;
}

}  // namespace
