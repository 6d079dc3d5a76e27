/*
 * Resolves a language identifier to its module by direct lookup in a 256-slot array built from a
 * module table. One array serves the default table and is built on first use; the other is rebuilt
 * each time a test installs or clears a table.
 */
#include "core/language_module.h"

#include <array>

namespace lexano {

namespace {

// Module by identifier; the first module of a table that gives an identifier wins.
using ModuleIndex = std::array<const LanguageModule*, 256>;

ModuleIndex IndexOf(const ModuleTable& table) {
    ModuleIndex index{};
    for (std::size_t i = 0; i < table.count; ++i) {
        const LanguageModule* m = table.modules[i];
        // Null entries are skipped, and a later duplicate identifier never replaces an earlier
        // one.
        if (m && !index[m->id]) index[m->id] = m;
    }
    return index;
}

const ModuleIndex& DefaultIndex() {
    static const ModuleIndex index = IndexOf(DefaultModules());
    return index;
}

const ModuleTable* g_active = nullptr;
ModuleIndex g_activeIndex{};

}  // namespace

const ModuleTable& ActiveModules() {
    return g_active ? *g_active : DefaultModules();
}

void SetActiveModules(const ModuleTable* table) {
    g_active = table;
    g_activeIndex = table ? IndexOf(*table) : ModuleIndex{};
}

const LanguageModule* FindModule(uint8_t id) {
    return g_active ? g_activeIndex[id] : DefaultIndex()[id];
}

}  // namespace lexano
