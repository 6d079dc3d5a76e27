// What the generators of this tool share: messages, numbers, the bytes a source may hold
// and the literals it writes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/mkendings/mkendings.h"

namespace mkendings {

// Appends "where:line: message" ("where: message" for line 0); a warning says so.
void Report(std::vector<Diagnostic>* diags, std::string_view where, int line,
            const std::string& message, bool error = true);

// A decimal number without sign or blanks, at most `limit`.
bool ParseNumber(std::string_view s, unsigned long limit, unsigned long* value);

// Control characters and the five bytes code page 1252 leaves undefined.
bool IsForbiddenByte(unsigned char c);

// Appends a C string literal of the bytes that reads the same under any execution
// character set.
void AppendLiteral(std::string& out, std::string_view bytes);

// The command as one line, for the first comment of a generated source.
std::string PrintableCommand(std::string_view command);

// The head of a generated source: the comment naming the tool, its input `from` and the
// command, the include of `header`, and the opening of `space` with an unnamed namespace
// inside it.
std::string GeneratedHead(std::string_view from, std::string_view command, std::string_view header,
                          std::string_view space);

}  // namespace mkendings
