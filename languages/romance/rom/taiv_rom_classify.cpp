// The Romanian classifier: reflexive "se ", database type (or the regular type of the class),
// class and stem.
#include <algorithm>
#include <cstddef>
#include <string>

#include "core/con_triv.h"
#include "languages/romance/rom/conj_rom.h"
#include "languages/romance/rom/taiv_rom.h"
#include "languages/romance/rom/taiv_rom_common.h"

namespace Taiv_Rom {

namespace {

// The type a verb missing from the database receives: the "-ez"/"-esc" model of its class.
uint8_t RegularType(uint8_t conjugationClass, std::string_view verb) {
    switch (conjugationClass) {
        case 1:
            return common::EndsWith(verb, "ica") ? 66 : 7;
        case 2:
            return 13;
        case 3:
            return 64;
        case 4:
            return 19;
        case 5:
            return 21;
        default:
            return 0;
    }
}

}  // namespace

void ClassifyVerb(uint8_t lang, const std::string& verb, TVerbRecord& rec) {
    // Clients without the letter write ă as "A", "ã" or "ä".
    std::string given = verb;
    for (char& c : given)
        if (c == 'A' || c == 'ã' || c == 'ä') c = 'å';
    given.resize(std::min<std::size_t>(given.size(), 30));
    rec.Verb = given;
    if (rec.Verb.compare(0, 3, "se ") == 0) {
        rec.Verb = given.substr(3, 30);
        rec.Reflexive = 1;
    } else {
        rec.Reflexive = 0;
    }
    rec.VerbType = static_cast<uint8_t>(Conj_Rom::Wrap.LookupVerb(lang, rec.Verb, rec.RuleString));

    const common::Rules own(rec.RuleString);
    if (own.Read("0x")) rec.Verb = con_triv::ReplaceLast(rec.Verb, con_triv::RuleFrom, con_triv::RuleTo);

    uint8_t conjugationClass = Conj_Rom::ConjugationClass(rec.Verb);
    // Every routine builds on a class: a verb with none of the endings, even one of the
    // database, produces nothing.
    if (conjugationClass == 0)
        rec.VerbType = 0;
    else if (rec.VerbType == 0)
        rec.VerbType = RegularType(conjugationClass, rec.Verb);
    // 'crea' and the verbs of types 10 and 110 end in "ea" but conjugate in class 1.
    if ((rec.VerbType == 7 && rec.Verb == "crea") || rec.VerbType == 10 || rec.VerbType == 110)
        conjugationClass = 1;

    const std::size_t cut = conjugationClass == 2 ? 2 : 1;
    rec.Verb = std::string(common::DropLast(rec.Verb, cut));
    // A class-2 stem in "gh" ('veghea') conjugates in class 1.
    if (conjugationClass == 2 && common::EndsWith(rec.Verb, "gh")) conjugationClass = 1;
    rec.ConjugationClass = conjugationClass;
}

}  // namespace Taiv_Rom
