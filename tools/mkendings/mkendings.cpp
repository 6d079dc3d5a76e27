/*
 * Builds the C++ source of the ending tables from a folder of text tables. ReadTables lists the
 * folder's .txt files in name order and hands each to ParseTable, which checks the id and pronouns
 * lines and the numbered strings and lays out the entries through StoreString. ReadTables then
 * refuses ids shared by two files and sorts the accepted tables by id. EmitSource relies on that
 * ascending, duplicate-free order to fill its id-indexed arrays, and BuildTableSource writes the
 * result only when every file was accepted. Errors and warnings all go into one shared vector of
 * Diagnostic.
 */
#include "tools/mkendings/mkendings.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <system_error>

#include "core/suf.h"
#include "platform/codepage.h"
#include "platform/file.h"
#include "tools/mkendings/builder_text.h"
#include "tools/text_lines.h"

namespace mkendings {

using Suf::kNoPronounRow;
using Suf::PronounRow;

namespace {

// Entry numbers are 16-bit: the last string that can hold an entry.
constexpr unsigned long MaxStringNumber = (MaxEntries - 1) / 4;
// String s owns entries 4s+1 to 4s+4, stored at indices 4s to 4s+3, so MaxStringNumber above works
// out to (65535 - 1) / 4 = 16383.
constexpr std::size_t EntriesPerString = 4;

// The stem must be non-empty and hold only lowercase ASCII letters, digits and underscore; it is
// pasted into messages and into the comments of the emitted source.
bool IsLanguageCode(std::string_view code) {
    return !code.empty() && std::all_of(code.begin(), code.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// "<base> <length>": one byte each, the length at least 1.
bool ParsePronounRow(std::string_view s, LanguageTable* table) {
    const std::size_t space = s.find(' ');
    if (space == std::string_view::npos) return false;
    unsigned long base = 0, length = 0;
    // Both fields are bounded by 255 so they fit in uint8_t, and a zero length is refused.
    if (!ParseNumber(s.substr(0, space), 255, &base) ||
        !ParseNumber(s.substr(space + 1), 255, &length) || length == 0)
        return false;
    table->pronounBase = static_cast<uint8_t>(base);
    table->pronounLength = static_cast<uint8_t>(length);
    return true;
}

std::string Quoted(std::string_view cp1252) {
    return "\"" + plat::Cp1252ToUtf8(cp1252) + "\"";
}

// One stored string: its comma-terminated entries are appended to *entries (entry 4s+1 at
// index 4s). False with a message when the string cannot be stored.
bool StoreString(unsigned long number, std::string_view text, std::vector<std::string>* entries,
                 std::string* error, std::string* trailing) {
    // Padding with empty entries puts string n's first entry at index 4n even after a short
    // string. After string 0 with two entries (size 2), string 1 resizes to 4 and starts at index
    // 4. Numbers ascend without gaps, so the previous string ends at or below 4n and the resize
    // never cuts an entry.
    std::size_t first = number * EntriesPerString;
    entries->resize(first);
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != ',') continue;
        std::string_view entry = text.substr(start, i - start);
        // Entries are numbered from 1: index i holds entry i + 1, as the message names it.
        std::size_t entryNumber = entries->size() + 1;
        // An entry counts only when a comma closes it, and the check comes before storing, so the
        // fifth closed entry is what trips it.
        if (entries->size() - first == EntriesPerString) {
            *error = "string " + std::to_string(number) + " holds more than four entries";
            return false;
        }
        // The limit is checked after conversion, on code page 1252 bytes, one per character.
        if (entry.size() > MaxEntryLength) {
            *error = "entry " + std::to_string(entryNumber) + " " + Quoted(entry) + " is over " +
                     std::to_string(MaxEntryLength) + " characters";
            return false;
        }
        entries->emplace_back(entry);
        start = i + 1;
    }
    // Text after the last comma is not stored; ParseTable turns a non-empty remainder into a
    // warning.
    trailing->assign(text.substr(start));
    return true;
}

}  // namespace

bool ParseTable(std::string_view text, std::string_view sourceName, std::string_view code,
                LanguageTable* out, std::vector<Diagnostic>* diags) {
    LanguageTable table;
    table.code = std::string(code);
    bool haveId = false;
    bool havePronouns = false;
    // Starting at -1 makes the first string number 0, through the lastString + 1 check below.
    long lastString = -1;
    std::size_t lineNo = 0;
    std::string bytes;
    lexano_tools::TextLines lines(text);
    std::string_view line;
    while (lines.Next(line, lineNo)) {
        if (line.empty() || line.front() == '#') continue;

        if (line.substr(0, 3) == "id ") {
            if (haveId) {
                Report(diags, sourceName, lineNo, "a second \"id\" line");
                return false;
            }
            unsigned long id = 0;
            if (!ParseNumber(line.substr(3), MaxLanguageId, &id) || id == 0) {
                Report(diags, sourceName, lineNo,
                       "bad language id \"" + std::string(line.substr(3)) + "\" (1 to " +
                           std::to_string(MaxLanguageId) + ")");
                return false;
            }
            table.id = static_cast<uint16_t>(id);
            table.idLine = lineNo;
            haveId = true;
            continue;
        }
        // Any other line before the id line, a "pronouns" line among them, is refused. The
        // pronouns line may come anywhere after the id line, but only once.
        if (!haveId) {
            Report(diags, sourceName, lineNo, "expected \"id <language id>\" before the strings");
            return false;
        }
        if (line.substr(0, 9) == "pronouns ") {
            if (havePronouns) {
                Report(diags, sourceName, lineNo, "a second \"pronouns\" line");
                return false;
            }
            if (!ParsePronounRow(line.substr(9), &table)) {
                Report(diags, sourceName, lineNo,
                       "bad pronoun row \"" + std::string(line.substr(9)) +
                           "\" (base 0 to 255, length 1 to 255)");
                return false;
            }
            havePronouns = true;
            continue;
        }

        // Without a tab the whole line is the number and the stored text is empty, which stores no
        // entries but still takes the next number.
        std::size_t tab = line.find('\t');
        std::string_view numberText = line.substr(0, tab);
        std::string_view stored =
            tab == std::string_view::npos ? std::string_view() : line.substr(tab + 1);
        unsigned long number = 0;
        if (!ParseNumber(numberText, MaxStringNumber, &number)) {
            Report(diags, sourceName, lineNo,
                   "bad string number \"" + std::string(numberText) + "\" (0 to " +
                       std::to_string(MaxStringNumber) + ")");
            return false;
        }
        long n = static_cast<long>(number);
        // These three checks only give distinct messages; together they demand 0, 1, 2, ... with
        // no gap, which StoreString's padding relies on. After 4, another 4 is a duplicate, 3
        // descends and 6 skips 5.
        if (n == lastString) {
            Report(diags, sourceName, lineNo, "duplicate string number " + std::to_string(n));
            return false;
        }
        if (n < lastString) {
            Report(diags, sourceName, lineNo,
                   "string number " + std::to_string(n) + " after " + std::to_string(lastString) +
                       ": the numbers must ascend");
            return false;
        }
        if (n != lastString + 1) {
            Report(
                diags, sourceName, lineNo,
                "string number " + std::to_string(n) + " skips " + std::to_string(lastString + 1));
            return false;
        }
        lastString = n;

        std::size_t badOffset = 0;
        if (!plat::Utf8ToCp1252(stored, &bytes, &badOffset)) {
            Report(diags, sourceName, lineNo,
                   "column " + std::to_string(numberText.size() + 2 + badOffset) +
                       ": not a code page 1252 letter (or not UTF-8)");
            return false;
        }
        if (std::any_of(bytes.begin(), bytes.end(),
                        [](char c) { return IsForbiddenByte(static_cast<unsigned char>(c)); })) {
            Report(diags, sourceName, lineNo, "control character in the stored text");
            return false;
        }
        std::string error, trailing;
        if (!StoreString(number, bytes, &table.entries, &error, &trailing)) {
            Report(diags, sourceName, lineNo, error);
            return false;
        }
        // The last argument false marks a warning, and the parse goes on.
        if (!trailing.empty())
            Report(diags, sourceName, lineNo,
                   "text after the last comma is not an entry: " + Quoted(trailing), false);
    }
    if (!haveId) {
        Report(diags, sourceName, 0, "no \"id <language id>\" line");
        return false;
    }
    if (lastString < 0) {
        Report(diags, sourceName, 0, "the table holds no strings");
        return false;
    }
    if (!havePronouns) {
        Report(diags, sourceName, 0, "no \"pronouns <base> <length>\" line");
        return false;
    }
    // Only the last string can pass the limit: string 16383 starts at index 65532, and four
    // entries make 65536, one more than entry numbers allow.
    if (table.entries.size() > MaxEntries) {
        Report(diags, sourceName, lineNo, "more than " + std::to_string(MaxEntries) + " entries");
        return false;
    }
    *out = std::move(table);
    return true;
}

bool ReadTables(const std::string& folder, std::vector<LanguageTable>* tables,
                std::vector<Diagnostic>* diags) {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    std::error_code ec;
    // is_regular_file also sets ec when it fails, which ends the loop and is reported like a
    // failed listing.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().extension() == ".txt" && it->is_regular_file(ec))
            files.push_back(it->path());
    }
    if (ec) {
        Report(diags, folder, 0, "cannot read the folder: " + ec.message());
        return false;
    }
    if (files.empty()) {
        Report(diags, folder, 0, "no ending tables (*.txt)");
        return false;
    }
    // Sorting the paths fixes the reading order, so the messages, and which file of a duplicate
    // pair is named first, are the same on every run.
    std::sort(files.begin(), files.end());

    bool ok = true;
    std::vector<LanguageTable> read;
    std::map<uint16_t, std::size_t> byId;
    // A refused file does not stop the loop: every file is checked so that all errors appear in
    // one run, and ok decides at the end.
    for (const fs::path& file : files) {
        const std::string where = file.string();
        const std::string code = file.stem().string();
        if (!IsLanguageCode(code)) {
            Report(diags, where, 0, "the file name is not a language code (a-z, 0-9, _)");
            ok = false;
            continue;
        }
        std::string text;
        if (!plat::ReadWholeFile(where, &text)) {
            Report(diags, where, 0, "cannot read the file");
            ok = false;
            continue;
        }
        LanguageTable table;
        if (!ParseTable(text, where, code, &table, diags)) {
            ok = false;
            continue;
        }
        // byId maps an id to the index in read of the file that first claimed it. The later file
        // in name order is the one refused, at its id line.
        auto [it, inserted] = byId.emplace(table.id, read.size());
        if (!inserted) {
            Report(diags, where, table.idLine,
                   "id " + std::to_string(table.id) + " is also the id of " +
                       read[it->second].code + ".txt");
            ok = false;
            continue;
        }
        read.push_back(std::move(table));
    }
    if (!ok) return false;
    // EmitSource walks the tables in one pass with a cursor, so this id order is required.
    std::sort(read.begin(), read.end(),
              [](const LanguageTable& a, const LanguageTable& b) { return a.id < b.id; });
    *tables = std::move(read);
    return true;
}

std::string EmitSource(const std::vector<LanguageTable>& tables, std::string_view command) {
    std::string out;
    out.reserve(64 * 1024);
    out += GeneratedHead("data/endings/*.txt", command, "core/suf.h", "Suf");

    uint16_t maxId = 0;
    for (const LanguageTable& t : tables) {
        maxId = std::max(maxId, t.id);
        const std::string id = std::to_string(t.id);
        out += "\n// " + t.code + ", id " + id + ": " + std::to_string(t.entries.size()) +
               " entries.\n";
        out += "const char* const kEntries" + id + "[] = {\n";
        for (std::size_t i = 0; i < t.entries.size(); ++i) {
            // i / 4 is the string number, written once before each group of four: index 5 is entry
            // 6, in the row of string 1.
            if (i % EntriesPerString == 0) out += "    /* " + std::to_string(i / 4) + " */";
            out += ' ';
            AppendLiteral(out, t.entries[i]);
            out += ',';
            // The row also ends after the last entry, so a short final string still ends its line.
            if (i % EntriesPerString == EntriesPerString - 1 || i + 1 == t.entries.size())
                out += '\n';
        }
        out += "};\n";
        out += "const EndingTable kTable" + id + " = {kEntries" + id + ", " +
               std::to_string(t.entries.size()) + "};\n";
    }

    out += "\n// By language id; null for an id without a table.\n";
    // The arrays are sized maxId + 1 so the emitted functions can index them by language id
    // directly.
    out += "const EndingTable* const kTables[" + std::to_string(maxId + 1) + "] = {\n";
    std::size_t next = 0;
    for (uint16_t id = 0; id <= maxId; ++id) {
        // Because the tables ascend by id with no duplicates, next points at the only table that
        // can match this id, and it moves on after a match.
        const bool has = next < tables.size() && tables[next].id == id;
        out += has ? "    &kTable" + std::to_string(id) + ",\n" : "    nullptr,\n";
        if (has) ++next;
    }
    out += "};\n\n";

    out += "// Pronoun rows by language id, {base, length}.\n";
    out += "const PronounRow kPronounRows[" + std::to_string(maxId + 1) + "] = {\n";
    next = 0;
    for (uint16_t id = 0; id <= maxId; ++id) {
        const bool has = next < tables.size() && tables[next].id == id;
        // Ids without a table get kNoPronounRow, the same value PronounRowOf returns for ids past
        // the end of the array.
        const PronounRow row =
            has ? PronounRow{tables[next].pronounBase, tables[next].pronounLength} : kNoPronounRow;
        out += "    {" + std::to_string(row.base) + ", " + std::to_string(row.length) + "},\n";
        if (has) ++next;
    }
    out += "};\n\n}  // namespace\n\n";
    out += "const EndingTable* TableOf(uint16_t lang) {\n";
    out += "    return lang < sizeof(kTables) / sizeof(kTables[0]) ? kTables[lang] : nullptr;\n";
    out += "}\n\n";
    out += "PronounRow PronounRowOf(uint16_t lang) {\n";
    out +=
        "    return lang < sizeof(kPronounRows) / sizeof(kPronounRows[0]) ? kPronounRows[lang]\n";
    out += "                                                                : kNoPronounRow;\n";
    out += "}\n\n}  // namespace Suf\n";
    return out;
}

bool BuildTableSource(const std::string& folder, const std::string& output,
                      std::string_view command, std::vector<Diagnostic>* diags) {
    std::vector<LanguageTable> tables;
    if (!ReadTables(folder, &tables, diags)) return false;
    // EmitSource runs only when every file was accepted, and the write is atomic, so any refusal
    // leaves the old output in place.
    if (!plat::WriteFileAtomically(output, EmitSource(tables, command))) {
        Report(diags, output, 0, "cannot write the file");
        return false;
    }
    return true;
}

}  // namespace mkendings
