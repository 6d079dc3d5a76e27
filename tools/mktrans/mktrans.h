// Builder of trans.key and trans.txt from the UTF-8 translation source.
//
// Source: one record a line, "source id<TAB>verb<TAB>target id<TAB>translation list", the
// list "/"-terminated; blank lines and lines whose first non-blank character is "#" are
// skipped. Verbs and lists are stored in code page 1252.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace mktrans {

// Width W of the key field: a key is two language bytes and the verb, at most W + 1 bytes,
// so a verb has at most W - 1 characters.
inline constexpr int KeyWidth = 40;
inline constexpr std::size_t MaxVerbLength = KeyWidth - 1;
// One length byte per text in trans.txt, and the reader takes 255 bytes at a time.
inline constexpr std::size_t MaxTextLength = 254;

struct TranslationFiles {
    std::string key;   // contents of trans.key
    std::string text;  // contents of trans.txt
};

// Parses source (named sourceName in messages) and builds the bytes of both files, the
// records sorted by key bytes. False with "sourceName:line: message" in *error on the first
// bad line.
bool BuildTranslations(std::string_view source, std::string_view sourceName, TranslationFiles* out,
                       std::string* error);

// Reads sourcePath, builds, and writes folder/trans.txt and then folder/trans.key, each
// through a temporary file, so that no half-written file is ever seen. False with a
// message in *error; nothing is written when the source is refused.
bool BuildTranslationFiles(const std::string& sourcePath, const std::string& folder,
                           std::string* error);

}  // namespace mktrans
