// The rule codes of the Yiddish verb types (in the module's Latin transliteration). Keys: 0a
// the infinitive ending the classifier cuts and the infinitive puts back, 1 present (p the
// ending set, s a person list), 4 past participle. "*" marks an irregular part, "+" a
// spelling boundary; "´´" is a transliteration letter the output conversion replaces.
#include "languages/other/yid/c_yid.h"

#include <iterator>

namespace C_yid {

namespace {

const char* const kRows[] = {
    /*   0 */ "",
    /*   1 */ "1p3/0a{n>}/4a{>t}",
    /*   2 */ "1p4/0a{en>}/4a{>et}",
    /*   3 */ "1b{t>+}/1p5/0a{n>}/4a{>+}",
    /*   4 */ "",
    /*   5 */ "",
    /*   6 */ "",
    /*   7 */ "",
    /*   8 */ "",
    /*   9 */ "",
    /*  10 */ "1p3/0a{n>}/4c{a>*o}/4a{>n}",
    /*  11 */ "1p3/0a{n>}/4c{e>*o}/4a{>n}",
    /*  12 */ "1p3/0a{n>}/4c{i>*o}/4a{>n}",
    /*  13 */ "1p3/0a{n>}/4c{i>*oi}/4a{>n}",
    /*  14 */ "1p3/0a{n>}/4c{ei>*oi}/4a{>n}",
    /*  15 */ "1p3/0a{n>}/4c{ie>*oig}/4a{>n}",
    /*  16 */ "1p3/0a{n>}/4c{i>*u}/4a{>n}",
    /*  17 */ "1p3/0a{en>}/4c{i>*u}/4a{>en}",
    /*  18 */ "1p3/0a{n>}/4c{ei>*i}/4a{>n}",
    /*  19 */ "1p3/0a{en>}/4c{ei>*ig}/4a{>n}",
    /*  20 */ "1p3/0a{n>}/4c{eid>*it}/4a{>n}",
    /*  21 */ "1p3/0a{n>}/4c{ei>*ang}/4a{>en}",
    /*  22 */ "1p3/0a{n>}/4c{ei>*and}/4a{>en}",
    /*  23 */ "1p3/0a{n>}/4a{>*n}",
    /*  24 */ "1p3/0a{n>}/4c{i>*e}/4a{>n}",
    /*  25 */ "1p3/0a{n>}/4c{oi>*o}/4a{>n}",
    /*  26 */ "1p3/0a{n>}/4c{ei>*o}/4a{>n}",
    /*  27 */ "1p3/0a{n>}/1a{>e}/4a{>*en}",
    /*  28 */ "1p3/0a{n>}/4c{es>*ges}/4a{>n}",
    /*  29 */ "1p3/0a{n>}/4c{ang>*ach}/4a{>t}",
    /*  30 */ "1p6/0a{n>}/4a{>t}",
    /*  31 */ "1p6/0a{n>}/4c{e>*o}/4a{>n}",
    /*  32 */ "1p6/4c{i>*o}/4a{>t}",
    /*  33 */ "1s{l>*l/*st/*t/*ln/*t/*ln/}/4a{>t}",
    /*  34 */ "1p6/4a{>t}",
    /*  35 */ "0a{n>}/1s{sei>*bin/*bist/*is/*´´enen/*´´ent/*´´enen/}/4c{sei>we*}/4a{>n}",
    /*  36 */ "0a{n>}/1s{b>b/*st/*t/bn/*t/bn/}/4c{ob>*a}/4a{>t}",
};

const lexano::RuleCodeTable kTable{kRows, static_cast<uint16_t>(std::size(kRows))};

}  // namespace

const lexano::RuleCodeTable& Table() {
    return kTable;
}

}  // namespace C_yid
