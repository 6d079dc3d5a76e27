// The command-line client: creates lexano.verb by name through the registry and calls any
// member late-bound. The work is here; main.cpp only passes the arguments on.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace lexano_client {

// Runs one command line (args without the program name). Writes the result as UTF-8 to out,
// messages to err; returns the exit status: 0 success, 1 a failure status of the member or
// of the object's creation or an answer that could not be written to out, 2 a usage error
// (an argument that is not valid UTF-8 among them).
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace lexano_client
