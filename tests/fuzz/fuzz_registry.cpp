// The class registry over arbitrary text: read, looked up by name, and rewritten by a
// registration and an unregistration.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/registry.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const lexano_fuzz::Scratch& scratch = lexano_fuzz::Scratch::Get();
    const std::string path =
        scratch.Write("platcom.reg", std::string(reinterpret_cast<const char*>(data), size));
    ::setenv("PLATCOM_REGISTRY", path.c_str(), 1);
    plat::ReadRegistry();
    plat::CLSID clsid{};
    plat::CLSIDFromProgID("lexano.verb", &clsid);
    plat::ClassRegistration entry;
    entry.progId = "fuzz.class";
    entry.clsid.Data1 = 0x12345678;
    entry.libraryPath = "/nonexistent/libfuzz.so";
    entry.threadingModel = "Apartment";
    entry.typeLibVersion = "1.0";
    plat::RegisterServerClass(entry);
    plat::UnregisterServerClass(entry.clsid);
    return 0;
}
