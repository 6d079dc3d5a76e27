// The four entry points of liblemmator.so, its only exported symbols.
#include "evaluator/imorpho.h"
#include "evaluator/unit1.h"
#include "platform/export.h"
#include "platform/file.h"
#include "platform/registry.h"
#include "platform/server.h"

namespace {

plat::ClassFactory<Unit1::TMorphoObject>& Factory() {
    static plat::ClassFactory<Unit1::TMorphoObject>* factory =
        new plat::ClassFactory<Unit1::TMorphoObject>(Unit1::LemmatorCounter());
    return *factory;
}

}  // namespace

LEXANO_ENTRY plat::HRESULT DllGetClassObject(const plat::CLSID& clsid, const plat::IID& iid,
                                             void** out) {
    if (!out) return plat::E_POINTER;
    *out = nullptr;
    if (clsid != morvalent::CLSID_morpho) return plat::CLASS_E_CLASSNOTAVAILABLE;
    return Factory().QueryInterface(iid, out);
}

LEXANO_ENTRY plat::HRESULT DllCanUnloadNow() {
    return Unit1::LemmatorCounter().InUse() ? plat::S_FALSE : plat::S_OK;
}

// Registered without a threading-model value (single-threaded).
LEXANO_ENTRY plat::HRESULT DllRegisterServer() {
    plat::ClassRegistration entry;
    entry.progId = morvalent::kMorphoProgId;
    entry.clsid = morvalent::CLSID_morpho;
    entry.libraryPath = plat::ModulePathOf(reinterpret_cast<const void*>(&DllRegisterServer));
    entry.typeLib = morvalent::LIBID_morvalent;
    entry.typeLibVersion = "1.0";
    if (entry.libraryPath.empty()) return plat::SELFREG_E_CLASS;
    return plat::RegisterServerClass(entry);
}

LEXANO_ENTRY plat::HRESULT DllUnregisterServer() {
    plat::HRESULT hr = plat::UnregisterServerClass(morvalent::CLSID_morpho);
    return plat::Failed(hr) ? hr : plat::S_OK;
}
