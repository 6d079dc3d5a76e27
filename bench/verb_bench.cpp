// Creation of lexano.verb through the registry, and one late-bound member call.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/iverb.h"
#include "platform/registry.h"

namespace {

plat::ComPtr<lexano::Iverb> CreateVerb() {
    plat::ComPtr<lexano::Iverb> verb;
    plat::CreateObjectByName(lexano::kVerbProgId, lexano::IID_Iverb,
                             verb.ReleaseAndGetVoidAddress());
    return verb;
}

void BM_CreateVerbObject(benchmark::State& state) {
    // Keep one object alive so that each creation measures the object, not the opening of
    // the shared database and evaluator.
    plat::ComPtr<lexano::Iverb> keeper = CreateVerb();
    if (!keeper) state.SkipWithError("lexano.verb is not registered");
    for (auto _ : state) {
        plat::ComPtr<lexano::Iverb> verb = CreateVerb();
        benchmark::DoNotOptimize(verb.Get());
    }
}
BENCHMARK(BM_CreateVerbObject);

void BM_LateBoundGetLanguageName(benchmark::State& state) {
    plat::ComPtr<lexano::Iverb> verb = CreateVerb();
    if (!verb) {
        state.SkipWithError("lexano.verb is not registered");
        return;
    }
    plat::DISPID id = 0;
    verb->GetIDsOfNames(u"GetLanguageName", &id);
    std::vector<plat::Variant> args{plat::Variant::FromLong(1)};
    for (auto _ : state) {
        plat::Variant result;
        plat::ExcepInfo excep;
        verb->Invoke(id, plat::DISPATCH_PROPERTYGET, args, &result, &excep);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_LateBoundGetLanguageName);

}  // namespace
