// The lines of a data builder's text source, shared by the builders (mkverbdb, mktrans,
// mkendings) so that each reports line numbers the same way.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace lexano_tools {

// Each line in order without its "\n" or "\r\n", numbered from 1; a last line without a line
// end counts too.
class TextLines {
public:
    explicit TextLines(std::string_view text) : text_(text) {}

    bool Next(std::string_view& line, std::size_t& number) {
        if (pos_ >= text_.size()) return false;
        const std::size_t end = std::min(text_.find('\n', pos_), text_.size());
        line = text_.substr(pos_, end - pos_);
        pos_ = end + 1;
        number = ++count_;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        return true;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
    std::size_t count_ = 0;
};

}  // namespace lexano_tools
