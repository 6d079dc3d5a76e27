/*
 * Holds one rule-code string per Spanish verb type, indexed by type number, and exposes the array
 * through the single RuleCodeTable that Table returns. A row is a "/"-separated list of keys. For
 * 1a, 1c and 5b, the digit after the key indexes DiphthongPairs, FirstPersonPairs or
 * ImperativePairs; a key with braces carries its own from>to pair. Row 47, for example, reads 1a3,
 * which is DiphthongPairs[3], o to ue, and 2b{pod>pude}, a preterite stem replacement. Row 12's
 * 1c4 picks FirstPersonPairs[4], s to sg, and row 22's 5b3 picks ImperativePairs[3], which deletes
 * "ce". Types without rule codes have empty strings.
 */
#include "languages/romance/esp/c_esp.h"

#include <cstdint>

namespace C_esp {

namespace {

// One row per verb type. The keys mean (read by the Spanish tense routines):
//   c0 accent shift, 1a diphthong, 1b e>i / o>u, 1c 1d first-singular stems, 1e special
//   presents, 2a 2b 2c preterite, 3x future stem, 4a participle, 5a 5b 5c imperative,
//   F footnote. a11 ... b20 are carried for reference and read by no routine.
constexpr const char* kRows[] = {
    "",                                                // 0
    "1c7/1e6/2b{s>fui}/2c3/5b4",                       // 1
    "1e0/2b{est>estuve}",                              // 2
    "1d1/2b{hab>hube}/3a0/1e5/5b1",                    // 3
    "1a1/1c2/2b{ten>tuve}/3c0/5a0",                    // 4
    "",                                                // 5
    "",                                                // 6
    "",                                                // 7
    "",                                                // 8
    "1a2",                                             // 9
    "1a7",                                             // 10
    "2b{and>anduve}",                                  // 11
    "1c4",                                             // 12
    "1a7/a14",                                         // 13
    "b10",                                             // 14
    "1d3/2b{cab>cupe}/3a0/a11",                        // 15
    "1c6/2c1/b20",                                     // 16
    "1a3/a21",                                         // 17
    "1a3/a12",                                         // 18
    "1c1",                                             // 19
    "2c1",                                             // 20
    "1e0/2b{d>di}",                                    // 21
    "1d4/1b1/3b0/2b{dec>dije}/4a{dec>dicho}/5b3",      // 22
    "1a1",                                             // 23
    "1a8",                                             // 24
    "1a1",                                             // 25
    "1a6",                                             // 26
    "1b1/a22",                                         // 27
    "1c5/b20/2c1",                                     // 28
    "1a1/a14",                                         // 29
    "1a3",                                             // 30
    "1b1/a23",                                         // 31
    "1a9",                                             // 32
    "1a3/a14",                                         // 33
    "1d2/2b{ac>ice}/3b0/a21/4a{ac>echo}/5b2",          // 34
    "1c5/b20",                                         // 35
    "1e7/2b{>fui}/2c2/5b1",                            // 36
    "1a4/a12",                                         // 37
    "1c1",                                             // 38
    "1a3",                                             // 39
    "1c1",                                             // 40
    "1c6/2c1/b20/1c8",                                 // 41
    "1a8",                                             // 42
    "1c1",                                             // 43
    "1b1",                                             // 44
    "1a1",                                             // 45
    "1c1",                                             // 46
    "1a3/2b{pod>pude}/3a0",                            // 47
    "",                                                // 48
    "1c2/2b{pon>puse}/3c0/4a{pon>puesto}/5a0",         // 49
    "1b1/1d4/2b{dec>dije}/4a{dec>dicho}",              // 50
    "1c1/2b{duc>duje}",                                // 51
    "1a1/2b{quer>quise}/3a0",                          // 52
    "2c1/b20",                                         // 53
    "1a1/a12",                                         // 54
    "1b1/2c1/b10",                                     // 55
    "1b1/b10",                                         // 56
    "2c1/b20",                                         // 57
    "1d3/2b{sab>supe}/3a0/1e2",                        // 58
    "1c3/3c0/5a0",                                     // 59
    "1d2/2b{fac>fice}/3b0/a21/4a{fac>fecho}/5b2/5c0",  // 60
    "1b1/a23",                                         // 61
    "1a5",                                             // 62
    "1a3/1e3",                                         // 63
    "b10",                                             // 64
    "1c6/2b{tra>traje}/2c1",                           // 65
    "1a3/a11",                                         // 66
    "1c3/3c0/5c0",                                     // 67
    "1a5/1c2/2b{ven>vine}/3c0/5a0",                    // 68
    "1c7/2b{v>vi}/1e4/4a{v>visto}",                    // 69
    "1a3/4a{olv>uelto}",                               // 70
    "1c1/5b2/5c0",                                     // 71
    "c0{u>ú}",                                         // 72
    "c0{i>í}/a11",                                     // 73
    "c0{i>í}",                                         // 74
    "c0{u>ú}",                                         // 75
    "a13",                                             // 76
    "c0{i>í}/a12",                                     // 77
    "a14",                                             // 78
    "a22",                                             // 79
    "a24",                                             // 80
    "a22",                                             // 81
    "a23",                                             // 82
    "c0{i>í}/a14",                                     // 83
    "c0{i>í}",                                         // 84
    "a21",                                             // 85
    "a12",                                             // 86
    "c0{i>í}",                                         // 87
    "c0{u>ú}",                                         // 88
    "a11",                                             // 89
    "a21",                                             // 90
    "4a{br>bierto}",                                   // 91
    "4a{ib>ito}",                                      // 92
    "4a{mp>to}",                                       // 93
    "1d2/2b{fac>fice}/3b0/a21/5b2/5c0",                // 94
    "1a7/4a{ol>üelto}",                                // 95
    "1b1/1d4/2b{dec>dije}",                            // 96
    "1a3",                                             // 97
    "1a1",                                             // 98
    "c0{i>í}",                                         // 99
    "c0{u>ú}",                                         // 100
    "1c5/b20",                                         // 101
    "1c1",                                             // 102
    "",                                                // 103
    "1c5/b20",                                         // 104
    "1b1",                                             // 105
    "F1090",                                           // 106
};
// The row index is the type number, so the array must have exactly 107 rows. Inserting or deleting
// a row in the middle renumbers every later type, and adding a type at the end also means raising
// this count.
static_assert(sizeof(kRows) / sizeof(kRows[0]) == 107, "types 0 to 106");

// The length is computed from the array rather than written by hand, so it always agrees with the
// static_assert above; 107 fits in uint16_t.
const lexano::RuleCodeTable kTable{kRows, static_cast<uint16_t>(sizeof(kRows) / sizeof(kRows[0]))};

}  // namespace

// Returns a reference to the one namespace-scope table, so every caller sees the same rows;
// nothing here copies or changes it.
const lexano::RuleCodeTable& Table() {
    return kTable;
}

}  // namespace C_esp
