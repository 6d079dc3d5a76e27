// Unit lexano_tensenames: the tense layout of each language, the text a client parses to
// build its conjugation table. Grammar: entries ended by "/"; leading "-" close a level, a
// "+" opens one under the entry before; a label, then optionally "(" tense indices separated
// by "|" ")". An entry without indices is a heading.
#include "core/lexano_tensenames.h"

namespace lexano_tensenames {

namespace {

constexpr const char kLayout1[] =
    "Nominal forms(20|30|21|31|22|32)/Indicative/+Present(0|10)/Past(2|12)/Preterite(4|14)/"
    "Future(5|15)/-Subjunctive/+Present(1|11)/Past(3|13)/Future(6|16)/-Conditional(7|17)/"
    "Imperative(8)/";
constexpr const char kLayout2[] =
    "Nominal forms(20|30|21|31|22|32)/Indicative/+Present(0|10)/Past(2|12)/Preterite(4)/"
    "Future(5|15)/Pluperfect(9|19)/-Subjunctive/+Present(1|11)/Past(3|13)/Future(6|16)/"
    "-Conditional(7|17)/Imperative(8)/Inflected infinitive(18|28)/";
// Shared by 3, 7 and 8.
constexpr const char kLayout3[] =
    "Nominal forms(20|30|23|32|22)/Indicative/+Present(0|10)/Past(2|12)/Preterite(4|14)/"
    "Future(5|15)/-Subjunctive/+Present(1|11)/Past(3|13)/-Conditional(7|17)/Imperative(8)/";
constexpr const char kLayout4[] =
    "Nominal forms(20|30|21|31|23|32|22)/Indicative/+Present(0|10)/Past(2|12)/"
    "Preterite(4|14)/Future(5|15)/-Subjunctive/+Present(1|11)/Past(3|13)/-Conditional(7|17)/"
    "Imperative(8)/";
constexpr const char kLayout5[] =
    "Nominal forms(20|30|22||21)/Indicative/+Present(0|10)/Past(2|12)/Preterite(4)/"
    "Future(5|15|25|26)/-Subjunctive/+Present(1|11)/Past(3)/-Conditional(7|17)/Imperative(8)/";
constexpr const char kLayout6[] =
    "Nominal forms(20||21||22)/Indicative/+Present(0)/Past(2)/Preterite(4)/Future(5)/"
    "Pluperfect(9)/-Subjunctive/+Present(1)/Past(3)/Future(6)/-Conditional(7)/Imperative(8)/"
    "Inflected infinitive(18)/";
constexpr const char kLayout9[] =
    "Dictionary lookup(20)/Nominal forms(40|30|22|32|21||23)/Active/+Indicative/+Present(0)/"
    "Imperfect(2)/Future(5)/Perfect(4)/Pluperfect(9)/Future II(6)/-Subjunctive/+Present(1)/"
    "Imperfect(3)/Perfect(24)/Pluperfect(25)/-Imperative/+Present(8)/Future(28)/--Passive/"
    "+Indicative/+Present(10)/Imperfect(12)/Future(15)/Perfect(14)/Pluperfect(19)/"
    "Future II(16)/-Subjunctive/+Present(11)/Imperfect(13)/Perfect(26)/Pluperfect(27)/";
constexpr const char kLayout10[] =
    "Nominal forms/+Infinitives(20|26|28|27|29)/Participles(22)/-Active/+Indicative/"
    "+Present(0|10)/Imperfect(2|12)/-Potential(5|15)/Conditional(7|17)/Imperative(8|24)/"
    "-Passive/+Indicative/+Present(1|11)/Imperfect(3|13)/-Potential(6|16)/Conditional(4|14)/"
    "Imperative(9|25)/";
constexpr const char kLayout11[] = "Nominal forms(20|27)/Present(0)/Past(2)/Participles(28|29)/";
constexpr const char kLayout12[] =
    "Nominal forms(20|30|21|31|22)/Indicative/+Present(0|10)/Past(2|12)/Preterite(4|14)/"
    "Future(5|15)/-Subjunctive/+Present(1|11)/Past(3|13)/-Conditional(7|17)/Imperative(8)/";
// Shared by 13 and 119.
constexpr const char kLayout13[] =
    "Nominal forms(20||23||22)/Indicative/+Present(0|10)/Past(2|12)/Future(5|15)/"
    "-Conditional(7|17)/Imperative(8)/";
constexpr const char kLayout14[] =
    "Nominal forms/+Infinitive(20)/Participle(22)/-Indicative/+Present(0)/Past(2)/Future(5)/"
    "-Conditional(7)/Imperative(8)/";
constexpr const char kLayout15[] =
    "Nominal forms/+Infinitive(20|30)/Participle(22|33)/Gerund(23|32)/-Active/+Indicative/"
    "+Present(0|10)/Past(2|12)/-Subjunctive/+Present(1|11)/Past(3|13)/-Imperative(8|18)/"
    "-Passive/+Indicative/+Present(5|15)/-Subjunctive/+Past(6|16)/";
constexpr const char kLayout16[] =
    "Nominal forms(20||21||22)/Indicative/+Present(0|10)/Imperfect(2|12)/Preterite(4|14)/"
    "Future(5|15)/Pluperfect(9)/-Subjunctive/+Present(1|11)/Past(3|13)/-Conditional(7|17)/"
    "Imperative(8)/";
constexpr const char kLayout17[] =
    "Nominal forms/+Infinitive(20)/Past Participle(22)/Present participle(21)/-Indicative/"
    "+Present(0)/Past(2)/-Subjunctive/+Present(1)/Past(3)/-Imperative(8)/";
constexpr const char kLayout18[] =
    "Nominal forms/+Infinitive(20)/Past Participle(23)/Present participle(22)/-Indicative/"
    "+Present(0)/Past(2)/-Subjunctive/+Present(1)/Past(3)/-Imperative(8)/";
// Shared by 20, 25 and 26.
constexpr const char kLayout20[] =
    "Nominal forms/+Infinitive(20)/Past Participle(22)/Present participle(21)/-Indicative/"
    "+Present(0|10)/Past(2|12)/Future(5|15)/-Conditional(7|17)/Imperative(8)/";
// Shared by 21, 22 and 28.
constexpr const char kLayout21[] =
    "Nominal forms/+Infinitive(20)/Past Participle(22)/Present participle(21)/-Indicative/"
    "+Present(0|10)/Past(2|12)/Future(5|15)/-Subjunctive/+Present(1|11)/Past(3|13)/"
    "-Conditional(7|17)/Imperative(8)/";
constexpr const char kLayout23[] =
    "Nominal forms/+Infinitive(20)/Gerund(21)/Present participle(22)/-Indicative/+Present(0)/"
    "Past(2)/-Subjunctive/+Present(1)/Past(3)/-Imperative(8)/";
constexpr const char kLayout24[] =
    "Nominal forms/+Infinitive(20|30)/Present participle(23)/Past participle(22)/-Indicative/"
    "+Present [o.t.t. + v.t.t.](0|10)/Past [o.v.t. + v.v.t.](2|12)/"
    "Future [o.t.t.t. + v.t.t.t.](5|15)/-Conditional [o.v.t.t. + v.v.t.t.](7|17)/"
    "Imperative(8)/";
constexpr const char kLayout27[] =
    "Nominal forms/+Infinitive(20)/Past participle(23)/Present participle(22)/-Indicative/"
    "+Present(0)/Past(2)/-Subjunctive/+Present(1)/Past(3)/-Imperative(8)/";
constexpr const char kLayout29[] =
    "Nominal forms(20|22)/Indicative/+Present(0)/Imperfect(2)/Past(4)/Pluperfect(9)/"
    "-Subjunctive/+Present(1)/Imperfect(3)/-Imperative(8)/";
constexpr const char kLayout30[] =
    "Dictionary lookup(20)/Nominal forms/+Verbal adjective(22)/Verbal noun(21)/-Indicative/"
    "+Present(0)/Past(4)/Imperfect(2)/Future(5)/-Conditional(7)/Imperative(8)/";
constexpr const char kLayout31[] =
    "Nominal forms(20)/Indicative mood/+Present/+Simple Continuous(35|36|37|38)/"
    "Simple Aorist(31|32|33|34)/-Past/+Past Definite(39|40|41|42)/"
    "Progressive, dubitative(67|68|69|70)/Indefinite Aorist(75|76|77|78)/"
    "Progressive, narrative(83|84|85|86)/Perfect, narrative(91|92|93|94)/"
    "Doubtful, distant(95|96|97|98)/Past in the future(103|104|105|106)/"
    "Conditional, narrative(131|132|133|134)/Conditional, dubitative(135|136|137|138)/"
    "-Future/+Simple(43|44|45|46)/Future in the past(107|108|109|110)/"
    "Dubitative(111|112|113|114)/Conditional(115|116|117|118)/--Necessitative mood/"
    "+Simple(59|60|61|62)/Past, narrative(119|120|121|122)/Past, dubitative(123|124|125|126)/"
    "-Imperative mood/+Simple(51|52|53|54)/-Conditional mood/+Simple(47|48|49|50)/"
    "Present progressive(71|72|73|74)/Aorist, present(79|80|81|82)/"
    "Past Definite(87|88|89|90)/Indefinite Past(99|100|101|102)/-Subjunctive mood/"
    "+Simple(63|64|65|66)/Past, narrative(139|140|141|142)/"
    "Past, reportative(143|144|145|146)/";
constexpr const char kLayout32[] =
    "Nominal forms(20)/Active/+Present(0)/Past(2)/-Passive/+Present(1)/Past(3)/";
constexpr const char kLayout33[] =
    "Nominal forms(20)/Indicative/+Present(0)/Present progressive(1)/Imperfect(2)/Past(4)/"
    "Future(5)/Future with alé(15)/Perfect(10)/-Conditional(7)/Imperative(8)/";
constexpr const char kLayout34[] =
    "Nominal forms(20)/Indicative/+Present(0)/Past(2)/Future(5)/-Conditional(7)/"
    "Imperative(8)/";
constexpr const char kLayout35[] =
    "Nominal forms(20)/Indicative/+Present(0)/Past(2)/Future(5)/Perfect(10)/Plu-perfect(12)/"
    "-Conditional(7)/Imperative(8)/";
constexpr const char kLayout36[] =
    "Nominal forms(20)/Indicative/+Present continuous(10)/Past(2)/Past continuous(12)/"
    "Future(5)/-Imperative(8)/";
constexpr const char kLayout37[] =
    "Nominal forms(20|22)/Indicative/+Present(0)/Present continuous(10)/Perfect(2)/"
    "Imperfect(4)/Future(5)/-Subjunctive/+Present(1)/Perfect(3)/-Conditional(7)/"
    "Imperative(8)/";
constexpr const char kLayout38[] =
    "Nominal forms(20)/Affirmative/+Gerund(21)/Present(0)/Past(2)/Future(5)/Imperative(8)/"
    "-Negative/+Gerund(31)/Present(10)/Past(12)/Future(15)/";
constexpr const char kLayout39[] =
    "Nominal forms/+Infinitive(20)/Gerund(21)/-Indicative/+Present(0)/Perfect(2)/"
    "Imperfect(4)/Future(5)/-Imperative(8)/";
constexpr const char kLayout40[] =
    "Nominal forms(20)/Indicative/+Present(0)/Present continuous(10)/Imperfect(2)/Past(4)/"
    "Perfect(14)/Future(5)/Future with ale(15)/-Conditional(7)/Imperative(8)/";
constexpr const char kLayout41[] =
    "Nominal forms(20)/Indicative/+Present(0)/Past(2)/Past perfect(12)/Future(5|6)/"
    "Future with ale(15)/-Conditional(7)/Imperative(8)/";
constexpr const char kLayout44[] =
    "Nominal forms(20||21||22)/Indicative/+Present(0)/Imperfect(2)/Perfect(4)/"
    "Future Perfect(5)/Pluperfect(9)/-Subjunctive/+Present(1)/Imperfect(3)/Pluperfect(6)/"
    "Imperative(8)/";
constexpr const char kLayout45[] =
    "Nominal forms(20)/Indicative/+Present(0)/Perfect(10)/Past(2)/Pluperfect(12)/"
    "Past continuous(3|13)/Future(5)/Future perfect(15)/Future continuous(6|16)/"
    "-Imperative(8)/";
constexpr const char kLayout46[] =
    "Root(20)/Main clause inflections(0)/Dependent clause inflections(1)/";
// Shared by 47 and 49.
constexpr const char kLayout47[] =
    "Nominal forms(20|30)/Indicative/+Present(41|141|42|142)/Past(41|141|42|142)/"
    "Preterite(41|141)/Perfect(42|142)/Pluperfect(47|147)/Future(48|148)/"
    "Immediate future(49|149)/Immediate past future(50|150)/-Imperative/+Single(51|141)/"
    "Polite(52|152)/Future polite(53|153)/-Subjunctive/+Present(54|154)/Habitual(55|155)/"
    "Continuous(56|156)/Perfect(57|157)/Immediate future(58|158)/-Conditional/"
    "+Present(59|159)/Habitual(60|160)/Continuous(61|161)/Preterite(62|162)/-Presumptive/"
    "+Present(63|163)/Imperfective(64|164)/Continuous(65|165)/Future Perfect(66|166)/";
constexpr const char kLayout48[] =
    "Nominal forms(20)/Present & Continuous(0|1)/Past & Past[today](2|3)/Future(5)/"
    "Imperative(8)/";
// Tamil's imperative repeats the future's second index (143); clients read the text as it
// stands, so it is kept.
constexpr const char kLayout50[] =
    "Nominal forms(21|31|20|30)/Present(41|141)/Past(42|142)/Future(43|143)/"
    "Imperative(44|143)/";
constexpr const char kLayout55[] =
    "Nominal forms(20||23||22)/Indicative/+Present(0)/Past(2)/Preterite(4)/Future(5)/"
    "-Subjunctive/+Present(1)/Past(3)/-Conditional(7|9)/Imperative(8)/";
constexpr const char kLayout56[] =
    "Nominal forms(20|30|21|31|22|32)/Indicative/+Present(0|10)/Imperfect(2|12)/Future(5|15)/"
    "-Subjunctive/+Present(1|11)/Imperfect(3|13)/Future(6|16)/-Conditional/"
    "+Present(41|42|43|44)/Future(45|46|47|48)/-Imperative(8)/";
constexpr const char kLayout65[] =
    "Nominal forms(20|22)/Active/+Present(0)/Past(2)/-Passive/+Present(1)/Past(3)/";
constexpr const char kLayout67[] =
    "Nominal forms/+Infinitive(20)/Present participle(23)/Past participle(22)/-Indicative/"
    "+Present(0|10)/Past(2|12)/Future(5|15)/-Subjunctive/+Present(1|11)/Imperfect(3|13)/"
    "-Conditional(7|17)/Imperative(8)/";
constexpr const char kLayout69[] =
    "Dictionary lookup(20)/Indicative/+Present(0)/Past & Past perfect(2|12)/Future(5)/"
    "-Imperative(8)/";
constexpr const char kLayout70[] =
    "Nominal forms/+Infinitive(20)/Active Participle(22)/Passive Participle(32)/-Indicative/"
    "+Present & Perfect(0|1||10)/Past & Pluperfect(2|3||12)/Future & Future perfect(5|6||15)/"
    "-Conditional(7)/Imperative(8)/";
constexpr const char kLayout71[] =
    "Nominal forms/+Infinitive(20)/-Indicative/+Present(41)/Imperfect(42)/Perfect(43)/"
    "Pluperfect(44)/Future(45)/Future perfect(46)/-Subjunctive/+Present(51)/Imperfect(52)/"
    "Perfect(53)/Pluperfect(54)/Future(55)/Future perfect(56)/-Conditional/+Present(61)/"
    "-Optative/+Present(71)/Imperfect(72)/Perfect(73)/Pluperfect(74)/Future(75)/"
    "Future perfect(76)/-Imperative/+Present(81)/-Interrogative/+Present(91)/Imperfect(92)/"
    "Perfect(93)/Pluperfect(94)/Future(95)/Future perfect(96)/-Jussive/+Present(101)/"
    "Imperfect(102)/Perfect(103)/Pluperfect(104)/Future(105)/Future perfect(106)/";
constexpr const char kLayout72[] =
    "Nominal forms/+Infinitive(20)/Present Participle(23)/Past Participle(22)/-Indicative/"
    "+Present(0)/Past(2)/Future(5)/-Imperative(8)/";
constexpr const char kLayout73[] =
    "Nominal forms/+Infinitive(20)/Present Participle(23)/Past Participle(22)/-Indicative/"
    "+Present & Perfect(0|10)/Past & Pluperfect(2|12)/Future & Future perfect(5|15)/"
    "-Conditional(7|17)/Imperative(8)/";
constexpr const char kLayout74[] =
    "Nominal forms/+Infinitive(20)/Present Participle(23)/-Indicative/"
    "+Present & Perfect(0|10)/Past & Pluperfect(2|12)/Future & Future perfect(5|15)/"
    "-Imperative(8)/";
constexpr const char kLayout75[] =
    "Nominal forms/+Infinitive(20)/Past Participle(22)/Present participle(21)/-Indicative/"
    "+Present(0)/Past(2)/-Imperative(8)/";
constexpr const char kLayout76[] =
    "Nominal forms/+Infinitive(20)/Verbal noun(121)/-Indicative/+Present(100)/Past(102)/"
    "Future(105)/-Imperative(108)/";
constexpr const char kLayout77[] =
    "Nominal forms/+Infinitive(20)/Past Participle(22)/-Indicative/+Present(0|10)/Past(2|12)/"
    "Future(5|15)/-Conditional(7|17)/Imperative(8)/";
constexpr const char kLayout83[] =
    "Nominal forms/+Infinitive(20|30)/Participle(22|32)/Gerund(23|33)/-Indicative/"
    "+Present(0|10)/Past(2|12)/-Optative/+Present(1|11)/-Subjunctive/+Past(3|13)/"
    "-Imperative(8|18)/";
constexpr const char kLayout86[] = "Infinitive(20)/Present(0|1)/Past(2|3)/Imperative(8)/";
constexpr const char kLayout87[] =
    "Nominal forms/+Infinitive(20|30)/Participle(22|32)/-Indicative/+Present(0|10)/"
    "Past(2|12)/-Imperative(8|18)/";
constexpr const char kLayout91[] =
    "Root(20)/Nominal forms/+Participles(2)/-Finite forms/+Active(0)/Passive(1)/"
    "Imperative(8)/";
constexpr const char kLayout96[] =
    "Nominal forms/+Infinitive(20|30)/Participle(22|32)/-Indicative/+Present(0|10)/"
    "Past(2|12)/Future(5|15)/Conditional(7|17)/-Imperative(8|18)/";
constexpr const char kLayout97[] =
    "Root(20)/Subjective/+Imperfective(101)/Perfective(102)/Transitive Middle(103)/"
    "Optative(104)/-Objective/+Imperfective(111)/Perfective(112)/Transitive Middle(113)/"
    "Optative(114)/-Stative/+Intransitive Middle(121)/Perfect(122)/";
constexpr const char kLayout99[] =
    "Root & verbal noun(20|22)/Finite forms/+Completive(0|1|10)/Continuative(2|3|12)/"
    "Future & Indefinite future(5|6)/Subjunctive(7)/Habitual(4)/Imperative(8)/";
constexpr const char kLayout103[] =
    "Glossary lookups(100)/Indicative/+Present & Imperfect(101|102)/Past & Future(103|104)/"
    "-Conjunctive/+Present & Imperfect(105|106)/-Conditional Present(107)/Admirative/"
    "+Present & Imperfect(108|109)/-Optative Present (110)/Imperative(111)/";
constexpr const char kLayout108[] =
    "Infinitive(20)/Present [habitual](0)/Past[near & remote](2|12)/Future(5)/Imperative(8)/";
constexpr const char kLayout110[] =
    "Glossary lookup(100)/Infinitive(107|108)/Supine(109|110)/Participle(111)/Active/"
    "+Indicative Present & Past(101|102)/Imperative(103)/-MedioPassive/"
    "+Indicative Present & Past(104|105)/Imperative(106)/";
constexpr const char kLayout120[] =
    "Dictionary lookup(100)/Present(101)/Present continuous(102)/Imperfect(103)/"
    "Perfects(104|105|106|107)/Participles(108)/Imperative(109)/Gerunds(110)/";

// A constant text per identifier; "" for the identifiers without a layout.
const char* GetLayout(uint16_t language) {
    switch (language) {
        case 1:
            return kLayout1;
        case 2:
            return kLayout2;
        case 3:
        case 7:
        case 8:
            return kLayout3;
        case 4:
            return kLayout4;
        case 5:
            return kLayout5;
        case 6:
            return kLayout6;
        case 9:
            return kLayout9;
        case 10:
            return kLayout10;
        case 11:
            return kLayout11;
        case 12:
            return kLayout12;
        case 13:
        case 119:
            return kLayout13;
        case 14:
            return kLayout14;
        case 15:
            return kLayout15;
        case 16:
            return kLayout16;
        case 17:
            return kLayout17;
        case 18:
            return kLayout18;
        case 20:
        case 25:
        case 26:
            return kLayout20;
        case 21:
        case 22:
        case 28:
            return kLayout21;
        case 23:
            return kLayout23;
        case 24:
            return kLayout24;
        case 27:
            return kLayout27;
        case 29:
            return kLayout29;
        case 30:
            return kLayout30;
        case 31:
            return kLayout31;
        case 32:
            return kLayout32;
        case 33:
            return kLayout33;
        case 34:
            return kLayout34;
        case 35:
            return kLayout35;
        case 36:
            return kLayout36;
        case 37:
            return kLayout37;
        case 38:
            return kLayout38;
        case 39:
            return kLayout39;
        case 40:
            return kLayout40;
        case 41:
            return kLayout41;
        case 44:
            return kLayout44;
        case 45:
            return kLayout45;
        case 46:
            return kLayout46;
        case 47:
        case 49:
            return kLayout47;
        case 48:
            return kLayout48;
        case 50:
            return kLayout50;
        case 55:
            return kLayout55;
        case 56:
            return kLayout56;
        case 65:
            return kLayout65;
        case 67:
            return kLayout67;
        case 69:
            return kLayout69;
        case 70:
            return kLayout70;
        case 71:
            return kLayout71;
        case 72:
            return kLayout72;
        case 73:
            return kLayout73;
        case 74:
            return kLayout74;
        case 75:
            return kLayout75;
        case 76:
            return kLayout76;
        case 77:
            return kLayout77;
        case 83:
            return kLayout83;
        case 86:
            return kLayout86;
        case 87:
            return kLayout87;
        case 91:
            return kLayout91;
        case 96:
            return kLayout96;
        case 97:
            return kLayout97;
        case 99:
            return kLayout99;
        case 103:
            return kLayout103;
        case 108:
            return kLayout108;
        case 110:
            return kLayout110;
        case 120:
            return kLayout120;
        default:
            return "";
    }
}

}  // namespace

std::string TTenseNames::GetTenseNames(uint16_t language) const {
    return GetLayout(language);
}

}  // namespace lexano_tensenames
