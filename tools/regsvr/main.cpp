// regsvr [-u] LIBRARY: lets a server library write (or remove) its classes in the registry.
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/codepage.h"
#include "platform/errorinfo.h"
#include "platform/registry.h"
#include "tools/standard_output.h"

namespace {

// Prints the usage text to the given stream, with the registry path as plat::RegistryPath() gives
// it at this moment.
void PrintUsage(std::FILE* to) {
    std::fprintf(to,
                 "usage: regsvr [-u] LIBRARY\n"
                 "Registers the classes of a server library in the class registry, or with -u\n"
                 "unregisters them. The registry is $PLATCOM_REGISTRY, else platcom.reg beside\n"
                 "libplatcom.so (now: %s).\n",
                 plat::RegistryPath().c_str());
}

}  // namespace

int main(int argc, char** argv) {
    bool unregister = false;
    std::string library;
    bool tooMany = false;
    // Arguments may come in any order, so "-u" can follow LIBRARY. A lone "-" is taken as a
    // library name, since only longer dash arguments count as options.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Help stops at once with status 0, ignoring later arguments.
        if (arg == "--help" || arg == "-h") {
            PrintUsage(stdout);
            return lexano_tools::ExitStatusAfterOutput("regsvr", 0);
        }
        if (arg == "-u") {
            unregister = true;
        } else if (arg.size() > 1 && arg.front() == '-') {
            std::fprintf(stderr, "regsvr: unknown option %s\n", argv[i]);
            PrintUsage(stderr);
            return 2;
        } else if (library.empty()) {
            library = arg;
        } else {
            // A second name is only noted here, so an unknown option later still gets its own
            // message; the usage error follows after the loop.
            tooMany = true;
        }
    }
    if (library.empty() || tooMany) {
        PrintUsage(stderr);
        return 2;
    }

    const plat::HRESULT hr = plat::RegisterServerLibrary(library, unregister);
    if (plat::Failed(hr)) {
        plat::ErrorInfo error;
        // Uses the library's own error description when one was set and is not empty, else a
        // generic reason.
        const std::string why = plat::GetErrorInfo(&error) && !error.description.empty()
                                    ? plat::Utf16ToUtf8(error.description)
                                    : "the library reported a failure";
        std::fprintf(stderr, "regsvr: cannot %s %s: %s (status 0x%08X; registry %s)\n",
                     unregister ? "unregister" : "register", library.c_str(), why.c_str(),
                     static_cast<unsigned>(hr), plat::RegistryPath().c_str());
        // Status 1 marks a failed call, apart from 2 for bad arguments.
        return 1;
    }
    std::printf("regsvr: %s %s in %s\n", unregister ? "unregistered" : "registered",
                library.c_str(), plat::RegistryPath().c_str());
    // Success still ends in status 1 if the confirmation line could not reach standard output.
    return lexano_tools::ExitStatusAfterOutput("regsvr", 0);
}
