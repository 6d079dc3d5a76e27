// Identity of the test server's one class, shared by the server and the tests that create it.
#pragma once

#include "platform/guid.h"

namespace platcom_test {

constexpr char kProgId[] = "platcomtest.answer";
// {5C0E9F27-3A41-4B8D-9E62-0F1D7A3B2C94}
constexpr plat::CLSID kClsid = {
    0x5C0E9F27, 0x3A41, 0x4B8D, {0x9E, 0x62, 0x0F, 0x1D, 0x7A, 0x3B, 0x2C, 0x94}};
// {5C0E9F28-3A41-4B8D-9E62-0F1D7A3B2C94}
constexpr plat::GUID kTypeLib = {
    0x5C0E9F28, 0x3A41, 0x4B8D, {0x9E, 0x62, 0x0F, 0x1D, 0x7A, 0x3B, 0x2C, 0x94}};
constexpr plat::DISPID kAnswerId = 1;

}  // namespace platcom_test
