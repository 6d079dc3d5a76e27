// Typed failures inside the libraries. Every interface member catches everything and turns
// it into a failure status with error information; nothing crosses the boundary.
#pragma once

#include <stdexcept>
#include <string>

#include "platform/hresult.h"

namespace lexano {

// A failure that carries its own status (a negative HRESULT), such as an error status from
// the evaluator object.
class ComError : public std::runtime_error {
public:
    ComError(plat::HRESULT status, const std::string& message)
        : std::runtime_error(message), status_(status) {}
    plat::HRESULT Status() const { return status_; }

private:
    plat::HRESULT status_;
};

// A data file that exists but cannot be read, or a malformed answer of the evaluator.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace lexano
