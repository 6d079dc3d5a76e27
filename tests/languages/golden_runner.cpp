// Runs every golden file of tests/languages/*/golden*.txt: whole tenses of model verbs,
// conjugated through the core with the built verb.db and compared byte for byte.
#include <dirent.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/con_triv.h"
#include "core/options.h"
#include "core/taivuta.h"
#include "core/verb_lexano4.h"
#include "platform/codepage.h"
#include "tests/languages/built_database.h"

namespace {

// One line of a golden file, together with the language and the options in force at that line;
// where is the path and line number, used for messages and for the case name.
struct GoldenCase {
    std::string where;  // file:line
    int language = 0;
    std::vector<std::pair<std::string, int>> options;
    bool pronouns = false;
    std::string verb;  // code page 1252
    int tense = 0;
    std::string expected;  // code page 1252
};

void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.where; }

// The map is built once on the first call. An unknown name gives nullptr, and the test asserts on
// that so that a misspelled option fails instead of being ignored.
uint8_t* OptionByName(const std::string& name) {
    using namespace con_triv;
    static const std::map<std::string, uint8_t*> options = {
        {"OptEspSubjFuturo", &OptEspSubjFuturo},
        {"OptEspVoseo", &OptEspVoseo},
        {"OptEspSubjImperfecto", &OptEspSubjImperfecto},
        {"OptPorBrazil", &OptPorBrazil},
        {"OptPorArcaico", &OptPorArcaico},
        {"OptPorAuxiliarTer", &OptPorAuxiliarTer},
        {"OptAllArchaicParticiples", &OptAllArchaicParticiples},
        {"OptAllArchaism", &OptAllArchaism},
        {"OptSuoInfinitive2", &OptSuoInfinitive2},
        {"OptSuoInfinitive3", &OptSuoInfinitive3},
        {"OptSuoInfinitive4", &OptSuoInfinitive4},
        {"OptSuoImperative4", &OptSuoImperative4},
        {"OptSuoImperative5", &OptSuoImperative5},
        {"OptSveGamlaFormer", &OptSveGamlaFormer},
        {"OptSveKonjunktiv", &OptSveKonjunktiv},
        {"OptEngNorm", &OptEngNorm},
        {"OptOccDialects", &OptOccDialects},
        {"OptLatShowPronoun", &OptLatShowPronoun},
        {"OptEspShowPronoun", &OptEspShowPronoun},
        {"OptPorShowPronoun", &OptPorShowPronoun},
        {"OptSuoShowPronoun", &OptSuoShowPronoun},
        {"OptGal2Sg1", &OptGal2Sg1},
        {"OptGal2Sg2", &OptGal2Sg2},
        {"OptGal2Sg3", &OptGal2Sg3},
        {"OptGal2Sg4", &OptGal2Sg4},
        {"OptGal3Sg1", &OptGal3Sg1},
        {"OptGal2Pl1", &OptGal2Pl1},
        {"OptGal2Pl2", &OptGal2Pl2},
        {"OptJiwHyphen", &OptJiwHyphen},
        {"OptJiwSuffix", &OptJiwSuffix},
    };
    auto it = options.find(name);
    return it == options.end() ? nullptr : it->second;
}

// Every tab splits, and empty fields are kept: "a\t\tb" gives three parts, and a line with no tab
// gives one part. A length of npos makes substr take the rest of the line.
std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t tab = line.find('\t', start);
        parts.push_back(line.substr(start, tab == std::string::npos ? tab : tab - start));
        if (tab == std::string::npos) break;
        start = tab + 1;
    }
    return parts;
}

// On a failed conversion a failure is recorded with the byte offset, but out is still returned, so
// loading goes on and any other bad lines are reported too.
std::string To1252(const std::string& utf8, const std::string& where) {
    std::string out;
    std::size_t bad = 0;
    if (!plat::Utf8ToCp1252(utf8, &out, &bad))
        ADD_FAILURE() << where << ": not code page 1252 at byte " << bad;
    return out;
}

// Blank lines and lines starting with "#" are skipped. A "language N" line sets the language and
// an "option NAME VALUE" line adds an option, both for every later case line, and "reset" clears
// the options. Each other line becomes a case that copies that state. The trailing "\r" is removed
// so files with CRLF line ends parse the same way.
void LoadFile(const std::string& path, std::vector<GoldenCase>& cases) {
    std::ifstream in(path);
    std::string line;
    int number = 0, language = 0;
    std::vector<std::pair<std::string, int>> options;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const std::string where = path + ":" + std::to_string(number);
        // rfind with a start of 0 only tests for the prefix; the 9 skips "language ".
        if (line.rfind("language ", 0) == 0) {
            language = std::atoi(line.c_str() + 9);
            continue;
        }
        if (line.rfind("option ", 0) == 0) {
            std::istringstream words(line.substr(7));
            std::string name;
            int value = 0;
            // If the value is missing it stays 0.
            words >> name >> value;
            options.emplace_back(name, value);
            continue;
        }
        if (line == "reset") {
            options.clear();
            continue;
        }
        std::vector<std::string> parts = SplitTabs(line);
        GoldenCase c;
        c.where = where;
        c.language = language;
        c.options = options;
        // SplitTabs always returns at least one part, so parts[0] exists; a leading "pronoun"
        // field is removed before the field count is checked.
        if (parts[0] == "pronoun") {
            c.pronouns = true;
            parts.erase(parts.begin());
        }
        if (parts.size() < 2 || parts.size() > 3) {
            ADD_FAILURE() << where << ": expected verb, tense and forms separated by tabs";
            continue;
        }
        c.verb = To1252(parts[0], where);
        c.tense = std::atoi(parts[1].c_str());
        // A line with only verb and tense expects the empty result.
        c.expected = parts.size() == 3 ? To1252(parts[2], where) : "";
        cases.push_back(std::move(c));
    }
}

// Only one level of folders below tests/languages is searched, for files named golden*.txt.
// Entries starting with "." (including . and ..) are skipped, and an entry that is not a folder
// fails opendir and is passed over.
std::vector<GoldenCase> LoadAll() {
    std::vector<GoldenCase> cases;
    const std::string root = std::string(LEXANO_SOURCE_TESTS) + "/languages";
    std::vector<std::string> files;
    if (DIR* dir = opendir(root.c_str())) {
        while (dirent* entry = readdir(dir)) {
            std::string name = entry->d_name;
            if (name[0] == '.') continue;
            std::string sub = root + "/" + name;
            if (DIR* inner = opendir(sub.c_str())) {
                while (dirent* file = readdir(inner)) {
                    std::string f = file->d_name;
                    if (f.rfind("golden", 0) == 0 && f.size() > 4 &&
                        f.compare(f.size() - 4, 4, ".txt") == 0)
                        files.push_back(sub + "/" + f);
                }
                closedir(inner);
            }
        }
        closedir(dir);
    }
    // Sorting fixes the order of the cases whatever order readdir returns the files in.
    std::sort(files.begin(), files.end());
    for (const std::string& f : files) LoadFile(f, cases);
    return cases;
}

class Golden : public language_test::WithBuiltDatabase<::testing::TestWithParam<GoldenCase>> {};

TEST_P(Golden, Forms) {
    const GoldenCase& c = GetParam();
    // Options are loaded again from the ini before each case. The two OptAll values read after
    // that load are put back after the call, so a case that sets them does not carry them over.
    lexano::TOptions::Load(std::string(LEXANO_BIN) + "/lexano.ini");
    const uint8_t archaism = con_triv::OptAllArchaism;
    const uint8_t archaicParticiples = con_triv::OptAllArchaicParticiples;
    for (const auto& [name, value] : c.options) {
        uint8_t* option = OptionByName(name);
        ASSERT_NE(option, nullptr) << c.where << ": unknown option " << name;
        *option = static_cast<uint8_t>(value);
    }
    std::string got =
        Taivuta::Inflect(c.language, static_cast<uint16_t>(c.tense), c.verb, c.pronouns);
    con_triv::OptAllArchaism = archaism;
    con_triv::OptAllArchaicParticiples = archaicParticiples;
    // Both sides are turned back into UTF-8 so that a failure message shows readable text.
    EXPECT_EQ(plat::Cp1252ToUtf8(got), plat::Cp1252ToUtf8(c.expected))
        << c.where << ": " << plat::Cp1252ToUtf8(c.verb) << " tense " << c.tense;
}

// The part of where after "/languages/" (11 characters) becomes the name, with each
// non-alphanumeric character turned into "_"; the line number keeps each name unique, as gtest
// requires.
std::string CaseName(const ::testing::TestParamInfo<GoldenCase>& info) {
    std::string name;
    for (char ch : info.param.where.substr(info.param.where.rfind("/languages/") + 11))
        name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name;
}

// The cases are read when the suite is instantiated. The macro keeps gtest from reporting an error
// when no golden file is found and the list is empty.
INSTANTIATE_TEST_SUITE_P(Languages, Golden, ::testing::ValuesIn(LoadAll()), CaseName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Golden);

}  // namespace
