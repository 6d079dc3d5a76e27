/*
 * Exercises a table-driven late-binding layer against a small calculator object. An InterfaceInfo
 * lists members with their id, kind, parameter types and handler, and DispatchGetIDsOfNames turns
 * a name into an id. DispatchInvoke checks the call flags against the member kind, checks the
 * argument count, coerces each argument, calls the handler and writes its result. A failing
 * handler or an escaping C++ exception becomes DISP_E_EXCEPTION, with the exception record filled
 * from the error information the handler left on its thread. The fixture preloads the result with
 * a string so each test can see whether invoke touched it.
 */
#include "platform/dispatch.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/errorinfo.h"

namespace {

using plat::MemberKind;
using plat::ParamType;
using plat::Variant;

// A small object with a member table of each kind.
struct Calculator {
    // Written only by Store, so put tests can read what the coerced argument became.
    int32_t stored = 0;
    // Counted only by Add. RefusedCalls ends by checking 0, showing that no refused Add call
    // reached its handler.
    int calls = 0;
};

// The ids only need to be distinct; kMethod is the id of the member named "Explode".
constexpr plat::DISPID kAdd = 1, kGreet = 2, kStore = 3, kFail = 4, kNot = 5, kBare = 6,
                       kSilentFail = 7, kMethod = 8;

// Handlers receive their arguments already coerced to the declared types, in declaration order.
plat::HRESULT Add(void* self, const Variant* args, Variant* result) {
    ++static_cast<Calculator*>(self)->calls;
    *result = Variant::FromLong(args[0].LongValue() + args[1].LongValue());
    return plat::S_OK;
}
plat::HRESULT Greet(void*, const Variant* args, Variant* result) {
    *result = Variant::FromString(u"hello " + args[0].StringValue());
    return plat::S_OK;
}
plat::HRESULT Store(void* self, const Variant* args, Variant*) {
    static_cast<Calculator*>(self)->stored = args[0].LongValue();
    return plat::S_OK;
}
plat::HRESULT Fail(void*, const Variant*, Variant* result) {
    *result = Variant::FromLong(1);  // must not reach the caller
    // Leaves error information on this thread for invoke to take into the exception record.
    plat::SetErrorInfo(u"test.calculator", u"division by zero");
    return plat::E_INVALIDARG;
}
plat::HRESULT Not(void*, const Variant* args, Variant* result) {
    *result = Variant::FromBool(!args[0].BoolValue());
    return plat::S_OK;
}
plat::HRESULT Bare(void*, const Variant*, Variant*) {
    return plat::S_OK;
}
plat::HRESULT SilentFail(void*, const Variant*, Variant*) {
    // Fails without setting error information, so invoke fills the exception record itself.
    return plat::E_FAIL;
}
plat::HRESULT Throws(void*, const Variant*, Variant*) {
    // A C++ exception leaving a handler; invoke catches it and reports E_UNEXPECTED.
    throw 1;
}

// Each row gives a name, id, kind, parameter count, parameter types, parameter names, return type
// and handler. The kinds cover PropertyGet, PropertyPut and Method, so each flag check has a
// member to refuse.
const plat::MemberInfo kMembers[] = {
    {"Add",
     kAdd,
     MemberKind::PropertyGet,
     2,
     {ParamType::Long, ParamType::Long},
     {"a", "b"},
     ParamType::Long,
     &Add},
    {"Greet",
     kGreet,
     MemberKind::PropertyGet,
     1,
     {ParamType::String},
     {"name"},
     ParamType::String,
     &Greet},
    {"Store",
     kStore,
     MemberKind::PropertyPut,
     1,
     {ParamType::Long},
     {"value"},
     ParamType::None,
     &Store},
    {"Fail", kFail, MemberKind::PropertyGet, 0, {}, {}, ParamType::Long, &Fail},
    {"Not", kNot, MemberKind::PropertyGet, 1, {ParamType::Bool}, {"b"}, ParamType::Bool, &Not},
    {"Bare", kBare, MemberKind::PropertyGet, 0, {}, {}, ParamType::None, &Bare},
    {"SilentFail", kSilentFail, MemberKind::PropertyGet, 0, {}, {}, ParamType::None, &SilentFail},
    {"Explode", kMethod, MemberKind::Method, 0, {}, {}, ParamType::None, &Throws},
};
// The member count is computed from the array, so a new row is picked up without edits here.
const plat::InterfaceInfo kInfo = {"ICalculator", nullptr, kMembers,
                                   sizeof kMembers / sizeof kMembers[0]};

constexpr uint16_t kGet = plat::DISPATCH_PROPERTYGET;
// Get or method, as a late-bound caller may send. The PropertyGet members accept it; the put
// member Store refuses it.
constexpr uint16_t kGetOrCall = plat::DISPATCH_PROPERTYGET | plat::DISPATCH_METHOD;
constexpr uint16_t kPut = plat::DISPATCH_PROPERTYPUT;

class DispatchTest : public ::testing::Test {
protected:
    // Sets result_ to a string before each call. A test can then tell a result that invoke cleared
    // (Empty) or wrote from one it left alone (still Bstr).
    plat::HRESULT Call(plat::DISPID id, uint16_t flags, std::vector<Variant> args) {
        result_ = Variant::FromString(u"stale");
        return plat::DispatchInvoke(kInfo, &object_, id, flags, args, &result_, &excep_);
    }
    Calculator object_;
    Variant result_;
    plat::ExcepInfo excep_;
};

// Matching ignores ASCII case only and needs the whole name. A prefix, a longer name, an empty
// name or full-width letters all give DISP_E_UNKNOWNNAME, with id reading 0 afterwards.
TEST_F(DispatchTest, NamesResolveIgnoringAsciiCase) {
    struct Case {
        std::u16string name;
        plat::HRESULT hr;
        plat::DISPID id;
    };
    const Case cases[] = {
        {u"Add", plat::S_OK, kAdd},
        {u"aDD", plat::S_OK, kAdd},
        {u"SILENTFAIL", plat::S_OK, kSilentFail},
        {u"Ad", plat::DISP_E_UNKNOWNNAME, 0},
        {u"Addx", plat::DISP_E_UNKNOWNNAME, 0},
        {u"", plat::DISP_E_UNKNOWNNAME, 0},
        {u"ＡＤＤ", plat::DISP_E_UNKNOWNNAME, 0},  // full-width letters are not ASCII
    };
    for (const Case& c : cases) {
        plat::DISPID id = 0;
        EXPECT_EQ(plat::DispatchGetIDsOfNames(kInfo, c.name, &id), c.hr);
        EXPECT_EQ(id, c.id);
    }
    // FindMemberById returns the row for a listed id and null for any other.
    EXPECT_EQ(plat::FindMemberById(kInfo, kStore)->name, std::string("Store"));
    EXPECT_EQ(plat::FindMemberById(kInfo, 99), nullptr);
}

// Coercion examples: Long -3 becomes the string "-3", and the string "false" becomes Boolean
// false, so Not returns true.
TEST_F(DispatchTest, CallsWithCoercedArguments) {
    ASSERT_EQ(Call(kAdd, kGetOrCall, {Variant::FromLong(2), Variant::FromLong(40)}), plat::S_OK);
    EXPECT_EQ(result_.LongValue(), 42);
    ASSERT_EQ(Call(kAdd, kGet, {Variant::FromString(u" 12 "), Variant::FromBool(true)}),
              plat::S_OK);
    EXPECT_EQ(result_.LongValue(), 11);
    ASSERT_EQ(Call(kGreet, kGetOrCall, {Variant::FromLong(-3)}), plat::S_OK);
    EXPECT_EQ(result_.StringValue(), u"hello -3");
    ASSERT_EQ(Call(kNot, kGet, {Variant::FromString(u"false")}), plat::S_OK);
    EXPECT_TRUE(result_.BoolValue());
}

TEST_F(DispatchTest, PutNeedsNoResult) {
    std::vector<Variant> args = {Variant::FromString(u"9")};
    // A put may be called with null result and exception pointers; the string "9" is coerced to 9.
    EXPECT_EQ(plat::DispatchInvoke(kInfo, &object_, kStore, kPut, args, nullptr, nullptr),
              plat::S_OK);
    EXPECT_EQ(object_.stored, 9);
    ASSERT_EQ(Call(kStore, kPut, {Variant::FromLong(5)}), plat::S_OK);
    EXPECT_EQ(object_.stored, 5);
    // Even a call with no return value leaves the result Empty, replacing the stale string.
    EXPECT_EQ(result_.Type(), plat::VarType::Empty);
    EXPECT_EQ(Call(kBare, kGet, {}), plat::S_OK);
    EXPECT_EQ(result_.Type(), plat::VarType::Empty);
}

TEST_F(DispatchTest, RefusedCalls) {
    struct Case {
        const char* what;
        plat::DISPID id;
        uint16_t flags;
        std::vector<Variant> args;
        plat::HRESULT hr;
    };
    const std::vector<Case> cases = {
        {"unknown id", 99, kGetOrCall, {}, plat::DISP_E_MEMBERNOTFOUND},
        {"put to a get member",
         kAdd,
         kPut,
         {Variant::FromLong(1), Variant::FromLong(2)},
         plat::DISP_E_MEMBERNOTFOUND},
        {"get from a put member",
         kStore,
         kGetOrCall,
         {Variant::FromLong(1)},
         plat::DISP_E_MEMBERNOTFOUND},
        {"property get of a method", kMethod, kGet, {}, plat::DISP_E_MEMBERNOTFOUND},
        {"no kind",
         kAdd,
         0,
         {Variant::FromLong(1), Variant::FromLong(2)},
         plat::DISP_E_MEMBERNOTFOUND},
        {"too few", kAdd, kGet, {Variant::FromLong(1)}, plat::DISP_E_BADPARAMCOUNT},
        {"too many",
         kAdd,
         kGet,
         {Variant::FromLong(1), Variant::FromLong(2), Variant::FromLong(3)},
         plat::DISP_E_BADPARAMCOUNT},
        {"put without value", kStore, kPut, {}, plat::DISP_E_BADPARAMCOUNT},
        {"text for a number",
         kAdd,
         kGet,
         {Variant::FromLong(1), Variant::FromString(u"two")},
         plat::DISP_E_TYPEMISMATCH},
        {"empty for a number",
         kAdd,
         kGet,
         {Variant(), Variant::FromLong(1)},
         plat::DISP_E_TYPEMISMATCH},
        {"text for a Boolean",
         kNot,
         kGet,
         {Variant::FromString(u"maybe")},
         plat::DISP_E_TYPEMISMATCH},
    };
    // Every refusal comes before the handler runs and before the result is written, so result_
    // still holds the stale string.
    for (const Case& c : cases) {
        EXPECT_EQ(Call(c.id, c.flags, c.args), c.hr) << c.what;
        EXPECT_EQ(result_.Type(), plat::VarType::Bstr) << c.what << ": result touched";
    }
    EXPECT_EQ(object_.calls, 0);
}

TEST_F(DispatchTest, FailingMemberRaisesAnExceptionWithItsDescription) {
    // A failing HRESULT becomes DISP_E_EXCEPTION. The handler's error information fills source and
    // description, and its HRESULT goes into scode. The value the handler wrote into the result is
    // dropped, leaving it Empty.
    ASSERT_EQ(Call(kFail, kGet, {}), plat::DISP_E_EXCEPTION);
    EXPECT_EQ(excep_.source, u"test.calculator");
    EXPECT_EQ(excep_.description, u"division by zero");
    EXPECT_EQ(excep_.scode, plat::E_INVALIDARG);
    EXPECT_EQ(result_.Type(), plat::VarType::Empty);
    plat::ErrorInfo left;
    EXPECT_FALSE(plat::GetErrorInfo(&left));  // taken into the exception
}

TEST_F(DispatchTest, StaleErrorInformationIsNotReported) {
    // Set before the call, but the member sets none. The exception therefore gets the interface
    // name as source and no description, not this stale text.
    plat::SetErrorInfo(u"earlier", u"an earlier failure");
    ASSERT_EQ(Call(kSilentFail, kGet, {}), plat::DISP_E_EXCEPTION);
    EXPECT_EQ(excep_.scode, plat::E_FAIL);
    EXPECT_EQ(excep_.description, u"");
    EXPECT_EQ(excep_.source, u"ICalculator");
}

TEST_F(DispatchTest, EscapingExceptionBecomesAFailure) {
    // Only DISPATCH_METHOD reaches a Method member, and the thrown int becomes DISP_E_EXCEPTION
    // with E_UNEXPECTED.
    EXPECT_EQ(Call(kMethod, plat::DISPATCH_METHOD, {}), plat::DISP_E_EXCEPTION);
    EXPECT_EQ(excep_.scode, plat::E_UNEXPECTED);
}

TEST(ErrorInfo, IsTakenOnceAndKeptPerThread) {
    // Clears whatever earlier tests on this thread left behind.
    plat::ClearErrorInfo();
    plat::SetErrorInfo(u"src", u"first");
    // A second set replaces the first, so only "second" is taken.
    plat::SetErrorInfo(u"src", u"second");
    bool otherThreadSaw = true;
    // A new thread sees no error information, since each thread keeps its own. GetErrorInfo
    // accepts null when only presence is asked.
    std::thread([&] { otherThreadSaw = plat::GetErrorInfo(nullptr); }).join();
    EXPECT_FALSE(otherThreadSaw);
    plat::ErrorInfo info;
    ASSERT_TRUE(plat::GetErrorInfo(&info));
    EXPECT_EQ(info.description, u"second");
    // Taking the information removes it, and this failed call leaves info as it was.
    EXPECT_FALSE(plat::GetErrorInfo(&info));
    EXPECT_EQ(info.description, u"second");
}

}  // namespace
