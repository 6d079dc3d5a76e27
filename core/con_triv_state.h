// Unit con_triv, its mutable half: the state one conjugation request shares between the
// dispatchers, the verb lookup and the language modules, and the routines that build their
// results in it.
//
// Thread rule: the state below is library-wide and not reentrant. Every member of the
// automation interface holds the library mutex for its whole call, so one request at a time
// runs through it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/short_string.h"

namespace con_triv {

using lexano::TFormString;

extern uint8_t CurrentLanguage;     // language of the request under way
extern std::string WorkText;        // shared scratch text (see the users' notes)
extern TFormString RuleFrom;        // from-part of the last rule replacement read into it
extern TFormString RuleTo;          // to-part of the same replacement
extern TFormString PersonForms[9];  // one entry per person, indexed 1 to 8 (0 unused)

// Option bytes (filled by the options reload and the option setters).
extern uint8_t OptEspSubjFuturo;
extern uint8_t OptEspVoseo;
extern uint8_t OptEspSubjImperfecto;
extern uint8_t OptPorBrazil;
extern uint8_t OptPorArcaico;
extern uint8_t OptPorAuxiliarTer;
extern uint8_t OptAllArchaicParticiples;
extern uint8_t OptAllArchaism;
extern uint8_t OptSuoInfinitive2;
extern uint8_t OptSuoInfinitive3;
extern uint8_t OptSuoInfinitive4;
extern uint8_t OptSuoImperative4;
extern uint8_t OptSuoImperative5;
extern uint8_t OptSveGamlaFormer;
extern uint8_t OptSveKonjunktiv;
extern uint8_t OptEngNorm;
extern uint8_t OptOccDialects;
extern uint8_t OptLatShowPronoun;
extern uint8_t OptEspShowPronoun;
extern uint8_t OptPorShowPronoun;
extern uint8_t OptSuoShowPronoun;
extern uint8_t OptGal2Sg1;
extern uint8_t OptGal2Sg2;
extern uint8_t OptGal2Sg3;
extern uint8_t OptGal2Sg4;
extern uint8_t OptGal3Sg1;
extern uint8_t OptGal2Pl1;
extern uint8_t OptGal2Pl2;
extern uint8_t OptJiwHyphen;
extern uint8_t OptJiwSuffix;

// Builds its item list in WorkText.
std::string DropArchaicAlternatives(std::string_view s);

// Form-list post-processing.
std::string JoinAuxiliaryAndParticiple(std::string_view auxForms, std::string_view second,
                                       std::string_view participle, uint8_t lang, uint8_t auxKind,
                                       uint8_t mode);
std::string MarkImpersonalPersons(std::string_view rules1, std::string_view rules2,
                                  std::string_view forms);
std::string MarkMissingForms(std::string_view rules, uint8_t tense, std::string_view forms);
std::string NormalizeAlternatives(std::string_view forms);
std::string MarkAllArchaic(std::string_view forms);

}  // namespace con_triv
