// lexano.verb end to end: creation through the registry, every member by name, objects that
// share the database, calls from several threads, identifiers outside the tables.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/dispatch.h"
#include "tests/e2e/verb_fixture.h"

namespace {

using e2e::CallByName;
using e2e::CreateVerb;
using plat::Variant;

// Reads the object's type information and invokes every member it lists late-bound, so a listed
// member that the dispatcher cannot reach fails here.
TEST(VerbObject, EveryMemberIsCallableByName) {
    plat::ComPtr<lexano::Iverb> verb = CreateVerb();
    ASSERT_TRUE(verb);
    const plat::InterfaceInfo* info = nullptr;
    ASSERT_EQ(verb->GetTypeInfo(&info), plat::S_OK);
    ASSERT_NE(info, nullptr);
    // This pins the size of the interface, so adding or removing a member means changing this
    // number.
    EXPECT_EQ(info->memberCount, 44u);
    for (std::size_t i = 0; i < info->memberCount; ++i) {
        const plat::MemberInfo& m = info->members[i];
        std::vector<Variant> args;
        // Each argument follows its declared parameter type: string parameters get "hablar" and
        // every other type gets the long 1.
        for (int p = 0; p < m.paramCount; ++p)
            args.push_back(m.params[p] == plat::ParamType::String ? Variant::FromString(u"hablar")
                                                                  : Variant::FromLong(1));
        // Property puts are invoked with the put flag and checked only for their status; every
        // other member gets the method and get flags together.
        const bool put = m.kind == plat::MemberKind::PropertyPut;
        // Names resolve whatever their case.
        std::u16string name(m.name, m.name + std::char_traits<char>::length(m.name));
        // Only ASCII letters are upper-cased, so "GetVerb" becomes "GETVERB", and that must still
        // resolve.
        for (char16_t& c : name)
            if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
        Variant result;
        plat::HRESULT hr = CallByName(
            verb.Get(), name,
            put ? plat::DISPATCH_PROPERTYPUT : plat::DISPATCH_METHOD | plat::DISPATCH_PROPERTYGET,
            args, &result);
        EXPECT_EQ(hr, plat::S_OK) << m.name;
        // A getter or method must fill result with some value.
        if (!put) {
            EXPECT_NE(result.Type(), plat::VarType::Empty) << m.name;
        }
    }
}

// Only some names are checked: ids 4 and 10 to 0x24 are not in this list.
TEST(VerbObject, DispatchIdsAreTheInterfaceOnes) {
    plat::ComPtr<lexano::Iverb> verb = CreateVerb();
    ASSERT_TRUE(verb);
    const struct {
        const char16_t* name;
        plat::DISPID id;
    } cases[] = {
        {u"GetInflectionW", 1},      {u"GetInfinitive", 2},     {u"VerbExists", 3},
        {u"GetVerbType", 5},         {u"GetPronoun", 6},        {u"GetVerbsofsametype", 7},
        {u"GetFootnote", 8},         {u"optLEsp_voseo", 9},     {u"OptLOcc_dialects", 0x25},
        {u"GetVerbCount", 0x26},     {u"GetVerb", 0x27},        {u"GetLanguageName", 0x28},
        {u"GetTranslation", 0x29},   {u"DataBaseisopen", 0x2a}, {u"GetTenseNames", 0x2b},
        {u"MorphologyExists", 0x2c}, {u"GetInflection", 0x2d}};
    for (const auto& c : cases) {
        plat::DISPID id = -1;
        EXPECT_EQ(verb->GetIDsOfNames(c.name, &id), plat::S_OK);
        EXPECT_EQ(id, c.id);
    }
    plat::DISPID id = -1;
    // An unknown name gives DISP_E_UNKNOWNNAME, not a generic failure.
    EXPECT_EQ(verb->GetIDsOfNames(u"Nonsense", &id), plat::DISP_E_UNKNOWNNAME);
}

TEST(VerbObject, LateBoundErrorsAreStatuses) {
    plat::ComPtr<lexano::Iverb> verb = CreateVerb();
    ASSERT_TRUE(verb);
    Variant result;
    // GetLanguageName needs one argument, so an empty list gives DISP_E_BADPARAMCOUNT.
    EXPECT_EQ(CallByName(verb.Get(), u"GetLanguageName", plat::DISPATCH_PROPERTYGET, {}, &result),
              plat::DISP_E_BADPARAMCOUNT);
    // Text that is not a number gives DISP_E_TYPEMISMATCH, while the text "1" below converts to
    // the long 1.
    EXPECT_EQ(CallByName(verb.Get(), u"GetLanguageName", plat::DISPATCH_PROPERTYGET,
                         {Variant::FromString(u"one")}, &result),
              plat::DISP_E_TYPEMISMATCH);
    // A number given as text converts.
    EXPECT_EQ(CallByName(verb.Get(), u"GetVerbCount", plat::DISPATCH_PROPERTYGET,
                         {Variant::FromString(u"1")}, &result),
              plat::S_OK);
}

// Two live objects share one database, so releasing one must leave the other's answers and its
// open state unchanged.
TEST(VerbObject, AnotherObjectKeepsTheSharedDatabase) {
    plat::ComPtr<lexano::Iverb> first = CreateVerb();
    plat::ComPtr<lexano::Iverb> second = CreateVerb();
    ASSERT_TRUE(first && second);
    plat::WideString before, after;
    int32_t countBefore = -1, countAfter = -1;
    plat::VARIANT_BOOL open = 0;
    ASSERT_EQ(second->GetLanguageName(1, &before), plat::S_OK);
    ASSERT_EQ(second->GetVerbCount(1, &countBefore), plat::S_OK);
    // Releases the first object while the second still holds the shared database.
    first.Reset();
    EXPECT_EQ(second->GetLanguageName(1, &after), plat::S_OK);
    EXPECT_EQ(second->GetVerbCount(1, &countAfter), plat::S_OK);
    EXPECT_EQ(second->DataBaseisopen(&open), plat::S_OK);
    EXPECT_EQ(after, before);
    EXPECT_EQ(countAfter, countBefore);
    EXPECT_EQ(open, plat::VARIANT_TRUE);
    // A later object opens the database anew once every earlier one is gone.
    second.Reset();
    // No earlier object is alive at this point, so this creation must open the database again and
    // report it open.
    plat::ComPtr<lexano::Iverb> third = CreateVerb();
    ASSERT_TRUE(third);
    EXPECT_EQ(third->DataBaseisopen(&open), plat::S_OK);
    EXPECT_EQ(open, plat::VARIANT_TRUE);
}

// Half the threads use the shared object and half create their own, so calls on one object and
// calls on separate objects run at the same time. Any interleaving shows up as an answer that
// differs from the single-threaded one.
TEST(VerbObject, CallsFromSeveralThreadsDoNotInterleave) {
    plat::ComPtr<lexano::Iverb> verb = CreateVerb();
    ASSERT_TRUE(verb);
    // The reference answers are taken on this thread before any worker starts.
    const std::u16string expected = e2e::Inflect(verb.Get(), u"hablar", 1, 0);
    plat::WideString expectedName;
    verb->GetLanguageName(20, &expectedName);
    std::atomic<int> mismatches{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            // Odd t creates a new object and even t copies the shared pointer, so threads 1 and 3
            // have their own objects while 0 and 2 use verb.
            plat::ComPtr<lexano::Iverb> own = t % 2 ? CreateVerb() : verb;
            for (int i = 0; i < 200; ++i) {
                plat::WideString forms, name;
                own->GetInflectionW(u"hablar", 1, 0, 0, &forms);
                own->GetLanguageName(20, &name);
                // One atomic counter collects mismatches from all 4 × 200 iterations and is
                // checked once after the joins.
                if (forms != expected || name != expectedName) ++mismatches;
            }
        });
    }
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(mismatches.load(), 0);
}

TEST(VerbObject, LanguagesOutsideTheTablesGiveNotFoundValues) {
    plat::ComPtr<lexano::Iverb> verb = CreateVerb();
    ASSERT_TRUE(verb);
    // Covers zero, negative identifiers, identifiers above the tables, and ones inside the range
    // that have no data, such as 13 and 255.
    for (int32_t lang : {0, 121, -1, 1000, 13, 255}) {
        plat::WideString text;
        // number starts at -7 so that a call which never writes it cannot pass as 0.
        int32_t number = -7;
        plat::VARIANT_BOOL exists = plat::VARIANT_TRUE;
        // Every call still returns S_OK, and the not-found value appears in the output as empty
        // text, 0 or VARIANT_FALSE.
        EXPECT_EQ(verb->GetInflectionW(u"hablar", lang, 0, 0, &text), plat::S_OK);
        EXPECT_EQ(text, u"") << lang;
        EXPECT_EQ(verb->GetPronoun(u"hablar", lang, 0, 0, &text), plat::S_OK);
        EXPECT_EQ(text, u"") << lang;
        EXPECT_EQ(verb->GetVerbCount(lang, &number), plat::S_OK);
        EXPECT_EQ(number, 0) << lang;
        EXPECT_EQ(verb->GetVerbType(u"hablar", lang, &number), plat::S_OK);
        EXPECT_EQ(number, 0) << lang;
        EXPECT_EQ(verb->VerbExists(u"hablar", lang, &exists), plat::S_OK);
        EXPECT_EQ(exists, plat::VARIANT_FALSE) << lang;
        EXPECT_EQ(verb->GetVerb(lang, 1, &text), plat::S_OK);
        EXPECT_EQ(text, u"") << lang;
        EXPECT_EQ(verb->GetVerbsofsametype(lang, 1, 0, &text), plat::S_OK);
        EXPECT_EQ(text, u"") << lang;
    }
    // Names and layouts take the identifier as an unsigned 16-bit number.
    plat::WideString name, wrapped;
    verb->GetLanguageName(1, &name);
    // 65537 is 0x10001, which becomes 1 when cut to 16 bits, so it must give language 1's name.
    verb->GetLanguageName(65537, &wrapped);
    EXPECT_EQ(wrapped, name);
}

}  // namespace

namespace {

// The options come from lexano.ini from the first object on, so a member that does not
// reload them (here the pronouns) does not depend on whether an inflection ran before it.
TEST(VerbObject, PronounsOfAFreshObjectFollowTheOptionsFile) {
    // A fresh object whose pronouns must follow lexano.ini with no inflection run beforehand.
    plat::ComPtr<lexano::Iverb> verb = e2e::CreateVerb();
    ASSERT_TRUE(verb);
    plat::WideString pronouns;
    ASSERT_EQ(verb->GetPronoun(u"hablar", 1, 0, 0, &pronouns), plat::S_OK);
    EXPECT_EQ(pronouns, u"yo/tú/él/nosotros/vosotros/ellos/");
    // A setter's value lasts until the next inflection reloads the file.
    ASSERT_EQ(verb->Set_optLEsp_pronoun(0), plat::S_OK);
    ASSERT_EQ(verb->GetPronoun(u"hablar", 1, 0, 0, &pronouns), plat::S_OK);
    EXPECT_EQ(pronouns, u"//////");
    plat::WideString forms;
    // This inflection reloads the options file, which undoes the setter's value.
    ASSERT_EQ(verb->GetInflectionW(u"hablar", 1, 0, 0, &forms), plat::S_OK);
    ASSERT_EQ(verb->GetPronoun(u"hablar", 1, 0, 0, &pronouns), plat::S_OK);
    EXPECT_EQ(pronouns, u"yo/tú/él/nosotros/vosotros/ellos/");
}

}  // namespace
