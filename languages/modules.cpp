// The table of language modules, by identifier. Adding a language means adding its folder
// and one line here.
#include "core/language_module.h"
#include "languages/northern/eng/taiv_eng.h"
#include "languages/northern/ger/taiv_ger.h"
#include "languages/northern/ned/taiv_ned.h"
#include "languages/northern/suo/taiv_suo.h"
#include "languages/other/afr/taiv_afr.h"
#include "languages/other/yid/taiv_yid.h"
#include "languages/romance/cat/taiv_cat.h"
#include "languages/romance/esp/taiv_esp.h"
#include "languages/romance/ita/taiv_ita.h"
#include "languages/romance/fra/taiv_fra.h"
#include "languages/romance/rom/taiv_rom.h"
#include "languages/romance/por/taiv_por.h"

namespace lexano {

namespace {
// Each entry is the address of the descriptor a language module's Descriptor returns, and the
// table lists them in exactly this order; adding a language means one more line here.
const LanguageModule* const kModules[] = {
    &Taiv_esp::Descriptor(),
    &Taiv_Ita::Descriptor(),
    &Taiv_Rom::Descriptor(),
    &Taiv_Por::Descriptor(),
    &Taiv_Suo::Descriptor(),
    &Taiv_eng::Descriptor(),
    &Taiv_ger::Descriptor(),
    &Taiv_Fra::Descriptor(),
    &Taiv_ned::Descriptor(),
    &Taiv_afr::Descriptor(),
    &Taiv_yid::Descriptor(),
    &Taiv_Cat::Descriptor(),
};
// The count comes from the array's size, so adding a line to kModules needs no second edit; with
// the twelve entries above it is 12.
const ModuleTable kDefaultTable{kModules, sizeof(kModules) / sizeof(kModules[0])};
}  // namespace

// Returns a reference to a namespace-scope constant, so every call yields the same table and
// callers may keep the reference.
const ModuleTable& DefaultModules() {
    return kDefaultTable;
}

}  // namespace lexano
