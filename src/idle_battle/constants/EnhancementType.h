#pragma once

// The kinds of enhancement a character (or the whole party) can buy; each has its own row icon.
enum enEnhancementType : int {
    ENHANCEMENT_TYPE_FIRST = 0,
    ENHANCEMENT_TYPE_LAST = 7,
    ENHANCEMENT_TYPE_COUNT = 8,
};
