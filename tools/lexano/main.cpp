#include <iostream>
#include <string>
#include <vector>

#include "tools/lexano/client.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return lexano_client::Run(args, std::cout, std::cerr);
}
