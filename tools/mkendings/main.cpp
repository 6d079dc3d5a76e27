// mkendings OUTPUT FOLDER LAYOUT_OUTPUT LAYOUTS: writes OUTPUT, the C++ source of the ending
// tables and pronoun rows, from every FOLDER/*.txt, and LAYOUT_OUTPUT, the source of the
// tense layouts, from the file LAYOUTS; on bad input prints "file:line: message" and leaves
// the output of that input as it was.
#include <cstdio>
#include <string>
#include <vector>

#include "tools/mkendings/layouts.h"
#include "tools/mkendings/mkendings.h"

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: mkendings OUTPUT FOLDER LAYOUT_OUTPUT LAYOUTS\n");
        return 2;
    }
    std::string command = "mkendings";
    for (int i = 1; i < argc; ++i) command += std::string(" ") + argv[i];

    std::vector<mkendings::Diagnostic> diags;
    // Each input is checked, and each output written only from a good input.
    bool ok = mkendings::BuildTableSource(argv[2], argv[1], command, &diags);
    if (!mkendings::BuildLayoutSource(argv[4], argv[3], command, &diags)) ok = false;
    for (const mkendings::Diagnostic& d : diags) std::fprintf(stderr, "%s\n", d.text.c_str());
    return ok ? 0 : 1;
}
