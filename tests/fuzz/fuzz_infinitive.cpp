// GetInfinitive over arbitrary forms of arbitrary languages, through lexano.verb and the
// evaluator it creates: the first byte is the language, the rest the form (UTF-8).
#include <cstddef>
#include <cstdint>

#include "core/iverb.h"
#include "platform/codepage.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    lexano::Iverb* verb = lexano_fuzz::VerbObject<lexano::Iverb>(lexano::IID_Iverb);
    lexano_fuzz::Input in(data, size);
    const int32_t lang = in.Number(120);
    plat::WideString result;
    verb->GetInfinitive(plat::Utf8ToUtf16(in.Rest()), lang, &result);
    return 0;
}
