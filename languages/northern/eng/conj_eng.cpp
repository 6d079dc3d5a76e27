#include "languages/northern/eng/conj_eng.h"

#include <iterator>

#include "languages/shared/module_steps.h"

namespace Conj_eng {

namespace {

using con_triv::PersonForms;

// Slots 1 to 8 of PersonForms: the most persons a list can carry through ApplyNorm. A verb's
// own rule string can put "/" into a form and so lengthen a list; the rest is cut off.
constexpr int kPersonSlots = static_cast<int>(std::size(PersonForms)) - 1;

// The alternative with a blank written before the last occurrence of its label.
std::string Labelled(std::string_view alternative, std::size_t labelAt) {
    std::string s;
    s.reserve(alternative.size() + 1);
    s.append(alternative.substr(0, labelAt));
    s += ' ';
    s.append(alternative.substr(labelAt));
    return s;
}

void Append(std::string& person, std::string_view alternative) {
    person += ';';
    person.append(alternative);
}

void PutInFront(std::string& person, std::string_view alternative) {
    person.insert(0, 1, ';');
    person.insert(0, alternative);
}

// Where one alternative goes in the person's result under the norm.
void Place(std::string_view alternative, uint8_t norm, std::string& person) {
    if (const std::size_t at = alternative.rfind("(U)"); at != std::string_view::npos) {
        if (norm == 0) return;
        const std::string labelled = Labelled(alternative, at);
        if (norm == 1)
            Append(person, labelled);
        else
            PutInFront(person, labelled);
    } else if (const std::size_t at = alternative.rfind("(E)"); at != std::string_view::npos) {
        if (norm >= 3) return;
        const std::string labelled = Labelled(alternative, at);
        if (norm == 2)
            Append(person, labelled);
        else
            PutInFront(person, labelled);
    } else {
        Append(person, alternative);
    }
}

// One leading and one trailing ";" go, then every run of ";" becomes one.
void Tidy(std::string& person) {
    if (!person.empty() && person.front() == ';') person.erase(0, 1);
    if (!person.empty() && person.back() == ';') person.pop_back();
    std::size_t out = 0;
    for (std::size_t i = 0; i < person.size(); ++i) {
        if (person[i] == ';' && out > 0 && person[out - 1] == ';') continue;
        person[out++] = person[i];
    }
    person.resize(out);
}

}  // namespace

bool DoublesFinalConsonant(std::string_view word) {
    const std::size_t length = word.size();
    // Positions count from 1; one outside the word is no letter and so no vowel.
    const auto vowel = [word, length](std::size_t pos) {
        return pos >= 1 && pos <= length && con_triv::IsVowel(word.substr(pos - 1, 1));
    };
    bool doubles = false;
    switch (length) {
        case 2:
            doubles = vowel(1) && !vowel(2);
            break;
        case 3:
            doubles = !vowel(1) && vowel(2) && !vowel(3);
            break;
        case 4:
            doubles = !vowel(2) && vowel(3) && !vowel(4);
            break;
        default:
            break;
    }
    // A longer word ending in d, t or n after a single vowel doubles as well (forbid, regret,
    // begin).
    if (length > 2) {
        const char last = word[length - 1];
        if ((last == 'd' || last == 't' || last == 'n') && vowel(length - 1) && !vowel(length - 2))
            doubles = true;
    }
    return doubles;
}

std::string ApplyNorm(std::string_view list) {
    const uint8_t norm = con_triv::OptEngNorm;
    std::string person;
    person.reserve(2 * lexano::TFormString::kMaxLength);
    const int count =
        Module_steps::ForEachField(list, kPersonSlots, [&](int n, std::string_view field) {
            person.clear();
            std::size_t start = 0;
            for (;;) {
                const std::size_t semicolon = field.find(';', start);
                Place(
                    field.substr(start, semicolon == std::string_view::npos ? std::string_view::npos
                                                                            : semicolon - start),
                    norm, person);
                if (semicolon == std::string_view::npos) break;
                start = semicolon + 1;
            }
            Tidy(person);
            PersonForms[n] = person;
        });
    std::string result;
    result.reserve(static_cast<std::size_t>(count) * 16);
    for (int n = 1; n <= count; ++n) {
        result += PersonForms[n];
        result += '/';
    }
    return result;
}

std::string WithLastDoubled(std::string_view s) {
    std::string doubled;
    doubled.reserve(s.size() + 2);
    doubled.append(s);
    doubled += '+';
    if (!s.empty()) doubled += s.back();
    return doubled;
}

std::string PlainAndDoubled(std::string_view s, std::string_view ending) {
    std::string both;
    both.reserve(2 * (s.size() + ending.size()) + 3);
    both.append(s);
    both.append(ending);
    both += ';';
    both += WithLastDoubled(s);
    both.append(ending);
    return both;
}

std::string FirstTwoSwapped(std::string_view s) {
    std::string swapped = con_triv::GetSubField(s, 2);
    swapped += ';';
    swapped += con_triv::GetSubField(s, 1);
    return swapped;
}

}  // namespace Conj_eng
