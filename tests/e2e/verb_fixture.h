// Shared set-up of the end-to-end tests: lexano.verb created through the registry of the
// build, as a client would.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/iverb.h"
#include "platform/registry.h"

namespace e2e {

inline plat::ComPtr<lexano::Iverb> CreateVerb() {
    plat::ComPtr<lexano::Iverb> verb;
    plat::HRESULT hr = plat::CreateObjectByName(lexano::kVerbProgId, lexano::IID_Iverb,
                                                verb.ReleaseAndGetVoidAddress());
    EXPECT_EQ(hr, plat::S_OK) << "lexano.verb must be registered in " << plat::RegistryPath();
    return verb;
}

// Late-bound call by name; returns the status and fills *result.
inline plat::HRESULT CallByName(lexano::Iverb* verb, const std::u16string& name, uint16_t flags,
                                const std::vector<plat::Variant>& args, plat::Variant* result,
                                plat::ExcepInfo* excep = nullptr) {
    plat::DISPID id = 0;
    plat::HRESULT hr = verb->GetIDsOfNames(name, &id);
    if (plat::Failed(hr)) return hr;
    plat::ExcepInfo local;
    return verb->Invoke(id, flags, args, result, excep ? excep : &local);
}

inline std::u16string Inflect(lexano::Iverb* verb, const std::u16string& infinitive, int lang,
                              int tense, int person = 0) {
    plat::WideString out;
    EXPECT_EQ(verb->GetInflectionW(infinitive, lang, tense, person, &out), plat::S_OK);
    return out;
}

}  // namespace e2e
