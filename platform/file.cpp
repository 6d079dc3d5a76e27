#include "platform/file.h"

#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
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

bool WriteFileAtomically(const std::string& path, std::string_view data) {
    if (path.empty()) return false;
    // Keep the mode of the file being replaced; a new file is readable by everyone.
    mode_t mode = 0644;
    struct stat st;
    if (::stat(path.c_str(), &st) == 0) mode = st.st_mode & 07777;

    std::string temp = path + ".XXXXXX";
    const int fd = ::mkostemp(&temp[0], O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fchmod(fd, mode) == 0 && WriteAll(fd, data) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) ::unlink(temp.c_str());
    return ok;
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
    out->device = static_cast<uint64_t>(st.st_dev);
    out->inode = static_cast<uint64_t>(st.st_ino);
    out->size = static_cast<int64_t>(st.st_size);
    out->mtimeNs = NanosecondsOf(st.st_mtim);
    out->ctimeNs = NanosecondsOf(st.st_ctim);
    return true;
}

}  // namespace plat
