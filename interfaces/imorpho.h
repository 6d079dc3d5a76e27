// The automation interface of the class morvalent.morpho, the infinitive evaluator (dual:
// reachable through this table of functions and late-bound by name). The evaluator serves
// it and the conjugator's client calls it, so it belongs to neither library's folder.
#pragma once

#include <cstdint>

#include "platform/guid.h"
#include "platform/hresult.h"
#include "platform/unknown.h"
#include "platform/variant.h"

namespace morvalent {

using plat::HRESULT;
using plat::WideString;

// {34E59720-21CE-4869-A12C-B3EA7A2B4D2B}
inline constexpr plat::GUID LIBID_morvalent = {
    0x34e59720, 0x21ce, 0x4869, {0xa1, 0x2c, 0xb3, 0xea, 0x7a, 0x2b, 0x4d, 0x2b}};
// {F3937433-9B48-43E8-8223-A5A2ACB1B083}
inline constexpr plat::GUID IID_Imorpho = {
    0xf3937433, 0x9b48, 0x43e8, {0x82, 0x23, 0xa5, 0xa2, 0xac, 0xb1, 0xb0, 0x83}};
// {49253544-046A-4FEF-BCDB-33EBEAA9B503}
inline constexpr plat::GUID CLSID_morpho = {
    0x49253544, 0x046a, 0x4fef, {0xbc, 0xdb, 0x33, 0xeb, 0xea, 0xa9, 0xb5, 0x03}};

inline constexpr char kMorphoProgId[] = "morvalent.morpho";

class Imorpho : public plat::IDispatch {
public:
    // dispid 1: property put; stores the language identifier (no check).
    virtual HRESULT Set_language(int32_t value) = 0;
    // dispid 5: property put; stores the inflected form.
    virtual HRESULT Set_inflectedform(const WideString& value) = 0;
    // dispid 6: property get; the candidate list for the stored language and form.
    virtual HRESULT Get_getinfinitiveraw(WideString* result) = 0;

protected:
    ~Imorpho() = default;
};

}  // namespace morvalent
