// mktrans SOURCE FOLDER: builds FOLDER/trans.txt and FOLDER/trans.key from the translation
// source; on bad input prints "file:line: message" and writes nothing.
#include <cstdio>
#include <string>

#include "tools/mktrans/mktrans.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: mktrans SOURCE FOLDER\n");
        return 2;
    }
    std::string error;
    if (!mktrans::BuildTranslationFiles(argv[1], argv[2], &error)) {
        std::fprintf(stderr, "mktrans: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
