#pragma once

// The panes of the idle-battle inventory screen; 5 or more means no pane.
enum enInvenSceneType : int {
    INVEN_SCENE_INVENTORY = 0,
    INVEN_SCENE_RELIC_INVENTORY = 1,
    INVEN_SCENE_CHARACTER_DETAIL = 2,
    INVEN_SCENE_STASH = 3,
    INVEN_SCENE_ENHANCEMENT = 4,
    INVEN_SCENE_COUNT = 5,
};
