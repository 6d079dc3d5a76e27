// The German rule-code table: its extent, the types without a row, and a few rows that the
// core reads through its lookup.
#include "languages/northern/ger/c_ger.h"

#include <gtest/gtest.h>

#include <string>

#include "core/verb_lexano4.h"

namespace {

// The text starts as "unchanged" so that a lookup which leaves it alone is caught; every case
// expects the core to overwrite it, with the empty string where a type has no row.
std::string Row(int type) {
    std::string text = "unchanged";
    Verb_lexano4::GetRuleCodes(22, type, text);
    return text;
}

// The count is 116 yet types 99 to 104, 111 to 114 and 116 have no row, so the table has gaps
// inside its range as well as nothing for 0, 200 or -4.
TEST(GerRuleCodes, TypesWithoutARowGiveTheEmptyString) {
    for (int type : {0, 99, 100, 101, 102, 103, 104, 111, 112, 113, 114, 116, 200, -4})
        EXPECT_EQ(Row(type), "") << type;
    EXPECT_EQ(C_ger::Table().count, 116);
}

// Each row is compared as one whole string, so any change of order or separators shows.
TEST(GerRuleCodes, RowsAsTheCoreReadsThem) {
    EXPECT_EQ(Row(1), "1p1/1q8/1b{b>*}/3a{b>*tt}/3b{>e}/3p5/3c{a>ä}/3q8/4a{>t}");
    EXPECT_EQ(Row(2),
              "E/0d{in>}/1s{se>*bin/*bist/*ist/*sind/*seid/*sind/}/"
              "1t{>*i/*iest/*i/*ien/*iet/*ien/}/3a{se>*war}/3p19/3c{a>ä}/3q8/5p5/"
              "4a{se>wesen*}/6a{>*iend}");
    EXPECT_EQ(Row(77),
              "1p1/1q8/4c{ö>o*}/4a{>en}/3a{ö>*o}/3p19/3c{o>ü}/3d{ü>½ö}/3q8/"
              "3f{ör>½ur/½urst/½ur/½uren/½urt/½uren/}");
    EXPECT_EQ(Row(91),
              "1p15/1q8/1g{ö>*a}/5b{ö>_a}/4c{ö>o*}/4a{>t}/3a{ö>*o}/3b{>te}/3p5/"
              "3c{onn>önnt}/3q8/y09/y22/y32");
    EXPECT_EQ(Row(108), "1p1/1q8/4a{>t}/3a{>t}/3b{>e}/3p5/3q8");
    EXPECT_EQ(Row(115), "1p21/1q8/1b{a>*ä}/4a{>*en}/3a{a>*u}/3p19/3c{u>ü}/3q8/5c{e>+}");
}

}  // namespace
