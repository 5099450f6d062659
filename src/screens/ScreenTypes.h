#pragma once

// Numbers of the out-game screens shared with the other parts of the game.

// How a shop row is paid.
enum CostType {
    COST_TYPE_COIN = 0,
    COST_TYPE_VIDEO_AD = 3,
    COST_TYPE_FREE = 4,
};
