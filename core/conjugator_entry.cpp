// The four entry points of libconjugator.so, its only exported symbols.
#include "core/iverb.h"
#include "core/verb_object.h"
#include "platform/export.h"
#include "platform/server.h"

namespace {

// Created on the first call of any entry point and never deleted, so it is never destroyed at
// exit. Its registration data gives the prog id, class id, threading model, type library and
// version.
plat::InProcServer<lexano::Tverb>& Server() {
    static auto* server = new plat::InProcServer<lexano::Tverb>(
        {lexano::kVerbProgId, lexano::CLSID_verb, "Apartment", lexano::LIBID_lexano, "1.0"},
        lexano::ConjugatorCounter());
    return *server;
}

}  // namespace

// Each entry point only forwards to that one server object.
LEXANO_ENTRY plat::HRESULT DllGetClassObject(const plat::CLSID& clsid, const plat::IID& iid,
                                             void** out) {
    return Server().GetClassObject(clsid, iid, out);
}

LEXANO_ENTRY plat::HRESULT DllCanUnloadNow() {
    return Server().CanUnloadNow();
}

LEXANO_ENTRY plat::HRESULT DllRegisterServer() {
    return Server().Register(reinterpret_cast<const void*>(&DllRegisterServer));
}

LEXANO_ENTRY plat::HRESULT DllUnregisterServer() {
    return Server().Unregister();
}
