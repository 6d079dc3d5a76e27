// Files: random-access reads of an open file, whole-file reads, atomic writes, and the
// folder of a loaded library.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/export.h"

namespace plat {

struct FileStamp;

// A file opened read-only. Reads are positional (pread), so an open file has no shared
// position and concurrent readers need no seek lock.
class PLATCOM_API ReadOnlyFile {
public:
    ReadOnlyFile() = default;
    ~ReadOnlyFile();
    ReadOnlyFile(ReadOnlyFile&& other) noexcept;
    ReadOnlyFile& operator=(ReadOnlyFile&& other) noexcept;
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    // False when the path is not a regular file or cannot be opened.
    bool Open(const std::string& path);
    void Close();
    bool IsOpen() const { return fd_ >= 0; }
    // Size in bytes; -1 when not open or on error.
    int64_t Size() const;
    // The identity of the open file's contents (see FileStamp); false when not open.
    bool Stamp(FileStamp* out) const;
    // Reads up to n bytes at offset; the number read (short at end of file), -1 on error or a
    // negative offset.
    int64_t ReadAt(int64_t offset, void* buffer, std::size_t n) const;

private:
    int fd_ = -1;
};

PLATCOM_API bool FileExists(const std::string& path);
PLATCOM_API bool ReadWholeFile(const std::string& path, std::string* out);
// Writes to a temporary file in the same folder and renames it over path, so that readers
// see the old file or the new one, never half of one. False on any error (the temporary
// file is removed). The temporary file has no name until it is whole (where the file system
// allows), so a writer killed half-way leaves nothing behind. A symbolic link at path is
// replaced, not followed (see LinkTargetOf).
PLATCOM_API bool WriteFileAtomically(const std::string& path, std::string_view data);

// The file a path finally names once the symbolic links along the chain at its end are
// followed (the target need not exist); the path itself when it is no link; "" for a loop.
PLATCOM_API std::string LinkTargetOf(const std::string& path);

// The folder (with a trailing '/') of the shared object or executable that contains the
// given address; "" when it cannot be found.
PLATCOM_API std::string ModuleFolderOf(const void* address);
// The absolute path of that shared object or executable; "" when it cannot be found.
// (platform/module.cpp)
PLATCOM_API std::string ModulePathOf(const void* address);

// Identity of a file's current contents, for caches that re-read a file only when it
// changed: false when the file does not exist.
struct FileStamp {
    uint64_t device = 0, inode = 0;
    int64_t size = 0, mtimeNs = 0, ctimeNs = 0;
    bool operator==(const FileStamp& o) const {
        return device == o.device && inode == o.inode && size == o.size && mtimeNs == o.mtimeNs &&
               ctimeNs == o.ctimeNs;
    }
    bool operator!=(const FileStamp& o) const { return !(*this == o); }
};
PLATCOM_API bool StampOf(const std::string& path, FileStamp* out);

}  // namespace plat
