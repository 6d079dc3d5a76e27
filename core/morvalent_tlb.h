// Unit Morvalent_TLB: the client wrapper of one morvalent.morpho object (the evaluator).
//
// This client class is not the evaluator's server class of the same name in the other
// library; it holds an interface pointer to that object.
#pragma once

#include <cstdint>
#include <utility>

#include "interfaces/imorpho.h"
#include "platform/unknown.h"

namespace Morvalent_TLB {

class Tmorpho {
public:
    Tmorpho() = default;
    // Binds to an object the caller already holds instead of creating one (tests).
    explicit Tmorpho(plat::ComPtr<morvalent::Imorpho> server) : server_(std::move(server)) {}

    // Creates a new morpho object through the registry (never attaches to another client's
    // object). Throws lexano::ComError when it cannot be created.
    void Connect();
    void Disconnect() { server_.Reset(); }

    // Each connects first when not connected, and throws lexano::ComError on a failure
    // status (with the evaluator's error description).
    void Set_language(int32_t language);
    // Set late-bound: by the member name "inflectedform" through the dispatch interface.
    void Set_inflectedform(const plat::WideString& form);
    plat::WideString Get_getinfinitiveraw();

private:
    morvalent::Imorpho* DefaultInterface();

    plat::ComPtr<morvalent::Imorpho> server_;
};

}  // namespace Morvalent_TLB
