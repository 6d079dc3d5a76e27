// The last step of every tool that writes to standard output: what it printed must have got
// there (a full disk or a closed output is a failure, not a success with nothing said).
#pragma once

#include <cstdio>
#include <string_view>

namespace lexano_tools {

// Writes text whole to standard output; false when it could not be.
inline bool WriteStandardOutput(std::string_view text) {
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
}

// status, or 1 with a message on standard error when anything written to standard output
// could not be flushed to it.
inline int ExitStatusAfterOutput(const char* tool, int status) {
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return status;
    std::fprintf(stderr, "%s: cannot write to standard output\n", tool);
    return 1;
}

}  // namespace lexano_tools
