// mkverbdb LANGUAGES VERBS_FOLDER OUTPUT: builds verb.db from languages.txt and the verbs
// files <code>.txt of the folder; on bad input prints "file:line: message" and writes nothing.
// mkverbdb --dump DATABASE [FOLDER]: prints a database back as its sources, or writes them
// as FOLDER/languages.txt and FOLDER/verbs/<code>.txt.
#include <cstdio>
#include <cstring>
#include <string>

#include "tools/mkverbdb/mkverbdb.h"
#include "tools/standard_output.h"

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: mkverbdb LANGUAGES VERBS_FOLDER OUTPUT\n"
                 "       mkverbdb --dump DATABASE [FOLDER]\n");
    return 2;
}

int Failed(const std::string& error) {
    std::fprintf(stderr, "mkverbdb: %s\n", error.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    if (argc >= 2 && std::strcmp(argv[1], "--dump") == 0) {
        if (argc != 3 && argc != 4) return Usage();
        mkverbdb::Dump dump;
        if (!mkverbdb::DumpDatabase(argv[2], &dump, &error)) return Failed(error);
        if (argc == 4) return mkverbdb::WriteDump(dump, argv[3], &error) ? 0 : Failed(error);
        lexano_tools::WriteStandardOutput(mkverbdb::DumpText(dump));
        return lexano_tools::ExitStatusAfterOutput("mkverbdb", 0);
    }
    if (argc != 4) return Usage();
    if (!mkverbdb::BuildDatabaseFile(argv[1], argv[2], argv[3], &error)) return Failed(error);
    return 0;
}
