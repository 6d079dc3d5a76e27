// The table of language modules against the language list and against the routing profiles:
// every operation a descriptor provides is one its profile calls, and every operation the
// profile calls is provided. A routine nothing calls, or a call that finds no routine,
// gives no error at run time, only a missing form; this test names it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/language_list.h"
#include "core/language_module.h"
#include "core/routing_profile.h"

namespace {

using lexano::LanguageModule;
using namespace Taivuta;

// The descriptor operations that the core's dispatchers call for a profile.
std::set<std::string> CalledBy(const RoutingProfile& p) {
    // Each kind field adds the names of the routines its dispatcher reaches, and a set is used so
    // that one name reached from several fields, such as "preterite" from past, preterite and
    // pluperfect, counts once.
    std::set<std::string> ops;
    if (p.present != PresentKind::None) ops.insert("present");
    // VariantRoutine is not None either, so such a profile yields both "present" and
    // "presentVariant".
    if (p.present == PresentKind::VariantRoutine) ops.insert("presentVariant");
    if (p.past != PastKind::None) ops.insert("past");
    if (p.past == PastKind::PreteriteVariantCore || p.past == PastKind::PreteriteVariantSimple)
        ops.insert("preterite");
    if (p.preterite != PreteriteKind::None) ops.insert("preterite");
    // A preterite built from the present of the auxiliary needs the present routine even when the
    // profile's own present kind is None.
    if (p.preterite == PreteriteKind::PresentOfAuxiliary) ops.insert("present");
    // The variant kinds need a second routine besides future, and NoSimpleVariantConditional
    // reaches only the conditional routine; any other kind not listed falls to the default and
    // calls future.
    switch (p.future) {
        case FutureKind::None:
            break;
        case FutureKind::PreteriteVariant:
        case FutureKind::PreteriteVariantSimple:
            ops.insert("future");
            ops.insert("preterite");
            break;
        case FutureKind::NoSimpleVariantConditional:
            ops.insert("conditional");
            break;
        case FutureKind::PluperfectVariant:
            ops.insert("future");
            ops.insert("pluperfect");
            break;
        default:
            ops.insert("future");
    }
    // Only the two own-routine kinds call the conditional routine; every other kind except None is
    // served by the future routine.
    switch (p.conditional) {
        case ConditionalKind::None:
            break;
        case ConditionalKind::OwnRoutine:
        case ConditionalKind::ConditionalNoVariant:
            ops.insert("conditional");
            break;
        default:
            ops.insert("future");
    }
    // The three preterite kinds build the pluperfect from the preterite routine; the default means
    // any newly added kind is counted as calling pluperfect.
    switch (p.pluperfect) {
        case PluperfectKind::None:
            break;
        case PluperfectKind::PreteriteJoin:
        case PluperfectKind::PreteriteSimple:
        case PluperfectKind::PreteriteVariant:
            ops.insert("preterite");
            break;
        default:
            ops.insert("pluperfect");
    }
    if (p.imperative != ImperativeKind::None) ops.insert("imperative");
    // An infinitive read from the first imperative field calls the imperative routine and not the
    // infinitive one.
    if (p.infinitive == InfinitiveKind::FirstImperativeField)
        ops.insert("imperative");
    else if (p.infinitive != InfinitiveKind::None)
        ops.insert("infinitive");
    if (p.gerundRoutine) ops.insert("gerund");
    if (p.presentParticipleRoutine) ops.insert("presentParticiple");
    if (p.pastParticiple == PastParticipleKind::Routine) ops.insert("pastParticiple");
    if (p.pastParticiple == PastParticipleKind::Numbered) ops.insert("numberedPastParticiple");
    // A past participle read from the extra-forms field reaches the same routine as the
    // extra-forms kinds below.
    if (p.pastParticiple == PastParticipleKind::ExtraFormsField) ops.insert("extraForms");
    // Only these three extra-forms kinds count as calling the routine; any other kind adds
    // nothing.
    if (p.extraForms == ExtraKind::Join || p.extraForms == ExtraKind::Marked ||
        p.extraForms == ExtraKind::SimpleOnly)
        ops.insert("extraForms");
    if (p.pronouns == PronounRule::ScriptColumn) ops.insert("pronounScript");
    // Only the first routeCount entries of routes are read; each route kind adds the routine it
    // dispatches to, and ByNumberMarked shares "byIndex" with ByNumber.
    for (std::size_t i = 0; i < p.routeCount; ++i) {
        const IndexRoute& r = p.routes[i];
        if (r.route == Route::DictionaryForm) ops.insert("dictionaryForm");
        if (r.route == Route::ByNumber || r.route == Route::ByNumberMarked) ops.insert("byIndex");
        if (r.route == Route::ByGroupAndVariant) ops.insert("groupVariantByIndex");
        if (r.route == Route::NumberedParticiples) ops.insert("numberedPastParticiple");
    }
    return ops;
}

// Lists every routine whose pointer is set; the names must be spelled exactly as in CalledBy,
// because a misspelt name would show up in the comparison as both uncalled and missing.
std::set<std::string> Provided(const LanguageModule& m) {
    std::set<std::string> ops;
    const struct {
        const char* name;
        bool present;
    } all[] = {
        {"present", m.present != nullptr},
        {"past", m.past != nullptr},
        {"preterite", m.preterite != nullptr},
        {"future", m.future != nullptr},
        {"conditional", m.conditional != nullptr},
        {"pluperfect", m.pluperfect != nullptr},
        {"imperative", m.imperative != nullptr},
        {"infinitive", m.infinitive != nullptr},
        {"gerund", m.gerund != nullptr},
        {"pastParticiple", m.pastParticiple != nullptr},
        {"presentParticiple", m.presentParticiple != nullptr},
        {"extraForms", m.extraForms != nullptr},
        {"byIndex", m.byIndex != nullptr},
        {"groupVariantByIndex", m.groupVariantByIndex != nullptr},
        {"numberedPastParticiple", m.numberedPastParticiple != nullptr},
        {"dictionaryForm", m.dictionaryForm != nullptr},
        {"presentVariant", m.presentVariant != nullptr},
        {"pronounScript", m.pronounScript != nullptr},
    };
    for (const auto& op : all)
        if (op.present) ops.insert(op.name);
    return ops;
}

// Each name is followed by a space, so {"future", "past"} gives "future past ", which the failure
// message at the end of the second test relies on before "but".
std::string Listed(const std::set<std::string>& names) {
    std::string text;
    for (const std::string& n : names) text += n + " ";
    return text;
}

// A module must be non-null, have an identifier used once, match a kAll entry on both identifier
// and code, and be the very pointer FindModule returns for its identifier.
TEST(ModuleTable, IdentifiersAreUniqueAndListed) {
    const lexano::ModuleTable& table = lexano::DefaultModules();
    ASSERT_GT(table.count, 0u);
    std::set<int> seen;
    for (std::size_t i = 0; i < table.count; ++i) {
        const LanguageModule* m = table.modules[i];
        ASSERT_NE(m, nullptr) << "entry " << i;
        // insert returns false in second when the identifier is already in the set, which flags
        // the duplicate.
        EXPECT_TRUE(seen.insert(m->id).second) << "identifier " << int(m->id) << " twice";
        bool listed = false;
        for (const lexano::lang::Entry& e : lexano::lang::kAll)
            listed = listed || (e.id == m->id && std::string(e.code) == m->code);
        EXPECT_TRUE(listed) << int(m->id) << " " << m->code << " is not in data/languages.txt";
        EXPECT_EQ(lexano::FindModule(m->id), m) << m->code;
    }
}

TEST(ModuleTable, OperationsMatchTheRoutingProfile) {
    const lexano::ModuleTable& table = lexano::DefaultModules();
    for (std::size_t i = 0; i < table.count; ++i) {
        const LanguageModule& m = *table.modules[i];
        if (!m.routing) continue;  // served by the core's block: its own issue moves it
        const std::set<std::string> called = CalledBy(*m.routing);
        const std::set<std::string> provided = Provided(m);
        std::set<std::string> uncalled, missing;
        // Both set differences are taken, so one profile can fail on both counts; because std::set
        // keeps its names sorted, Listed prints them in alphabetical order.
        for (const std::string& op : provided)
            if (!called.count(op)) uncalled.insert(op);
        for (const std::string& op : called)
            if (!provided.count(op)) missing.insert(op);
        EXPECT_TRUE(uncalled.empty()) << m.code << ": nothing calls " << Listed(uncalled);
        EXPECT_TRUE(missing.empty()) << m.code << ": the profile calls " << Listed(missing)
                                     << "but the module has no routine";
    }
}

}  // namespace
