// The tense layouts of data/layouts.txt (GetTenseNames answers them), validated and written
// as one C++ source that defines lexano_tensenames::LayoutText (core/lexano_tensenames.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tools/mkendings/mkendings.h"

namespace mkendings {

// One line of the file: the languages that share a layout and its text.
struct LayoutGroup {
    int line = 0;
    std::vector<uint16_t> ids;  // ascending as written
    std::string text;           // code page 1252
};

// Parses the layout file, "<ids separated by commas><TAB><layout text>" a line. False when
// it is refused (the first error in *diags): an id out of 1 to MaxLanguageId or given twice,
// a text that is empty, does not end with "/" or holds a letter outside code page 1252.
bool ParseLayouts(std::string_view text, std::string_view sourceName,
                  std::vector<LayoutGroup>* groups, std::vector<Diagnostic>* diags);

// The C++ source of the layouts; its first comment names the tool and `command`.
std::string EmitLayoutSource(const std::vector<LayoutGroup>& groups, std::string_view command);

// Reads the layout file and writes output atomically (the old file stays when it is
// refused).
bool BuildLayoutSource(const std::string& file, const std::string& output, std::string_view command,
                       std::vector<Diagnostic>* diags);

}  // namespace mkendings
