// mkendings OUTPUT FOLDER: writes OUTPUT, the C++ source of the ending tables, from every
// FOLDER/*.txt; on bad input prints "file:line: message" and leaves OUTPUT as it was.
#include <cstdio>
#include <string>
#include <vector>

#include "tools/mkendings/mkendings.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: mkendings OUTPUT FOLDER\n");
        return 2;
    }
    std::string command = "mkendings";
    for (int i = 1; i < argc; ++i) command += std::string(" ") + argv[i];

    std::vector<mkendings::Diagnostic> diags;
    const bool ok = mkendings::BuildTableSource(argv[2], argv[1], command, &diags);
    for (const mkendings::Diagnostic& d : diags) std::fprintf(stderr, "%s\n", d.text.c_str());
    return ok ? 0 : 1;
}
