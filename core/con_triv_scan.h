// Scanning helpers shared by the con_triv sources: walking the fields and items of a form
// list without building substrings, and the width cut of TFormString for views.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace con_triv::scan {

inline constexpr std::size_t kFormWidth = 115;  // width of a TFormString

inline std::string_view Cut(std::string_view s, std::size_t width = kFormWidth) {
    return s.substr(0, width);
}

// The "/"-terminated fields of a list, in order; a trailing part without "/" is no field.
class FieldWalker {
public:
    explicit FieldWalker(std::string_view s) : rest_(s) {}
    bool Next(std::string_view& field) {
        const std::size_t slash = rest_.find('/');
        if (slash == std::string_view::npos) return false;
        field = rest_.substr(0, slash);
        rest_.remove_prefix(slash + 1);
        return true;
    }

private:
    std::string_view rest_;
};

// The items of a text where ";" and "/" both end an item and the end of the text ends the
// last one: "a;b/" has the three items "a", "b" and "".
class ItemWalker {
public:
    explicit ItemWalker(std::string_view s) : rest_(s) {}
    bool Next(std::string_view& item) {
        if (done_) return false;
        const std::size_t sep = rest_.find_first_of(";/");
        if (sep == std::string_view::npos) {
            item = rest_;
            done_ = true;
        } else {
            item = rest_.substr(0, sep);
            rest_.remove_prefix(sep + 1);
        }
        return true;
    }

private:
    std::string_view rest_;
    bool done_ = false;
};

// True when the view points into the storage of s (callers then copy before writing s).
inline bool PointsInto(std::string_view v, const std::string& s) {
    if (v.empty() || s.empty()) return false;
    const std::less_equal<const char*> le;
    const std::less<const char*> lt;
    return le(s.data(), v.data()) && lt(v.data(), s.data() + s.size());
}

}  // namespace con_triv::scan
