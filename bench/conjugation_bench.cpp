// GetInflectionW over every tense index a language answers, for a few model verbs of each
// built language, through the interface and late-bound. Each iteration is one call (one whole
// tense), so the time per iteration is the time per call. A new language adds its rows to
// kCases.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/iverb.h"
#include "platform/registry.h"

namespace {

struct Case {
    const char* name;  // benchmark label: code/verb
    int language;
    const char16_t* verb;
    std::vector<int> tenses;
};

const std::vector<int> kSpanishTenses = {0,  1,  2,  3,  4,  5,  6,  7,  8,  10, 11, 12, 13,
                                         14, 15, 16, 17, 20, 21, 22, 25, 26, 27, 28, 30, 31};
// Every index of the French layout.
const std::vector<int> kFrenchTenses = {0,  1,  2,  3,  4,  5,  7,  8,  10, 11,
                                        12, 13, 14, 15, 17, 20, 22, 23, 30, 32};

// Every index of the Italian layout.
const std::vector<int> kItalianTenses = {0,  1,  2,  3,  4,  5,  7,  8,  10, 11, 12,
                                         13, 14, 15, 17, 20, 21, 22, 23, 30, 31, 32};

// Every tense index of the Dutch, Afrikaans and Yiddish layouts.
const std::vector<int> kDutchTenses = {0, 2, 5, 7, 8, 10, 12, 15, 17, 20, 22, 23, 30};
const std::vector<int> kAfrikaansTenses = {0, 1, 2, 3, 5, 7, 8, 10, 11, 12, 13, 15, 17, 20, 22, 23};
const std::vector<int> kYiddishTenses = {0, 2, 5, 7, 8, 10, 12, 15, 17, 18, 20, 22, 30, 32};

// Every index of the Romanian tense layout, with the popular future 27.
const std::vector<int> kRomanianTenses = {0,  1,  2,  3,  4,  5,  7,  8,  10, 11, 12,
                                          15, 17, 20, 21, 22, 25, 26, 27, 30};

// Every index of the Catalan layout (21 and 31 answer "").
const std::vector<int> kCatalanTenses = {0,  1,  2,  3,  4,  5,  7,  8,  10, 11, 12,
                                         13, 14, 15, 17, 20, 21, 22, 23, 30, 31, 32};
// Every index of the Portuguese layout.
const std::vector<int> kPortugueseTenses = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                            13, 15, 16, 17, 18, 19, 20, 21, 22, 28, 30, 31, 32};

const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"esp/hablar", 1, u"hablar", kSpanishTenses},
        {"esp/tener", 1, u"tener", kSpanishTenses},
        {"ita/parlare", 4, u"parlare", kItalianTenses},
        {"ita/fare", 4, u"fare", kItalianTenses},
        {"fra/parler", 3, u"parler", kFrenchTenses},
        {"fra/faire", 3, u"faire", kFrenchTenses},
        {"ned/werken", 24, u"werken", kDutchTenses},
        {"ned/zijn", 24, u"zijn", kDutchTenses},
        {"ned/opbellen", 24, u"opbellen", kDutchTenses},
        {"afr/werk", 67, u"werk", kAfrikaansTenses},
        {"afr/wees", 67, u"wees", kAfrikaansTenses},
        {"afr/opstaan", 67, u"opstaan", kAfrikaansTenses},
        {"yid/zogn", 96, u"zogn", kYiddishTenses},
        {"yid/sein", 96, u"sein", kYiddishTenses},
        {"yid/opshreibn", 96, u"opshreibn", kYiddishTenses},
        {"rom/canta", 5, u"cânta", kRomanianTenses},
        {"rom/fi", 5, u"fi", kRomanianTenses},
        {"cat/cantar", 7, u"cantar", kCatalanTenses},
        {"cat/fer", 7, u"fer", kCatalanTenses},
        {"por/falar", 2, u"falar", kPortugueseTenses},
        {"por/ter", 2, u"ter", kPortugueseTenses},
    };
    return cases;
}

plat::ComPtr<lexano::Iverb> CreateVerb() {
    plat::ComPtr<lexano::Iverb> verb;
    plat::CreateObjectByName(lexano::kVerbProgId, lexano::IID_Iverb,
                             verb.ReleaseAndGetVoidAddress());
    return verb;
}

void BM_GetInflectionW(benchmark::State& state, const Case& c) {
    plat::ComPtr<lexano::Iverb> verb = CreateVerb();
    if (!verb) {
        state.SkipWithError("lexano.verb is not registered");
        return;
    }
    const lexano::WideString text(c.verb);
    const std::size_t count = c.tenses.size();
    std::size_t i = 0;
    for (auto _ : state) {
        lexano::WideString result;
        verb->GetInflectionW(text, c.language, c.tenses[i++ % count], 0, &result);
        benchmark::DoNotOptimize(result);
    }
}

void BM_GetInflectionWLateBound(benchmark::State& state, const Case& c) {
    plat::ComPtr<lexano::Iverb> verb = CreateVerb();
    if (!verb) {
        state.SkipWithError("lexano.verb is not registered");
        return;
    }
    plat::DISPID id = 0;
    verb->GetIDsOfNames(u"GetInflectionW", &id);
    std::vector<std::vector<plat::Variant>> calls;
    for (int tense : c.tenses)
        calls.push_back({plat::Variant::FromString(c.verb), plat::Variant::FromLong(c.language),
                         plat::Variant::FromLong(tense), plat::Variant::FromLong(0)});
    std::size_t i = 0;
    for (auto _ : state) {
        plat::Variant result;
        plat::ExcepInfo excep;
        verb->Invoke(id, plat::DISPATCH_METHOD, calls[i++ % calls.size()], &result, &excep);
        benchmark::DoNotOptimize(result);
    }
}

const bool kRegistered = [] {
    for (const Case& c : Cases()) {
        benchmark::RegisterBenchmark((std::string("GetInflectionW/") + c.name).c_str(),
                                     BM_GetInflectionW, c);
        benchmark::RegisterBenchmark((std::string("GetInflectionWLateBound/") + c.name).c_str(),
                                     BM_GetInflectionWLateBound, c);
    }
    return true;
}();

}  // namespace
