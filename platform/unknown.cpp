// The fixed identifiers of the object model's own interfaces.
#include "platform/unknown.h"

namespace plat {

// {974F4BD1-0B72-4468-BA29-16B00D7869CB}
const IID IID_IUnknown = {0x974F4BD1, 0x0B72, 0x4468,
                          {0xBA, 0x29, 0x16, 0xB0, 0x0D, 0x78, 0x69, 0xCB}};
// {78A2DD9A-1829-4611-8CFF-D2CE85276316}
const IID IID_IDispatch = {0x78A2DD9A, 0x1829, 0x4611,
                           {0x8C, 0xFF, 0xD2, 0xCE, 0x85, 0x27, 0x63, 0x16}};
// {218B561F-7CA1-4B33-B438-D1606EF03997}
const IID IID_IClassFactory = {0x218B561F, 0x7CA1, 0x4B33,
                               {0xB4, 0x38, 0xD1, 0x60, 0x6E, 0xF0, 0x39, 0x97}};

}  // namespace plat
