// Visibility of the platform runtime's API. libplatcom exports what it declares with
// PLATCOM_API; the server libraries build with hidden visibility and export only their four
// entry points (LEXANO_ENTRY).
#pragma once

#define PLATCOM_API __attribute__((visibility("default")))
#define LEXANO_ENTRY extern "C" __attribute__((visibility("default")))
