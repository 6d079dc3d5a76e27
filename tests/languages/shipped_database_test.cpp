// The verb.db the build ships is whole or refused: cut anywhere, it never opens as a smaller
// database whose verbs lost their rule texts.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/verb_lexano4.h"
#include "platform/file.h"
#include "tests/platform/temp_folder.h"

namespace {

TEST(ShippedDatabase, CutAtAnyOffsetIsRefused) {
    std::string bytes;
    ASSERT_TRUE(plat::ReadWholeFile(std::string(LEXANO_BIN) + "/verb.db", &bytes));
    platform_test::TempFolder folder;
    ASSERT_TRUE(folder.Made());
    ASSERT_EQ(Verb_lexano4::OpenVerbDatabase(folder.Write("whole.db", bytes)), 0);

    std::mt19937 random(20261216);  // fixed: the same offsets every run
    std::uniform_int_distribution<std::size_t> offset(0, bytes.size() - 1);
    // 3,569 bytes short lies inside the rule-text records at the end of the file.
    std::vector<std::size_t> cuts = {bytes.size() - 3569, bytes.size() - 1, 7};
    for (int i = 0; i < 200; ++i) cuts.push_back(offset(random));
    const std::string path = folder.Path("cut.db");
    for (const std::size_t cut : cuts) {
        folder.Write("cut.db", std::string_view(bytes).substr(0, cut));
        EXPECT_EQ(Verb_lexano4::OpenVerbDatabase(path), -1) << "cut at " << cut;
        EXPECT_FALSE(Verb_lexano4::DatabaseIsOpen()) << "cut at " << cut;
    }
    Verb_lexano4::CloseVerbDatabase();
    Verb_lexano4::ResetVerbTables();
}

}  // namespace
