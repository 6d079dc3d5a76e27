// A minimal server library for the registry tests: one class whose late-bound member
// "Answer" gives 42, and the four entry points every server exports.
#include "platform/server.h"

#include "platform/dispatch.h"
#include "platform/export.h"
#include "platform/file.h"
#include "platform/registry.h"
#include "tests/platform_server/server_ids.h"

namespace {

// A function-local static, so the counter exists before the first Answer or the server is built.
// The same instance goes to every Answer and to the server below.
plat::ServerCounter& Counter() {
    static plat::ServerCounter counter;
    return counter;
}

class Answer final : public plat::IDispatch {
public:
    // Each live Answer holds one unit in the shared counter from construction to destruction.
    Answer() { Counter().Add(); }
    ~Answer() { Counter().Remove(); }

    // IUnknown and IDispatch both give this same object, with one reference added for the caller.
    // Any other IID clears the out pointer and answers E_NOINTERFACE.
    plat::HRESULT QueryInterface(const plat::IID& iid, void** out) override {
        if (!out) return plat::E_POINTER;
        if (iid == plat::IID_IUnknown || iid == plat::IID_IDispatch) {
            *out = static_cast<plat::IDispatch*>(this);
            AddRef();
            return plat::S_OK;
        }
        *out = nullptr;
        return plat::E_NOINTERFACE;
    }
    uint32_t AddRef() override { return refs_.Increment(); }
    uint32_t Release() override {
        // The remaining count is kept in a local before the delete, so nothing of the freed object
        // is read afterwards.
        const uint32_t left = refs_.Decrement();
        if (left == 0) delete this;
        return left;
    }
    // Hands out the address of the static description that every instance shares.
    plat::HRESULT GetTypeInfo(const plat::InterfaceInfo** info) override {
        if (!info) return plat::E_POINTER;
        *info = &Info();
        return plat::S_OK;
    }
    plat::HRESULT GetIDsOfNames(std::u16string_view name, plat::DISPID* id) override {
        return plat::DispatchGetIDsOfNames(Info(), name, id);
    }
    plat::HRESULT Invoke(plat::DISPID id, uint16_t flags, const std::vector<plat::Variant>& args,
                         plat::Variant* result, plat::ExcepInfo* excep) override {
        // Name lookup and calls both go through the generic dispatch helpers, driven by the one
        // member table of Info().
        return plat::DispatchInvoke(Info(), this, id, flags, args, result, excep);
    }

private:
    // Ignores the object and the arguments: every call writes a Long of 42.
    static plat::HRESULT GetAnswer(void*, const plat::Variant*, plat::Variant* result) {
        *result = plat::Variant::FromLong(42);
        return plat::S_OK;
    }
    static const plat::InterfaceInfo& Info() {
        // Built once, on first use. Its single entry declares "Answer" under kAnswerId as a
        // property get returning Long, served by GetAnswer. The count 1 below must match this
        // array's length.
        static const plat::MemberInfo members[] = {
            {"Answer",
             platcom_test::kAnswerId,
             plat::MemberKind::PropertyGet,
             0,
             {},
             {},
             plat::ParamType::Long,
             &GetAnswer},
        };
        static const plat::InterfaceInfo info = {"IAnswer", &plat::IID_IDispatch, members, 1};
        return info;
    }

    plat::RefCount refs_;
};

plat::InProcServer<Answer>& Server() {
    // Allocated once and never deleted, so the server is never destroyed, not even at static
    // teardown. It is described by the ProgID, the CLSID, "Apartment", the type library and
    // version "1.0".
    static auto* server = new plat::InProcServer<Answer>(
        {platcom_test::kProgId, platcom_test::kClsid, "Apartment", platcom_test::kTypeLib, "1.0"},
        Counter());
    return *server;
}

}  // namespace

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
