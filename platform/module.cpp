/*
 * Maps a code address to the absolute, link-resolved path of the loaded object that contains it,
 * using dladdr and realpath.
 */
#include <dlfcn.h>
#include <limits.h>
#include <stdlib.h>

#include <string>

#include "platform/file.h"

namespace plat {

std::string ModulePathOf(const void* address) {
    Dl_info info{};
    if (!address || dladdr(address, &info) == 0 || !info.dli_fname) return "";
    char resolved[PATH_MAX];
    if (!realpath(info.dli_fname, resolved)) return "";
    return resolved;
}

}  // namespace plat
