// mkrules CONJUGATOR VERB_DB EXTRA_RULES WORK_FOLDER OUTPUT: writes the evaluator's table
// of ending rules as C++ source (see mkrules.h); on a failure prints the reason and writes
// nothing, and an OUTPUT that already holds the table is left untouched.
#include <cstdio>
#include <string>

#include "platform/file.h"
#include "tools/mkrules/mkrules.h"
#include "tools/standard_output.h"

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: mkrules CONJUGATOR VERB_DB EXTRA_RULES WORK_FOLDER OUTPUT\n");
        return 2;
    }
    const std::string extraPath = argv[3], output = argv[5];
    mkrules::RuleCollector rules;
    std::string error, extra;
    if (!plat::ReadWholeFile(extraPath, &extra)) {
        std::fprintf(stderr, "mkrules: cannot read %s\n", extraPath.c_str());
        return 1;
    }
    if (!mkrules::ParseExtraRules(extra, extraPath, rules, &error) ||
        !mkrules::CollectFromConjugator({argv[1], argv[2], argv[4]}, rules, &error)) {
        std::fprintf(stderr, "mkrules: %s\n", error.c_str());
        return 1;
    }
    if (rules.Refused() > 0)
        std::fprintf(stderr, "mkrules: warning: %zu forms gave no rule (a character of the rule "
                             "notation in them, or too long)\n", rules.Refused());
    std::vector<std::string> strings;
    if (!mkrules::LayOutTable(rules, &strings, &error)) {
        std::fprintf(stderr, "mkrules: %s\n", error.c_str());
        return 1;
    }
    std::string command = "mkrules";
    for (int i = 1; i < argc; ++i) command += std::string(" ") + argv[i];
    const std::string source = mkrules::TableSource(strings, command);
    // An unchanged table keeps its file time, so the evaluator is not rebuilt for a change of
    // the conjugator that changes no rule.
    std::string old;
    const bool same = plat::ReadWholeFile(output, &old) && old == source;
    if (!same && !plat::WriteFileAtomically(output, source)) {
        std::fprintf(stderr, "mkrules: cannot write %s\n", output.c_str());
        return 1;
    }
    std::size_t total = 0;
    for (const auto& [lang, block] : rules.Languages()) total += block.size();
    std::printf("mkrules: %zu rules of %zu languages in %s\n", total, rules.Languages().size(),
                output.c_str());
    return lexano_tools::ExitStatusAfterOutput("mkrules", 0);
}
