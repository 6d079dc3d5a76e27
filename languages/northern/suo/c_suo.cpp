// The Finnish verb classes. The texts are the descriptions shown with a class; the class's
// behaviour lives in the Taiv_Suo routines.
#include "languages/northern/suo/c_suo.h"

#include <iterator>

namespace C_suo {

namespace {

// Row t is the description of class t, so the order of the rows is the class numbering: kEndings
// in the classifier gives "rvota" class 45, and row 45 describes the rvota verbs. Inserting or
// removing a row would shift every later class away from its number in the classifier and in the
// tense routines. Row 0 stays empty for "no class". Row 50 is the one text that carries a rule
// code, "1c{h>hk}", which detail::StemRule reads through GetRuleCodes as the second stem.
const char* const kRows[] = {
    /*  0 */ "",
    /*  1 */ "olla-verbi",
    /*  2 */ "vokaali+a -verbit  I konjugaatio",
    /*  3 */ "vokaali+ä -verbit  I konjugaatio",
    /*  4 */ "lla-verbit         III konjugaatio",
    /*  5 */ "llä-verbit         III konjugaatio",
    /*  6 */ "nna-verbit         III konjugaatio",
    /*  7 */ "nnä-verbit         III konjugaatio",
    /*  8 */ "sta-verbit         III konjugaatio",
    /*  9 */ "stä-verbit         III konjugaatio",
    /* 10 */ "rra-verbit         III konjugaatio",
    /* 11 */ "ata-verbit         IV konjugaatio",
    /* 12 */ "ätä-verbit         IV konjugaatio",
    /* 13 */ "ita-verbit         V konjugaatio",
    /* 14 */ "itä-verbit         V konjugaatio",
    /* 15 */ "da-verbit          II konjugaatio",
    /* 16 */ "dä-verbit          II konjugaatio",
    /* 17 */ "eta-verbit         VI konjugaatio",
    /* 18 */ "etä-verbit         VI konjugaatio",
    /* 19 */ "imperfektissä vartalon t -> s",
    /* 20 */ "preseens epäsäännöllinen: tehdä,nähdä.",
    /* 21 */ "4:nnen konjugaation ita/itä-verbit (selvitä, hävitä)",
    /* 22 */ "lisää k vartaloon preesensissä",
    /* 23 */ "eta/etä-verbitpäätteet (helpota, mädätä)",
    /* 24 */ "imperfekti epäs. käydä  (y->v) kävi.",
    /* 25 */ "kuten 22, mutta poista imperfektin yks.3 vartalosta \"a\" (koota)",
    /* 26 */
    "kuten 21, mutta KPT-vaihtelua (ruveta, kiivetä, haljeta...) sekä sama poisto kuin "
    "25:ssä",
    /* 27 */ "tavata (taivutus merkityksen mukaan)",
    /* 28 */ "-vata/-vätä, ei v->p -vaihtelua",
    /* 29 */ "-oida/öidä verbit, joilla myös -itse-muoto (metelöi-tse-n)",
    /* 30 */ "-eta/etä verbit, ei KPT-vaihtelua",
    /* 31 */ "lisää k vartaloon preesensissä (juo-sta)-tyyppisille",
    /* 32 */ "kuten 21, mutta lisää k vartaloon",
    /* 33 */ "aueta -> aukean; aukenen...",
    /* 34 */ "lla/llä-verbit ilman kpt-vaihtelua (V+illa)",
    /* 35 */ "ata-ätä-verbit ilman kpt-vaihtelua",
    /* 36 */ "ita-itä-verbit ilman kpt-vaihtelua",
    /* 37 */ "da-dä-verbit ilman kpt-vaihtelua",
    /* 38 */ "eta-etä-verbit ilman kpt-vaihtelua",
    /* 39 */ "a-ä-verbit ilma kpt-vaihtelua",
    /* 40 */ "ta-tä -verbit ilman kpt-vaihtelua",
    /* 41 */ "lisää o imperfektiin",
    /* 42 */ "poista o imperfektistä",
    /* 43 */ "hiukoa, laukoa (imperfekti epäs.)",
    /* 44 */ "liukua,       (prees. yks 1. ja 2. heittomerkki uu)",
    /* 45 */ "rvota-verbit (rv->rp)",
    /* 46 */ "hylkiä (lk->lj)",
    /* 47 */ "seistä",
    /* 48 */ "keritä",
    /* 49 */ "iljetä",
    /* 50 */ "lohkoa/1c{h>hk}",
    /* 51 */ "auella",
};

// The size comes from the array itself, so it counts row 0 and gives 52. That count marks the end
// of the table, and any class past it reads as "".
const lexano::RuleCodeTable kTable{kRows, static_cast<uint16_t>(std::size(kRows))};

}  // namespace

// This returns a reference to the one table in the unit. Its rows point at string literals, so the
// reference and the rows stay valid for the whole program.
const lexano::RuleCodeTable& Table() {
    return kTable;
}

}  // namespace C_suo
