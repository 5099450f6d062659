#pragma once

#include "framework/core/Log.h"

// A programming error or a slip of a caller that progress survives: one error line naming the source
// file, the function and the line, after which the operation goes on.
#define PROGRESS_ASSERT(condition)                                                                           \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            g_error("%s function:%s line:%d", __FILE__, __func__, __LINE__);                                 \
        }                                                                                                    \
    } while (0)
