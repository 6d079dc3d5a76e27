/*
 * These are helpers shared by the language modules: the type lookup, the choice of auxiliary,
 * indexing into ending sets, and the person steps. The person steps write con_triv::PersonForms
 * and join it, "/"-terminated, in con_triv::WorkText. Each person loop goes through Slots, which
 * caps the count at the array size less one, so a large count never writes past PersonForms. Index
 * 0 is never written.
 */
#include "languages/shared/module_steps.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace Module_steps {

namespace {

int Slots(int count) {
    return std::min(count, static_cast<int>(std::size(con_triv::PersonForms)) - 1);
}

}  // namespace

bool LookUpType(const lexano::ModuleWrappers& wrap, uint8_t lang, lexano::TVerbRecord& rec,
                uint8_t (*guess)(std::string_view)) {
    rec.VerbType = static_cast<uint8_t>(wrap.LookupVerb(lang, rec.Verb, rec.RuleString));
    if (rec.VerbType == 0 && guess) rec.VerbType = guess(rec.Verb);
    // ConjugationClass is 1 for any type found or guessed, and 0 when there is none.
    rec.ConjugationClass = rec.VerbType != 0 ? 1 : 0;
    return rec.VerbType != 0;
}

uint8_t AuxiliaryChoice(std::string_view typeCodes, std::string_view ownCodes) {
    // The type's codes decide first, "E" before "A". Then the verb's own "E", "A", and finally
    // "2", which gives 3.
    if (HasCode("E", typeCodes)) return 2;
    if (HasCode("A", typeCodes)) return 1;
    if (HasCode("E", ownCodes)) return 2;
    if (HasCode("A", ownCodes)) return 1;
    if (HasCode("2", ownCodes)) return 3;
    return 1;
}

std::string SetEnding(const lexano::ModuleWrappers& wrap, int set, int person) {
    if (set < 1) set = 1;
    // The set number comes from rule text: an entry past the table (or past 16 bits) is "".
    const long long entry = 6LL * (set - 1) + person;
    if (person < 1 || entry > UINT16_MAX) return std::string();
    return wrap.GetEnding(static_cast<uint16_t>(entry));
}

void AuxiliaryBeforeEach(std::string_view auxiliary, std::string_view text, int count,
                         std::string_view tail) {
    for (int n = 1; n <= Slots(count); ++n) {
        const std::string word = con_triv::GetField(auxiliary, n);
        lexano::TFormString& form = con_triv::PersonForms[n];
        form.clear();
        std::size_t start = 0;
        for (;;) {
            // Each ";"-alternative of text gets the auxiliary word, a space, the alternative and
            // the tail. An empty text still yields "word " plus the tail.
            const std::size_t end = text.find(';', start);
            if (start != 0) form += ';';
            form += word;
            form += ' ';
            form += text.substr(start, end == std::string_view::npos ? end : end - start);
            form += tail;
            if (end == std::string_view::npos) break;
            start = end + 1;
        }
    }
}

void FillPersons(std::string_view form, int count) {
    for (int n = 1; n <= Slots(count); ++n) con_triv::PersonForms[n] = form;
}

std::string JoinPersons(int count) {
    std::string& text = con_triv::WorkText;
    text.clear();
    for (int n = 1; n <= Slots(count); ++n) {
        text += con_triv::PersonForms[n];
        text += '/';
    }
    // The caller gets a copy, because the next join clears WorkText.
    return text;
}

}  // namespace Module_steps
