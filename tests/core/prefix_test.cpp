// Verb-type guessing by ending, its helpers, and the prefix codes.
#include "core/prefix.h"

#include <gtest/gtest.h>

#include <string>

#include "languages/northern/ger/prefix_ger.h"
#include "languages/northern/ned/prefix_ned.h"
#include "languages/other/afr/prefix_afr.h"
#include "languages/other/yid/prefix_yid.h"

namespace {

// lang is the language number, verb the infinitive, and type the number GuessVerbType must return;
// 0 is what the unsupported language numbers 0, 121 and -1 give.
struct GuessCase {
    int lang;
    const char* verb;
    // A few type numbers come back for unrelated endings, e.g. 98 for English "fix", "go", "watch"
    // and "buzz", so a type is compared as a number only.
    int type;
};

// Every cascade, with the cases where the order of its tests decides.
// clang-format off
const GuessCase kGuesses[] = {
    // Spanish
    {1, "seguir", 82}, {1, "huir", 35}, {1, "hablar", 0}, {1, "calentar", 45}, {1, "parecer", 43},
    {1, "vencer", 85}, {1, "doler", 39}, {1, "volver", 70}, {1, "mover", 39}, {1, "poner", 49},
    {1, "escribir", 92}, {1, "henchir", 44}, {1, "sentir", 62}, {1, "conducir", 51},
    {1, "zurcir", 90}, {1, "vestir", 44}, {1, "servir", 62}, {1, "advertir", 62}, {1, "pedir", 44},
    {1, "adquirir", 9}, {1, "herir", 62}, {1, "bullir", 14}, {1, "delinquir", 80},
    {1, "averiguar", 76}, {1, "ceñir", 56}, {1, "tañir", 14}, {1, "sacar", 89}, {1, "pagar", 86},
    {1, "coger", 79}, {1, "dirigir", 81}, {1, "cazar", 78},
    // Portuguese
    {2, "averiguar", 10}, {2, "distinguir", 23}, {2, "erguer", 30}, {2, "adequar", 45},
    {2, "passear", 50}, {2, "conhecer", 2}, {2, "ficar", 34}, {2, "chegar", 40},
    {2, "proteger", 27}, {2, "fazer", 38}, {2, "ressarcir", 99}, {2, "traduzir", 73},
    {2, "dirigir", 22}, {2, "começar", 16}, {2, "odiar", 7}, {2, "continuar", 8}, {2, "falar", 0},
    // French
    {3, "commencer", 16}, {3, "étudier", 9}, {3, "manger", 17}, {3, "parler", 3}, {3, "finir", 32},
    {3, "vendre", 73}, {3, "aller", 3},
    // Italian
    {4, "negoziare", 24}, {4, "sbagliare", 12}, {4, "mangiare", 11}, {4, "cominciare", 10},
    {4, "pagare", 9}, {4, "cercare", 8}, {4, "studiare", 19}, {4, "credere", 4}, {4, "dormire", 6},
    {4, "parlare", 3}, {4, "porre", 0},
    // Galician
    {6, "averiguar", 10}, {6, "adequar", 45}, {6, "cazar", 16}, {6, "pasear", 50},
    {6, "cambiar", 7}, {6, "actuar", 18}, {6, "falar", 0},
    // Catalan
    {7, "canviar", 14}, {7, "guiar", 44}, {7, "obeir", 91}, {7, "parlar", 13}, {7, "averiguar", 41},
    {7, "adequar", 3}, {7, "continuar", 26}, {7, "loar", 56}, {7, "crear", 30}, {7, "vèncer", 95},
    {7, "començar", 19}, {7, "pagar", 55}, {7, "menjar", 67}, {7, "tocar", 92}, {7, "iar", 44},
    {7, "témer", 88}, {7, "dormir", 85}, {7, "perdre", 69}, {7, "dur", 0},
    // Occitan
    {8, "loar", 16}, {8, "crear", 16}, {8, "pagar", 17}, {8, "tocar", 18}, {8, "començar", 19},
    {8, "manjar", 20}, {8, "parlar", 3}, {8, "finir", 24}, {8, "vendre", 31}, {8, "aver", 0},
    // Latin
    {9, "proficiscor", 2}, {9, "vescor", 75}, {9, "concupisco", 2}, {9, "cresco", 75},
    {9, "vereor", 2}, {9, "patior", 4}, {9, "moneo", 2}, {9, "capio", 4}, {9, "hortor", 1},
    {9, "amo", 1}, {9, "sum", 0},
    // Language 11
    {11, "kandama", 32}, {11, "käändämä", 32}, {11, "kirdama", 32}, {11, "kaldama", 32},
    {11, "kahtama", 32}, {11, "kastama", 32}, {11, "kattama", 31}, {11, "kättämä", 31},
    {11, "kutma", 9}, {11, "kütmä", 9}, {11, "kuma", 29}, {11, "kümä", 29}, {11, "kima", 4},
    {11, "kimä", 4}, {11, "katma", 8}, {11, "kätmä", 8}, {11, "kama", 26}, {11, "kämä", 26},
    {11, "kelma", 10}, {11, "kelmä", 10}, {11, "kelda", 0},
    // Gothic
    {15, "bauan", 121}, {15, "siujan", 103}, {15, "nasjan", 102}, {15, "fullnan", 130},
    {15, "salbôn", 110}, {15, "haban", 120}, {15, "wisan", 120}, {15, "itan", 120},
    {15, "wairþan", 120}, {15, "sind", 0},
    // Swedish
    {21, "bygga", 2}, {21, "tala", 0},
    // German
    {22, "rechnen", 105}, {22, "lachen", 4}, {22, "fehlen", 19}, {22, "studieren", 108},
    {22, "trocknen", 105}, {22, "öffnen", 105}, {22, "atmen", 105}, {22, "regnen", 105},
    {22, "waschen", 110}, {22, "wachsen", 110}, {22, "küssen", 109}, {22, "warten", 105},
    {22, "reden", 105}, {22, "fahren", 4}, {22, "lernen", 4}, {22, "sammeln", 106},
    {22, "ändern", 107}, {22, "reisen", 110}, {22, "heizen", 110}, {22, "grüßen", 110},
    {22, "boxen", 110}, {22, "gehen", 4}, {22, "tun", 0},
    // Language 23
    {23, "spinnan", 9}, {23, "fyllan", 9}, {23, "bindan", 9}, {23, "healdan", 9}, {23, "wordan", 9},
    {23, "settan", 10}, {23, "nerian", 1}, {23, "bindean", 5}, {23, "beon", 0},
    // Danish
    {26, "bo", 5}, {26, "sku", 67}, {26, "ski", 67}, {26, "gå", 5}, {26, "dø", 5}, {26, "sy", 5},
    {26, "væ", 5}, {26, "spise", 3}, {26, "kast", 0},
    // Language 27
    {27, "stellen", 150}, {27, "bouwen", 144}, {27, "kennen", 111}, {27, "eßßen", 143},
    {27, "sêwen", 144}, {27, "rîden", 146}, {27, "bîten", 145}, {27, "heilen", 142},
    {27, "dienen", 142}, {27, "ligen", 141}, {27, "wandeln", 150}, {27, "geben", 140},
    {27, "hân", 1}, {27, "tuon", 0},
    // Welsh: the regular type when nothing holds
    {29, "canna", 50}, {29, "glanhau", 30}, {29, "bod", 32}, {29, "gorfod", 32}, {29, "cofian", 34},
    {29, "troi", 33}, {29, "canu", 1}, {29, "eistedd", 1},
    // Language 55, Romansh, language 65, Afrikaans, language 73, Faroese
    {55, "amar", 3}, {55, "finir", 24}, {55, "aver", 31}, {55, "vendre", 31}, {55, "esse", 0},
    {56, "cantar", 1}, {56, "temer", 2}, {56, "durmir", 4}, {56, "esse", 0}, {65, "kamal", 1},
    {65, "dikhel", 2}, {65, "kerav", 0}, {67, "probeer", 2}, {67, "loop", 0}, {73, "ka", 1},
    {73, "ke", 2}, {73, "ki", 3}, {73, "ku", 4}, {73, "ko", 0}, {75, "søkja", 108},
    {75, "kippja", 108}, {75, "kyssja", 108}, {75, "flyja", 108}, {75, "telja", 108},
    {75, "spyrja", 103}, {75, "kalla", 140}, {75, "vera", 140}, {75, "fáa", 140}, {75, "gá", 0},
    // English
    {20, "stop", 10}, {20, "play", 2}, {20, "cry", 3}, {20, "fix", 98}, {20, "go", 98},
    {20, "tie", 9}, {20, "show", 2}, {20, "watch", 98}, {20, "wish", 98}, {20, "kiss", 98},
    {20, "buzz", 98}, {20, "bake", 1}, {20, "ski", 3}, {20, "a", 0}, {20, "y", 2}, {20, "sit", 10},
    {20, "open", 2}, {20, "rain", 2}, {20, "help", 2},
    // Dutch: a doubled consonant before "en" decides the middle step
    {24, "zetten", 123}, {24, "werken", 110}, {24, "verstaan", 48}, {24, "staan", 48},
    {24, "slaan", 24}, {24, "gaan", 28}, {24, "leren", 114}, {24, "lachen", 110},
    {24, "stoppen", 116}, {24, "zakken", 116}, {24, "straffen", 116}, {24, "missen", 116},
    {24, "bellen", 120}, {24, "sperren", 120}, {24, "branden", 115}, {24, "hopen", 110},
    {24, "praten", 119}, {24, "maken", 110}, {24, "roepen", 110}, {24, "lezen", 112},
    {24, "leven", 113}, {24, "bouwen", 111}, {24, "doen", 111}, {24, "zijn", 100},
    {24, "zien", 111}, {24, "tut", 0},
    // Norwegian
    {25, "kaste", 5}, {25, "bli", 5}, {25, "gjøre", 5}, {25, "bake", 6}, {25, "la", 55},
    {25, "leie", 7}, {25, "sove", 7}, {25, "bygge", 5}, {25, "bo", 4}, {25, "gå", 4}, {25, "dø", 4},
    {25, "sy", 4}, {25, "ha", 0}, {25, "spise", 6}, {25, "hoppe", 5}, {25, "eie", 7}, {25, "se", 6},
    {25, "løpe", 5}, {25, "våre", 6},
    // Icelandic
    {28, "kalla", 65}, {28, "telja", 4}, {28, "hringja", 30}, {28, "borða", 31}, {28, "setja", 21},
    {28, "steðja", 14}, {28, "hylja", 9}, {28, "rymja", 9}, {28, "dynja", 9}, {28, "vekja", 1},
    {28, "ryðja", 15}, {28, "knýja", 2}, {28, "segja", 32}, {28, "tefja", 6}, {28, "sækja", 33},
    {28, "spyrja", 4}, {28, "fella", 27}, {28, "mæla", 27}, {28, "tala", 65}, {28, "geyma", 27},
    {28, "ferma", 27}, {28, "glíma", 27}, {28, "dæma", 27}, {28, "koma", 66}, {28, "reyna", 27},
    {28, "nefna", 27}, {28, "brenna", 27}, {28, "sýna", 27}, {28, "vona", 66}, {28, "heyra", 28},
    {28, "stýra", 28}, {28, "læra", 28}, {28, "skúra", 57}, {28, "fara", 65}, {28, "kjósa", 81},
    {28, "hreysa", 29}, {28, "lýsa", 29}, {28, "hrósa", 66}, {28, "beita", 29}, {28, "hrista", 35},
    {28, "brjóta", 78}, {28, "hrysta", 35}, {28, "líta", 70}, {28, "nýta", 29}, {28, "flyta", 29},
    {28, "mæta", 29}, {28, "hætta", 35}, {28, "lyfta", 35}, {28, "gata", 65}, {28, "hita", 66},
    {28, "benda", 34}, {28, "búa", 57}, {28, "gefa", 66}, {28, "baka", 65}, {28, "vera", 66},
    {28, "ná", 0},
    // Irish
    {30, "glan", 1}, {30, "bris", 2}, {30, "ceannaigh", 4}, {30, "suí", 0}, {30, "dúnáigh", 6},
    {30, "léigh", 6}, {30, "dóigh", 6}, {30, "brúigh", 6}, {30, "gabhail", 40}, {30, "cosain", 41},
    {30, "labhair", 42}, {30, "ceistigh", 5}, {30, "greadais", 43}, {30, "fás", 1},
    {30, "tarraing", 2}, {30, "taispeáin", 2}, {30, "cuir", 2}, {30, "ól", 1},
    // No guessing
    {5, "cânta", 0}, {10, "puhua", 0}, {12, "cantare", 0}, {18, "fallan", 0}, {31, "gelmek", 0},
    {96, "gein", 0}, {0, "hablar", 0}, {121, "hablar", 0}, {-1, "hablar", 0},
};
// clang-format on

TEST(GuessVerbType, EveryCascade) {
    // One TEST covers the whole table, so the streamed language and verb name the failing row; for
    // example, German "rechnen", "regnen" and "atmen" expect 105 while "lernen" expects 4, and
    // Dutch "slaan" expects 24 where "staan" expects 48.
    for (const GuessCase& c : kGuesses)
        EXPECT_EQ(Prefix::GuessVerbType(c.lang, c.verb), c.type) << c.lang << " " << c.verb;
}

// Welsh (29) returns 1 for the unmatched "eistedd" and Irish returns types for plain stems, yet an
// empty verb must give 0 in each of these languages.
TEST(GuessVerbType, EmptyVerbGetsNothing) {
    for (int lang : {1, 7, 20, 24, 25, 28, 29, 30})
        EXPECT_EQ(Prefix::GuessVerbType(lang, ""), 0) << lang;
}

TEST(PrefixHelpers, EndingsAndVowels) {
    // EndingOf returns the last n characters; an n longer than the word returns the whole word
    // ("ar" for 5), and 0 returns nothing.
    EXPECT_EQ(Prefix::EndingOf("hablar", 2), "ar");
    EXPECT_EQ(Prefix::EndingOf("ar", 5), "ar");
    EXPECT_EQ(Prefix::EndingOf("ar", 0), "");
    // IsVowel takes a whole character as a string: "y" and "ï" count as vowels here, "ø" does not,
    // and an empty string is no vowel.
    EXPECT_FALSE(Prefix::IsVowel(""));
    EXPECT_TRUE(Prefix::IsVowel("y"));
    EXPECT_TRUE(Prefix::IsVowel("ï"));
    EXPECT_FALSE(Prefix::IsVowel("ø"));
    // "yéti" counts three because "y", "é" and "i" each count, and "stop" counts only its "o".
    EXPECT_EQ(Prefix::CountVowels("stop"), 1);
    EXPECT_EQ(Prefix::CountVowels("yéti"), 3);
    EXPECT_EQ(Prefix::CountVowels(""), 0);

    // One word with the two Irish-style vowel tests expected of it.
    struct Case {
        const char* s;
        bool lastVowelIsA, slender;
    } cases[] = {
        {"kalla", true, false},  // the last "a" is not looked at
        {"gefa", false, false},      {"a", false, false},    {"ab", true, false},
        {"bris", false, true},       {"glan", true, false},   // no "i" at all
        {"ceannaigh", false, false},                          // ends in "aigh"
        {"bí", false, true},         {"ionad", true, false},  // an "i", but the last vowel is "a"
        {"", false, false},
    };
    // As the rows show, the final character is never looked at by LastVowelIsA: "ab" and "glan"
    // give true from the "a" before it, "gefa" gives false from its "e", and a lone "a" gives
    // false. EndsInSlenderVowel gives true for "bris" and "bí" but false for "ionad", whose last
    // vowel is "a", even though it contains an "i".
    for (const Case& c : cases) {
        EXPECT_EQ(Prefix::LastVowelIsA(c.s), c.lastVowelIsA) << c.s;
        EXPECT_EQ(Prefix::EndsInSlenderVowel(c.s), c.slender) << c.s;
    }
}

// One call to a language's prefix coder, with the code string it must produce.
struct PrefixCase {
    int lang;
    // Passed on only for 22, 67 and the Yiddish default; the Dutch and 27 coders take no such
    // flag.
    bool second;
    const char* verb;
    // A "/0c{>…}" or "/0d{>…}" group for each prefix found, in order, or empty when none is found.
    const char* codes;
};

// Picks the coder by language number; anything other than 22, 24, 27 and 67, such as 96, goes to
// the Yiddish coder.
std::string Codes(const PrefixCase& c) {
    switch (c.lang) {
        case 22:
            return Prefix::PrefixCodesGer(c.second, c.verb);
        case 24:
            return Prefix::PrefixCodesNed(c.verb);
        case 27:
            return Prefix::PrefixCodesMge(c.verb);
        case 67:
            return Prefix::PrefixCodesAfr(c.second, c.verb);
        default:
            return Prefix::PrefixCodesYid(c.second, c.verb);
    }
}

// With second false, the rest after a prefix is searched once more: "anerkennen" gives "an" then
// "er" and "wiederaufbauen" gives "wieder" then "auf". With second true only one level is taken,
// as "hinterhergehen" shows. The longest listed prefix wins ("gegenüber" over "ge"). "Aufheben"
// finds nothing, so the match is case-sensitive, and the Dutch coder always stops after one, as
// "opbellen" shows.
TEST(PrefixCodes, LongestPrefixAndTheRest) {
    const PrefixCase cases[] = {
        {22, false, "aufbewahren", "/0c{>auf}/0d{>be}"},
        {22, false, "verstehen", "/0d{>ver}"},
        {22, false, "zurückkommen", "/0c{>zurück}"},
        {22, false, "anerkennen", "/0c{>an}/0d{>er}"},
        {22, true, "hinterhergehen", "/0c{>hinterher}"},  // one level
        // The rest "gehen" begins with the listed inseparable "ge".
        {22, false, "hinterhergehen", "/0c{>hinterher}/0d{>ge}"},
        {22, false, "vorbereiten", ""},
        {22, false, "Aufheben", ""},
        {22, false, "aufeinanderprallen", "/0c{>aufeinander}"},
        {22, false, "gegenüberstellen", "/0c{>gegenüber}"},  // longer than "ge"
        {22, false, "entgegenkommen", "/0c{>entgegen}"},     // longer than "ent"
        {22, false, "mißverstehen", "/0d{>miß}"},            // nothing after an inseparable one
        {22, false, "wiederaufbauen", "/0c{>wieder}/0c{>auf}"},
        {22, false, "ab", "/0c{>ab}"},
        {22, false, "", ""},
        {24, false, "overeenkomen", "/0c{>overeen}"},
        {24, false, "opbellen", "/0c{>op}"},  // one level only
        {24, false, "vertellen", "/0d{>ver}"},
        {24, false, "onderzoeken", "/0d{>onder}"},
        {24, false, "lopen", ""},
        {67, false, "oorontwikkel", "/0c{>oor}/0d{>ont}"},
        {67, false, "ooreenkom", "/0c{>ooreen}"},
        {67, false, "veroordeel", "/0d{>veroor}"},
        {67, false, "teëstaan", "/0c{>teë}"},
        {67, true, "aanbeveel", "/0c{>aan}"},
        {67, false, "aanbeveel", "/0c{>aan}/0d{>be}"},
        {96, false, "arainkumen", "/0c{>arain}"},
        {96, false, "antloifn", "/0d{>ant}"},
        {96, false, "oifgeben", "/0c{>oif}/0d{>ge}"},
        {96, false, "zunoifkumen", "/0c{>zunoif}"},
        {96, false, "farshteyn", "/0d{>far}"},
        {96, false, "avekgeyn", ""},
        {27, false, "vergessen", "/0d{>ver}"},
        {27, false, "empfangen", "/0d{>emp}"},
        {27, false, "abgehen", ""},
    };
    // The streamed language and verb name the failing row among all the languages' cases.
    for (const PrefixCase& c : cases) EXPECT_EQ(Codes(c), c.codes) << c.lang << " " << c.verb;
}

}  // namespace
