#include "platform/errorinfo.h"

#include <utility>

namespace plat {

namespace {

struct ThreadErrorInfo {
    bool present = false;
    ErrorInfo info;
};

// One record per thread: a member sets it and its caller on the same thread takes it.
thread_local ThreadErrorInfo tCurrent;

}  // namespace

void SetErrorInfo(WideString source, WideString description) {
    tCurrent.info.source = std::move(source);
    tCurrent.info.description = std::move(description);
    tCurrent.present = true;
}

void ClearErrorInfo() {
    tCurrent.present = false;
    tCurrent.info.source.clear();
    tCurrent.info.description.clear();
}

bool GetErrorInfo(ErrorInfo* out) {
    if (!tCurrent.present) return false;
    if (out) *out = std::move(tCurrent.info);
    ClearErrorInfo();
    return true;
}

}  // namespace plat
