// The verb database reader over arbitrary files: the first byte chooses whether the harness
// seals the rest as the builder does (so the fuzzer gets past the checksum and reaches the
// directory and the chains) or offers it as it is.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/verb_db_format.h"
#include "core/verb_lexano4.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    if ((data[0] & 1) && bytes.size() >= Verb_lexano4::format::kSealBytes)
        Verb_lexano4::format::SealImage(reinterpret_cast<uint8_t*>(&bytes[0]), bytes.size());
    const std::string path = lexano_fuzz::Scratch::Get().Write("verb.db", bytes);
    if (Verb_lexano4::OpenVerbDatabase(path) == 0) {
        for (int lang = 1; lang <= 120; ++lang) {
            const int count = Verb_lexano4::VerbCountOf(lang);
            Verb_lexano4::LanguageNameOf(lang);
            for (int index : {0, 1, 2, count / 2, count - 1, count, count + 1}) {
                std::string rules, verb;
                int type = 0;
                Verb_lexano4::ReadVerbEntry(lang, index, rules, type, verb);
                Verb_lexano4::VerbTypeAt(lang, index);
                if (!verb.empty()) Verb_lexano4::VerbInDatabase(lang, verb);
            }
            Verb_lexano4::VerbInDatabase(lang, "hablar");
        }
    }
    Verb_lexano4::CloseVerbDatabase();
    Verb_lexano4::ResetVerbTables();
    return 0;
}
