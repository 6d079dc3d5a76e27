// Pieces every server library uses: the object count behind DllCanUnloadNow and a class
// factory for a default-constructible implementation class.
#pragma once

#include <atomic>
#include <new>

#include "platform/hresult.h"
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

}  // namespace plat
