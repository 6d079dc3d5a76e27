// Every member of lexano.verb, late-bound as a client calls it, with arbitrary arguments:
// the first byte picks the member, numbers come from the next bytes (mostly language, tense
// and person numbers in range, sometimes any 32-bit value), text from the rest (UTF-8).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/iverb.h"
#include "platform/codepage.h"
#include "platform/dispatch.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    plat::IDispatch* verb = lexano_fuzz::VerbObject<plat::IDispatch>(plat::IID_IDispatch);
    const plat::InterfaceInfo* info = nullptr;
    verb->GetTypeInfo(&info);
    if (!info || info->memberCount == 0) abort();
    lexano_fuzz::Input in(data, size);
    const plat::MemberInfo& member = info->members[in.Byte() % info->memberCount];
    std::vector<plat::Variant> args;
    std::vector<int32_t> numbers;
    for (int p = 0; p < member.paramCount; ++p) numbers.push_back(in.Number(130));
    const plat::WideString text = plat::Utf8ToUtf16(in.Rest());
    for (int p = 0; p < member.paramCount; ++p) {
        switch (member.params[p]) {
            case plat::ParamType::String:
                args.push_back(plat::Variant::FromString(text));
                break;
            case plat::ParamType::Bool:
                args.push_back(plat::Variant::FromBool(numbers[p] & 1));
                break;
            case plat::ParamType::Long:
            case plat::ParamType::None:
                args.push_back(plat::Variant::FromLong(numbers[p]));
                break;
        }
    }
    plat::DISPID id = 0;
    if (plat::Failed(verb->GetIDsOfNames(plat::Utf8ToUtf16(member.name), &id))) abort();
    const uint16_t flags = member.kind == plat::MemberKind::PropertyPut
                               ? uint16_t{plat::DISPATCH_PROPERTYPUT}
                               : uint16_t{plat::DISPATCH_METHOD | plat::DISPATCH_PROPERTYGET};
    plat::Variant result;
    plat::ExcepInfo excep;
    verb->Invoke(id, flags, args, &result, &excep);
    return 0;
}
