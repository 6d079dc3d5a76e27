// Unit con_triv, its stateless half: the small text routines every module uses to take form
// lists and rule strings apart and put them together. Built into the text library that the
// evaluator and mkrules link as well, so nothing here reads or writes the conjugation state
// (core/con_triv_state.h); any thread may call them.
//
// Text is 8-bit (code page 1252 plus the transliteration letters of some languages).
// Positions, field numbers and item numbers are 1-based, as the language routines count;
// the conversion to 0-based C++ indices lives inside each routine.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/short_string.h"

namespace con_triv {

using lexano::TFormString;

// "@", then each plain vowel a, o, u, y, e, i followed by its accented forms.
inline constexpr std::string_view VowelLetters = "@aáàâåäoóòôöuúùûüyÿeéèêëiíìîï";

std::string ExtractField(int n, std::string_view sep, std::string_view s);
std::string AddAcute(std::string_view vowel, uint8_t kind);
bool IsVowel(std::string_view s);
std::string TwoDigits(uint8_t n);
std::string LastChars(std::string_view s, int n);
int LastPos(std::string_view sub, std::string_view s);
std::string SlashForChar(char c, std::string_view s);
std::string StripMarkers(std::string_view s);
std::string GetField(std::string_view s, int n);
int FieldCount(std::string_view s);
std::string GetSubField(std::string_view s, int n);
int SubFieldCount(std::string_view s);
std::string ReplaceFirst(std::string_view s, std::string_view from, std::string_view to);
std::string ReplaceLastInEach(std::string_view s, std::string_view from, std::string_view to);
std::string MarkAlternatives(std::string_view s, std::string_view marker);
uint8_t StripAccent(uint8_t c);

// Rule-code strings.
int RuleValue(std::string_view code, std::string_view rules);
void ParseRuleReplacement(std::string_view code, std::string_view rules, TFormString& from,
                          TFormString& to);
bool GetRuleReplacement(std::string_view code, std::string_view rules, TFormString& from,
                        TFormString& to);
std::string ReplaceLast(std::string_view s, std::string_view from, std::string_view to);
std::string ApplySubstitutionRules(std::string_view s, std::string_view rules);

}  // namespace con_triv
