// What the routine tests of every language share: a guard that pins option bytes for one
// test and puts them back after it (built on ForcedOption, so a failing assertion or a throw
// restores them too), and the printing of a case by its name in parameterised test names.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

#include "core/options.h"

namespace routine_case {

// Pins each option to its value for the guard's life.
class Options {
public:
    Options(std::initializer_list<std::pair<uint8_t*, uint8_t>> pins) {
        for (const auto& pin : pins)
            forced_.push_back(std::make_unique<lexano::ForcedOption>(*pin.first, pin.second));
    }

private:
    std::vector<std::unique_ptr<lexano::ForcedOption>> forced_;
};

// A parameterised case prints as its `name`.
template <class Case>
void PrintName(const Case& c, std::ostream* os) {
    *os << c.name;
}

}  // namespace routine_case
