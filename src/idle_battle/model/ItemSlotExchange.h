#pragma once

#include "engine/base/Vec2.h"
#include "idle_battle/constants/InvenSceneType.h"

class CAlmightyMenu;

// What a drag between item slots needs of the hub and its panes: the hub's start-slot marker, the
// slot menus' boxes on screen and the items held in the slots. The hub provides it to the drag status,
// which lets go of it when it goes.
class ItemSlotExchange {
public:
    virtual ~ItemSlotExchange();
    // Shows the hub's start-slot marker at the menu's world position.
    virtual void showStartSlotMarker(CAlmightyMenu* menu) = 0;
    // Whether the menu's bounding box, in world coordinates, holds the point.
    virtual bool menuContains(CAlmightyMenu* menu, engine::Vec2 worldPoint) = 0;
    // A slot of the inventory or stash is addressed by two numbers, one of the character pane by the
    // first alone.
    virtual int getItemIndex(enInvenSceneType pane, int first, int second) = 0;
    virtual void setItemIndex(enInvenSceneType pane, int first, int second, int itemIndex, bool flag) = 0;
    // The character pane's selected tab: 0-4 a character, 5 the common tab.
    virtual int getSelectedCharacterType() = 0;
};
