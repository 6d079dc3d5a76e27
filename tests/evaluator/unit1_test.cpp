// The morpho object: its two setters, the candidate list read through the interface, the
// member reached by name, and failures turned into a status with error information.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "evaluator/unit1.h"
#include "platform/errorinfo.h"
#include "tests/evaluator/rule_table.h"

namespace {

using evaluator_test::LayOut;
using evaluator_test::RuleTable;
using evaluator_test::SampleBlocks;

// Builds a morpho object over a given rule table and reads its candidate list through the
// interface.
class MorphoObject : public ::testing::Test {
protected:
    // The object as a client holds it: through the interface, released when done.
    morvalent::Imorpho* Object(const useevalres::TRuleStrings& rules) {
        // Attach takes over the reference from new without adding one, so the object is freed when
        // object_ is replaced or the fixture ends; calling Object a second time releases the first
        // object.
        object_ = plat::ComPtr<morvalent::Imorpho>::Attach(new Unit1::TMorphoObject(rules));
        return object_.Get();
    }
    // The form set late-bound, by the member's name.
    static plat::HRESULT PutFormByName(morvalent::Imorpho* object, const std::u16string& form) {
        plat::DISPID id = 0;
        const plat::HRESULT hr = object->GetIDsOfNames(u"inflectedform", &id);
        if (plat::Failed(hr)) return hr;
        std::vector<plat::Variant> args{plat::Variant::FromString(form)};
        plat::ExcepInfo excep;
        // A property put passes no result; excep receives the error description if the put fails.
        return object->Invoke(id, plat::DISPATCH_PROPERTYPUT, args, nullptr, &excep);
    }
    static std::u16string Raw(morvalent::Imorpho* object) {
        // Starts as "unchanged" so that a getter which never writes cannot pass as an empty
        // answer.
        plat::WideString raw = u"unchanged";
        EXPECT_EQ(object->Get_getinfinitiveraw(&raw), plat::S_OK);
        return raw;
    }

    // table_ is declared before object_, so the object is destroyed first and never outlives the
    // strings that its table views point into.
    RuleTable table_{LayOut(SampleBlocks())};
    plat::ComPtr<morvalent::Imorpho> object_;
};

TEST_F(MorphoObject, AFormSetByNameIsTheOneEvaluated) {
    morvalent::Imorpho* object = Object(table_.Strings());
    ASSERT_EQ(object->Set_language(14), plat::S_OK);
    ASSERT_EQ(PutFormByName(object, u"kantu!"), plat::S_OK);
    // With language 14 only the imperative rule matches, and it replaces "u!" with "i".
    EXPECT_EQ(Raw(object), u"kanti{8.2}99/");
    // The values persist until set again.
    EXPECT_EQ(Raw(object), u"kanti{8.2}99/");
    ASSERT_EQ(object->Set_inflectedform(u"amas"), plat::S_OK);
    // "amas" first matches the past "s" rules, which give "ama", and then the present "as" rules,
    // which give "ami".
    EXPECT_EQ(Raw(object).substr(0, 22), u"ama{2.1}4/ama{2.2}4/am");
}

TEST_F(MorphoObject, NothingSetGivesAnEmptyList) {
    morvalent::Imorpho* object = Object(table_.Strings());
    EXPECT_EQ(Raw(object), u"");  // neither set
    ASSERT_EQ(object->Set_inflectedform(u"kantu!"), plat::S_OK);
    // With no language set the language is 0, and language 0 has no rules.
    EXPECT_EQ(Raw(object), u"");  // language 0
    ASSERT_EQ(object->Set_language(14), plat::S_OK);
    ASSERT_EQ(object->Set_inflectedform(u""), plat::S_OK);
    EXPECT_EQ(Raw(object), u"");
}

TEST_F(MorphoObject, FormsAreNarrowedAndCandidatesWidenedByTheCodePage) {
    morvalent::Imorpho* object = Object(table_.Strings());
    ASSERT_EQ(object->Set_language(1), plat::S_OK);
    ASSERT_EQ(object->Set_inflectedform(u"hablé"), plat::S_OK);
    // The form is narrowed to one byte per letter, so "é{4.1}>ar" matches and gives "hablar"; the
    // empty-ending rule "{8.2}>r" matches too and appends "r".
    EXPECT_EQ(Raw(object), u"hablér{8.2}11/hablar{4.1}88/");
    // A letter the code page lacks becomes "?" before the comparison.
    ASSERT_EQ(object->Set_inflectedform(u"habl\u0101"), plat::S_OK);
    // U+0101 is not in the code page, so the form becomes "habl?", which only the empty-ending
    // rule matches.
    EXPECT_EQ(Raw(object), u"habl?r{8.2}99/");
}

TEST_F(MorphoObject, AnUnreadableIndexIsAFailureStatusWithItsReason) {
    // The index holds "abc" where a number belongs, so reading language 1's block fails.
    RuleTable broken{{"0/abc/"}};
    morvalent::Imorpho* object = Object(broken.Strings());
    ASSERT_EQ(object->Set_language(1), plat::S_OK);
    ASSERT_EQ(object->Set_inflectedform(u"amas"), plat::S_OK);
    plat::WideString raw = u"unchanged";
    EXPECT_TRUE(plat::Failed(object->Get_getinfinitiveraw(&raw)));
    // On failure the out string is emptied, not left as it was.
    EXPECT_EQ(raw, u"");
    plat::ErrorInfo info;
    // The failure also records error information with the object's program id as its source.
    ASSERT_TRUE(plat::GetErrorInfo(&info));
    EXPECT_EQ(info.source, u"morvalent.morpho");
    EXPECT_EQ(info.description, u"'abc' is not a valid integer value");

    // Late-bound, the same failure comes back as an exception with that description.
    plat::DISPID id = 0;
    ASSERT_EQ(object->GetIDsOfNames(u"getinfinitiveraw", &id), plat::S_OK);
    plat::Variant result;
    plat::ExcepInfo excep;
    EXPECT_TRUE(plat::Failed(
        object->Invoke(id, plat::DISPATCH_PROPERTYGET, {}, &result, &excep)));
    EXPECT_EQ(excep.description, u"'abc' is not a valid integer value");
}

TEST_F(MorphoObject, MembersResolveByNameToTheirDispatchIds) {
    morvalent::Imorpho* object = Object(table_.Strings());
    const struct {
        const char16_t* name;
        plat::DISPID id;
    } cases[] = {{u"language", 1}, {u"inflectedform", 5}, {u"getinfinitiveraw", 6},
                 {u"InflectedForm", 5}};
    for (const auto& c : cases) {
        plat::DISPID id = 0;
        EXPECT_EQ(object->GetIDsOfNames(c.name, &id), plat::S_OK);
        EXPECT_EQ(id, c.id);
    }
    plat::DISPID id = 0;
    // A name that is not a member fails, while names match in any case, as "InflectedForm" above
    // shows.
    EXPECT_TRUE(plat::Failed(object->GetIDsOfNames(u"evaluate", &id)));
}

}  // namespace
