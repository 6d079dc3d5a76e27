/*
 * Defines a fixed table of rule-code strings, one per Portuguese verb type, and hands it out
 * through Table(). A row's index is its verb type, and an empty row means that type has no rule
 * codes. A row holds slash-separated entries: a two-character key, optionally followed by braces
 * in the form "{from>to}". When "to" is a comma list with a trailing comma, as in row 20, it holds
 * one form per person. The array is wrapped once in a lexano::RuleCodeTable, and every caller of
 * Table() gets that same object.
 */
#include "languages/romance/por/c_por.h"

namespace C_por {

namespace {

// One row per verb type; the keys are read by the tense routines of Taiv_Por (present 1x,
// preterite 2x, participle 4x). Row 87 marks a type that is not in use: no key matches it.
constexpr const char* kRows[] = {
    "",                                                                           // 0
    "",                                                                           // 1
    "",                                                                           // 2
    "1b{e>i}",                                                                    // 3
    "1c{i>í}",                                                                    // 4
    "",                                                                           // 5
    "1g/2a{az>ouv}",                                                              // 6
    "",                                                                           // 7
    "1j{u>ú}",                                                                    // 8
    "1c{i>í}",                                                                    // 9
    "",                                                                           // 10
    "1c{o>ó}",                                                                    // 11
    "1a{b>ib}/2a{a>ou}",                                                          // 12
    "",                                                                           // 13
    "",                                                                           // 14
    "1a{ob>ub}/4b{rido>*erto}",                                                   // 15
    "",                                                                           // 16
    "1e{u>ó}",                                                                    // 17
    "",                                                                           // 18
    "1h/1f{r>rei}",                                                               // 19
    "1s{d>dou,dás,dá,damos,dais,dão,}/1t{d>dê,dês,dê,dêmos,deis,dêem,}/2a{d>d}",  // 20
    "",                                                                           // 21
    "",                                                                           // 22
    "",                                                                           // 23
    "1a{z>g}/1g/2a{z>ss}/4a{iz>ito}",                                             // 24
    "1e{o>ó}",                                                                    // 25
    "1a{o>u}",                                                                    // 26
    "",                                                                           // 27
    "1c{i>í}",                                                                    // 28
    "1c{u>ú}",                                                                    // 29
    "",                                                                           // 30
    "1s{t>tou,tás,tá,tamos,tais,tão,}/1f{t>tej}/2b{t>tiv,tev,}",                  // 31
    "",                                                                           // 32
    "1a{z>ç}/1g/2b{az>iz,ez,}/2g/4a{az>eito}",                                    // 33
    "",                                                                           // 34
    "1j{u>o}",                                                                    // 35
    "1s{av>ei,ás,á,avemos,aveis,ão,}/1f{v>j}/2a{a>ou}",                           // 36
    "1s{>vou,vais,vai,vamos,ides,vão,}/1t{>vá,vás,vá,vamos,vades,vão,}/"
    "2s{>fui,foste,foi,fomos,fostes,foram,}",                                            // 37
    "1g",                                                                                // 38
    "1h/1f{l>lei}",                                                                      // 39
    "",                                                                                  // 40
    "1a{d>ç}",                                                                           // 41
    "1a{e>i}",                                                                           // 42
    "1c{il>íl}",                                                                         // 43
    "1e{o>ó}",                                                                           // 44
    "",                                                                                  // 45
    "1c{i>ei}",                                                                          // 46
    "1a{v>ç}",                                                                           // 47
    "",                                                                                  // 48
    "",                                                                                  // 49
    "1c{e>ei}",                                                                          // 50
    "1a{d>ç}",                                                                           // 51
    "1a{d>c}",                                                                           // 52
    "1a{d>ss}/2b{o>u,ô,}",                                                               // 53
    "1b{o>u}",                                                                           // 54
    "1s{p>ponho,pões,põe,pomos,pondes,põem,}/1f{p>ponh}/2b{p>pus,pôs,}/2g/4a{p>posto}",  // 55
    "",                                                                                  // 56
    "",                                                                                  // 57
    "1b{e>i}",                                                                           // 58
    "1f{r>ir}/1g/2a{er>is}/2g",                                                          // 59
    "1h/1f{v>vej}",                                                                      // 60
    "1a{e>i}",                                                                           // 61
    "1a{e>ei}/1g",                                                                       // 62
    "1c{u>ú}",                                                                           // 63
    "1i/1f{>i}",                                                                         // 64
    "1a{ab>ei}/1f{ei>aib}/2a{a>ou}",                                                     // 65
    "1i/1f{>i}",                                                                         // 66
    "1c{u>ú}",                                                                           // 67
    "1a{e>i}",                                                                           // 68
    "1s{s>sou,és,é,somos,sois,são,}/1f{s>sej}/2s{s>fui,foste,foi,fomos,fostes,foram,}",  // 69
    "1e{o>ó}",                                                                           // 70
    "1j{u>o}",                                                                           // 71
    "1s{t>tenho,tens,tem,temos,tendes,têm,}/1f{t>tenh}/2b{t>tiv,tev,}",                  // 72
    "1g",                                                                                // 73
    "1a{z>g}/1g/2a{az>oux}",                                                             // 74
    "",                                                                                  // 75
    "1a{l>lh}",                                                                          // 76
    "",                                                                                  // 77
    "1h/1f{v>vej}/4a{v>visto}",                                                          // 78
    "1s{v>venho,vens,vem,vimos,vindes,vêm,}/1f{v>venh}/4a{v>vindo}/2b{v>vi,ve,}",        // 79
    "1a{e>i}/4b{elido>*ulso}",                                                           // 80
    "1a{e>i}",                                                                           // 81
    "1a{o>u}",                                                                           // 82
    "1a{o>u}",                                                                           // 83
    "",                                                                                  // 84
    "1a{o>u}",                                                                           // 85
    "1c{i>í}",                                                                           // 86
    "ei käytössä",                                                                       // 87
    "4a{>*o}",                                                                           // 88
    "4a{ev>ito}",                                                                        // 89
    "4a{r>erto}",                                                                        // 90
    "",                                                                                  // 91
    "",                                                                                  // 92
    "",                                                                                  // 93
    "",                                                                                  // 94
    "",                                                                                  // 95
    "",                                                                                  // 96
    "",                                                                                  // 97
    "",                                                                                  // 98
    "",                                                                                  // 99
    "1b{m>*dim}",                                                                        // 100
    "1c{u>ú}",                                                                           // 101
    "1c{u>ú}",                                                                           // 102
    "1c{i>í}",                                                                           // 103
    "1c{u>ú}",                                                                           // 104
    "1c{u>ú}",                                                                           // 105
};
// The row count must stay at 106, so row p is always type p; adding or removing a row without
// adjusting this check stops the build.
static_assert(sizeof(kRows) / sizeof(kRows[0]) == 106, "types 0 to 105");

// The table keeps the array together with its length; 106 fits easily in the uint16_t count.
const lexano::RuleCodeTable kTable{kRows, static_cast<uint16_t>(sizeof(kRows) / sizeof(kRows[0]))};

}  // namespace

// Returns a reference to the single file-scope table, which has static storage, so the reference
// stays valid for the whole program and is never copied per call.
const lexano::RuleCodeTable& Table() {
    return kTable;
}

}  // namespace C_por
