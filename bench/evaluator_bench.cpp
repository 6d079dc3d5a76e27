// GetInfinitive over a list of inflected forms (Spanish, English and German), through the
// registry as a client calls it; reports forms per second.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/iverb.h"
#include "platform/registry.h"

namespace {

// One inflected form and the language code passed with it to GetInfinitive.
struct Form {
    const char16_t* text;
    int lang;
};

// The list is built once, on the first call, and reused by every iteration and by the item count
// below.
const std::vector<Form>& Forms() {
    static const std::vector<Form> forms = {
        {u"hablamos", 1}, {u"tuvieron", 1}, {u"hablé", 1},     {u"comíamos", 1},
        {u"vivieron", 1}, {u"tengo", 1},    {u"hicimos", 1},   {u"blicamos", 1},
        {u"went", 20},    {u"walked", 20},  {u"studies", 20},  {u"taking", 20},
        {u"ging", 22},    {u"gesehen", 22}, {u"kommst", 22},   {u"machten", 22},
    };
    return forms;
}

void BM_GetInfinitive(benchmark::State& state) {
    plat::ComPtr<lexano::Iverb> verb;
    plat::CreateObjectByName(lexano::kVerbProgId, lexano::IID_Iverb,
                             verb.ReleaseAndGetVoidAddress());
    plat::VARIANT_BOOL available = plat::VARIANT_FALSE;
    // Short-circuit order: MorphologyExists is only asked on a created object, and the run is
    // skipped when the call fails or reports no evaluator.
    if (!verb || plat::Failed(verb->MorphologyExists(&available)) || !available) {
        state.SkipWithError("lexano.verb or its evaluator is not registered");
        return;
    }
    // One iteration is a pass over the whole list, sixteen calls, so time per iteration covers all
    // forms.
    for (auto _ : state) {
        for (const Form& form : Forms()) {
            plat::WideString answer;
            verb->GetInfinitive(form.text, form.lang, &answer);
            benchmark::DoNotOptimize(answer);
        }
    }
    // Items are iterations times list size, e.g. 1000 iterations × 16 forms = 16000, which the
    // library reports as forms per second.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(Forms().size()));
}
BENCHMARK(BM_GetInfinitive)->Unit(benchmark::kMicrosecond);

}  // namespace
