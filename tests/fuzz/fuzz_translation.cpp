// The translation reader over arbitrary pairs. Input: one byte of flags, a 16-bit length of
// trans.key, its bytes, then trans.txt; with flag 1 the harness names the texts in the index
// as the builder does, so that lookups get past the pair check.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/lexano_translationreader.h"
#include "core/translation_format.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    lexano_fuzz::Input in(data, size);
    const uint8_t flags = in.Byte();
    const std::size_t keySize = in.Byte() | in.Byte() << 8;
    const std::string_view rest = in.Rest();
    std::string key(rest.substr(0, keySize));
    const std::string text(rest.substr(key.size()));
    if (flags & 1) lexano_translationreader::format::SealPair(key, text);
    const lexano_fuzz::Scratch& scratch = lexano_fuzz::Scratch::Get();
    scratch.Write("trans.key", key);
    scratch.Write("trans.txt", text);
    const lexano_translationreader::TTranslationReader reader(scratch.Root() + "/");
    try {
        for (const char* verb : {"hablar", "go", "", "zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz"})
            for (int lang : {1, 20, 0, 256}) reader.Lookup(lang, 20, verb, (flags & 2) != 0);
    } catch (...) {
        // A file that cannot be read is a failure the member reports: not a fault here.
    }
    return 0;
}
