// The command-line client, as a user runs it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace {

struct Outcome {
    int status;
    std::string output;
};

Outcome RunClient(const std::string& arguments) {
    std::string command = std::string(LEXANO_BIN) + "/lexano " + arguments + " 2>&1";
    Outcome outcome{-1, ""};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return outcome;
    char buffer[512];
    std::size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) outcome.output.append(buffer, n);
    int status = pclose(pipe);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

TEST(Client, AnswersAMemberCall) {
    Outcome o = RunClient("DataBaseisopen");
    EXPECT_EQ(o.status, 0) << o.output;
    EXPECT_EQ(o.output, "True\n");
    o = RunClient("GetVerbCount 121");
    EXPECT_EQ(o.status, 0) << o.output;
    EXPECT_EQ(o.output, "0\n");
}

TEST(Client, RefusesAnUnknownMemberClearly) {
    Outcome o = RunClient("Nonsense");
    EXPECT_EQ(o.status, 2);
    EXPECT_NE(o.output.find("unknown member 'Nonsense'"), std::string::npos) << o.output;
}

TEST(Client, RefusesAWrongArgumentCount) {
    Outcome o = RunClient("GetLanguageName");
    EXPECT_EQ(o.status, 2);
    EXPECT_NE(o.output.find("takes 1 argument"), std::string::npos) << o.output;
}

TEST(Client, HelpListsTheMembersWithTheirArguments) {
    Outcome o = RunClient("--help");
    EXPECT_EQ(o.status, 0);
    EXPECT_NE(
        o.output.find("GetInflectionW verb:text langid:number tenseid:number personid:number"),
        std::string::npos)
        << o.output;
    EXPECT_NE(o.output.find("optLEsp_voseo value:number"), std::string::npos);
}

}  // namespace
