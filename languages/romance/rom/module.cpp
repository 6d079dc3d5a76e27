// The Romanian module as the core sees it.
#include "core/language_list.h"
#include "core/language_module.h"
#include "languages/romance/rom/c_rom.h"
#include "languages/romance/rom/taiv_rom.h"

namespace Taiv_Rom {

namespace {

// Assigns each core hook its Taiv_Rom routine. routing and wideText store the addresses of the
// objects that Routing() and WideText() return by reference.
lexano::LanguageModule MakeDescriptor() {
    lexano::LanguageModule m;
    m.id = lexano::lang::rom;
    m.code = "rom";
    m.ruleCodes = C_rom::Table();
    m.classify = &ClassifyVerb;
    m.present = &ConjugatePresent;
    m.past = &ConjugatePast;
    m.preterite = &ConjugatePreterite;
    m.future = &ConjugateFuture;
    m.imperative = &ConjugateImperative;
    m.infinitive = &BuildInfinitive;
    m.gerund = &BuildGerund;
    m.pastParticiple = &BuildPastParticiple;
    m.lookupKeys = lexano::KeysAffixBlankVerb;
    m.routing = &Routing();
    m.wideText = &WideText();
    return m;
}

}  // namespace

const lexano::LanguageModule& Descriptor() {
    // This is built only on the first call. Routing() returns a function-local static, so the
    // pointer stored in routing stays valid for the rest of the program.
    static const lexano::LanguageModule descriptor = MakeDescriptor();
    return descriptor;
}

}  // namespace Taiv_Rom
