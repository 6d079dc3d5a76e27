// The infinitive guesser over a stand-in evaluator: which candidates survive, database
// verbs first, the nearest database verb, the answer's order; and the evaluator client's
// failures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/errors.h"
#include "core/lemmator_unit.h"
#include "core/morvalent_tlb.h"
#include "core/verb_lexano4.h"
#include "platform/errorinfo.h"
#include "tests/core/verb_db_bytes.h"
#include "tests/platform/temp_folder.h"

namespace {

// Answers every getinfinitiveraw with a fixed candidate list, or fails with a status and
// a description, and records what it was asked.
class FakeMorpho final : public morvalent::Imorpho {
public:
    plat::HRESULT QueryInterface(const plat::IID& iid, void** out) override {
        if (iid != plat::IID_IUnknown && iid != plat::IID_IDispatch &&
            iid != morvalent::IID_Imorpho) {
            *out = nullptr;
            return plat::E_NOINTERFACE;
        }
        *out = static_cast<morvalent::Imorpho*>(this);
        AddRef();
        return plat::S_OK;
    }
    uint32_t AddRef() override { return refs_.Increment(); }
    uint32_t Release() override {
        const uint32_t left = refs_.Decrement();
        if (left == 0) delete this;
        return left;
    }
    plat::HRESULT GetTypeInfo(const plat::InterfaceInfo**) override { return plat::E_NOTIMPL; }
    plat::HRESULT GetIDsOfNames(std::u16string_view name, plat::DISPID* id) override {
        if (name != u"inflectedform") return plat::DISP_E_UNKNOWNNAME;
        *id = 5;
        return plat::S_OK;
    }
    plat::HRESULT Invoke(plat::DISPID id, uint16_t flags, const std::vector<plat::Variant>& args,
                         plat::Variant*, plat::ExcepInfo*) override {
        if (id != 5 || flags != plat::DISPATCH_PROPERTYPUT || args.size() != 1)
            return plat::DISP_E_MEMBERNOTFOUND;
        form = args[0].StringValue();
        return plat::S_OK;
    }
    plat::HRESULT Set_language(int32_t value) override {
        language = value;
        return plat::S_OK;
    }
    plat::HRESULT Set_inflectedform(const plat::WideString& value) override {
        form = value;
        return plat::S_OK;
    }
    plat::HRESULT Get_getinfinitiveraw(plat::WideString* result) override {
        ++reads;
        if (plat::Failed(failWith)) {
            if (!failure.empty()) plat::SetErrorInfo(u"morvalent.morpho", failure);
            return failWith;
        }
        *result = answer;
        return plat::S_OK;
    }

    std::u16string answer;
    plat::HRESULT failWith = plat::S_OK;
    std::u16string failure;
    int32_t language = 0;
    std::u16string form;
    int reads = 0;

private:
    plat::RefCount refs_;
};

// English verbs of a small database: "go" (irregular), "play", "talk", "walk" (regular).
class GuessTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.Made());
        verbdb_test::DbBytes db;
        db.Directory(20, "English", 4, 3);
        db.Terminator();
        db.Verb("go", 47);
        db.Verb("play", 2);
        db.Verb("talk", 2);
        db.Verb("walk", 2);
        ASSERT_EQ(Verb_lexano4::OpenVerbDatabase(folder_.Write("verb.db", db.Bytes())), 0);
        fake_ = new FakeMorpho;
        client_ = Morvalent_TLB::Tmorpho(plat::ComPtr<morvalent::Imorpho>::Attach(fake_));
    }
    void TearDown() override {
        Verb_lexano4::CloseVerbDatabase();
        Verb_lexano4::ResetVerbTables();
    }
    std::vector<std::string> Guess(const std::u16string& raw, const std::string& form) {
        fake_->answer = raw;
        std::vector<std::string> lines{"left over"};
        const bool any = lemmator_unit::GuessInfinitives(client_, 20, form, lines);
        EXPECT_EQ(any, !lines.empty());
        return lines;
    }

    platform_test::TempFolder folder_;
    FakeMorpho* fake_ = nullptr;  // owned by client_
    Morvalent_TLB::Tmorpho client_;
};

using Lines = std::vector<std::string>;

TEST_F(GuessTest, DatabaseVerbsAloneRemainWithOneHundred) {
    // talke and talked conjugate back to the form too, but they are no database verbs.
    EXPECT_EQ(Guess(u"talke{2.1}20/talk{2.1}50/talked{0.1}0/", "talked"), Lines{"talk[100%]"});
    EXPECT_EQ(fake_->language, 20);
    EXPECT_EQ(fake_->form, u"talked");
}

TEST_F(GuessTest, CandidatesThatDoNotGiveTheFormBackAreDropped) {
    // walk's present is not "talked"; play's past is "played".
    EXPECT_EQ(Guess(u"walk{0.1}60/play{2.1}30/talk{2.1}10/", "talked"), Lines{"talk[100%]"});
}

TEST_F(GuessTest, ACandidateMatchesThroughItsMarkers) {
    // go's past is "*went".
    EXPECT_EQ(Guess(u"wend{2.1}40/go{2.1}60/", "went"), Lines{"go[100%]"});
}

TEST_F(GuessTest, AFormThatIsADatabaseVerbStandsOnce) {
    EXPECT_EQ(Guess(u"walk{0.1}0/", "walk"), Lines{"walk[100%]"});
    // No candidate in the database: the nearest verb (the form itself) still comes first.
    EXPECT_EQ(Guess(u"", "walk"), (Lines{"walk[-->100%]", "walk[100%]"}));
}

TEST_F(GuessTest, WithoutDatabaseVerbsTheNearestOneComesFirst) {
    // Then the candidates sorted, each with its own percentage.
    EXPECT_EQ(Guess(u"blorfed{0.1}0/blorf{2.1}9/blorfe{2.1}1/blorf{2.2}12/", "blorfed"),
              (Lines{"go[-->100%]", "blorf[12%]", "blorf[9%]", "blorfe[1%]", "blorfed[0%]"}));
    EXPECT_EQ(Guess(u"sings{0.1}3/", "sings"), (Lines{"talk[-->100%]", "sings[3%]"}));
}

TEST_F(GuessTest, NoCandidateGivesTheNearestDatabaseVerb) {
    EXPECT_EQ(Guess(u"", "hello"), Lines{"play[-->100%]"});
    EXPECT_EQ(Guess(u"xyz{0.1}99/", "abc"), Lines{"go[-->100%]"});
    // Past the last verb the nearest is "".
    EXPECT_EQ(Guess(u"", "zzz"), Lines{"[-->100%]"});
}

TEST_F(GuessTest, AnEmptyFormIsNotGuessedAtAll) {
    EXPECT_EQ(Guess(u"{0.1}99/", ""), Lines{});
    EXPECT_EQ(fake_->reads, 0);
}

TEST_F(GuessTest, AFormWithAListSeparatorMatchesNoCandidate) {
    for (const char* form : {"talk;talks", "talk/talks"})
        EXPECT_FALSE(lemmator_unit::CandidateMatches(20, form, "talk{0.1}50")) << form;
    EXPECT_FALSE(lemmator_unit::CandidateMatches(20, "", "talk{0.1}50"));
    EXPECT_TRUE(lemmator_unit::CandidateMatches(20, "talks", "talk{0.3}50"));
    // Person 0 takes the first field.
    EXPECT_TRUE(lemmator_unit::CandidateMatches(20, "talk", "talk{0.0}50"));
}

TEST_F(GuessTest, AMalformedCandidateIsAnError) {
    for (const char* candidate : {"talk{x.1}5", "talk{0.}5", "talk0.1}5", "talk{0.1", "talk{01}5"})
        EXPECT_THROW(lemmator_unit::CandidateMatches(20, "talk", candidate), lexano::DataError)
            << candidate;
    fake_->answer = u"talk{0.q}5/";
    std::vector<std::string> lines;
    EXPECT_THROW(lemmator_unit::GuessInfinitives(client_, 20, "talk", lines), lexano::DataError);
}

TEST_F(GuessTest, AnEvaluatorFailureCarriesItsStatusAndDescription) {
    fake_->failWith = plat::E_FAIL;
    fake_->failure = u"'x' is not a valid integer value";
    std::vector<std::string> lines;
    try {
        lemmator_unit::GuessInfinitives(client_, 20, "talked", lines);
        ADD_FAILURE() << "no failure";
    } catch (const lexano::ComError& e) {
        EXPECT_EQ(e.Status(), plat::E_FAIL);
        EXPECT_STREQ(e.what(), "'x' is not a valid integer value");
    }
    // Without a description of its own, an old one left on the thread is not taken.
    fake_->failure.clear();
    plat::SetErrorInfo(u"elsewhere", u"an older failure");
    try {
        lemmator_unit::GuessInfinitives(client_, 20, "talked", lines);
        ADD_FAILURE() << "no failure";
    } catch (const lexano::ComError& e) {
        EXPECT_EQ(e.Status(), plat::E_FAIL);
        EXPECT_EQ(std::string(e.what()).find("older"), std::string::npos) << e.what();
    }
}

}  // namespace
