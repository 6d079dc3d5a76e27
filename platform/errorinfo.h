// Error information: one record per thread, set by the member that fails and taken by the
// caller that reads it.
#pragma once

#include "platform/export.h"
#include "platform/variant.h"

namespace plat {

struct ErrorInfo {
    WideString source;
    WideString description;
};

PLATCOM_API void SetErrorInfo(WideString source, WideString description);
PLATCOM_API void ClearErrorInfo();
// Moves the thread's error information into *out and clears it; false when there is none.
PLATCOM_API bool GetErrorInfo(ErrorInfo* out);

}  // namespace plat
