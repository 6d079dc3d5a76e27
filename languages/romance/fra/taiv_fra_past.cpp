// The French imperfect, the passé simple and the imperfect subjunctive built on the passé
// simple's third plural (parlèrent > parlasse).
#include <string>
#include <string_view>

#include "core/con_triv.h"
#include "languages/romance/fra/conj_fra.h"
#include "languages/romance/fra/taiv_fra.h"
#include "languages/romance/fra/taiv_fra_common.h"

namespace Taiv_Fra {

namespace {

using namespace common;
using Conj_Fra::AttachEnding;

// The passé simple ending set of a type: 1 "ai", 2 "us", 3 "is" (entries 36 + 6 x set + p).
// renouveler and feuilleter (117, 118) and raller (123) are of the first group; 119 and
// ressortir (122) take "is" as finir and sortir do; 120, with its participle in "u", "us".
int EndingSet(int type) {
    if ((type >= 3 && type <= 31) || type == 117 || type == 118 || type == 123) return 1;
    if ((type >= 32 && type <= 41) || type == 43 || type == 44 || (type >= 46 && type <= 51) ||
        type == 62 || type == 63 || (type >= 65 && type <= 67) || (type >= 73 && type <= 84) ||
        type == 86 || type == 89 || type == 92 || type == 95 || (type >= 97 && type <= 105) ||
        type == 109 || type == 112 || type == 114 || type == 115 || type == 119 || type == 121 ||
        type == 122 || type == 124)
        return 3;
    if (type >= 1 && type <= 126) return 2;
    return 0;
}

// The stem of the imperfect and of the passé simple.
std::string_view PastStem(std::string_view verb, int type, bool imperfect) {
    const bool three = Conj_Fra::CutsThree(type) || (imperfect && type == 1);
    return Conj_Fra::DropLast(verb, three ? 3 : 2);
}

// The letter of a one-letter text replaced by `letter` (the first of the ending).
void SetFirst(std::string& ending, char letter) {
    if (!ending.empty()) ending[0] = letter;
}

// The imperfect subjunctive from the passé simple's third plural in PersonForms[6]:
// 'parlèrent' leaves 'parl' and the vowel "a", '**eurent' leaves '**e' and "u".
void BuildImperfectSubjunctive(int type) {
    const std::string sixth = PersonForms[6];
    const std::size_t n = sixth.size();
    std::string vowel;
    std::string cut;
    if (n >= 5) {  // the vowel stands five letters from the end
        vowel = sixth.substr(n - 5, 1);
        cut = sixth.substr(0, n - 5);
    }
    if (vowel == "è") vowel = "a";
    for (int p = 1; p <= 6; ++p) {
        if (p == 3) {
            const char v = vowel.empty() ? '\0' : vowel[0];
            const std::string circumflexed =
                v ? std::string(1, static_cast<char>(Conj_Fra::AddCircumflex(
                                       static_cast<uint8_t>(v))))
                  : std::string();
            PersonForms[p] = AttachEnding(cut, circumflexed + Ending(63));
        } else {
            PersonForms[p] = AttachEnding(cut, vowel + Ending(60 + p));
        }
    }
    switch (type) {
        case 40:  // qu'il vînt
            PersonForms[3] = ReplaceLast(PersonForms[3], "i", "î") + "+";
            break;
        case 44:  // qu'il vêtit;vêtît
            PersonForms[3] = ReplaceLast(PersonForms[3], "î", "i") + "+;" + PersonForms[3];
            break;
        case 93:  // que je crûsse;crusse
            for (int p = 1; p <= 6; ++p)
                if (p != 3)
                    PersonForms[p] = PersonForms[p] + ";*" +
                                     ReplaceLast(StripMarkers(PersonForms[p]), "û", "u");
            break;
        default:
            break;
    }
}

}  // namespace

std::string ConjugatePast(TVerbRecord rec) {
    const int type = rec.VerbType;
    const TypeCodes codes(type);
    const std::string stem(PastStem(rec.Verb, type, true));

    FillPersons(stem, 6);
    if (codes.Read("3a"))
        for (int p = 1; p <= 6; ++p) PersonForms[p] = ReplaceLast(PersonForms[p], RuleFrom, RuleTo);
    for (int p = 1; p <= 6; ++p) PersonForms[p] = AttachEnding(PersonForms[p], Ending(36 + p));

    for (int p = 1; p <= 6; ++p) {
        const std::string field = PersonForms[p];
        switch (type) {
            case 46:  // faillissais;faillais
                PersonForms[p] = field + ";*" + ReplaceLast(field, "iss", "");
                break;
            case 51:  // ouïssais;oyais
                PersonForms[p] = field + ";*" + ReplaceLast(field, "uïss", "y");
                break;
            case 65:  // asseyais;assoyais
                PersonForms[p] = field + ";+" + ReplaceLast(stem, "e", "oy") + Ending(36 + p);
                break;
            case 95:  // riions, riiez
                if (p == 4 || p == 5)
                    PersonForms[p] = ReplaceLast(StripMarkers(field), "y", "*ii");
                break;
            default:
                break;
        }
    }
    return JoinPersons(6);
}

std::string ConjugatePreterite(TVerbRecord rec) {
    const int type = rec.VerbType;
    if (rec.Variant == 1 && rec.SubTense != 0) {
        FillPersons("", 6);
        return JoinPersons(6);
    }
    const TypeCodes codes(type);
    const std::string stem(PastStem(rec.Verb, type, false));
    FillPersons(stem, 6);
    if (codes.Has("2") && codes.Read("2a"))
        for (int p = 1; p <= 6; ++p)
            PersonForms[p] = Marked("*", ReplaceLast(PersonForms[p], RuleFrom, RuleTo));

    const int set = EndingSet(type);
    for (int p = 1; p <= 6; ++p) {
        std::string ending = Ending(36 + 6 * set + p);
        std::string field = PersonForms[p];
        if (type == 33 || type == 51) {  // haïs, ouïs
            SetFirst(ending, 'ï');
            field = Marked("+", field);
        } else if (type == 40) {  // vins, vînmes, vinrent
            if (!ending.empty()) ending.insert(1, "n");
        } else if (type == 93) {  // crûs
            SetFirst(ending, 'û');
            field = Marked("+", field);
        }
        PersonForms[p] = AttachEnding(field, ending);
    }
    if (type == 49) {
        for (int p = 1; p <= 6; ++p)
            PersonForms[p] = Marked("*", con_triv::GetField("jui/jeüs/jut/jeümes/jeüstes/jurent/", p));
    }

    if (rec.Variant == 1) {
        BuildImperfectSubjunctive(type);
    } else if (type == 97 && (stem == "lui" || stem == "relui" || stem == "entre-lui")) {
        for (int p = 1; p <= 6; ++p)  // luis;lus
            PersonForms[p] = PersonForms[p] + ";" + ReplaceLast(PersonForms[p], "is", "*");
    } else if (type == 116 && stem == "par") {
        PersonForms[1] = "_*parui;_" + PersonForms[1];
    }
    return JoinPersons(6);
}

}  // namespace Taiv_Fra
