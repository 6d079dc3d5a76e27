/*
 * Holds the Catalan rule codes as one constant string per verb type and hands them out through
 * Table(). The index of a row is the type number that classification or GuessType assigns. Each
 * row is a '/'-separated list of entries: a two-character key, either alone (as "0p") or followed
 * by a {from>to} replacement. The to side may itself hold six '/'-separated person forms, with ';'
 * between alternatives. The tense routines read a row through the module's GetRuleCodes and look
 * up single keys, such as 3a and 3b for the future stem, 4a and 4b for the past participle and 6a
 * for the gerund; the table itself interprets nothing.
 */
#include "languages/romance/cat/c_cat.h"

namespace C_cat {

namespace {

// One row per verb type, 0 to 101; an empty row is a regular model.
constexpr const char* kRows[] = {
    "",  // 0
    "1a{d>*}/1c{o>c}/1f{d>gu*}/5a{d>*}/2a{d>gu*}/4a{end>*es}/6a{d>*ent}",  // 1
    "1i{>}/1b{d>+t}/1d{d>+t}",  // 2
    "",  // 3
    "4a{et>*ès}",  // 4
    "1s{an>*vaig/*vas/*va/anem/aneu/*van/}/1t{an>*vagi/*vagis/*vagi/anem/aneu/*vagin/}/3a{>*ir}/3b{an*>*}",  // 5
    "1a{d>*}/1c{o>c}/1d{e>+è}/1f{d>gu*}/5a{d>*}/2a{d>gu*}/4a{end>*ès}/6a{d>*ent}",  // 6
    "",  // 7
    "1a{d>*}/1c{o>c}/1d{e>+é}/1f{d>gu*}/5a{d>*}/2a{d>gu*}/4a{end>*ès}/6a{d>*ent}",  // 8
    "0p/4a{eny>*ès}",  // 9
    "1h{u>*v}/1c{vo>c}/1f{u>gu*}/5a{u>*v}/2a{u>gu*}/4a{u>gut}/6a{u>*vent}",  // 10
    "1b{b>+p}/1d{b>+p}/1t{ab>*àpiga/*àpigues/*àpiga/*àpiguem/*àpigueu/*àpiguen/}",  // 11
    "1a{d>*}/1c{o>c}/1f{d>gu*}/5a{d>*}/2a{d>gu*}/4a{d>gut}/6a{d>*ent}/U",  // 12
    "",  // 13
    "1g{>+i}",  // 14
    "1h{u>*i}/1c{o>c}/1f{u>igu*}/5a{cau>que*}/5b{e*í>*èi}/2a{u>igu*}/4a{u>*igut}/6a{u>*ient}",  // 15
    "1h{u>*}/1c{o>c}/1f{u>gu*}/5a{ou>*o}/2a{u>gu*}/4a{ou>*os}/6a{u>*ent}",  // 16
    "4a{r>*ert}",  // 17
    "1e{o>*u}/1g{o>*u}",  // 18
    "",  // 19
    "1h{u>*}/1c{o>c}/1f{u>gu*}/5a{au>*a}/2a{u>gu*}/4a{u>gut}/6a{u>*ent}",  // 20
    "4b{er>*ert}",  // 21
    "1h{u>*}/1c{o>c}/1f{u>gu*}/5a{ou>*o}/2a{u>gu*}/4a{ou>*òs}/6a{u>*ent}",  // 22
    "0p/1c{ixo>*c}/1b{s>+es}/1f{ix>gu*}/2a{ix>gu*}/4a{ix>*gut}",  // 23
    "1a{d>*}/1c{o>c}/1f{d>gu*}/5a{d>*}/2a{d>gu*}/4a{ond>*ós}/6a{d>*ent}",  // 24
    "0p/4a{ny>*t}",  // 25
    "",  // 26
    "0p/1b{s>+es}/1d{>+e}/1t{>i/is/i/em;½eguem/eu;½egueu/in/}/2a{>egu*}/4a{>*egut}",  // 27
    "1e{o>*u}/1g{o>*u}/1b{us>use}",  // 28
    "1h{u>*}/1c{o>c}/1f{u>gu*}/5a{ou>*o}/2a{u>gu*}/4a{ou>*uit}/6a{u>*ent}",  // 29
    "",  // 30
    "0p/1b{s>+es}/1t{ix>ixi/ixis/ixi/ixem;½*squem/ixeu;½*squeu/ixin/}/2d{ix>*squ}/4a{ix>*scut}",  // 31
    "1b{s>+es}",  // 32
    "1e{o>*u}/1g{o>*u}/1d{u>ú}/1b{s>es}",  // 33
    "1s{>aig*/*às/*à/em/eu/*an/}/1t{>*aci/*acis/*aci/em/eu/*acin/}/5a{>e*}/5b{e*í>*èi}/2s{>*iu/*eres/*éu/*érem/*éreu/*eren/}/4a{>*et}/3a{>*ar}",  // 34
    "1s{>*ic/*ius/*iu/*iem/*ieu/*iuen/}/1t{>igui*/iguis*/igui*/iguem*/igueu*/iguin*/}/2s{>iguí*/igueres*/igué*/iguérem*/iguéreu*/igueren*/}/2t{>igués*/iguessis*/igués*/iguéssim*/iguéssiu*/iguessin*/}/5a{>e*}/5b{e*í>*èi}/6a{>*ient}",  // 35
    "1a{d>*}/1c{o>c}/1f{d>gu*}/5a{d>*}/2a{d>gu*}/4a{d>gut}/6a{d>*ent}",  // 36
    "1s{on>ono/+ónes/+óna/onem;em/oneu;eu/onen/}/1t{on>oni/onis/oni/onem;em/oneu;eu/onin/}/5d{on>}/3b{on>}/2u{on>+i/ares/+a/àrem/àreu/aren/}/2v{on>+es/essis/+es/éssim/éssiu/essin/}/4b{on>at}/3b{on>}",  // 37
    "",  // 38
    "1s{>uc*/*uus;½*us/*uu;½*u/uem/ueu/*uen/}/1f{>ugu*}/5a{>u*}/5b{u*í>*úi}/2a{>ugu*}/6a{>*uent}",  // 39
    "1e{ei>*i}/1g{ei>*i}/1b{s>+es}",  // 40
    "",  // 41
    "1e{o>*u}/1g{o>*u}",  // 42
    "1s{u>*c/us/u/*vim/*viu/uen/}/1f{u>gu*}/5a{u>v*}/2s{u>*ví;*guí/*vires;*gueres/*ví;*gué/*vírem;*guérem/*víreu;*guéreu/*viren;*gueren/}/2t{u>*vís;*gués/*vissis;*guessis/*vís;*gués/*víssim;*guéssim/*víssiu;*guéssiu/*vissin;*guessin/}/4a{u>*t}/6a{u>*vint}",  // 43
    "",  // 44
    "1s{s>*sóc;½*só/*ets/*és/*som/*sou/*són/}/1f{>igu*}/2s{s>*fui/*fores/*fou/*fórem/*fóreu/*foren/}/2t{s>*fos/*fossis/*fos/*fóssim/*fóssiu/*fossin/}/5s{s>*era/*eres/*era/*érem/*éreu/*eren/}/4a{s>*estat}/",  // 45
    "4a{>*ert}",  // 46
    "1s{t>*tic/*tàs/+tà/tem/teu/*tan;½*tàn/}/1f{>igu*}/2a{>igu*}",  // 47
    "1s{>aig*/*as/*a/em/eu/*an/}/1t{>*aci/*acis/*aci/em/eu/*acin/}/5a{>e*}/5b{e*í>*èi}/2s{>*iu/*eres/*éu/*érem/*éreu/*eren/}/2c{é>+e}/4a{>*et}/3a{>*ar}",  // 48
    "1a{d>*}/1c{o>c}/1f{d>gu*}/5a{d>*}/2a{d>gu*}/4a{ond>*os}/6a{d>*ent}",  // 49
    "1s{g>+jo/+ges/*ig/gim/giu/gen/}",  // 50
    "1s{av>*e;*ec/*as;*eus/*a;*eu/*em;*avem/*eu;*aveu/*an;*euen/}/1t{av>*agi;*egui/*agis;*eguis/*agi;*egui/*àgim;*aguem/*àgiu;*agueu/*agin;*eguin/}/2a{v>*gu}/4a{v>*gut}/3a{v>*ur}",  // 51
    "",  // 52
    "4a{im>*ès}",  // 53
    "1s{eu>*ec/eus;½*aus/eu;½*au/*aiem/*aieu/euen;½*auen/}/1f{u>gu*}/5a{u>*}/5b{e*í>*èi}/2a{eu>agu*}/4a{eu>*agut}/6a{eu>*aient}/3a{eu>*aur}",  // 54
    "",  // 55
    "",  // 56
    "1i{>}/1b{u>*uu}/1d{u>*uu}",  // 57
    "1i{>}",  // 58
    "4a{t>*s}",  // 59
    "1a{d>*}/1c{o>c}/1f{d>gu*}/5a{d>*}/2a{d>gu*}/4a{old>*òlt}/6a{d>*ent}",  // 60
    "4a{>*t}",  // 61
    "0p/1s{eix>eixo;*aixo/eixes;*aixes/eix;*aix/*aixem/*aixeu/eixen;*aixen/}/1t{eix>eixi;*aixi/eixis;*aixis/eixi;*aixi/*aixem/*aixeu/eixin;*aixin/}/2a{e>*a}/2d{ix>*squ}/4a{eix>*ascut}/5a{e>*a}/3a{eix>*aixer}/6a{eix>*aixent}",  // 62
    "1b{s>+es}/1d{>+e}/4a{r>*ert}",  // 63
    "1c{eno>*inc}/1d{en>+é}/1t{en>ingui*/inguis*/ingui*/inguem*/ingueu*/inguin*/}/2s{en>inguí*/ingueres*/ingué*/inguérem*/inguéreu*/ingueren*/}/2t{en>ingués*/inguessis*/ingués*/inguéssim*/inguéssiu*/inguessin*/}/4a{en>*ingut}/3a{en>*indr}",  // 64
    "1a{d>*}/1c{o>c}/1d{e>+è}/1f{d>gu*}/5a{d>*}/2a{d>gu*}/4a{end>*ès}/6a{d>*ent}",  // 65
    "1b{s>+es}/1d{>+e}/4a{>*ert}",  // 66
    "",  // 67
    "1s{d>do;deixo/+ts;deixes/+t;deix/dim/diu/den;deixen/}/1t{>i;eixi/is;eixis/i;eixi/im/iu/in;eixin/}",  // 68
    "",  // 69
    "0p/2a{y>gu*}/4a{y>*gut}",  // 70
    "1c{odo>*uc}/1b{d>+t}/1d{d>+t}/1f{od>ugu*}/2a{d>gu*}/4a{d>gut}/3a{d>*dr}",  // 71
    "1a{d>*}/1c{o>c}/1f{d>gu*}/5a{d>*}/2a{d>gu*}/4a{end>*es}/6a{d>*ent}",  // 72
    "1c{eno>*inc}/1d{en>+é}/1t{en>ingui*/inguis*/ingui*/inguem*/ingueu*/inguin*/}/2s{en>inguí*/ingueres*/ingué*/inguérem*/inguéreu*/ingueren*/}/2t{en>ingués*/inguessis*/ingués*/inguéssim*/inguéssiu*/inguessin*/}/4a{en>*ingut}/3a{en>*indr}",  // 73
    "1b{s>*us}/1d{>*u}",  // 74
    "1b{d>+t}/1d{d>+t}",  // 75
    "1s{b>bo/+ps;½bs/+p;½b/bem/beu/ben/}",  // 76
    "1e{ei>*ï}/1g{ei>*ï}/1b{s>+es}",  // 77
    "1a{d>*}/1c{o>c}/1f{d>gu*}/5a{d>*}/2a{d>gu*}/4a{ond>*ost}/6a{d>*ent}",  // 78
    "1i{>}",  // 79
    "1a{d>*}/1c{o>c}/1d{e>+è}/1f{d>gu*}/5a{d>*}/2a{d>gu*}/4a{d>*ut}/6a{d>*ent}",  // 80
    "1e{e>+é}/1c{éno>*inc}/1d{n>*}/1t{en>ingui*/inguis*/ingui*/inguem*/ingueu*/inguin*/}/2s{en>inguí*/ingueres*/ingué*/inguérem*/inguéreu*/ingueren*/}/2t{en>ingués*/inguessis*/ingués*/inguéssim*/inguéssiu*/inguessin*/}/4a{en>*ingut}/3a{en>*indr}",  // 81
    "1h{iu>i*}/1c{o>*c}/1f{u>gu*}/5a{iu>e*}/5b{e*í>*èi}/2a{u>gu*}/4a{u>gut}/6a{u>*ent}",  // 82
    "1a{d>*}/1c{o>c}/1f{d>gu*}/5a{d>*}/2a{d>gu*}/4a{and>*às}/6a{d>*ent}",  // 83
    "1s{ab>*é/+aps;½abs/+ap;½ab/abem/abeu/aben/}/1t{ab>*àpiga/*àpigues/*àpiga/*apiguem/*apigueu/*àpiguen/}/3a{>*r}",  // 84
    "",  // 85
    "1h{eu>ei*}/1c{i*o>*c}/1f{u>gu*}/5a{u>*}/5b{e*í>*èi}/2a{u>gu*}/4a{u>gut}/6a{eu>*eient}",  // 86
    "1e{o>*u}/1g{o>*u}",  // 87
    "0p",  // 88
    "1c{eno>*inc}/1d{en>+é}/1t{en>ingui*/inguis*/ingui*/inguem*/ingueu*/inguin*/}/2s{en>inguí*/ingueres*/ingué*/inguérem*/inguéreu*/ingueren*/}/2t{en>ingués*/inguessis*/ingués*/inguéssim*/inguéssiu*/inguessin*/}/4a{en>*ingut}/3a{en>*indr}",  // 89
    "1e{o>*u}/1g{o>*u}/1b{s>+es}/1d{s>*}",  // 90
    "",  // 91
    "",  // 92
    "1s{eu>*ec/eus;½*aus/eu;½*au/*aiem/*aieu/euen;½*auen/}/1f{u>gu*}/5a{u>*}/5b{e*í>*èi}/2a{eu>agu*}/4a{eu>*et}/6a{eu>*aient}/3a{eu>au*}",  // 93
    "1c{o>*c}/1f{>gu*}/2a{>gu*}/4a{>*gut}/3a{>*dr}",  // 94
    "0p/1s{c>+ço;½+ç/+ces/+ç/cem/ceu/cen/}/4a{c>+çut}",  // 95
    "1a{d>*}/1c{o>c}/1f{d>gu*}/5a{d>*}/2a{d>gu*}/4a{d>*ut}/6a{d>*ent}",  // 96
    "1e{e>+é}/1c{éno>*inc}/1d{én>e*}/1t{en>ingui*/inguis*/ingui*/inguem*/ingueu*/inguin*/}/2s{en>inguí*/ingueres*/ingué*/inguérem*/inguéreu*/ingueren*/}/2t{en>ingués*/inguessis*/ingués*/inguéssim*/inguéssiu*/inguessin*/}/4a{en>*ingut}/3a{en>*indr}",  // 97
    "1h{eu>ei*}/1c{o>*g}/1f{u>g*}/5a{u>*}/5b{e*í>*èi}/2a{u>i*}/2s{eu>*iu/*eres;½*eieres/*éu;½*eié/*érem;½*eiérem/*éreu;½*eiéreu/*eren;½*eieren/}/4a{eu>*ist}/6a{eu>*eient}",  // 98
    "1s{u>*sc/us/u/*vim/*viu/uen/}/1f{u>squ*}/5a{u>v*}/2a{u>squ*}/4a{u>*scut}/6a{u>*vint}",  // 99
    "1c{olo>*ull}/1f{ol>ulgu*}/2a{>gu*}/4a{>*gut}/3a{>*dr}",  // 100
    "1s{o>oeixo;*½oig;*½òig/oeixes;*ous/oeix;*½ou/+oïm/+oïu/oeixen;½*ouen/}/1t{>eixi;½*ja/eixis;½*jes;½*ges/eixi;½*ja/+ïm;½*jam;½*gem/+ïu;½*jau;*½geu/eixin;½*jen;½*gen/}",  // 101
};
// Pins the row count at 102 so that row n is exactly the codes of type n. A new type must be
// appended at the end, with this count raised. Inserting a row in the middle would shift every
// later type onto its neighbour's codes, and the numbers fixed elsewhere would then read the wrong
// row: the GuessType cascade returns 41, 95 or 13, and the future and gerund single out 45 and 51.
// Row 0 stays empty, since a record whose VerbType is 0 gets no forms.
static_assert(sizeof(kRows) / sizeof(kRows[0]) == 102, "types 0 to 101");

// Wraps the array as a pointer plus a count, and the cast to uint16_t is exact for 102. The rows
// are string literals with static storage, so the pointers in the table stay valid for the whole
// process. Because the object sits in an unnamed namespace, Table() is the only way to reach it
// from outside this file.
const lexano::RuleCodeTable kTable{kRows, static_cast<uint16_t>(sizeof(kRows) / sizeof(kRows[0]))};

}  // namespace

// Every call returns a reference to the same object, so a caller may keep the reference. The
// module descriptor stores it as its ruleCodes, and the core reads the rows only through that
// lookup.
const lexano::RuleCodeTable& Table() {
    return kTable;
}

}  // namespace C_cat
