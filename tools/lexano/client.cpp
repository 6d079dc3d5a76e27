/*
 * Runs one command line against the lexano.verb object through late binding. Run first checks
 * every argument is UTF-8, then Answer creates the object by name, reads its type info for help
 * and parameter counts, looks up the member named by the first argument, converts the rest into
 * numbers or text, and invokes it. The result is printed, and Flushed turns a failed write into
 * status 1. Usage errors give 2, failures of creation or of the member give 1.
 */
#include "tools/lexano/client.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "core/iverb.h"
#include "platform/codepage.h"
#include "platform/dispatch.h"
#include "platform/errorinfo.h"
#include "platform/registry.h"

namespace lexano_client {

namespace {

// An unlisted type value falls out of the switch and is named "nothing", like None.
const char* TypeName(plat::ParamType type) {
    switch (type) {
        case plat::ParamType::Long:
            return "number";
        case plat::ParamType::Bool:
            return "Boolean";
        case plat::ParamType::String:
            return "text";
        case plat::ParamType::None:
            break;
    }
    return "nothing";
}

// "0x", eight hex digits and the terminator need 11 of the 16 bytes.
std::string StatusText(plat::HRESULT hr) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%08X", static_cast<unsigned>(hr));
    return buffer;
}

// A command-line argument: a decimal number that fits in 32 bits is passed as a long,
// anything else as text.
plat::Variant ArgumentOf(const std::string& text) {
    if (!text.empty()) {
        errno = 0;
        char* end = nullptr;
        long long value = std::strtoll(text.c_str(), &end, 10);
        // strtoll alone would skip leading blanks, so the character check is needed too. "42"
        // becomes the long 42. "3000000000", " 5", "0x10" and "1-2" all stay text: the last parses
        // as 1 but stops at '-'.
        bool digitsOnly = text.find_first_not_of("+-0123456789") == std::string::npos;
        if (digitsOnly && errno == 0 && end && *end == '\0' && value >= INT32_MIN &&
            value <= INT32_MAX)
            return plat::Variant::FromLong(static_cast<int32_t>(value));
    }
    return plat::Variant::FromString(plat::Utf8ToUtf16(text));
}

void PrintHelp(const plat::InterfaceInfo* info, std::ostream& out) {
    out << "usage: lexano MEMBER [ARG...]\n"
           "Creates lexano.verb and calls MEMBER late-bound; numbers are passed as numbers,\n"
           "other arguments as text. The result is printed as UTF-8.\n";
    // Without type info, only the usage lines are printed.
    if (!info) return;
    out << "\nmembers:\n";
    for (std::size_t i = 0; i < info->memberCount; ++i) {
        const plat::MemberInfo& m = info->members[i];
        out << "  " << m.name;
        for (int p = 0; p < m.paramCount; ++p)
            out << " " << m.paramNames[p] << ":" << TypeName(m.params[p]);
        // A property put has no result, so it is marked as setting an option instead.
        if (m.kind == plat::MemberKind::PropertyPut)
            out << "   (sets an option)";
        else
            out << "   -> " << TypeName(m.result);
        out << "\n";
    }
}

// Empty and Null print nothing, not even a line end.
void PrintValue(const plat::Variant& value, std::ostream& out) {
    switch (value.Type()) {
        case plat::VarType::Bstr:
            out << plat::Utf16ToUtf8(value.StringValue()) << "\n";
            break;
        case plat::VarType::I4:
            out << value.LongValue() << "\n";
            break;
        case plat::VarType::Bool:
            out << (value.BoolValue() ? "True" : "False") << "\n";
            break;
        case plat::VarType::Empty:
        case plat::VarType::Null:
            break;
    }
}

int Answer(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // No arguments at all counts as help but returns 2, while an explicit --help returns 0.
    const bool help = args.empty() || args[0] == "--help" || args[0] == "-h";

    plat::ComPtr<plat::IDispatch> verb;
    // The object is created before help is printed, so that help can list its members.
    plat::HRESULT hr = plat::CreateObjectByName(lexano::kVerbProgId, plat::IID_IDispatch,
                                                verb.ReleaseAndGetVoidAddress());
    if (plat::Failed(hr)) {
        if (help) PrintHelp(nullptr, out);
        err << "lexano: cannot create " << lexano::kVerbProgId << " (" << StatusText(hr)
            << "); is it registered in " << plat::RegistryPath() << "?\n";
        return 1;
    }
    const plat::InterfaceInfo* info = nullptr;
    // info may stay null; then help lists no members and no member record is found.
    verb->GetTypeInfo(&info);
    if (help) {
        PrintHelp(info, out);
        return args.empty() ? 2 : 0;
    }

    plat::DISPID id = 0;
    if (plat::Failed(verb->GetIDsOfNames(plat::Utf8ToUtf16(args[0]), &id))) {
        err << "lexano: unknown member '" << args[0] << "' (lexano --help lists them)\n";
        return 2;
    }
    const plat::MemberInfo* member = info ? plat::FindMemberById(*info, id) : nullptr;
    // Without a member record the call is made as a method or property get.
    const bool put = member && member->kind == plat::MemberKind::PropertyPut;

    std::vector<plat::Variant> callArgs;
    for (std::size_t i = 1; i < args.size(); ++i) callArgs.push_back(ArgumentOf(args[i]));

    plat::Variant result;
    plat::ExcepInfo excep;
    // Method and get flags are combined so one call serves both kinds of member.
    const uint16_t flags = put ? uint16_t{plat::DISPATCH_PROPERTYPUT}
                               : uint16_t{plat::DISPATCH_METHOD | plat::DISPATCH_PROPERTYGET};
    hr = verb->Invoke(id, flags, callArgs, &result, &excep);
    // A wrong argument count or type is the caller's usage error and gives 2. A member exception
    // and any other failure give 1.
    if (hr == plat::DISP_E_BADPARAMCOUNT) {
        err << "lexano: " << args[0] << " takes " << (member ? member->paramCount : 0)
            << " argument(s) (lexano --help lists them)\n";
        return 2;
    }
    if (hr == plat::DISP_E_TYPEMISMATCH) {
        err << "lexano: an argument of " << args[0] << " has the wrong type\n";
        return 2;
    }
    if (hr == plat::DISP_E_EXCEPTION) {
        err << "lexano: " << plat::Utf16ToUtf8(excep.source) << ": "
            << plat::Utf16ToUtf8(excep.description) << " (" << StatusText(excep.scode) << ")\n";
        return 1;
    }
    if (plat::Failed(hr)) {
        err << "lexano: " << args[0] << " failed (" << StatusText(hr) << ")\n";
        return 1;
    }
    PrintValue(result, out);
    return 0;
}

// The answer is only given when it reached its reader: a full disk or a closed output is a
// failure, not an empty answer.
int Flushed(int status, std::ostream& out, std::ostream& err) {
    out.flush();
    if (out) return status;
    err << "lexano: cannot write the answer to standard output\n";
    return 1;
}

}  // namespace

// Arguments are checked before the object is created, so bad text never reaches a member.
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // Text that is not UTF-8 would reach the member as replacement characters and answer as
    // an unknown verb would; it is refused, naming the argument.
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::size_t bad = 0;
        if (!plat::IsValidUtf8(args[i], &bad)) {
            // Both numbers count from 1: bad is a 0-based offset, and the member name is argument
            // 1.
            err << "lexano: argument " << i + 1 << " is not valid UTF-8 (byte " << bad + 1 << ")\n";
            return 2;
        }
    }
    const int status = Answer(args, out, err);
    return Flushed(status, out, err);
}

}  // namespace lexano_client
