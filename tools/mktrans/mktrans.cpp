/*
 * Reads the tab-separated translation source into Records, sorts them by key and target, and
 * refuses duplicates. It builds two images in memory: the text file of length-prefixed translation
 * lists, and the key file of fixed-width records holding each key, target and the offset of its
 * list. SealPair then finishes both together. BuildTranslationFiles writes only once both images
 * are built, the text file before the key file, so a refused source writes nothing.
 */
#include "tools/mktrans/mktrans.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/language_list.h"
#include "core/translation_format.h"
#include "platform/codepage.h"
#include "platform/file.h"
#include "tools/text_lines.h"

namespace mktrans {

namespace {

namespace format = lexano_translationreader::format;

struct Record {
    std::string key;  // two source-language bytes, high first, then the verb
    int target = 0;
    std::string text;
    // The source line, kept for the duplicate message.
    std::size_t line = 0;
};

// The language identifiers that have conjugation data: those of the language list.
bool IsKnownLanguage(int id) {
    // A linear scan of the language list.
    for (const lexano::lang::Entry& e : lexano::lang::kAll)
        if (e.id == id) return true;
    return false;
}

// A language identifier written in decimal digits; 0 when it is not one.
int ParseLanguage(std::string_view field) {
    // At most three digits, so ids up to 999; "007" reads as 7. Because 0 doubles as the failure
    // value, id 0 is never accepted.
    if (field.empty() || field.size() > 3) return 0;
    int value = 0;
    for (const char c : field) {
        if (c < '0' || c > '9') return 0;
        value = value * 10 + (c - '0');
    }
    return IsKnownLanguage(value) ? value : 0;
}

bool IsBlankOrComment(std::string_view line) {
    // Only spaces and tabs count as blanks; a "#" after them still makes the line a comment.
    const std::size_t first = line.find_first_not_of(" \t");
    return first == std::string_view::npos || line[first] == '#';
}

void PutInt16(std::string& out, int value) {
    // Low byte first, truncated to 16 bits: 300 gives 0x2C, then 0x01.
    const auto v = static_cast<uint16_t>(value);
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

void PutInt32(std::string& out, uint32_t value) {
    // Four bytes, low byte first.
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

class Parser {
public:
    Parser(std::string_view sourceName, std::string* error)
        : sourceName_(sourceName), error_(error) {}

    bool Fail(std::size_t line, std::string_view message) {
        // error_ may be null. The result is always false so callers can return it directly.
        if (error_) {
            *error_ = std::string(sourceName_) + ":" + std::to_string(line) + ": ";
            error_->append(message);
        }
        return false;
    }

    // Parses one source line (without its line end) into *record.
    bool ParseLine(std::string_view utf8, std::size_t line, Record* record) {
        std::string text;
        std::size_t badOffset = 0;
        // The whole line is converted before it is split, so the length checks below count 1252
        // bytes. The reported offset is 1-based within the UTF-8 line.
        if (!plat::Utf8ToCp1252(utf8, &text, &badOffset))
            return Fail(line, "not code page 1252 text at byte " + std::to_string(badOffset + 1) +
                                  " of the line");
        std::string_view fields[4];
        std::size_t count = 0;
        // The loop runs once more after the last tab, so "a\tb\t" yields three fields, the last
        // one empty. count keeps rising past four, so a fifth field is reported rather than
        // dropped.
        for (std::size_t start = 0; start <= text.size(); ++count) {
            std::size_t tab = text.find('\t', start);
            if (tab == std::string::npos) tab = text.size();
            if (count < 4) fields[count] = std::string_view(text).substr(start, tab - start);
            start = tab + 1;
        }
        if (count != 4) return Fail(line, "expected 4 tab-separated fields");
        const int source = ParseLanguage(fields[0]);
        if (source == 0) return Fail(line, "unknown language id '" + std::string(fields[0]) + "'");
        const std::string_view verb = fields[1];
        if (verb.empty()) return Fail(line, "empty verb");
        if (verb.size() > MaxVerbLength)
            return Fail(line, "verb longer than " + std::to_string(MaxVerbLength) + " characters");
        const int target = ParseLanguage(fields[2]);
        if (target == 0) return Fail(line, "unknown language id '" + std::string(fields[2]) + "'");
        const std::string_view list = fields[3];
        if (list.empty() || list.back() != '/')
            return Fail(line, "translation list does not end with '/'");
        if (list.size() > MaxTextLength)
            return Fail(line,
                        "translation list longer than " + std::to_string(MaxTextLength) + " bytes");

        record->key.clear();
        // The language id, at most 999, goes high byte first: 300 gives bytes 1 and 44.
        // std::string compares chars as unsigned, so keys sort by source id and then by verb
        // bytes.
        record->key.push_back(static_cast<char>(source / 256));
        record->key.push_back(static_cast<char>(source % 256));
        record->key.append(verb);
        record->target = target;
        record->text.assign(list);
        record->line = line;
        return true;
    }

private:
    std::string_view sourceName_;
    std::string* error_;
};

std::string KeyFileOf(const std::vector<Record>& records, const std::vector<uint32_t>& offsets) {
    // Each record is a length byte, the key field of KeyWidth + 1 bytes, a 2-byte target and a
    // 4-byte offset: 1 + 41 + 2 + 4 = 48 for a width of 40.
    const std::size_t recordSize = KeyWidth + 8;
    std::string out;
    out.reserve((records.size() + 1) * recordSize);
    PutInt16(out, KeyWidth);
    // Record 0 is a header of the same size, holding only KeyWidth followed by zeros.
    out.resize(recordSize, '\0');  // the rest of the header record
    for (std::size_t i = 0; i < records.size(); ++i) {
        const Record& r = records[i];
        out.push_back(static_cast<char>(r.key.size()));
        out.append(r.key);
        // A key is at most two bytes plus MaxVerbLength, i.e. KeyWidth + 1 bytes, so the padding
        // is never negative.
        out.append(KeyWidth + 1 - r.key.size(), '\0');
        PutInt16(out, r.target);
        PutInt32(out, offsets[i]);
    }
    return out;
}

std::string JoinPath(const std::string& folder, const char* name) {
    // An empty folder leaves the bare file name, relative to the current folder.
    if (folder.empty()) return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

}  // namespace

bool BuildTranslations(std::string_view source, std::string_view sourceName, TranslationFiles* out,
                       std::string* error) {
    Parser parser(sourceName, error);
    std::vector<Record> records;
    std::size_t lineNumber = 0;
    lexano_tools::TextLines lines(source);
    std::string_view line;
    while (lines.Next(line, lineNumber)) {
        if (IsBlankOrComment(line)) continue;
        Record record;
        if (!parser.ParseLine(line, lineNumber, &record)) return false;
        records.push_back(std::move(record));
    }

    // The sort is stable, so records with equal key and target end up next to each other, in
    // source order, where the loop below finds them.
    std::stable_sort(records.begin(), records.end(), [](const Record& a, const Record& b) {
        if (a.key != b.key) return a.key < b.key;
        return a.target < b.target;
    });
    for (std::size_t i = 1; i < records.size(); ++i) {
        const Record& a = records[i - 1];
        const Record& b = records[i];
        if (a.key == b.key && a.target == b.target) {
            // Of the two equal records, the later source line is reported and the earlier one is
            // cited.
            const Record& later = a.line > b.line ? a : b;
            const Record& earlier = a.line > b.line ? b : a;
            return parser.Fail(later.line, "duplicate of line " + std::to_string(earlier.line) +
                                               " (same source language, verb and target)");
        }
    }

    TranslationFiles files;
    std::vector<uint32_t> offsets;
    offsets.reserve(records.size());
    for (const Record& r : records) {
        // Each offset points at the list's length byte. A first list "a/" sits at offset 0 as 0x02
        // 'a' '/', and the next list starts at 3. The length fits one byte because lists are
        // capped at MaxTextLength.
        offsets.push_back(static_cast<uint32_t>(files.text.size()));
        files.text.push_back(static_cast<char>(r.text.size()));
        files.text.append(r.text);
    }
    files.key = KeyFileOf(records, offsets);
    format::SealPair(files.key, files.text);
    *out = std::move(files);
    return true;
}

bool BuildTranslationFiles(const std::string& sourcePath, const std::string& folder,
                           std::string* error) {
    std::string source;
    if (!plat::ReadWholeFile(sourcePath, &source)) {
        if (error) *error = sourcePath + ": cannot read";
        return false;
    }
    TranslationFiles files;
    if (!BuildTranslations(source, sourcePath, &files, error)) return false;
    // The index last: a fresh folder has no index until the texts it points at are there, and
    // an index left beside newer texts (stopped between the two) no longer matches them.
    const auto write = [&](const char* name, const std::string& bytes) {
        const std::string path = JoinPath(folder, name);
        if (plat::WriteFileAtomically(path, bytes)) return true;
        if (error) *error = path + ": cannot write";
        return false;
    };
    if (!write("trans.txt", files.text)) return false;
    if (!write("trans.key", files.key)) return false;
    return true;
}

}  // namespace mktrans
