#include "platform/file.h"

#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <utility>

namespace plat {

namespace {

// Writes all of data, retrying after signals and short writes.
bool WriteAll(int fd, std::string_view data) {
    const char* p = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

int64_t NanosecondsOf(const struct timespec& t) {
    return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

void StampFromStat(const struct stat& st, FileStamp* out) {
    out->device = static_cast<uint64_t>(st.st_dev);
    out->inode = static_cast<uint64_t>(st.st_ino);
    out->size = static_cast<int64_t>(st.st_size);
    out->mtimeNs = NanosecondsOf(st.st_mtim);
    out->ctimeNs = NanosecondsOf(st.st_ctim);
}

}  // namespace

ReadOnlyFile::~ReadOnlyFile() {
    Close();
}

ReadOnlyFile::ReadOnlyFile(ReadOnlyFile&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

ReadOnlyFile& ReadOnlyFile::operator=(ReadOnlyFile&& other) noexcept {
    if (this != &other) {
        Close();
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

bool ReadOnlyFile::Open(const std::string& path) {
    Close();
    // O_NONBLOCK keeps a FIFO in the way from blocking the open; it is dropped again below
    // and has no effect on a regular file.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    fd_ = fd;
    return true;
}

void ReadOnlyFile::Close() {
    if (fd_ >= 0) ::close(std::exchange(fd_, -1));
}

int64_t ReadOnlyFile::Size() const {
    struct stat st;
    if (fd_ < 0 || ::fstat(fd_, &st) != 0) return -1;
    return static_cast<int64_t>(st.st_size);
}

bool ReadOnlyFile::Stamp(FileStamp* out) const {
    struct stat st;
    if (!out || fd_ < 0 || ::fstat(fd_, &st) != 0) return false;
    StampFromStat(st, out);
    return true;
}

int64_t ReadOnlyFile::ReadAt(int64_t offset, void* buffer, std::size_t n) const {
    if (fd_ < 0 || offset < 0 || (n > 0 && !buffer)) return -1;
    // Never ask for bytes past the largest offset a file can have.
    const auto room = static_cast<uint64_t>(INT64_MAX - offset);
    if (n > room) n = static_cast<std::size_t>(room);
    if (n > SSIZE_MAX) n = SSIZE_MAX;
    auto* p = static_cast<char*>(buffer);
    std::size_t done = 0;
    while (done < n) {
        const ssize_t got = ::pread(fd_, p + done, n - done,
                                    static_cast<off_t>(offset + static_cast<int64_t>(done)));
        if (got < 0) {
            if (errno == EINTR) continue;
            return -1;
        }
        if (got == 0) break;  // end of file
        done += static_cast<std::size_t>(got);
    }
    return static_cast<int64_t>(done);
}

bool FileExists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool ReadWholeFile(const std::string& path, std::string* out) {
    ReadOnlyFile file;
    if (!out || !file.Open(path)) return false;
    const int64_t size = file.Size();
    if (size < 0) return false;
    // Read to the end rather than to the size seen at open: the file may grow meanwhile.
    std::string data;
    std::size_t capacity = static_cast<std::size_t>(size) + 1;
    for (;;) {
        if (data.size() == capacity) capacity *= 2;
        const std::size_t have = data.size();
        data.resize(capacity);
        const int64_t got = file.ReadAt(static_cast<int64_t>(have), &data[have], capacity - have);
        if (got < 0) return false;
        data.resize(have + static_cast<std::size_t>(got));
        if (got == 0) break;
    }
    *out = std::move(data);
    return true;
}

namespace {

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Fills fd with data and makes it durable; false on any failure.
bool FillFile(int fd, mode_t mode, std::string_view data) {
    return ::fchmod(fd, mode) == 0 && WriteAll(fd, data) && ::fsync(fd) == 0;
}

// Gives the unnamed file fd (O_TMPFILE) the name path + ".XXXXXX" with a fresh suffix, which
// is returned in *temp; false when the file system cannot link it.
bool NameUnnamedFile(int fd, const std::string& path, std::string* temp) {
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    const std::string procPath = "/proc/self/fd/" + std::to_string(fd);
    struct timespec now {};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    uint64_t seed = static_cast<uint64_t>(now.tv_nsec) ^ (static_cast<uint64_t>(::getpid()) << 32) ^
                    reinterpret_cast<uintptr_t>(temp);
    for (int attempt = 0; attempt < 100; ++attempt) {
        *temp = path + ".";
        for (int i = 0; i < 6; ++i) {
            seed = seed * 6364136223846793005u + 1442695040888963407u;
            temp->push_back(kLetters[(seed >> 33) % (sizeof kLetters - 1)]);
        }
        if (::linkat(AT_FDCWD, procPath.c_str(), AT_FDCWD, temp->c_str(), AT_SYMLINK_FOLLOW) == 0)
            return true;
        if (errno != EEXIST) return false;
    }
    return false;
}

}  // namespace

bool WriteFileAtomically(const std::string& path, std::string_view data) {
    if (path.empty()) return false;
    // Keep the mode of the file being replaced; a new file is readable by everyone.
    mode_t mode = 0644;
    struct stat st;
    if (::stat(path.c_str(), &st) == 0) mode = st.st_mode & 07777;

    std::string temp;
    // First an unnamed file, named only once it is whole and just before it is renamed.
    int fd = ::open(FolderOf(path).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd >= 0) {
        bool ok = FillFile(fd, mode, data);
        const bool named = ok && NameUnnamedFile(fd, path, &temp);
        ok = ::close(fd) == 0 && ok;
        if (named) {
            if (ok && ::rename(temp.c_str(), path.c_str()) == 0) return true;
            ::unlink(temp.c_str());
            return false;
        }
        if (!ok) return false;
        // Written but not linkable here (no /proc): write again the ordinary way.
    }
    // A file system without unnamed files: a named temporary file from the start.
    temp = path + ".XXXXXX";
    fd = ::mkostemp(&temp[0], O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = FillFile(fd, mode, data);
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

std::string LinkTargetOf(const std::string& path) {
    std::string current = path;
    // As the kernel does, give up after 40 links.
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st;
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
        std::string target(PATH_MAX, '\0');
        const ssize_t n = ::readlink(current.c_str(), &target[0], target.size());
        if (n <= 0 || static_cast<std::size_t>(n) >= target.size()) return "";
        target.resize(static_cast<std::size_t>(n));
        if (target.front() != '/') {
            const std::size_t slash = current.rfind('/');
            if (slash != std::string::npos) target = current.substr(0, slash + 1) + target;
        }
        current = std::move(target);
    }
    return "";
}

std::string ModuleFolderOf(const void* address) {
    std::string path = ModulePathOf(address);
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return "";
    path.resize(slash + 1);
    return path;
}

bool StampOf(const std::string& path, FileStamp* out) {
    struct stat st;
    if (!out || ::stat(path.c_str(), &st) != 0) return false;
    StampFromStat(st, out);
    return true;
}

}  // namespace plat
