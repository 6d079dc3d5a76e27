// Unit Verb_lexano4: the verb database (file, reader, searches) and the lookups through
// which the core and the language modules reach the ending, pronoun and rule-code tables.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/short_string.h"

namespace Verb_lexano4 {

// ---------------------------------------------------------------- tables

// Entry `entry` (1-based) of the ending table of `lang`; "" for entry 0, past the table's
// end, and for a language without a table.
std::string GetEnding(uint16_t lang, uint16_t entry);
// GetEnding(lang, base + (row length if alternate) + person) with the language's pronoun base.
std::string GetPronounEntry(uint8_t lang, bool alternate, uint8_t person);
// Sets text to the rule codes of `type` for the 64 languages with a rule-code table; leaves
// it unchanged for any other identifier.
void GetRuleCodes(int32_t lang, int type, std::string& text);

// ---------------------------------------------------------------- database

struct TVerbDbEntry {
    std::string Verb;
    int16_t VerbType = 0;
    int16_t Continued = 0;
    int32_t Index = 0;
    int32_t RuleTextRef = 0;
    std::string RuleText;
};

// 0 when the database was opened and its directory read, -1 otherwise (tables then empty).
// A malformed file is refused and counts as not open.
int OpenVerbDatabase(const std::string& fileName);
void CloseVerbDatabase();
void ResetVerbTables();
bool DatabaseIsOpen();

std::string LanguageNameOf(int lang);
int VerbCountOf(int lang);
// The verb at index (1-based) with its stored signed type and its rule text cut to 240;
// outside 1..count verb is "" and the other outputs are not written.
void ReadVerbEntry(int lang, int index, std::string& ruleText, int& verbType, std::string& verb);
std::string VerbAt(int lang, int index);
int VerbTypeAt(int lang, int index);

// ---------------------------------------------------------------- searches

// The type of `verb` (found under its own spelling or a reflexive key with `reflexive`, else
// guessed from its ending; 0 when unknown) and its rule text with the language's prefix
// codes, cut to 240.
int LookupVerb(uint8_t lang, std::string_view verb, std::string_view reflexive,
               std::string& ruleText);
bool VerbInDatabase(int lang, std::string_view word);
std::string FindVerbAtOrAfter(int lang, std::string_view word);

}  // namespace Verb_lexano4
