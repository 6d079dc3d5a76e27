// The rule codes of the Afrikaans verb types. The verb does not inflect for person: 1 and 3
// change the stem of the present and the past ("a" indicative, "b" subjunctive), 4 the past
// participle ("f" the part in place of "ge"), 5 the present participle; E the auxiliary
// "wees". "*" marks an irregular part, "½" an archaic one, "_" a missing form.
#include "languages/other/afr/c_afr.h"

#include <iterator>

namespace C_afr {

namespace {

const char* const kRows[] = {
    /*   0 */ "",
    /*   1 */ "5a{>end}",
    /*   2 */ "4f{>(ge)}/5a{>end}",
    /*   3 */ "",
    /*   4 */ "",
    /*   5 */ "",
    /*   6 */ "",
    /*   7 */ "",
    /*   8 */ "",
    /*   9 */ "",
    /*  10 */ "1a{ê>*et}/3a{ê>*ad}/4a{ê>*ad}/5a{ê>*ebbend(e)}",
    /*  11 */ "1a{wees>*is}/1a{wees>*sy}/3a{ees>*as}/3b{ees>*are}/4a{ê>*ad}/5a{wees>*synde}/E",
    /*  12 */ "3a{a>*o}/4f{>_}",
    /*  13 */ "3a{a>*½o}/4f{>_}",
    /*  14 */ "3a{t>*s}/4f{>_}",
    /*  15 */ "3a{al>*ou}/4f{>_}",
    /*  16 */ "3a{il>*ou}/4f{>_}",
};

const lexano::RuleCodeTable kTable{kRows, static_cast<uint16_t>(std::size(kRows))};

}  // namespace

const lexano::RuleCodeTable& Table() {
    return kTable;
}

}  // namespace C_afr
