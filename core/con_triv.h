// Unit con_triv: the conjugation state of a request (core/con_triv_state.h) and the
// stateless text helpers (core/con_triv_text.h). Language modules include this header; the
// evaluator and the tools that must not depend on the state include the text half alone.
#pragma once

#include "core/con_triv_state.h"
#include "core/con_triv_text.h"
