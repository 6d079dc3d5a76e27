// Builder of verb.db from the UTF-8 text sources, and its dump back to them.
//
// Sources:
//   languages.txt      one language a line: "id<TAB>code<TAB>display name"
//   verbs/<code>.txt   one verb a line: "verb<TAB>type[<TAB>rule string]"; the type may be
//                      negative, its absolute value 1 to 255
// "#" starts a comment (to the end of the line); blank lines are skipped. Text is UTF-8 of
// the 8-bit letters of code page 1252, which is how it is stored.
//
// Every verbs file must name a language of languages.txt. Bad input is refused with
// "file:line: message" and nothing is written.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mkverbdb {

// The name length L of the records this builder writes (records of L + 13 bytes).
inline constexpr int NameLength = 30;
inline constexpr std::size_t MaxVerbLength = NameLength;
inline constexpr std::size_t MaxRuleString = 240;
inline constexpr std::size_t MaxDisplayName = 20;
// Value4 of a directory record is 16-bit signed.
inline constexpr std::size_t MaxVerbsPerLanguage = 32767;

struct Language {
    int id = 0;
    std::string code;  // three lower-case letters, the name of its verbs file
    std::string name;  // code page 1252
    std::size_t line = 0;
};

struct Verb {
    std::string text;   // code page 1252
    int type = 0;       // stored as written, sign included
    std::string rules;  // code page 1252, at most MaxRuleString characters
    std::size_t line = 0;
};

struct VerbFile {
    std::string code;  // the language code the file is named after
    std::string name;  // the file's name in messages
    std::vector<Verb> verbs;
};

// Parse one source text (named sourceName in messages). False with "sourceName:line: message"
// in *error on the first bad line.
bool ParseLanguages(std::string_view source, std::string_view sourceName,
                    std::vector<Language>* out, std::string* error);
bool ParseVerbs(std::string_view source, std::string_view sourceName, std::vector<Verb>* out,
                std::string* error);

// The bytes of verb.db: the directory in identifier order, then each language's verbs sorted
// by unsigned bytes, then the rule-text records, the header sealed with the file's size and
// checksum (core/verb_db_format.h). False with a message for a verbs file whose
// code is not a language, a duplicate verb, or a language with too many verbs.
bool BuildDatabase(const std::vector<Language>& languages, std::vector<VerbFile> files,
                   std::string* bytes, std::string* error);

// Reads languagesPath and every "<code>.txt" of verbsFolder, builds, and writes outPath
// through a temporary file, so that no half-written database is ever seen.
bool BuildDatabaseFile(const std::string& languagesPath, const std::string& verbsFolder,
                       const std::string& outPath, std::string* error);

// A database printed back as its sources: languages.txt, and per language with verbs its
// verbs file, in database order.
struct Dump {
    std::string languages;
    std::vector<std::pair<std::string, std::string>> verbFiles;  // code, text
};

// Reads the database at path as the conjugator does (a malformed file is refused the same
// way); false with a message when it cannot be opened or is refused.
bool DumpDatabase(const std::string& path, Dump* out, std::string* error);
// All of a dump as one text: each file after a comment line naming it.
std::string DumpText(const Dump& dump);
// Writes a dump as folder/languages.txt and folder/verbs/<code>.txt.
bool WriteDump(const Dump& dump, const std::string& folder, std::string* error);

}  // namespace mkverbdb
