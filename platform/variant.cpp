/*
 * Builds Variants and coerces them to a long, a Boolean or a string for late-bound calls. Each
 * public To* method runs a matching helper (LongOf, BoolOf, StringOf) that maps the stored type to
 * an optional result, then hands it to Deliver. Deliver turns an absent result into
 * DISP_E_TYPEMISMATCH and writes *out only on success. Empty and Null never convert to anything,
 * so every To* call on them fails with a type mismatch.
 */
#include "platform/variant.h"

#include <optional>
#include <string_view>
#include <utility>

#include "platform/numbers.h"

namespace plat {

namespace {

// Shared by BoolOf for parsing and by StringOf for printing, so a Boolean turned into text
// converts back to the same Boolean.
constexpr std::u16string_view kTrue = u"True";
constexpr std::u16string_view kFalse = u"False";

// Only A–Z are folded; every other code unit must match exactly, so "TRUE" equals "True" but
// accented letters of different case do not.
bool EqualsIgnoringAsciiCase(std::u16string_view a, std::u16string_view b) {
    if (a.size() != b.size()) return false;
    const auto lower = [](char16_t c) {
        return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
    };
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

// Digits are collected least significant first and then pushed in reverse. For -205: the buffer
// gets '5', '0', '2' (n = 3), then the text becomes "-" followed by "205". Twelve slots cover the
// ten digits of any 32-bit value.
WideString DecimalText(int32_t v) {
    char16_t digits[12];
    std::size_t n = 0;
    // Work on the magnitude in 64 bits so that INT32_MIN needs no special case.
    int64_t magnitude = v < 0 ? -int64_t{v} : int64_t{v};
    do {
        digits[n++] = static_cast<char16_t>(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    WideString text;
    text.reserve(n + 1);
    if (v < 0) text.push_back(u'-');
    while (n > 0) text.push_back(digits[--n]);
    return text;
}

// A true Boolean becomes -1, as the header promises. A string that ParseDecimal32 rejects falls
// out of the switch and gives no value.
std::optional<int32_t> LongOf(const Variant& v) {
    switch (v.Type()) {
        case VarType::I4:
            return v.LongValue();
        case VarType::Bool:
            return v.BoolValue() ? -1 : 0;
        case VarType::Bstr: {
            int32_t value = 0;
            if (detail::ParseDecimal32(std::u16string_view(v.StringValue()), &value)) return value;
            break;
        }
        case VarType::Empty:
        case VarType::Null:
            break;
    }
    return std::nullopt;
}

// The text is trimmed before any test, so " false " gives false. Words are tried before numbers,
// so "2" reaches ParseDecimal32 and gives true.
std::optional<bool> BoolOf(const Variant& v) {
    switch (v.Type()) {
        case VarType::Bool:
            return v.BoolValue();
        case VarType::I4:
            return v.LongValue() != 0;
        case VarType::Bstr: {
            const std::u16string_view text =
                detail::TrimBlanks(std::u16string_view(v.StringValue()));
            if (EqualsIgnoringAsciiCase(text, kTrue)) return true;
            if (EqualsIgnoringAsciiCase(text, kFalse)) return false;
            int32_t number = 0;
            if (detail::ParseDecimal32(text, &number)) return number != 0;
            break;
        }
        case VarType::Empty:
        case VarType::Null:
            break;
    }
    return std::nullopt;
}

// A Boolean gives the same "True"/"False" text that BoolOf accepts back.
std::optional<WideString> StringOf(const Variant& v) {
    switch (v.Type()) {
        case VarType::Bstr:
            return v.StringValue();
        case VarType::I4:
            return DecimalText(v.LongValue());
        case VarType::Bool:
            return WideString(v.BoolValue() ? kTrue : kFalse);
        case VarType::Empty:
        case VarType::Null:
            break;
    }
    return std::nullopt;
}

// A value that converts goes to *out; one that does not leaves *out alone.
template <class T>
HRESULT Deliver(std::optional<T> value, T* out) {
    // The conversion is checked before the pointer, so a value that does not convert reports
    // DISP_E_TYPEMISMATCH even when out is null.
    if (!value) return DISP_E_TYPEMISMATCH;
    if (!out) return E_POINTER;
    *out = std::move(*value);
    return S_OK;
}

}  // namespace

// Each factory sets only the type and its own field; the other fields keep their
// default-constructed values.
Variant Variant::FromLong(int32_t v) {
    Variant r;
    r.type_ = VarType::I4;
    r.long_ = v;
    return r;
}

Variant Variant::FromBool(bool v) {
    Variant r;
    r.type_ = VarType::Bool;
    r.bool_ = v;
    return r;
}

Variant Variant::FromString(WideString v) {
    Variant r;
    r.type_ = VarType::Bstr;
    r.string_ = std::move(v);
    return r;
}

HRESULT Variant::ToLong(int32_t* out) const {
    return Deliver(LongOf(*this), out);
}

HRESULT Variant::ToBool(bool* out) const {
    return Deliver(BoolOf(*this), out);
}

HRESULT Variant::ToString(WideString* out) const {
    return Deliver(StringOf(*this), out);
}

}  // namespace plat
