/*
 * Wraps one morvalent.morpho object for the lemmator. Every call first goes through
 * DefaultInterface, which connects on first use, and clears the thread's error information before
 * calling the server. A failure status is then turned into lexano::ComError, carrying the server's
 * own description when it left one. The language and the raw infinitive list are reached through
 * the interface directly; the inflected form is set by name through the dispatch interface.
 */
#include "core/morvalent_tlb.h"

#include <vector>

#include "core/errors.h"
#include "platform/codepage.h"
#include "platform/errorinfo.h"
#include "platform/registry.h"

namespace Morvalent_TLB {

namespace {

// The evaluator's own description of a failure when it left one. (Each call clears the
// thread's error information first, so that a description left by an earlier failure is
// never taken for this one's.)
[[noreturn]] void ThrowFailure(plat::HRESULT hr, const char* what) {
    plat::ErrorInfo info;
    std::string message = what;
    // Falls back to `what` when there is no error information or its description is empty; the
    // description is narrowed to code page 1252.
    if (plat::GetErrorInfo(&info) && !info.description.empty())
        message = plat::NarrowCp1252(info.description);
    throw lexano::ComError(hr, message);
}

}  // namespace

void Tmorpho::Connect() {
    // Already connected: the existing object is kept, so every call can run Connect before using
    // the server.
    if (server_) return;
    plat::ClearErrorInfo();
    plat::HRESULT hr = plat::CoCreateInstance(morvalent::CLSID_morpho, nullptr,
                                              morvalent::IID_Imorpho,
                                              server_.ReleaseAndGetVoidAddress());
    // A success status that leaves no pointer still counts as a failure; Reset leaves the client
    // unconnected, so the next call tries to create the object again.
    if (plat::Failed(hr) || !server_) {
        server_.Reset();
        ThrowFailure(hr, "Component is not connected to its server (morvalent.morpho).");
    }
}

morvalent::Imorpho* Tmorpho::DefaultInterface() {
    Connect();
    return server_.Get();
}

void Tmorpho::Set_language(int32_t language) {
    morvalent::Imorpho* server = DefaultInterface();
    plat::ClearErrorInfo();
    plat::HRESULT hr = server->Set_language(language);
    if (plat::Failed(hr)) ThrowFailure(hr, "morvalent.morpho: language failed");
}

void Tmorpho::Set_inflectedform(const plat::WideString& form) {
    morvalent::Imorpho* server = DefaultInterface();
    plat::DISPID id = 0;
    plat::ClearErrorInfo();
    // The dispatch ID is looked up by name on every call, not cached.
    plat::HRESULT hr = server->GetIDsOfNames(u"inflectedform", &id);
    if (plat::Failed(hr)) ThrowFailure(hr, "morvalent.morpho has no member inflectedform");
    std::vector<plat::Variant> args{plat::Variant::FromString(form)};
    plat::ExcepInfo excep;
    hr = server->Invoke(id, plat::DISPATCH_PROPERTYPUT, args, nullptr, &excep);
    if (plat::Failed(hr)) {
        std::string message = excep.description.empty()
                                  ? std::string("morvalent.morpho: inflectedform failed")
                                  : plat::NarrowCp1252(excep.description);
        // This path reads its message from the exception information, not from GetErrorInfo. It
        // reports the exception's scode when that is itself a failure code, else Invoke's status.
        throw lexano::ComError(plat::Failed(excep.scode) ? excep.scode : hr, message);
    }
}

plat::WideString Tmorpho::Get_getinfinitiveraw() {
    plat::WideString result;
    morvalent::Imorpho* server = DefaultInterface();
    plat::ClearErrorInfo();
    plat::HRESULT hr = server->Get_getinfinitiveraw(&result);
    if (plat::Failed(hr)) ThrowFailure(hr, "morvalent.morpho: getinfinitiveraw failed");
    return result;
}

}  // namespace Morvalent_TLB
