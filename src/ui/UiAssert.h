#pragma once

#include "engine/base/Log.h"

// The interface's non-fatal check: a failed condition writes one error line naming the source file,
// the function and the line, and the caller goes on as if nothing happened. A broken layout or a
// caller's slip must never stop a screen.
#define UI_ASSERT(condition, message)                                                                        \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            engine::log("assertion failed: %s, %s (%d): %s", __FILE__, __func__, __LINE__, (message));       \
        }                                                                                                    \
    } while (false)
