/*
 * Provides the rule steps the German tense routines share, and the infinitive helpers that Dutch
 * also calls. CutInfinitiveEnding and InfinitiveOf read the type's "0d" to decide how much ending
 * to take off and what to put back. The person steps first call GetRuleReplacement, which writes
 * the shared RuleFrom and RuleTo. They then change, or add ";"-separated alternatives to, the
 * shared PersonForms for the persons whose bit is set in the mask. The lower-case table is built
 * at compile time, so its result never depends on the locale.
 */
#include "languages/northern/ger/conj_ger.h"

#include <algorithm>
#include <array>

#include "languages/shared/separable_prefix.h"

namespace Conj_ger {

namespace {

using con_triv::PersonForms;
using con_triv::RuleFrom;
using con_triv::RuleTo;

// The small letters of code page 1252: ASCII, the Latin-1 capitals 0xC0-0xDE except the
// multiplication sign, and the four capitals of the 0x80 row.
constexpr std::array<unsigned char, 256> MakeLowerTable() {
    // The table starts as the identity, so every byte not named below maps to itself. 0xDF (ß)
    // lies just past the 0xDE bound and stays.
    std::array<unsigned char, 256> table{};
    for (int c = 0; c < 256; ++c) table[c] = static_cast<unsigned char>(c);
    for (int c = 'A'; c <= 'Z'; ++c) table[c] = static_cast<unsigned char>(c + 32);
    for (int c = 0xC0; c <= 0xDE; ++c)
        if (c != 0xD7) table[c] = static_cast<unsigned char>(c + 32);
    table[0x8A] = 0x9A;  // Š š
    table[0x8C] = 0x9C;  // Œ œ
    table[0x8E] = 0x9E;  // Ž ž
    table[0x9F] = 0xFF;  // Ÿ ÿ
    return table;
}

constexpr std::array<unsigned char, 256> kLower = MakeLowerTable();

// Person n is bit n, so bit 0 is never tested and persons 1 to 6 make up 0x7E.
bool InMask(unsigned persons, int n) {
    return (persons & Persons(n)) != 0;
}

}  // namespace

std::string SplitSeparablePrefix(std::string_view forms, std::string_view prefix) {
    return Separable::SplitSeparablePrefix(forms, prefix);
}

void CutInfinitiveEnding(std::string_view typeCodes, lexano::TVerbRecord& rec) {
    // Two is the length of "en". The type's "0d" replaces it with the length of its from: 2 for
    // "in", 1 for "n".
    std::size_t ending = 2;
    if (con_triv::GetRuleReplacement("0d", typeCodes, RuleFrom, RuleTo)) ending = RuleFrom.size();
    // The min keeps a verb shorter than its ending from underflowing, so a cut of 2 from "n"
    // leaves "".
    rec.Verb.resize(rec.Verb.size() - std::min(ending, rec.Verb.size()));
    // The verb's own "0x" sees the stem only after the cut.
    ApplyRuleReplacement("0x", rec.RuleString, rec.Verb);
}

std::string InfinitiveOf(std::string_view typeCodes, lexano::TVerbRecord rec,
                         std::string_view front) {
    // rec is a copy, so "0a" changes only this infinitive and not the caller's stem.
    ApplyRuleReplacement("0a", rec.RuleString, rec.Verb);
    std::string text;
    text.reserve(front.size() + rec.Verb.size() + 8);
    text += front;
    text += rec.Verb;
    // The ending put back is the same from that CutInfinitiveEnding took off, so "se" becomes
    // "sein/".
    if (con_triv::GetRuleReplacement("0d", typeCodes, RuleFrom, RuleTo))
        text += RuleFrom;
    else
        text += "en";
    text += '/';
    return text;
}

unsigned char LowerCase1252(unsigned char c) {
    return kLower[c];
}

std::string Ending(int set, int person) {
    return Module_steps::SetEnding(Wrap, set, person);
}

int EndingSet(std::string_view code, std::string_view codes) {
    const int k = con_triv::RuleValue(code, codes);
    // A code that is absent, or has a number of 0 or below, falls back to set 1.
    return k < 1 ? 1 : k;
}

void AddAlternative(int n, std::string_view alternative) {
    // The result is built apart from PersonForms[n], so an alternative that views that same string
    // stays valid until the assignment.
    std::string both;
    both.reserve(PersonForms[n].size() + 1 + alternative.size());
    both += PersonForms[n];
    both += ';';
    both += alternative;
    PersonForms[n] = both;
}

void ReplaceInPersons(std::string_view code, std::string_view rules, unsigned persons) {
    if (!con_triv::GetRuleReplacement(code, rules, RuleFrom, RuleTo)) return;
    for (int n = 1; n <= kPersons; ++n)
        if (InMask(persons, n))
            PersonForms[n] = con_triv::ReplaceLast(PersonForms[n], RuleFrom, RuleTo);
}

void AddReplacedAlternative(std::string_view code, std::string_view rules, unsigned persons) {
    if (!con_triv::GetRuleReplacement(code, rules, RuleFrom, RuleTo)) return;
    for (int n = 1; n <= kPersons; ++n)
        if (InMask(persons, n))
            AddAlternative(n, con_triv::ReplaceLast(PersonForms[n], RuleFrom, RuleTo));
}

bool ApplyPersonList(std::string_view code, std::string_view rules) {
    if (!con_triv::GetRuleReplacement(code, rules, RuleFrom, RuleTo)) return false;
    for (int n = 1; n <= kPersons; ++n)
        PersonForms[n] =
            con_triv::ReplaceLast(PersonForms[n], RuleFrom, con_triv::GetField(RuleTo, n));
    return true;
}

void AddStemAlternatives(std::string_view code, std::string_view rules, std::string_view stem) {
    if (!con_triv::GetRuleReplacement(code, rules, RuleFrom, RuleTo)) return;
    // The cap keeps a list of more than six fields inside the persons. A shorter list leaves the
    // later persons with no new alternative.
    const int count = std::min(con_triv::FieldCount(RuleTo), kPersons);
    for (int n = 1; n <= count; ++n)
        AddAlternative(n, con_triv::ReplaceLast(stem, RuleFrom, con_triv::GetField(RuleTo, n)));
}

// Each person n takes ending n of the same set, read through Ending.
void AppendEndings(int set) {
    for (int n = 1; n <= kPersons; ++n) PersonForms[n] += Ending(set, n);
}

}  // namespace Conj_ger
