#pragma once

#include <cstdint>

// The picture-book tutorials of the idle battle; none opens the viewer's selection of all four.
enum enTutorialType : int32_t {
    TUTORIAL_TYPE_NONE = -1,
    TUTORIAL_TYPE_GAMEPLAY = 0,
    TUTORIAL_TYPE_INVENTORY = 1,
    TUTORIAL_TYPE_CHAOS = 2,
    TUTORIAL_TYPE_ENCHANT = 3,
    TUTORIAL_TYPE_COUNT = 4,
};
