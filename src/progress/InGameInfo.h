#pragma once

#include "app/UtilManager.h"

#include <set>
#include <string>

// The stage about to be played: its dungeon key and the paid in-game items chosen for it on the ready
// popup, which act on one play only. Emptied when the in-game scene is left.
class InGameInfo {
public:
    void reset();

    std::string dungeonKey;
    std::set<PaidIngameItemType> chosenItems;
};
