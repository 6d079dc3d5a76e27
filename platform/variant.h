// Automation values: the arguments and results of late-bound calls.
#pragma once

#include <cstdint>
#include <string>

#include "platform/export.h"
#include "platform/hresult.h"

namespace plat {

// Wide text at the automation boundary is UTF-16 (the string type of every interface).
using WideString = std::u16string;

enum class VarType : uint16_t {
    Empty = 0,
    Null = 1,
    I4 = 3,
    Bstr = 8,
    Bool = 11,
};

class PLATCOM_API Variant {
public:
    Variant() = default;
    static Variant FromLong(int32_t v);
    static Variant FromBool(bool v);
    static Variant FromString(WideString v);

    VarType Type() const { return type_; }
    int32_t LongValue() const { return long_; }
    bool BoolValue() const { return bool_; }
    const WideString& StringValue() const { return string_; }

    // Coercions a late-bound call applies to its arguments. A value that does not convert
    // gives DISP_E_TYPEMISMATCH and leaves *out alone.
    // Long: from a long, a Boolean (-1 / 0) or a string holding a decimal integer that fits
    // in 32 bits (blanks around it allowed).
    HRESULT ToLong(int32_t* out) const;
    // Bool: from a Boolean, a long (non-zero is true) or the strings "True"/"False"
    // (any case) or a decimal integer.
    HRESULT ToBool(bool* out) const;
    // String: from a string, a long (decimal) or a Boolean ("True"/"False").
    HRESULT ToString(WideString* out) const;

    void Clear() { *this = Variant(); }

private:
    VarType type_ = VarType::Empty;
    int32_t long_ = 0;
    bool bool_ = false;
    WideString string_;
};

}  // namespace plat
