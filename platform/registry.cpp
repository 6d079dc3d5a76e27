#include "platform/registry.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <mutex>
#include <new>
#include <unordered_map>
#include <utility>

#include "platform/codepage.h"
#include "platform/errorinfo.h"
#include "platform/file.h"

namespace plat {

namespace {

constexpr char kRegistryFileName[] = "platcom.reg";
constexpr char16_t kErrorSource[] = u"platcom";
constexpr std::size_t kFieldCount = 6;

bool IsAbsolute(std::string_view path) {
    return !path.empty() && path.front() == '/';
}

bool HoldsSeparator(std::string_view field) {
    return field.find_first_of("\t\r\n") != std::string_view::npos;
}

bool SameProgId(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    const auto lower = [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    };
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

// Calls fn(line) for each line of text, without its line end.
template <class Fn>
void ForEachLine(std::string_view text, Fn&& fn) {
    text = SkipUtf8Bom(text);
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        fn(line);
    }
}

// One registry line; false for a malformed one (wrong field count, no name, a bad
// identifier). The library path is not judged here: creation refuses a bad one.
bool ParseLine(std::string_view line, ClassRegistration* out) {
    std::string_view fields[kFieldCount];
    std::size_t n = 0;
    for (;;) {
        const std::size_t tab = line.find('\t');
        if (n == kFieldCount) return false;
        fields[n++] = line.substr(0, tab);
        if (tab == std::string_view::npos) break;
        line.remove_prefix(tab + 1);
    }
    if (n != kFieldCount || fields[0].empty()) return false;
    ClassRegistration entry;
    if (!ParseGuid(fields[1], &entry.clsid)) return false;
    if (!fields[4].empty() && !ParseGuid(fields[4], &entry.typeLib)) return false;
    entry.progId = fields[0];
    entry.libraryPath = fields[2];
    entry.threadingModel = fields[3];
    entry.typeLibVersion = fields[5];
    *out = std::move(entry);
    return true;
}

std::string FormatLine(const ClassRegistration& e) {
    const std::string clsid = GuidToString(e.clsid);
    const std::string typeLib = GuidToString(e.typeLib);
    const std::string_view fields[kFieldCount] = {e.progId,         clsid,   e.libraryPath,
                                                  e.threadingModel, typeLib, e.typeLibVersion};
    std::string line;
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        if (i > 0) line += '\t';
        line += fields[i];
    }
    line += '\n';
    return line;
}

// Exclusive lock on a side file next to the registry, held for a whole read-modify-write so
// that writers in other threads and processes wait for each other.
class WriterLock {
public:
    explicit WriterLock(const std::string& registryPath) {
        const std::string path = registryPath + ".lock";
        fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd_ < 0) return;
        while (::flock(fd_, LOCK_EX) != 0) {
            if (errno != EINTR) {
                ::close(fd_);
                fd_ = -1;
                return;
            }
        }
    }
    ~WriterLock() {
        if (fd_ >= 0) ::close(fd_);  // closing releases the lock
    }
    WriterLock(const WriterLock&) = delete;
    WriterLock& operator=(const WriterLock&) = delete;
    bool Held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

// Rewrites the registry without the entries that have the given clsid (or, when progId is
// given, that name) and with newLine appended when given. *removed tells whether an entry
// went. Lines this version cannot read are kept as they are.
HRESULT UpdateRegistry(const CLSID& clsid, const std::string* progId, const std::string* newLine,
                       bool* removed) {
    *removed = false;
    // Through a symbolic link, the file it points at is the registry that is rewritten (and
    // locked), not the link replaced by a file of its own.
    const std::string path = LinkTargetOf(RegistryPath());
    if (path.empty()) return REGDB_E_WRITEREGDB;
    WriterLock lock(path);
    if (!lock.Held()) return REGDB_E_WRITEREGDB;

    std::string current;
    if (!ReadWholeFile(path, &current) && FileExists(path)) return REGDB_E_WRITEREGDB;

    std::string updated;
    updated.reserve(current.size() + (newLine ? newLine->size() : 0));
    ForEachLine(current, [&](std::string_view line) {
        if (line.empty()) return;
        ClassRegistration entry;
        if (ParseLine(line, &entry) &&
            (entry.clsid == clsid || (progId && SameProgId(entry.progId, *progId)))) {
            *removed = true;
            return;
        }
        updated += line;
        updated += '\n';
    });
    if (!newLine && !*removed) return S_OK;
    if (newLine) updated += *newLine;
    return WriteFileAtomically(path, updated) ? S_OK : REGDB_E_WRITEREGDB;
}

template <class Match>
bool FindEntry(Match&& match, ClassRegistration* found) {
    for (ClassRegistration& entry : ReadRegistry()) {
        if (match(entry)) {
            *found = std::move(entry);
            return true;
        }
    }
    return false;
}

// Libraries loaded for creation, by path. They stay loaded for the life of the process (the
// cache is never destroyed, so objects released late at exit still have their code).
struct LibraryCache {
    std::recursive_mutex mutex;  // a library's initialisation may itself create objects
    std::unordered_map<std::string, DllGetClassObjectFn> entryPoints;
};

LibraryCache& Libraries() {
    static LibraryCache* cache = new LibraryCache;
    return *cache;
}

// DllGetClassObject of the library at an absolute path; null when it does not load or lacks
// the entry point (not cached, so a later repair is seen).
DllGetClassObjectFn ClassObjectEntryOf(const std::string& path) {
    LibraryCache& cache = Libraries();
    std::lock_guard<std::recursive_mutex> lock(cache.mutex);
    const auto it = cache.entryPoints.find(path);
    if (it != cache.entryPoints.end()) return it->second;
    if (!FileExists(path)) return nullptr;
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        ::dlerror();
        return nullptr;
    }
    void* symbol = ::dlsym(handle, "DllGetClassObject");
    if (!symbol) return nullptr;
    const auto entry = reinterpret_cast<DllGetClassObjectFn>(symbol);
    cache.entryPoints.emplace(path, entry);
    return entry;
}

HRESULT ClassObjectOf(const ClassRegistration& entry, const IID& iid, void** out) {
    // Only an absolute path: never the current folder, never a search path.
    if (!IsAbsolute(entry.libraryPath)) return CLASS_E_CLASSNOTAVAILABLE;
    const DllGetClassObjectFn getClassObject = ClassObjectEntryOf(entry.libraryPath);
    if (!getClassObject) return CLASS_E_CLASSNOTAVAILABLE;
    try {
        return getClassObject(entry.clsid, iid, out);
    } catch (const std::bad_alloc&) {
        throw;
    } catch (...) {
        return E_UNEXPECTED;
    }
}

HRESULT CreateFromEntry(const ClassRegistration& entry, IUnknown* outer, const IID& iid,
                        void** out) {
    ComPtr<IClassFactory> factory;
    HRESULT hr = ClassObjectOf(entry, IID_IClassFactory, factory.ReleaseAndGetVoidAddress());
    if (Failed(hr)) return hr;
    if (!factory) return E_UNEXPECTED;
    return factory->CreateInstance(outer, iid, out);
}

HRESULT LibraryFailure(HRESULT status, const std::string& message) {
    SetErrorInfo(kErrorSource, Utf8ToUtf16(message));
    return status;
}

}  // namespace

std::string RegistryPath() {
    const char* configured = std::getenv("PLATCOM_REGISTRY");
    if (configured && *configured) return configured;
    // Without a folder of our own there is no registry: never fall back to the current folder.
    const std::string folder = ModuleFolderOf(reinterpret_cast<const void*>(&RegistryPath));
    return folder.empty() ? std::string() : folder + kRegistryFileName;
}

HRESULT RegisterServerClass(const ClassRegistration& entry) {
    if (entry.progId.empty() || !IsAbsolute(entry.libraryPath) || HoldsSeparator(entry.progId) ||
        HoldsSeparator(entry.libraryPath) || HoldsSeparator(entry.threadingModel) ||
        HoldsSeparator(entry.typeLibVersion))
        return E_INVALIDARG;
    const std::string line = FormatLine(entry);
    bool removed = false;
    return UpdateRegistry(entry.clsid, &entry.progId, &line, &removed);
}

HRESULT UnregisterServerClass(const CLSID& clsid) {
    bool removed = false;
    const HRESULT hr = UpdateRegistry(clsid, nullptr, nullptr, &removed);
    if (Failed(hr)) return hr;
    return removed ? S_OK : S_FALSE;
}

std::vector<ClassRegistration> ReadRegistry() {
    std::vector<ClassRegistration> entries;
    const std::string path = RegistryPath();
    std::string text;
    if (path.empty() || !ReadWholeFile(path, &text)) return entries;
    ForEachLine(text, [&](std::string_view line) {
        ClassRegistration entry;
        if (ParseLine(line, &entry)) entries.push_back(std::move(entry));
    });
    return entries;
}

HRESULT CLSIDFromProgID(std::string_view progId, CLSID* out) {
    if (!out) return E_POINTER;
    ClassRegistration entry;
    if (!FindEntry([&](const ClassRegistration& e) { return SameProgId(e.progId, progId); },
                   &entry))
        return REGDB_E_CLASSNOTREG;
    *out = entry.clsid;
    return S_OK;
}

HRESULT CoGetClassObject(const CLSID& clsid, const IID& iid, void** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    ClassRegistration entry;
    if (!FindEntry([&](const ClassRegistration& e) { return e.clsid == clsid; }, &entry))
        return REGDB_E_CLASSNOTREG;
    return ClassObjectOf(entry, iid, out);
}

HRESULT CoCreateInstance(const CLSID& clsid, IUnknown* outer, const IID& iid, void** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    ClassRegistration entry;
    if (!FindEntry([&](const ClassRegistration& e) { return e.clsid == clsid; }, &entry))
        return REGDB_E_CLASSNOTREG;
    return CreateFromEntry(entry, outer, iid, out);
}

HRESULT CreateObjectByName(std::string_view progId, const IID& iid, void** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    // The name's entry carries the class and its library: one read of the registry serves.
    ClassRegistration entry;
    if (!FindEntry([&](const ClassRegistration& e) { return SameProgId(e.progId, progId); },
                   &entry))
        return REGDB_E_CLASSNOTREG;
    return CreateFromEntry(entry, nullptr, iid, out);
}

// Failures carry a description in the thread's error information (the loader's message, or
// the missing entry point), for the registration tool to show.
HRESULT RegisterServerLibrary(const std::string& libraryPath, bool unregister) {
    if (libraryPath.empty()) return LibraryFailure(E_INVALIDARG, "no library given");
    std::string path = libraryPath;
    if (!IsAbsolute(path)) {
        // The one place where the given file is opened as named: relative to where we stand.
        char cwd[PATH_MAX];
        if (!::getcwd(cwd, sizeof cwd))
            return LibraryFailure(E_FAIL, "cannot determine the current folder");
        path = std::string(cwd) + "/" + path;
    }
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = ::dlerror();
        return LibraryFailure(E_FAIL, why ? why : "cannot load " + path);
    }
    const char* name = unregister ? "DllUnregisterServer" : "DllRegisterServer";
    void* symbol = ::dlsym(handle, name);
    if (!symbol) return LibraryFailure(E_NOTIMPL, path + " has no entry point " + name);
    const auto entry = reinterpret_cast<DllRegisterServerFn>(symbol);
    ClearErrorInfo();
    try {
        return entry();
    } catch (const std::bad_alloc&) {
        throw;
    } catch (...) {
        return LibraryFailure(E_UNEXPECTED, std::string(name) + " failed unexpectedly");
    }
}

}  // namespace plat
