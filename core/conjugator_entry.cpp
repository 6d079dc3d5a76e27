// The four entry points of libconjugator.so, its only exported symbols.
#include "core/iverb.h"
#include "core/verb_object.h"
#include "platform/export.h"
#include "platform/file.h"
#include "platform/registry.h"
#include "platform/server.h"

namespace {

plat::ClassFactory<lexano::Tverb>& Factory() {
    static plat::ClassFactory<lexano::Tverb>* factory =
        new plat::ClassFactory<lexano::Tverb>(lexano::ConjugatorCounter());
    return *factory;
}

}  // namespace

LEXANO_ENTRY plat::HRESULT DllGetClassObject(const plat::CLSID& clsid, const plat::IID& iid,
                                             void** out) {
    if (!out) return plat::E_POINTER;
    *out = nullptr;
    if (clsid != lexano::CLSID_verb) return plat::CLASS_E_CLASSNOTAVAILABLE;
    return Factory().QueryInterface(iid, out);
}

LEXANO_ENTRY plat::HRESULT DllCanUnloadNow() {
    return lexano::ConjugatorCounter().InUse() ? plat::S_FALSE : plat::S_OK;
}

LEXANO_ENTRY plat::HRESULT DllRegisterServer() {
    plat::ClassRegistration entry;
    entry.progId = lexano::kVerbProgId;
    entry.clsid = lexano::CLSID_verb;
    entry.libraryPath = plat::ModulePathOf(reinterpret_cast<const void*>(&DllRegisterServer));
    entry.threadingModel = "Apartment";
    entry.typeLib = lexano::LIBID_lexano;
    entry.typeLibVersion = "1.0";
    if (entry.libraryPath.empty()) return plat::SELFREG_E_CLASS;
    return plat::RegisterServerClass(entry);
}

LEXANO_ENTRY plat::HRESULT DllUnregisterServer() {
    plat::HRESULT hr = plat::UnregisterServerClass(lexano::CLSID_verb);
    return plat::Failed(hr) ? hr : plat::S_OK;
}
