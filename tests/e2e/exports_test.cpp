// Each server library exports its four entry points and nothing else.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Lists the names nm reports as defined dynamic symbols of the library, one per line in sort
// order; awk keeps the third column, which is the name. If popen fails, the result is empty and
// the comparison below fails.
std::string DefinedDynamicSymbols(const std::string& library) {
    std::string command = "nm -D --defined-only " + library + " | awk '{print $3}' | sort";
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        std::size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
        pclose(pipe);
    }
    return out;
}

std::string Expected() {
    // The fixture must hold the same sorted names with the same line endings, because the whole
    // text is compared at once.
    std::ifstream in(std::string(LEXANO_FIXTURES) + "/abi/server_exports.txt");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(Exports, ServerLibrariesExportOnlyTheirEntryPoints) {
    // Both libraries are checked against one expected list, so they must export identical names;
    // the library name is added to any failure message.
    for (const char* library : {"libconjugator.so", "liblemmator.so"})
        EXPECT_EQ(DefinedDynamicSymbols(std::string(LEXANO_BIN) + "/" + library), Expected())
            << library;
}

}  // namespace
