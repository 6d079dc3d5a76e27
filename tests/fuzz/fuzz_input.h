// What the harnesses share: a private scratch folder for the files a reader must find on
// disk, and a reader of numbers and text from the fuzzer's bytes.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "core/iverb.h"
#include "platform/registry.h"

namespace lexano_fuzz {

// A folder of this process alone, removed when it ends.
class Scratch {
public:
    static const Scratch& Get() {
        static const Scratch scratch;
        return scratch;
    }
    std::string Path(std::string_view name) const { return root_ + "/" + std::string(name); }
    // Writes bytes as the file name of the folder; its path. No sync: nothing else reads it.
    std::string Write(std::string_view name, std::string_view bytes) const {
        const std::string path = Path(name);
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    const std::string& Root() const { return root_; }

private:
    // In memory where the machine has /dev/shm: the registry harness rewrites its file with a
    // sync on every run, which a disk makes a thousand times slower.
    Scratch() {
        const std::filesystem::path shm = "/dev/shm";
        std::error_code ec;
        const std::filesystem::path base =
            std::filesystem::is_directory(shm, ec) && ::access(shm.c_str(), W_OK) == 0
                ? shm
                : std::filesystem::temp_directory_path();
        std::string pattern = (base / "lexano-fuzz-XXXXXX").string();
        if (::mkdtemp(&pattern[0])) root_ = pattern;
        if (root_.empty()) abort();
    }
    ~Scratch() {
        std::error_code ignored;
        if (!root_.empty()) std::filesystem::remove_all(root_, ignored);
    }
    std::string root_;
};

// Takes numbers from the front of the input; the rest is text.
class Input {
public:
    Input(const uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    uint8_t Byte() { return size_ > 0 ? (--size_, *data_++) : 0; }
    // A small number, mostly in range, sometimes far outside it.
    int32_t Number(int32_t range) {
        const uint8_t b = Byte();
        if (b == 0xFF)
            return static_cast<int32_t>(Byte() | Byte() << 8 | Byte() << 16 | Byte() << 24);
        return static_cast<int32_t>(b % (range + 2)) - 1;
    }
    std::string_view Rest() const { return {reinterpret_cast<const char*>(data_), size_}; }

private:
    const uint8_t* data_;
    std::size_t size_;
};

// lexano.verb through the build's registry (unless PLATCOM_REGISTRY names another), created
// once and kept for the whole run; aborts when it cannot be created, as nothing is fuzzed then.
template <class Interface>
Interface* VerbObject(const plat::IID& iid) {
    static Interface* verb = [&] {
        ::setenv("PLATCOM_REGISTRY", LEXANO_REGISTRY, 0);
        Interface* created = nullptr;
        plat::CreateObjectByName(lexano::kVerbProgId, iid, reinterpret_cast<void**>(&created));
        if (!created) abort();
        return created;
    }();
    return verb;
}

}  // namespace lexano_fuzz
