#pragma once

#include "framework/core/Log.h"

// A programming error that stage play survives: one error line naming the source file, the function
// and the line, after which the caller goes on.
#define STAGE_ASSERT(condition)                                                                              \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            g_error("%s function:%s line:%d", __FILE__, __func__, __LINE__);                                 \
        }                                                                                                    \
    } while (0)
