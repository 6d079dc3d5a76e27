// lexano.ini over arbitrary text: parsed by the platform's reader and loaded into the option
// bytes, as before every inflection.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/options.h"
#include "platform/inifile.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const plat::IniFile ini = plat::IniFile::Parse(text);
    ini.ReadInteger("spanish", "voseo", 0);
    ini.ReadBool("finnish", "show_pronoun", true);
    ini.ReadString("english", "Norm");
    lexano::TOptions::Load(lexano_fuzz::Scratch::Get().Write("lexano.ini", text));
    return 0;
}
