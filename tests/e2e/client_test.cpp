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

// Runs the client with standard error (and, unless `output` sends it elsewhere, standard
// output) captured.
Outcome RunClient(const std::string& arguments, const std::string& output = "") {
    std::string command = std::string(LEXANO_BIN) + "/lexano " + arguments + " 2>&1 " + output;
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

// An answer that could not be written is a failure, whatever the member answered.
TEST(Client, FailsWhenTheAnswerCannotBeWritten) {
    for (const char* output : {">/dev/full", ">&-"}) {
        for (const char* arguments : {"GetInflectionW hablar 1 0 0", "--help"}) {
            const Outcome o = RunClient(arguments, output);
            EXPECT_EQ(o.status, 1) << arguments << " " << output;
            EXPECT_EQ(o.output, "lexano: cannot write the answer to standard output\n")
                << arguments << " " << output;
        }
    }
}

// A Latin-1 "oír" is not the verb "oír" in another spelling: it is refused, not answered "".
TEST(Client, RefusesAnArgumentThatIsNotUtf8) {
    const Outcome o = RunClient("GetInflectionW \"$(printf 'o\\355r')\" 1 0 0");
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.output, "lexano: argument 2 is not valid UTF-8 (byte 2)\n");
    // The UTF-8 bytes themselves: this file's literals are compiled to code page 1252.
    const Outcome good = RunClient("GetInflectionW o\xC3\xADr 1 0 0");
    EXPECT_EQ(good.status, 0) << good.output;
}

}  // namespace
