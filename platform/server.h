// Pieces every server library uses: the object count behind DllCanUnloadNow and a class
// factory for a default-constructible implementation class.
#pragma once

#include <atomic>
#include <new>

#include "platform/file.h"
#include "platform/hresult.h"
#include "platform/registry.h"
#include "platform/unknown.h"

namespace plat {

// Counts live objects and server locks of one library (one static instance per library).
class ServerCounter {
public:
    void Add() { ++count_; }
    void Remove() { --count_; }
    bool InUse() const { return count_.load() > 0; }

private:
    std::atomic<long> count_{0};
};

// The factory of class T. T must derive from IUnknown, start with one reference, and count
// itself in `counter` for its lifetime.
template <class T>
class ClassFactory final : public IClassFactory {
public:
    explicit ClassFactory(ServerCounter& counter) : counter_(counter) {}

    HRESULT QueryInterface(const IID& iid, void** out) override {
        if (!out) return E_POINTER;
        if (iid == IID_IUnknown || iid == IID_IClassFactory) {
            *out = static_cast<IClassFactory*>(this);
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    // The factory is a static object of the library: its count never frees it.
    uint32_t AddRef() override { return 2; }
    uint32_t Release() override { return 1; }

    HRESULT CreateInstance(IUnknown* outer, const IID& iid, void** out) override {
        if (!out) return E_POINTER;
        *out = nullptr;
        if (outer) return CLASS_E_NOAGGREGATION;
        T* object = nullptr;
        try {
            object = new T();
        } catch (const std::bad_alloc&) {
            return E_OUTOFMEMORY;
        } catch (...) {
            return E_UNEXPECTED;
        }
        HRESULT hr = object->QueryInterface(iid, out);
        object->Release();
        return hr;
    }
    HRESULT LockServer(bool lock) override {
        if (lock)
            counter_.Add();
        else
            counter_.Remove();
        return S_OK;
    }

private:
    ServerCounter& counter_;
};

// What a server library registers about its one creatable class.
struct ServerClassInfo {
    const char* progId;
    CLSID clsid;
    const char* threadingModel;  // "" for none
    GUID typeLib;
    const char* typeLibVersion;
};

// The work behind the four entry points of a server library whose one class is T; each
// entry point forwards to one member. `address` is any address inside the library (the
// entry point itself), from which its registered path is found.
template <class T>
class InProcServer {
public:
    InProcServer(const ServerClassInfo& info, ServerCounter& counter)
        : info_(info), counter_(counter), factory_(counter) {}

    HRESULT GetClassObject(const CLSID& clsid, const IID& iid, void** out) {
        if (!out) return E_POINTER;
        *out = nullptr;
        if (clsid != info_.clsid) return CLASS_E_CLASSNOTAVAILABLE;
        return factory_.QueryInterface(iid, out);
    }
    HRESULT CanUnloadNow() const { return counter_.InUse() ? S_FALSE : S_OK; }
    HRESULT Register(const void* address) const {
        ClassRegistration entry;
        entry.progId = info_.progId;
        entry.clsid = info_.clsid;
        entry.libraryPath = ModulePathOf(address);
        entry.threadingModel = info_.threadingModel;
        entry.typeLib = info_.typeLib;
        entry.typeLibVersion = info_.typeLibVersion;
        if (entry.libraryPath.empty()) return SELFREG_E_CLASS;
        return RegisterServerClass(entry);
    }
    HRESULT Unregister() const {
        HRESULT hr = UnregisterServerClass(info_.clsid);
        return Failed(hr) ? hr : S_OK;
    }

private:
    ServerClassInfo info_;
    ServerCounter& counter_;
    ClassFactory<T> factory_;
};

}  // namespace plat
