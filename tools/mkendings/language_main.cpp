// mklanguages OUTPUT LIST: writes OUTPUT, the C++ header of the language list, from LIST
// (data/languages.txt); on a bad line prints "file:line: message" and leaves OUTPUT as it was.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/file.h"
#include "tools/mkendings/language_list.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: mklanguages OUTPUT LIST\n");
        return 2;
    }
    std::string text;
    if (!plat::ReadWholeFile(argv[2], &text)) {
        std::fprintf(stderr, "%s: cannot be read\n", argv[2]);
        return 1;
    }
    std::vector<mklanguages::Language> languages;
    std::string error;
    if (!mklanguages::ParseLanguages(text, argv[2], &languages, &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    const std::string header =
        mklanguages::EmitHeader(languages, std::string("mklanguages ") + argv[1] + " " + argv[2]);
    if (!plat::WriteFileAtomically(argv[1], header)) {
        std::fprintf(stderr, "%s: cannot be written\n", argv[1]);
        return 1;
    }
    return 0;
}
