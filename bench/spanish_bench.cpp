// GetInflectionW over every tense index that Spanish answers, for a regular and an irregular
// verb, through the interface and late-bound. Each iteration is one call (one whole tense),
// so the time per iteration is the time per call.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

#include "core/iverb.h"
#include "platform/registry.h"

namespace {

constexpr int kSpanish = 1;
// The tense indices cycled through; the gaps (9, 18, 19, 23, 24, 29) are indices the loop never
// asks for.
constexpr int kTenses[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  10, 11, 12, 13,
                           14, 15, 16, 17, 20, 21, 22, 25, 26, 27, 28, 30, 31};
// Element count of kTenses, 26, the modulus of both loops.
constexpr std::size_t kTenseCount = sizeof(kTenses) / sizeof(kTenses[0]);

// Gives a null pointer when creation fails; both benchmarks check for it before timing.
plat::ComPtr<lexano::Iverb> CreateVerb() {
    plat::ComPtr<lexano::Iverb> verb;
    plat::CreateObjectByName(lexano::kVerbProgId, lexano::IID_Iverb,
                             verb.ReleaseAndGetVoidAddress());
    return verb;
}

void BM_SpanishGetInflectionW(benchmark::State& state, const char16_t* word) {
    plat::ComPtr<lexano::Iverb> verb = CreateVerb();
    if (!verb) {
        state.SkipWithError("lexano.verb is not registered");
        return;
    }
    // The word is converted once, outside the timed loop.
    const lexano::WideString text(word);
    std::size_t i = 0;
    for (auto _ : state) {
        lexano::WideString result;
        // i++ % kTenseCount walks indices 0..25, so iteration 27 starts again at tense 0; each
        // iteration is one call.
        verb->GetInflectionW(text, kSpanish, kTenses[i++ % kTenseCount], 0, &result);
        benchmark::DoNotOptimize(result);
    }
}
// Each capture registers a run named by its suffix and passes the word as the second argument.
BENCHMARK_CAPTURE(BM_SpanishGetInflectionW, hablar, u"hablar");
BENCHMARK_CAPTURE(BM_SpanishGetInflectionW, tener, u"tener");

void BM_SpanishGetInflectionWLateBound(benchmark::State& state, const char16_t* word) {
    plat::ComPtr<lexano::Iverb> verb = CreateVerb();
    if (!verb) {
        state.SkipWithError("lexano.verb is not registered");
        return;
    }
    plat::DISPID id = 0;
    // The dispatch id is looked up once so the loop times only Invoke.
    verb->GetIDsOfNames(u"GetInflectionW", &id);
    // One prebuilt argument list per tense, in kTenses order (word, language, tense, 0), so calls
    // holds exactly kTenseCount entries for the modulo below.
    std::vector<std::vector<plat::Variant>> calls;
    for (int tense : kTenses)
        calls.push_back({plat::Variant::FromString(word), plat::Variant::FromLong(kSpanish),
                         plat::Variant::FromLong(tense), plat::Variant::FromLong(0)});
    std::size_t i = 0;
    for (auto _ : state) {
        plat::Variant result;
        plat::ExcepInfo excep;
        verb->Invoke(id, plat::DISPATCH_METHOD, calls[i++ % kTenseCount], &result, &excep);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK_CAPTURE(BM_SpanishGetInflectionWLateBound, hablar, u"hablar");
BENCHMARK_CAPTURE(BM_SpanishGetInflectionWLateBound, tener, u"tener");

}  // namespace
