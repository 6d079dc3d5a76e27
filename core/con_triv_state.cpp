// The shared conjugation state of con_triv and the option bytes. Everything starts as zero
// bytes (empty texts, language 0): the options are 0 until the first reload or setter call.
#include <string>
#include <string_view>

#include "core/con_triv.h"
#include "core/con_triv_scan.h"

namespace con_triv {

uint8_t CurrentLanguage = 0;
std::string WorkText;
TFormString RuleFrom;
TFormString RuleTo;
TFormString PersonForms[9];

uint8_t OptEspSubjFuturo = 0;
uint8_t OptEspVoseo = 0;
uint8_t OptEspSubjImperfecto = 0;
uint8_t OptPorBrazil = 0;
uint8_t OptPorArcaico = 0;
uint8_t OptPorAuxiliarTer = 0;
uint8_t OptAllArchaicParticiples = 0;
uint8_t OptAllArchaism = 0;
uint8_t OptSuoInfinitive2 = 0;
uint8_t OptSuoInfinitive3 = 0;
uint8_t OptSuoInfinitive4 = 0;
uint8_t OptSuoImperative4 = 0;
uint8_t OptSuoImperative5 = 0;
uint8_t OptSveGamlaFormer = 0;
uint8_t OptSveKonjunktiv = 0;
uint8_t OptEngNorm = 0;
uint8_t OptOccDialects = 0;
uint8_t OptLatShowPronoun = 0;
uint8_t OptEspShowPronoun = 0;
uint8_t OptPorShowPronoun = 0;
uint8_t OptSuoShowPronoun = 0;
uint8_t OptGal2Sg1 = 0;
uint8_t OptGal2Sg2 = 0;
uint8_t OptGal2Sg3 = 0;
uint8_t OptGal2Sg4 = 0;
uint8_t OptGal3Sg1 = 0;
uint8_t OptGal2Pl1 = 0;
uint8_t OptGal2Pl2 = 0;
uint8_t OptJiwHyphen = 0;
uint8_t OptJiwSuffix = 0;

std::string DropArchaicAlternatives(std::string_view s) {
    std::string field(s);  // s may be a view of WorkText
    if (!field.empty()) field.pop_back();
    if (SubFieldCount(field) <= 1) return field + '/';

    constexpr std::string_view kArchaic = "½";
    bool anyPlain = false;
    {
        scan::ItemWalker items(field);
        std::string_view item;
        while (items.Next(item) && !anyPlain) anyPlain = item.find(kArchaic) == item.npos;
    }
    // When every alternative is archaic, the participle keeps them all.
    WorkText.clear();
    scan::ItemWalker items(field);
    std::string_view item;
    bool first = true;
    while (items.Next(item)) {
        if (anyPlain && item.find(kArchaic) != item.npos) continue;
        if (!first) WorkText.push_back(';');
        first = false;
        WorkText.append(item);
    }
    return WorkText + '/';
}

}  // namespace con_triv
