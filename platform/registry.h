// The class registry and object creation.
//
// The registry is a text file, one class a line:
//   progid <TAB> {clsid} <TAB> absolute library path <TAB> threading model <TAB> {typelib} <TAB>
//   version
// Its path is $PLATCOM_REGISTRY when set, else "platcom.reg" in the folder of libplatcom.so.
// Writers lock the file and replace it atomically. Creation reads the registry, loads the
// named library once per process (it stays loaded) and asks its class factory.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/export.h"
#include "platform/guid.h"
#include "platform/hresult.h"
#include "platform/unknown.h"

namespace plat {

struct ClassRegistration {
    std::string progId;
    CLSID clsid{};
    std::string libraryPath;  // absolute
    std::string threadingModel;
    GUID typeLib{};
    std::string typeLibVersion;
};

PLATCOM_API std::string RegistryPath();

// Adds or replaces the entry of the class (an entry with the same clsid or progid goes).
// E_INVALIDARG for a relative library path or a field holding a tab or line break;
// REGDB_E_WRITEREGDB when the file cannot be written.
PLATCOM_API HRESULT RegisterServerClass(const ClassRegistration& entry);
// Removes the class's entry; S_FALSE when there was none.
PLATCOM_API HRESULT UnregisterServerClass(const CLSID& clsid);
// Every well-formed entry of the registry, in file order.
PLATCOM_API std::vector<ClassRegistration> ReadRegistry();

// REGDB_E_CLASSNOTREG when the registry has no such class.
PLATCOM_API HRESULT CLSIDFromProgID(std::string_view progId, CLSID* out);
// The class factory of a registered class. CLASS_E_CLASSNOTAVAILABLE when the entry's
// library path is relative or missing, the library does not load, or it lacks
// DllGetClassObject; otherwise what DllGetClassObject answers.
PLATCOM_API HRESULT CoGetClassObject(const CLSID& clsid, const IID& iid, void** out);
PLATCOM_API HRESULT CoCreateInstance(const CLSID& clsid, IUnknown* outer, const IID& iid,
                                     void** out);
PLATCOM_API HRESULT CreateObjectByName(std::string_view progId, const IID& iid, void** out);

// The entry points every server library exports with C linkage.
using DllGetClassObjectFn = HRESULT (*)(const CLSID& clsid, const IID& iid, void** out);
using DllCanUnloadNowFn = HRESULT (*)();
using DllRegisterServerFn = HRESULT (*)();
using DllUnregisterServerFn = HRESULT (*)();

// Calls a library's DllRegisterServer or DllUnregisterServer (loading it by path).
PLATCOM_API HRESULT RegisterServerLibrary(const std::string& libraryPath, bool unregister);

}  // namespace plat
