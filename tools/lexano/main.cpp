#include <fcntl.h>
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "tools/lexano/client.h"

int main(int argc, char** argv) {
    // A standard descriptor that was closed gets /dev/null opened read-only in its place, so
    // no file the libraries open lands on it and a write to it fails as it should.
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1) continue;
        const int null = ::open("/dev/null", O_RDONLY);
        if (null >= 0 && null != fd) ::close(null);
    }
    std::vector<std::string> args(argv + 1, argv + argc);
    return lexano_client::Run(args, std::cout, std::cerr);
}
