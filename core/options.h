// Options: the option bytes (declared with the shared state in con_triv.h) and their reload
// from lexano.ini.
#pragma once

#include <cstdint>
#include <string>

namespace lexano {

class TOptions {
public:
    // Sets the 28 keyed option bytes from the file, or from their defaults where the file,
    // the key or a valid number is missing. The file is never written.
    static void Load(const std::string& fileName);
};

// Sets an option byte for the length of one call and restores it on every way out.
class ForcedOption {
public:
    ForcedOption(uint8_t& option, uint8_t value) : option_(option), saved_(option) {
        option_ = value;
    }
    ~ForcedOption() { option_ = saved_; }
    ForcedOption(const ForcedOption&) = delete;
    ForcedOption& operator=(const ForcedOption&) = delete;

private:
    uint8_t& option_;
    uint8_t saved_;
};

}  // namespace lexano
