/*
 * Tests printing and parsing of plat::GUID values. The fixed interface identifiers print in
 * braced, hyphenated, upper-case form. Parsing accepts either letter case and round-trips edge
 * values. Text that departs from that exact form is refused, and the output is left untouched.
 */
#include "platform/guid.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/unknown.h"

namespace {

TEST(Guid, PrintsTheFixedInterfaceIdentifiers) {
    EXPECT_EQ(plat::GuidToString(plat::IID_IUnknown), "{974F4BD1-0B72-4468-BA29-16B00D7869CB}");
    EXPECT_EQ(plat::GuidToString(plat::IID_IDispatch), "{78A2DD9A-1829-4611-8CFF-D2CE85276316}");
    EXPECT_EQ(plat::GuidToString(plat::IID_IClassFactory),
              "{218B561F-7CA1-4B33-B438-D1606EF03997}");
}

TEST(Guid, ParsesWhatItPrintsInEitherCase) {
    plat::GUID g{};
    ASSERT_TRUE(plat::ParseGuid("{974f4bd1-0b72-4468-ba29-16b00d7869cb}", &g));
    EXPECT_EQ(g, plat::IID_IUnknown);
    EXPECT_EQ(g.Data1, 0x974F4BD1u);
    // The last two digits of the text land in Data4[7], the final byte of the last group.
    EXPECT_EQ(g.Data4[7], 0xCB);

    // All-ones and zero fields and bytes near both ends of the byte range check that no digit is
    // lost in the round trip.
    const plat::GUID edges = {0xFFFFFFFF, 0, 0xFFFF, {0, 1, 2, 3, 0xFC, 0xFD, 0xFE, 0xFF}};
    plat::GUID back{};
    ASSERT_TRUE(plat::ParseGuid(plat::GuidToString(edges), &back));
    EXPECT_EQ(back, edges);
}

TEST(Guid, RefusesOtherForms) {
    const char* bad[] = {
        "",
        "974F4BD1-0B72-4468-BA29-16B00D7869CB",     // no braces
        "{974F4BD1-0B72-4468-BA29-16B00D7869CB",    // no closing brace
        "{974F4BD1-0B72-4468-BA29-16B00D7869C}",    // one digit short
        "{974F4BD1-0B72-4468-BA29-16B00D7869CBA}",  // one digit over
        "{974F4BD10-B72-4468-BA29-16B00D7869CB}",   // hyphen misplaced
        "{974F4BD1-0B72-4468-BA29+16B00D7869CB}",   // not a hyphen
        "{974F4BG1-0B72-4468-BA29-16B00D7869CB}",   // not hexadecimal
        "{974F4BD1-0B72-4468-BA29-16B00D7869CB} ",  // trailing blank
        "(974F4BD1-0B72-4468-BA29-16B00D7869CB)",
    };
    for (const char* text : bad) {
        // The output starts as a known value so the test can see that a refused parse writes
        // nothing to it.
        plat::GUID g = plat::IID_IDispatch;
        EXPECT_FALSE(plat::ParseGuid(text, &g)) << text;
        EXPECT_EQ(g, plat::IID_IDispatch) << "left untouched: " << text;
    }
}

}  // namespace
