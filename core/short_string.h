// Short strings: text with a fixed maximum length that cuts whatever is stored into it, so
// that no caller forgets the cut. A ShortString is a std::string (every reading operation and
// operator+ work as usual); the growing mutators below re-apply the cut.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace lexano {

template <std::size_t N>
class ShortString : public std::string {
public:
    static constexpr std::size_t kMaxLength = N;

    ShortString() = default;
    ShortString(std::string_view s) : std::string(s.substr(0, N)) {}
    ShortString(const std::string& s) : ShortString(std::string_view(s)) {}
    ShortString(const char* s) : ShortString(std::string_view(s)) {}
    template <std::size_t M>
    ShortString(const ShortString<M>& s) : ShortString(std::string_view(s)) {}

    ShortString& operator=(std::string_view s) {
        std::string::assign(s.substr(0, N));
        return *this;
    }
    ShortString& operator=(const std::string& s) { return *this = std::string_view(s); }
    ShortString& operator=(const char* s) { return *this = std::string_view(s); }
    ShortString& operator=(char c) { return *this = std::string_view(&c, 1); }
    template <std::size_t M>
    ShortString& operator=(const ShortString<M>& s) {
        return *this = std::string_view(s);
    }

    ShortString& operator+=(std::string_view s) {
        std::string::append(s.substr(0, N - std::min(N, size())));
        return *this;
    }
    ShortString& operator+=(const std::string& s) { return *this += std::string_view(s); }
    ShortString& operator+=(const char* s) { return *this += std::string_view(s); }
    ShortString& operator+=(char c) { return *this += std::string_view(&c, 1); }
    ShortString& append(std::string_view s) { return *this += s; }
    ShortString& assign(std::string_view s) { return *this = s; }
    void push_back(char c) { *this += c; }
    ShortString& insert(std::size_t pos, std::string_view s) {
        std::string::insert(pos, s);
        if (size() > N) std::string::resize(N);
        return *this;
    }
    ShortString& replace(std::size_t pos, std::size_t len, std::string_view s) {
        std::string::replace(pos, len, s);
        if (size() > N) std::string::resize(N);
        return *this;
    }
};

// One form, one field of a form list or one part of a rule: at most 115 characters.
using TFormString = ShortString<115>;

}  // namespace lexano
