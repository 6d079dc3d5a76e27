// What every verb object of the library shares: the open verb database and the evaluator
// client. One context lives while at least one verb object does: the first object opens it,
// later ones reuse it, the last one's release closes it. (Releasing it with any one object
// would leave the others reading a closed database.)
//
// Thread rule: one library-wide mutex is held for the whole of every interface member and
// around object creation and destruction; everything below is called with it held.
#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "core/morvalent_tlb.h"

namespace lexano {

// Never destroyed, so that an object released during process exit still finds it.
std::mutex& LibraryMutex();

// The folder (with '/') of the library holding the conjugation core.
const std::string& LibraryFolder();

class SharedContext {
public:
    static std::shared_ptr<SharedContext> Acquire();
    ~SharedContext();
    SharedContext(const SharedContext&) = delete;
    SharedContext& operator=(const SharedContext&) = delete;

    // 0 opened, -1 missing or unreadable (or refused as malformed).
    int DataBaseStatus() const { return databaseStatus_; }
    bool MorphologyAvailable() const { return morphologyAvailable_; }
    Morvalent_TLB::Tmorpho& Morpho() { return morpho_; }

private:
    SharedContext();

    int databaseStatus_ = -1;
    bool morphologyAvailable_ = false;
    Morvalent_TLB::Tmorpho morpho_;
};

}  // namespace lexano
