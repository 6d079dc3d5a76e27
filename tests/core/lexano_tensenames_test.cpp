// Tense layouts: every group of identifiers that shares a layout answers its text byte for
// byte as data/layouts.txt (the source of the generated table) gives it, every other
// identifier "".
#include "core/lexano_tensenames.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/codepage.h"

namespace {

struct LayoutGroup {
    int line = 0;
    std::vector<uint16_t> ids;
    std::string text;  // code page 1252
};

std::vector<LayoutGroup> ReadGoldenLayouts() {
    std::vector<LayoutGroup> groups;
    // Read here by a reader of its own, so that a fault of the generator shows.
    std::ifstream in(std::string(LEXANO_SOURCE_TESTS) + "/../data/layouts.txt");
    std::string line;
    for (int lineNo = 1; std::getline(in, line); ++lineNo) {
        if (line.empty() || line[0] == '#') continue;
        const std::size_t tab = line.find('\t');
        LayoutGroup g;
        g.line = lineNo;
        std::stringstream ids(line.substr(0, tab));
        for (std::string id; std::getline(ids, id, ',');)
            g.ids.push_back(static_cast<uint16_t>(std::stoi(id)));
        std::size_t bad = 0;
        EXPECT_TRUE(plat::Utf8ToCp1252(line.substr(tab + 1), &g.text, &bad)) << "line " << lineNo;
        groups.push_back(std::move(g));
    }
    return groups;
}

std::string Layout(uint16_t id) {
    return lexano_tensenames::TTenseNames().GetTenseNames(id);
}

TEST(TenseNames, EveryGroupAnswersItsGoldenLayout) {
    const std::vector<LayoutGroup> groups = ReadGoldenLayouts();
    ASSERT_EQ(groups.size(), 64u);
    for (const LayoutGroup& g : groups)
        for (uint16_t id : g.ids) EXPECT_EQ(Layout(id), g.text) << "id " << id;
}

TEST(TenseNames, IdentifiersWithoutALayoutAnswerEmpty) {
    std::map<uint16_t, bool> listed;
    for (const LayoutGroup& g : ReadGoldenLayouts())
        for (uint16_t id : g.ids) listed[id] = true;
    ASSERT_EQ(listed.size(), 72u);
    for (uint32_t id = 0; id <= 0xFFFF; ++id) {
        if (!listed.count(static_cast<uint16_t>(id))) {
            EXPECT_EQ(Layout(static_cast<uint16_t>(id)), "") << "id " << id;
        }
    }
    // Neighbours of identifiers with layouts.
    for (uint16_t id : {0, 19, 42, 43, 51, 54, 57, 64, 118, 121})
        EXPECT_EQ(Layout(id), "") << "id " << id;
}

TEST(TenseNames, IdentifierIsTakenAsSixteenBits) {
    EXPECT_EQ(Layout(static_cast<uint16_t>(65556)), Layout(20));
    EXPECT_EQ(Layout(static_cast<uint16_t>(65536 + 1)), Layout(1));
    EXPECT_NE(Layout(20), "");
}

// The grammar clients parse: entries end with "/", "-" never closes more levels than are
// open, index lists are closed on the entry that opens them.
TEST(TenseNames, EveryLayoutIsWellFormed) {
    for (const LayoutGroup& g : ReadGoldenLayouts()) {
        const std::string& t = Layout(g.ids.front());
        ASSERT_FALSE(t.empty()) << "line " << g.line;
        EXPECT_EQ(t.back(), '/') << "line " << g.line;
        int depth = 0;
        std::size_t start = 0;
        for (std::size_t end = t.find('/'); end != std::string::npos;
             start = end + 1, end = t.find('/', start)) {
            std::string entry = t.substr(start, end - start);
            std::size_t i = 0;
            for (; i < entry.size() && entry[i] == '-'; ++i) --depth;
            EXPECT_GE(depth, 0) << "line " << g.line << ": " << entry;
            if (i < entry.size() && entry[i] == '+') {
                ++depth;
                ++i;
            }
            const std::size_t open = entry.find('(');
            EXPECT_NE(i, open) << "line " << g.line << ": entry without a label";
            if (open != std::string::npos) {
                EXPECT_EQ(entry.back(), ')') << "line " << g.line << ": " << entry;
                EXPECT_EQ(entry.find('(', open + 1), std::string::npos) << entry;
            }
        }
    }
}

TEST(TenseNames, SharedLayoutsAreOneText) {
    EXPECT_EQ(Layout(3), Layout(7));
    EXPECT_EQ(Layout(3), Layout(8));
    EXPECT_EQ(Layout(13), Layout(119));
    EXPECT_EQ(Layout(20), Layout(25));
    EXPECT_EQ(Layout(20), Layout(26));
    EXPECT_EQ(Layout(21), Layout(22));
    EXPECT_EQ(Layout(21), Layout(28));
    EXPECT_EQ(Layout(47), Layout(49));
    EXPECT_NE(Layout(20), Layout(21));
}

// Texts that a tidy-minded edit could "correct": they are what the clients expect.
TEST(TenseNames, OddTextsStayAsGiven) {
    EXPECT_NE(Layout(50).find("Imperative(44|143)/"), std::string::npos);
    EXPECT_NE(Layout(33).find("Future with alé(15)/"), std::string::npos);
    EXPECT_NE(Layout(103).find("-Optative Present (110)/"), std::string::npos);
    EXPECT_NE(Layout(6).find("Nominal forms(20||21||22)/"), std::string::npos);
    EXPECT_NE(Layout(9).find("/--Passive/"), std::string::npos);
}

}  // namespace
