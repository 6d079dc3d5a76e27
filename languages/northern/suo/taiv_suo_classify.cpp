// The Finnish classifier: the verb class comes from the verb database or from the
// infinitive's ending, the group from the ending, and the stem is the infinitive less its
// ending. Also the first infinitive, which puts the ending back.
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/con_triv.h"
#include "languages/northern/suo/taiv_suo.h"
#include "languages/northern/suo/taiv_suo_common.h"

namespace Taiv_Suo {

using detail::ConsonantFromEnd;
using detail::EndsWith;
using detail::HasFromEnd;
using detail::InClasses;
using detail::LetterFromEndIn;
using detail::VowelFromEnd;

namespace {

struct EndingClass {
    std::string_view ending;
    uint8_t verbClass;
    uint8_t group;
};

// Tested in this order; the first match wins ("rvota" before "ta", the three-letter
// endings before their two-letter tails).
constexpr EndingClass kEndings[] = {
    {"rvota", 45, 4}, {"etä", 18, 6}, {"eta", 17, 6}, {"itä", 14, 5}, {"ita", 13, 5},
    {"ätä", 12, 4},   {"ata", 11, 4}, {"stä", 9, 3},  {"sta", 8, 3},  {"tä", 12, 4},
    {"ta", 11, 4},    {"llä", 5, 3},  {"lla", 4, 3},  {"nnä", 7, 3},  {"nna", 6, 3},
    {"rrä", 10, 3},   {"rra", 10, 3}, {"dä", 16, 2},  {"da", 15, 2},
};

// Two letters n and n + 1 places from the end, read from left to right ("uo" of juosta).
bool PairFromEnd(std::string_view w, int n, std::string_view pair) {
    return HasFromEnd(w, n + 1) && w[w.size() - n - 1] == pair[0] && w[w.size() - n] == pair[1];
}

// The class refined by the letters before the ending; later steps overwrite earlier ones.
uint8_t RefineClass(std::string_view w, uint8_t c) {
    if ((c == 2 || c == 3) && (EndsWith(w, "taa") || EndsWith(w, "tää")) &&
        LetterFromEndIn(w, 4, "nrl"))
        c = 19;  // kieltää: the imperfect changes t to s
    if ((c == 4 || c == 5) &&
        ((LetterFromEndIn(w, 4, "i") && VowelFromEnd(w, 5)) ||
         (LetterFromEndIn(w, 4, "e") && LetterFromEndIn(w, 5, "kpt") && ConsonantFromEnd(w, 6))))
        c = 34;                                     // arvailla, opiskella: no gradation
    if (c == 8 && PairFromEnd(w, 4, "uo")) c = 31;  // juosta: juoksen
    if (c == 9 && (PairFromEnd(w, 4, "yö") || PairFromEnd(w, 4, "ie"))) c = 31;
    if (c == 11 || c == 12) {
        if ((VowelFromEnd(w, 3) && VowelFromEnd(w, 4)) ||
            (LetterFromEndIn(w, 4, "k") && LetterFromEndIn(w, 5, "nrl")))
            c = 22;  // maata: makaan
        if (LetterFromEndIn(w, 4, "kpt") && LetterFromEndIn(w, 5, "s")) c = 35;
    }
    if ((c == 17 || c == 18) && VowelFromEnd(w, 4) && VowelFromEnd(w, 5)) c = 22;
    if (c == 12 && LetterFromEndIn(w, 4, "l") && VowelFromEnd(w, 5)) c = 22;  // pelätä
    return c;
}

}  // namespace

uint8_t ClassifyByEnding(const TVerbRecord& rec, uint8_t& front, uint8_t& verbClass) {
    const std::string_view w = rec.Verb;
    front = EndsWith(w, "ä") ? 1 : 0;
    verbClass = 0;
    uint8_t group = 0;
    for (const EndingClass& e : kEndings) {
        if (EndsWith(w, e.ending)) {
            verbClass = e.verbClass;
            group = e.group;
            break;
        }
    }
    if (group == 0 && VowelFromEnd(w, 2)) {
        if (EndsWith(w, "ä")) {
            verbClass = 3;
            group = 1;
        } else if (EndsWith(w, "a")) {
            verbClass = 2;
            group = 1;
        }
    }
    if (verbClass != 0) verbClass = RefineClass(w, verbClass);
    return group;
}

bool RejectsClass(const TVerbRecord& rec) {
    const std::string_view w = rec.Verb;
    if (HasFromEnd(w, 4)) {
        const std::string_view three = w.substr(w.size() - 4, 3);
        for (const std::string_view ending : {"sid", "lid", "ind", "säd", "sad", "isa", "isä"})
            if (three == ending) return true;
    }
    // The last harmony vowel before the final letter must agree with it.
    for (int n = 2; HasFromEnd(w, n); ++n) {
        const bool back = LetterFromEndIn(w, n, "auo");
        const bool frontVowel = LetterFromEndIn(w, n, "äyö");
        if (back) return rec.StemFlag != 0;
        if (frontVowel) return rec.StemFlag == 0;
    }
    return false;
}

void ClassifyVerb(uint8_t lang, const std::string& verb, TVerbRecord& rec) {
    rec.Verb = verb;
    rec.VerbType =
        static_cast<uint8_t>(std::abs(Wrap.LookupVerb(lang, rec.Verb, rec.RuleString)) & 0xFF);
    uint8_t front = 0;
    uint8_t guessed = 0;
    rec.ConjugationClass = ClassifyByEnding(rec, front, guessed);
    rec.StemFlag = front;
    if (rec.VerbType == 0) rec.VerbType = guessed;
    if (RejectsClass(rec)) rec.VerbType = 0;
    rec.Reflexive = 0;
    // Classes that conjugate like another group than their ending says.
    if (InClasses(rec.VerbType, {21, 26, 32, 48, 49})) rec.ConjugationClass = 4;
    if (rec.VerbType == 23) rec.ConjugationClass = 6;
    std::size_t cut = 0;
    switch (rec.ConjugationClass) {
        case 1:
        case 4:
        case 5:
        case 6:
            cut = 1;
            break;
        case 2:
        case 3:
            cut = 2;
            break;
        default:
            break;
    }
    detail::DropLast(rec.Verb, cut);
}

namespace detail {

std::string Infinitive(const TVerbRecord& rec) {
    std::string inf(rec.Verb);
    const std::string_view h = Harmony(rec, "a", "ä");
    if (rec.ConjugationClass == 2) {
        inf += 'd';
    } else if (rec.ConjugationClass == 3) {
        // tul-la, nous-ta
        if (EndsWith(rec.Verb, "s"))
            inf += 't';
        else if (!rec.Verb.empty())
            inf += rec.Verb.back();
    }
    inf += h;
    return inf;
}

}  // namespace detail

std::string BuildInfinitive(TVerbRecord rec) {
    std::string& text = con_triv::WorkText;
    text = detail::Infinitive(rec);
    text += '/';
    return text;
}

}  // namespace Taiv_Suo
