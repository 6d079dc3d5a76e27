// The object model: reference-counted interfaces, late binding, class factories.
//
// Interfaces are abstract classes whose members return HRESULT. Identifiers are our own
// fixed values. Reference counting follows the usual rules: an interface pointer handed
// out through an out parameter carries one reference the receiver must release.
#pragma once

#include <atomic>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/export.h"
#include "platform/guid.h"
#include "platform/hresult.h"
#include "platform/variant.h"

namespace plat {

extern PLATCOM_API const IID IID_IUnknown;
extern PLATCOM_API const IID IID_IDispatch;
extern PLATCOM_API const IID IID_IClassFactory;

class IUnknown {
public:
    virtual HRESULT QueryInterface(const IID& iid, void** out) = 0;
    virtual uint32_t AddRef() = 0;
    virtual uint32_t Release() = 0;

protected:
    ~IUnknown() = default;
};

// Kinds of a late-bound call (they may be combined, as a caller that does not know
// whether a name is a method or a property get passes both).
enum DispatchFlags : uint16_t {
    DISPATCH_METHOD = 1,
    DISPATCH_PROPERTYGET = 2,
    DISPATCH_PROPERTYPUT = 4,
};

// What a failing member reports through a late-bound call.
struct ExcepInfo {
    WideString source;
    WideString description;
    HRESULT scode = S_OK;
};

struct InterfaceInfo;  // platform/dispatch.h

class IDispatch : public IUnknown {
public:
    // The member table that describes the interface (our type information): names, dispatch
    // ids, kinds and parameter types. Never null for our servers' objects.
    virtual HRESULT GetTypeInfo(const InterfaceInfo** info) = 0;
    // Resolves a member name, ASCII case-insensitively. DISP_E_UNKNOWNNAME when unknown.
    virtual HRESULT GetIDsOfNames(std::u16string_view name, DISPID* id) = 0;
    // Calls member `id`. `args` are in the member's parameter order (first parameter
    // first); for a property put the last element is the value put. A member that fails
    // makes Invoke return DISP_E_EXCEPTION with *excep filled (scode = the member's status,
    // source and description from the thread's error information).
    virtual HRESULT Invoke(DISPID id, uint16_t flags, const std::vector<Variant>& args,
                           Variant* result, ExcepInfo* excep) = 0;

protected:
    ~IDispatch() = default;
};

class IClassFactory : public IUnknown {
public:
    // `outer` must be null: no server of ours supports aggregation (CLASS_E_NOAGGREGATION).
    virtual HRESULT CreateInstance(IUnknown* outer, const IID& iid, void** out) = 0;
    virtual HRESULT LockServer(bool lock) = 0;

protected:
    ~IClassFactory() = default;
};

// Owning interface pointer.
template <class T>
class ComPtr {
public:
    ComPtr() = default;
    ComPtr(std::nullptr_t) {}
    // Takes over a reference the caller already holds.
    static ComPtr Attach(T* p) {
        ComPtr c;
        c.p_ = p;
        return c;
    }
    ComPtr(const ComPtr& o) : p_(o.p_) {
        if (p_) p_->AddRef();
    }
    ComPtr(ComPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    ComPtr& operator=(ComPtr o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }
    ~ComPtr() { Reset(); }

    void Reset() {
        if (p_) std::exchange(p_, nullptr)->Release();
    }
    T* Get() const { return p_; }
    T* operator->() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }
    // For out parameters: releases what is held and gives the slot to fill.
    T** ReleaseAndGetAddressOf() {
        Reset();
        return &p_;
    }
    void** ReleaseAndGetVoidAddress() { return reinterpret_cast<void**>(ReleaseAndGetAddressOf()); }
    T* Detach() { return std::exchange(p_, nullptr); }

    template <class U>
    HRESULT As(const IID& iid, ComPtr<U>* out) const {
        if (!p_) return E_POINTER;
        return p_->QueryInterface(iid, out->ReleaseAndGetVoidAddress());
    }

private:
    T* p_ = nullptr;
};

// Reference count for implementations.
class RefCount {
public:
    uint32_t Increment() { return ++count_; }
    uint32_t Decrement() { return --count_; }

private:
    std::atomic<uint32_t> count_{1};
};

}  // namespace plat
