/*
 * Table-driven checks of the three conversions of plat::Variant: to a 32-bit integer, to a bool
 * and to a UTF-16 string. Each case pairs an input built by a factory with the status and value
 * expected. A refused conversion must return DISP_E_TYPEMISMATCH and leave the caller's variable
 * exactly as it was, which each loop checks by seeding that variable with a known value first. A
 * default-constructed Variant is refused by every conversion.
 */
#include "platform/variant.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using plat::Variant;

Variant Str(const char16_t* s) {
    return Variant::FromString(s);
}

// Strings may carry surrounding blanks and tabs, one sign and leading zeros. The range is exactly
// INT32_MIN to INT32_MAX, so "2147483648" fails by one. A true bool gives -1, not 1.
TEST(Variant, ToLong) {
    struct Case {
        Variant in;
        plat::HRESULT hr;
        int32_t value;
    };
    const plat::HRESULT bad = plat::DISP_E_TYPEMISMATCH;
    const Case cases[] = {
        {Variant::FromLong(7), plat::S_OK, 7},
        {Variant::FromBool(true), plat::S_OK, -1},
        {Variant::FromBool(false), plat::S_OK, 0},
        {Str(u"42"), plat::S_OK, 42},
        {Str(u"  -17\t"), plat::S_OK, -17},
        {Str(u"+5"), plat::S_OK, 5},
        {Str(u"007"), plat::S_OK, 7},
        {Str(u"2147483647"), plat::S_OK, INT32_MAX},
        {Str(u"-2147483648"), plat::S_OK, INT32_MIN},
        {Str(u"2147483648"), bad, 0},
        {Str(u"-2147483649"), bad, 0},
        {Str(u"99999999999999999999"), bad, 0},
        {Str(u"12a"), bad, 0},
        {Str(u"1 2"), bad, 0},
        {Str(u"0x10"), bad, 0},
        {Str(u"-"), bad, 0},
        {Str(u"+-1"), bad, 0},
        {Str(u""), bad, 0},
        {Str(u"   "), bad, 0},
        {Str(u"١"), bad, 0},  // a digit of another script
        {Variant(), bad, 0},
    };
    for (const Case& c : cases) {
        // A case expected to fail must leave this 12345 untouched.
        int32_t out = 12345;
        EXPECT_EQ(c.in.ToLong(&out), c.hr) << "input " << c.in.LongValue();
        EXPECT_EQ(out, c.hr == plat::S_OK ? c.value : 12345);
    }
}

// A string is read as True or False, in any letter case, once trimmed, or as a number where
// nonzero is true. Words such as "yes" or "Truth" are refused.
TEST(Variant, ToBool) {
    struct Case {
        Variant in;
        plat::HRESULT hr;
        bool value;
    };
    const plat::HRESULT bad = plat::DISP_E_TYPEMISMATCH;
    const Case cases[] = {
        {Variant::FromBool(true), plat::S_OK, true},
        {Variant::FromLong(0), plat::S_OK, false},
        {Variant::FromLong(-5), plat::S_OK, true},
        {Str(u"True"), plat::S_OK, true},
        {Str(u"fALSE"), plat::S_OK, false},
        {Str(u" true "), plat::S_OK, true},
        {Str(u"0"), plat::S_OK, false},
        {Str(u"-3"), plat::S_OK, true},
        {Str(u"yes"), bad, false},
        {Str(u"Truth"), bad, false},
        {Str(u""), bad, false},
        {Variant(), bad, false},
    };
    for (const Case& c : cases) {
        bool out = true;
        const bool before = out;
        EXPECT_EQ(c.in.ToBool(&out), c.hr);
        EXPECT_EQ(out, c.hr == plat::S_OK ? c.value : before);
    }
}

// Numbers print in decimal down to INT32_MIN, bools as "True" and "False", and strings come back
// unchanged, accented letters included.
TEST(Variant, ToString) {
    struct Case {
        Variant in;
        std::u16string out;
    };
    const Case cases[] = {
        {Variant::FromLong(0), u"0"},
        {Variant::FromLong(-2147483647 - 1), u"-2147483648"},
        {Variant::FromLong(2147483647), u"2147483647"},
        {Variant::FromBool(true), u"True"},
        {Variant::FromBool(false), u"False"},
        {Str(u"hablé"), u"hablé"},
    };
    for (const Case& c : cases) {
        std::u16string out;
        EXPECT_EQ(c.in.ToString(&out), plat::S_OK);
        EXPECT_EQ(out, c.out);
    }
    std::u16string out = u"kept";
    EXPECT_EQ(Variant().ToString(&out), plat::DISP_E_TYPEMISMATCH);
    EXPECT_EQ(out, u"kept");
}

}  // namespace
