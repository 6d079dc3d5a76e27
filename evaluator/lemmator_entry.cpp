// The four entry points of liblemmator.so, its only exported symbols. The class is
// registered without a threading-model value (single-threaded).
#include "interfaces/imorpho.h"
#include "evaluator/unit1.h"
#include "platform/export.h"
#include "platform/server.h"

namespace {

plat::InProcServer<Unit1::TMorphoObject>& Server() {
    static auto* server = new plat::InProcServer<Unit1::TMorphoObject>(
        {morvalent::kMorphoProgId, morvalent::CLSID_morpho, "", morvalent::LIBID_morvalent,
         "1.0"},
        Unit1::LemmatorCounter());
    return *server;
}

}  // namespace

LEXANO_ENTRY plat::HRESULT DllGetClassObject(const plat::CLSID& clsid, const plat::IID& iid,
                                             void** out) {
    return Server().GetClassObject(clsid, iid, out);
}

LEXANO_ENTRY plat::HRESULT DllCanUnloadNow() { return Server().CanUnloadNow(); }

LEXANO_ENTRY plat::HRESULT DllRegisterServer() {
    return Server().Register(reinterpret_cast<const void*>(&DllRegisterServer));
}

LEXANO_ENTRY plat::HRESULT DllUnregisterServer() { return Server().Unregister(); }
