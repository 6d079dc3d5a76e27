/*
 * Builds the verb database image from languages.txt and one verbs file per language code, and
 * dumps an image back into those sources. Parsing runs through ForEachLine, SourceLines and
 * Reporter, which strip comments, convert to code page 1252, split at tabs and prefix every
 * message with "name:line:". BuildDatabase checks the files against the languages, sorts each
 * language's verbs and lays out fixed-size records in RecordWriter: a header, the directory sorted
 * by id, a zero terminator, every verb, then the pieces of rule strings that are not footnote
 * references. DumpDatabase opens the image through the Verb_lexano4 reader, closes it again, and
 * takes each language's code from reserved fields of its directory record.
 */
#include "tools/mkverbdb/mkverbdb.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <utility>

#include "core/verb_db_format.h"
#include "core/verb_lexano4.h"
#include "platform/codepage.h"
#include "platform/file.h"
#include "tools/text_lines.h"

namespace mkverbdb {

namespace {

namespace format = Verb_lexano4::format;

constexpr int kRecordSize = format::RecordSize(NameLength);
// The header stores the name length plus the bias in a single byte, so the sum must fit 255.
static_assert(NameLength + format::kNameLengthBias <= 255);

// ---------------------------------------------------------------- source lines

class Reporter {
public:
    Reporter(std::string_view sourceName, std::string* error)
        : sourceName_(sourceName), error_(error) {}

    // Always false, so callers can return it directly; with a null error pointer nothing is
    // recorded.
    bool Fail(std::size_t line, std::string_view message) const {
        if (error_) {
            *error_ = std::string(sourceName_) + ":" + std::to_string(line) + ": ";
            error_->append(message);
        }
        return false;
    }

private:
    std::string_view sourceName_;
    std::string* error_;
};

// Walks a source text line by line; each line comes without its comment, its line end and
// its trailing blanks, converted to code page 1252 and split at TABs.
class SourceLines {
public:
    // The reporter is held by reference and must outlive the line reader.
    SourceLines(std::string_view source, const Reporter& report)
        : lines_(source), report_(report) {}

    // False at the end of the source or (with the message reported) on a bad line; `failed`
    // tells the two apart. Blank and comment-only lines are skipped.
    bool Next(std::vector<std::string>& fields, std::size_t& lineNumber, bool& failed) {
        // failed is reset on each call so the caller can tell a clean end from a refused line.
        failed = false;
        std::string_view line;
        while (lines_.Next(line, lineNumber)) {
            // Everything from the first "#" is a comment, so no field can contain "#". The cut
            // happens on the UTF-8 text, where "#" is a single byte.
            line = line.substr(0, line.find('#'));
            // Trailing spaces, tabs and a carriage return are dropped, so a trailing tab adds no
            // empty field; leading blanks stay.
            const std::size_t last = line.find_last_not_of(" \t\r");
            if (last == std::string_view::npos) continue;
            line = line.substr(0, last + 1);

            std::string text;
            std::size_t badOffset = 0;
            if (!plat::Utf8ToCp1252(line, &text, &badOffset)) {
                failed = true;
                return report_.Fail(lineNumber, "unknown letter (not in code page 1252) at byte " +
                                                    std::to_string(badOffset + 1));
            }
            fields.clear();
            std::size_t start = 0;
            // The last field runs to the end of the line: "a\tb" gives two fields, and "a\t\tb"
            // gives three, the middle one empty.
            for (;;) {
                const std::size_t tab = text.find('\t', start);
                fields.push_back(text.substr(start, tab - start));
                if (tab == std::string::npos) break;
                start = tab + 1;
            }
            for (const std::string& field : fields) {
                for (const char c : field) {
                    // Tabs are separators and never reach this test; any other byte below 0x20 in
                    // a field refuses the line.
                    if (static_cast<unsigned char>(c) < 0x20) {
                        failed = true;
                        return report_.Fail(lineNumber, "control character in a field");
                    }
                }
            }
            return true;
        }
        return false;
    }

private:
    lexano_tools::TextLines lines_;
    const Reporter& report_;
};

// Calls onLine(fields, line, report) for each line that holds fields. False on the first bad
// line, reported by the line reader or refused by onLine.
template <typename OnLine>
bool ForEachLine(std::string_view source, std::string_view sourceName, std::string* error,
                 OnLine onLine) {
    const Reporter report(sourceName, error);
    SourceLines lines(source, report);
    std::vector<std::string> fields;
    std::size_t line = 0;
    bool failed = false;
    // Next returns false both at the end and on a bad line; !failed tells which.
    while (lines.Next(fields, line, failed))
        if (!onLine(fields, line, report)) return false;
    return !failed;
}

// A decimal number of at most `maxDigits` digits, with a leading "-" when `allowSign`.
bool ParseNumber(std::string_view field, bool allowSign, std::size_t maxDigits, int* value) {
    // A lone "-" leaves an empty field and fails; "-0" gives 0, and leading zeros are accepted.
    // maxDigits keeps the value within int: six digits stay at or below 999999.
    bool negative = false;
    if (allowSign && !field.empty() && field.front() == '-') {
        negative = true;
        field.remove_prefix(1);
    }
    if (field.empty() || field.size() > maxDigits) return false;
    int result = 0;
    for (const char c : field) {
        if (c < '0' || c > '9') return false;
        result = result * 10 + (c - '0');
    }
    *value = negative ? -result : result;
    return true;
}

bool IsLanguageCode(std::string_view code) {
    return code.size() == 3 &&
           std::all_of(code.begin(), code.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

bool HasOuterBlanks(std::string_view s) {
    // Only spaces are checked, since tabs cannot occur inside a field.
    return !s.empty() && (s.front() == ' ' || s.back() == ' ');
}

// ---------------------------------------------------------------- records

// Record `number` of a database under construction.
class RecordWriter {
public:
    // The image starts as all zeros, so every field that Put leaves alone, and the directory
    // terminator, reads as zero.
    explicit RecordWriter(std::size_t records) : bytes_(records * kRecordSize, '\0') {}

    void Put(std::size_t number, std::string_view text, int16_t value1, int16_t value2,
             int16_t value3, int16_t value4, int32_t link) {
        uint8_t* r = Record(number);
        // A record is a length byte and the text, then four 16-bit values and a 32-bit link at
        // offsets derived from NameLength.
        r[0] = static_cast<uint8_t>(text.size());
        std::copy(text.begin(), text.end(), r + 1);
        format::PutInt16(r + format::Value1Offset(NameLength), value1);
        format::PutInt16(r + format::Value2Offset(NameLength), value2);
        format::PutInt16(r + format::Value3Offset(NameLength), value3);
        format::PutInt16(r + format::Value4Offset(NameLength), value4);
        format::PutInt32(r + format::LinkOffset(NameLength), link);
    }
    void PutHeader() {
        Record(0)[format::kNameLengthOffset] = NameLength + format::kNameLengthBias;
    }

    // The finished image, its header sealed with its size and checksum.
    std::string Take() {
        // Take moves the bytes out, so it must be the last call on a writer.
        format::SealImage(reinterpret_cast<uint8_t*>(&bytes_[0]), bytes_.size());
        return std::move(bytes_);
    }

private:
    uint8_t* Record(std::size_t number) {
        return reinterpret_cast<uint8_t*>(&bytes_[number * kRecordSize]);
    }
    std::string bytes_;
};

// A rule string that is only a footnote reference, "F" and a number written without leading
// zeros, is stored in the verb's Link itself; -1 for any other.
int32_t FootnoteLink(std::string_view rules) {
    // Two to eleven characters allow at most ten digits, which cannot overflow int64 before the
    // int32 check. "F12" gives 12 + kFootnoteLinkBase and "F0" gives the base itself, while
    // "F012", "F" and "F1x" give -1.
    if (rules.size() < 2 || rules.size() > 11 || rules[0] != 'F') return -1;
    const std::string_view digits = rules.substr(1);
    if (digits.size() > 1 && digits[0] == '0') return -1;
    int64_t value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
    }
    if (value > INT32_MAX - format::kFootnoteLinkBase) return -1;
    return static_cast<int32_t>(value + format::kFootnoteLinkBase);
}

std::size_t RuleRecordsOf(std::string_view rules) {
    // An empty rule string or a footnote reference needs no records. Any other takes ceil(size /
    // NameLength) records, e.g. NameLength + 1 characters take two.
    if (rules.empty() || FootnoteLink(rules) >= 0) return 0;
    return (rules.size() + NameLength - 1) / NameLength;
}

// The language code kept in a directory record's reserved fields, so that a dump can name
// the verbs files again. The reader never looks at them.
std::pair<int16_t, int16_t> CodeFields(std::string_view code) {
    // Positions past the code read as 0. The three-letter code "abc" gives 'a' | 'b' << 8 and 'c',
    // with the fourth byte 0.
    auto at = [&](std::size_t i) { return i < code.size() ? static_cast<uint8_t>(code[i]) : 0; };
    return {static_cast<int16_t>(at(0) | (at(1) << 8)), static_cast<int16_t>(at(2) | (at(3) << 8))};
}

// Reads the two bytes of each field in address order and drops zero bytes, so fields that are all
// zero give an empty code.
std::string CodeOf(const uint8_t* record, int nameLength) {
    std::string code;
    for (int offset : {format::Value2Offset(nameLength), format::Value3Offset(nameLength)}) {
        for (int i = 0; i < 2; ++i)
            if (const char c = static_cast<char>(record[offset + i])) code += c;
    }
    return code;
}

std::string ToUtf8(std::string_view text) {
    return plat::Cp1252ToUtf8(text);
}

}  // namespace

// ---------------------------------------------------------------- parsing

bool ParseLanguages(std::string_view source, std::string_view sourceName,
                    std::vector<Language>* out, std::string* error) {
    // out is cleared first, so after a failure it holds the languages read before the bad line.
    out->clear();
    return ForEachLine(
        source, sourceName, error,
        [&](const std::vector<std::string>& fields, std::size_t line, const Reporter& report) {
            if (fields.size() != 3)
                return report.Fail(line, "expected id<TAB>code<TAB>display name");
            Language language;
            language.line = line;
            // At most three digits, then the range 1 to kMaxLanguageId.
            if (!ParseNumber(fields[0], false, 3, &language.id) || language.id < 1 ||
                language.id > format::kMaxLanguageId)
                return report.Fail(line, "language id \"" + ToUtf8(fields[0]) + "\" is not 1 to " +
                                             std::to_string(format::kMaxLanguageId));
            if (!IsLanguageCode(fields[1]))
                return report.Fail(line, "language code \"" + ToUtf8(fields[1]) +
                                             "\" is not three lower-case letters");
            language.code = fields[1];
            language.name = fields[2];
            if (language.name.empty() || HasOuterBlanks(language.name))
                return report.Fail(line, "display name is empty or has outer blanks");
            if (language.name.size() > MaxDisplayName)
                return report.Fail(line, "display name \"" + ToUtf8(language.name) +
                                             "\" is longer than 20 characters");
            // Each new line is compared with all earlier ones, and the message names the earlier
            // line.
            for (const Language& other : *out) {
                if (other.id == language.id)
                    return report.Fail(line, "language id " + std::to_string(language.id) +
                                                 " already given at line " +
                                                 std::to_string(other.line));
                if (other.code == language.code)
                    return report.Fail(line, "language code \"" + language.code +
                                                 "\" already given at line " +
                                                 std::to_string(other.line));
            }
            out->push_back(std::move(language));
            return true;
        });
}

bool ParseVerbs(std::string_view source, std::string_view sourceName, std::vector<Verb>* out,
                std::string* error) {
    out->clear();
    return ForEachLine(
        source, sourceName, error,
        [&](const std::vector<std::string>& fields, std::size_t line, const Reporter& report) {
            // The verb and the type are required; the rule string is optional.
            if (fields.size() < 2 || fields.size() > 3)
                return report.Fail(line, "expected verb<TAB>type[<TAB>rule string]");
            Verb verb;
            verb.line = line;
            verb.text = fields[0];
            if (verb.text.empty() || HasOuterBlanks(verb.text))
                return report.Fail(line, "verb is empty or has outer blanks");
            if (verb.text.size() > MaxVerbLength)
                return report.Fail(line, "verb \"" + ToUtf8(verb.text) + "\" is longer than " +
                                             std::to_string(MaxVerbLength) + " characters");
            // A sign is allowed, with up to six digits: "-12" passes, while "0", "256" and "-256"
            // are refused.
            if (!ParseNumber(fields[1], true, 6, &verb.type) || verb.type == 0 ||
                std::abs(verb.type) > 255)
                return report.Fail(line, "type \"" + ToUtf8(fields[1]) +
                                             "\" is out of range (1 to 255, or -1 to -255)");
            if (fields.size() == 3) verb.rules = fields[2];
            if (verb.rules.size() > MaxRuleString)
                return report.Fail(line, "rule string is longer than " +
                                             std::to_string(MaxRuleString) + " characters");
            out->push_back(std::move(verb));
            return true;
        });
}

// ---------------------------------------------------------------- building

bool BuildDatabase(const std::vector<Language>& languages, std::vector<VerbFile> files,
                   std::string* bytes, std::string* error) {
    // The directory is ordered by language id, whatever the order of languages.txt.
    std::vector<const Language*> directory;
    for (const Language& language : languages) directory.push_back(&language);
    std::sort(directory.begin(), directory.end(),
              [](const Language* a, const Language* b) { return a->id < b->id; });

    // The verbs of each language, sorted by unsigned bytes (std::string compares so).
    std::map<std::string, VerbFile*> byCode;
    for (VerbFile& file : files) {
        const Reporter report(file.name, error);
        const bool known = std::any_of(languages.begin(), languages.end(),
                                       [&](const Language& l) { return l.code == file.code; });
        if (!known)
            return report.Fail(1, "language code \"" + file.code + "\" is not in languages.txt");
        // byCode points into files, which is taken by value so each file's verbs can be sorted in
        // place here.
        if (!byCode.emplace(file.code, &file).second)
            return report.Fail(1, "a second verbs file for language code \"" + file.code + "\"");
        // Names the line of the first excess verb, still in source order because the sort has not
        // run yet.
        if (file.verbs.size() > MaxVerbsPerLanguage)
            return report.Fail(
                file.verbs[MaxVerbsPerLanguage].line,
                "more than " + std::to_string(MaxVerbsPerLanguage) + " verbs in one language");
        std::stable_sort(file.verbs.begin(), file.verbs.end(),
                         [](const Verb& a, const Verb& b) { return a.text < b.text; });
        for (std::size_t i = 1; i < file.verbs.size(); ++i) {
            // The sort is stable: of two equal verbs the earlier line comes first.
            const Verb& earlier = file.verbs[i - 1];
            const Verb& later = file.verbs[i];
            // After the sort, equal verbs are adjacent, so this single pass finds every duplicate.
            if (later.text == earlier.text)
                return report.Fail(later.line, "duplicate verb \"" + ToUtf8(later.text) +
                                                   "\" (first at line " +
                                                   std::to_string(earlier.line) + ")");
        }
    }

    // Layout: header, directory, its terminator, the verbs, then the rule-text records.
    const std::size_t firstVerb = directory.size() + 2;
    std::size_t verbRecords = 0, ruleRecords = 0;
    for (const auto& entry : byCode) {
        verbRecords += entry.second->verbs.size();
        for (const Verb& verb : entry.second->verbs) ruleRecords += RuleRecordsOf(verb.rules);
    }
    const std::size_t total = firstVerb + verbRecords + ruleRecords;
    // A rule-text Link (counted from 1) must stay below the footnote form.
    if (total >= static_cast<std::size_t>(format::kFootnoteLinkBase)) {
        if (error) *error = "the database would need more than 999999 records";
        return false;
    }

    RecordWriter out(total);
    out.PutHeader();
    // Verbs and rule pieces are written in directory order, so each language's verbs are
    // contiguous, and its rule records follow those of the languages before it.
    std::size_t nextVerb = firstVerb, nextRule = firstVerb + verbRecords;
    for (std::size_t d = 0; d < directory.size(); ++d) {
        const Language& language = *directory[d];
        const auto found = byCode.find(language.code);
        // A language without a verbs file still gets a directory record, with a verb count of 0.
        const std::vector<Verb> none;
        const std::vector<Verb>& verbs = found == byCode.end() ? none : found->second->verbs;

        const auto code = CodeFields(language.code);
        // In a directory record the text is the id byte followed by the display name. The code
        // goes in Value2 and Value3, Value4 holds the verb count, and the link holds the record
        // number of the language's first verb.
        out.Put(d + 1, std::string(1, static_cast<char>(language.id)) + language.name, 0,
                code.first, code.second, static_cast<int16_t>(verbs.size()),
                static_cast<int32_t>(nextVerb));
        for (const Verb& verb : verbs) {
            // Link 0 means the verb has no rule string; a footnote reference goes into the link
            // itself.
            int32_t link = 0;
            if (!verb.rules.empty()) {
                link = FootnoteLink(verb.rules);
                if (link < 0) {
                    // The link is taken before the pieces are written and points at the first
                    // piece, counted from 1.
                    link = static_cast<int32_t>(nextRule + 1);
                    for (std::size_t at = 0; at < verb.rules.size(); at += NameLength) {
                        // Value4 is 1 on every piece but the last: a string of NameLength + 5
                        // characters gives two records, flagged 1 and 0.
                        const bool more = at + NameLength < verb.rules.size();
                        out.Put(nextRule++, std::string_view(verb.rules).substr(at, NameLength), 0,
                                0, 0, more ? 1 : 0, 0);
                    }
                }
            }
            // Value1 of a verb record holds its type.
            out.Put(nextVerb++, verb.text, static_cast<int16_t>(verb.type), 0, 0, 0, link);
        }
    }
    // Record firstVerb - 1 stays all zeros: the directory's terminator.
    *bytes = out.Take();
    return true;
}

bool BuildDatabaseFile(const std::string& languagesPath, const std::string& verbsFolder,
                       const std::string& outPath, std::string* error) {
    std::string source;
    if (!plat::ReadWholeFile(languagesPath, &source)) {
        if (error) *error = languagesPath + ": cannot be read";
        return false;
    }
    std::vector<Language> languages;
    if (!ParseLanguages(source, languagesPath, &languages, error)) return false;

    std::vector<std::filesystem::path> paths;
    std::error_code code;
    // The error-code overload does not throw; a failure is reported after the loop.
    for (const auto& entry : std::filesystem::directory_iterator(verbsFolder, code)) {
        // Only regular files ending in ".txt" are taken, and the code is the file's stem, so
        // "deu.txt" stands for code "deu".
        if (entry.is_regular_file() && entry.path().extension() == ".txt")
            paths.push_back(entry.path());
    }
    if (code) {
        if (error) *error = verbsFolder + ": " + code.message();
        return false;
    }
    // Sorting reads the files, and finds any first error, in path order whatever order the
    // directory listing gives.
    std::sort(paths.begin(), paths.end());

    std::vector<VerbFile> files;
    for (const std::filesystem::path& path : paths) {
        VerbFile file;
        file.code = path.stem().string();
        file.name = path.string();
        if (!plat::ReadWholeFile(file.name, &source)) {
            if (error) *error = file.name + ": cannot be read";
            return false;
        }
        if (!ParseVerbs(source, file.name, &file.verbs, error)) return false;
        files.push_back(std::move(file));
    }

    std::string bytes;
    if (!BuildDatabase(languages, std::move(files), &bytes, error)) return false;
    // Writing happens only after the whole database is built, so a refused source leaves outPath
    // untouched.
    if (!plat::WriteFileAtomically(outPath, bytes)) {
        if (error) *error = outPath + ": cannot be written";
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- dump

bool DumpDatabase(const std::string& path, Dump* out, std::string* error) {
    std::string bytes;
    // Both the reader's open and a plain read of the bytes must succeed, and the reader is closed
    // on either failure.
    if (Verb_lexano4::OpenVerbDatabase(path) != 0 || !plat::ReadWholeFile(path, &bytes)) {
        Verb_lexano4::CloseVerbDatabase();
        if (error) *error = path + ": cannot be opened, or is not a well-formed verb database";
        return false;
    }
    *out = Dump();
    // The reader has checked the directory; walk it once more for the order and the codes.
    const int nameLength =
        static_cast<uint8_t>(bytes[format::kNameLengthOffset]) - format::kNameLengthBias;
    const std::size_t size = format::RecordSize(nameLength);
    // Directory records follow the header. The walk stops at the first record whose length byte is
    // 0, which is the terminator, or where no whole record remains.
    for (std::size_t r = 1; (r + 1) * size <= bytes.size(); ++r) {
        const auto* record = reinterpret_cast<const uint8_t*>(&bytes[r * size]);
        if (record[0] == 0) break;
        // The first text byte of a directory record is the language id, as BuildDatabase writes
        // it.
        const int id = record[1];
        std::string code = CodeOf(record, nameLength);
        if (code.empty()) code = "???";
        out->languages += std::to_string(id) + "\t" + code + "\t" +
                          ToUtf8(Verb_lexano4::LanguageNameOf(id)) + "\n";
        const int count = Verb_lexano4::VerbCountOf(id);
        // A language without verbs gets no verbs file, which BuildDatabase accepts on the way back
        // in.
        if (count == 0) continue;
        std::string text;
        for (int index = 1; index <= count; ++index) {
            std::string rules, verb;
            int type = 0;
            Verb_lexano4::ReadVerbEntry(id, index, rules, type, verb);
            text += ToUtf8(verb) + "\t" + std::to_string(type);
            // The third field appears only when the verb has rules, matching the optional field of
            // ParseVerbs.
            if (!rules.empty()) text += "\t" + ToUtf8(rules);
            text += "\n";
        }
        out->verbFiles.emplace_back(code, std::move(text));
    }
    Verb_lexano4::CloseVerbDatabase();
    return true;
}

std::string DumpText(const Dump& dump) {
    // The "#" header lines are comment lines to the parsers.
    std::string text = "# languages.txt\n" + dump.languages;
    for (const auto& file : dump.verbFiles)
        text += "# verbs/" + file.first + ".txt\n" + file.second;
    return text;
}

bool WriteDump(const Dump& dump, const std::string& folder, std::string* error) {
    std::error_code code;
    // create_directories also creates folder itself, and succeeds when both already exist.
    std::filesystem::create_directories(std::filesystem::path(folder) / "verbs", code);
    if (code) {
        if (error) *error = folder + ": " + code.message();
        return false;
    }
    std::vector<std::pair<std::string, const std::string*>> files = {
        {folder + "/languages.txt", &dump.languages}};
    for (const auto& file : dump.verbFiles) {
        // Every code is checked before any file is written.
        if (!IsLanguageCode(file.first)) {
            if (error) *error = "the database does not name the code of every language";
            return false;
        }
        files.emplace_back(folder + "/verbs/" + file.first + ".txt", &file.second);
    }
    // languages.txt is written first; a failure part way through leaves the files written before
    // it in place.
    for (const auto& file : files) {
        if (!plat::WriteFileAtomically(file.first, *file.second)) {
            if (error) *error = file.first + ": cannot be written";
            return false;
        }
    }
    return true;
}

}  // namespace mkverbdb
