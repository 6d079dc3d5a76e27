#include "core/language_module.h"

namespace lexano {

namespace {
const ModuleTable* g_active = nullptr;
}

const ModuleTable& ActiveModules() {
    return g_active ? *g_active : DefaultModules();
}

void SetActiveModules(const ModuleTable* table) {
    g_active = table;
}

const LanguageModule* FindModule(uint8_t id) {
    const ModuleTable& table = ActiveModules();
    for (std::size_t i = 0; i < table.count; ++i)
        if (table.modules[i] && table.modules[i]->id == id) return table.modules[i];
    return nullptr;
}

}  // namespace lexano
