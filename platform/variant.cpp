#include "platform/variant.h"

#include <string_view>
#include <utility>

#include "platform/numbers.h"

namespace plat {

namespace {

constexpr std::u16string_view kTrue = u"True";
constexpr std::u16string_view kFalse = u"False";

bool EqualsIgnoringAsciiCase(std::u16string_view a, std::u16string_view b) {
    if (a.size() != b.size()) return false;
    const auto lower = [](char16_t c) {
        return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
    };
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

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

}  // namespace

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
    int32_t value = 0;
    switch (type_) {
        case VarType::I4: value = long_; break;
        case VarType::Bool: value = bool_ ? -1 : 0; break;
        case VarType::Bstr:
            if (!detail::ParseDecimal32(std::u16string_view(string_), &value))
                return DISP_E_TYPEMISMATCH;
            break;
        case VarType::Empty:
        case VarType::Null: return DISP_E_TYPEMISMATCH;
    }
    if (!out) return E_POINTER;
    *out = value;
    return S_OK;
}

HRESULT Variant::ToBool(bool* out) const {
    bool value = false;
    switch (type_) {
        case VarType::Bool: value = bool_; break;
        case VarType::I4: value = long_ != 0; break;
        case VarType::Bstr: {
            const std::u16string_view text = detail::TrimBlanks(std::u16string_view(string_));
            int32_t number = 0;
            if (EqualsIgnoringAsciiCase(text, kTrue))
                value = true;
            else if (EqualsIgnoringAsciiCase(text, kFalse))
                value = false;
            else if (detail::ParseDecimal32(text, &number))
                value = number != 0;
            else
                return DISP_E_TYPEMISMATCH;
            break;
        }
        case VarType::Empty:
        case VarType::Null: return DISP_E_TYPEMISMATCH;
    }
    if (!out) return E_POINTER;
    *out = value;
    return S_OK;
}

HRESULT Variant::ToString(WideString* out) const {
    switch (type_) {
        case VarType::Bstr:
            if (!out) return E_POINTER;
            *out = string_;
            return S_OK;
        case VarType::I4:
            if (!out) return E_POINTER;
            *out = DecimalText(long_);
            return S_OK;
        case VarType::Bool:
            if (!out) return E_POINTER;
            *out = WideString(bool_ ? kTrue : kFalse);
            return S_OK;
        case VarType::Empty:
        case VarType::Null: break;
    }
    return DISP_E_TYPEMISMATCH;
}

}  // namespace plat
