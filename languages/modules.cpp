// The table of language modules, by identifier. Adding a language means adding its folder
// and one line here.
#include "core/language_module.h"
#include "languages/northern/eng/taiv_eng.h"
#include "languages/northern/ger/taiv_ger.h"
#include "languages/northern/suo/taiv_suo.h"
#include "languages/romance/esp/taiv_esp.h"
#include "languages/romance/por/taiv_por.h"

namespace lexano {

namespace {
const LanguageModule* const kModules[] = {
    &Taiv_esp::Descriptor(),
    &Taiv_Por::Descriptor(),
    &Taiv_Suo::Descriptor(),
    &Taiv_eng::Descriptor(),
    &Taiv_ger::Descriptor(),
};
const ModuleTable kDefaultTable{kModules, sizeof(kModules) / sizeof(kModules[0])};
}  // namespace

const ModuleTable& DefaultModules() {
    return kDefaultTable;
}

}  // namespace lexano
