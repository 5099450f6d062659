#pragma once

#include "idle_battle/constants/InvenSceneType.h"
#include "idle_battle/constants/UIPos.h"

// A pane of the inventory screen that holds selectable item slots. The item-info panel keeps one per
// screen half and asks it what is selected; the double-tap menu and the hub ask the same way. Panes
// are owned by the scene graph, never deleted through this interface.
class CItemInfoSync {
public:
    virtual void replaceCurrentSelectedItem(int item) = 0;
    // -1 when the pane has nothing selected.
    virtual int getCurrentSelectedItem() = 0;
    virtual enUIPos getUIPos() = 0;
    virtual bool isCharacterDetailScene() { return false; }
    virtual bool isEmptySlotSelected() = 0;
    virtual bool isAnySlotSelected() = 0;
    // An equipment position 0-11, 12 for a relic, or -1.
    virtual int getSelectedBodyPart() = 0;
    // A character 0-4, 5 for no particular character, or -1.
    virtual int getSelectedCharacterType() = 0;
    virtual enInvenSceneType getSceneType() = 0;

protected:
    CItemInfoSync() = default;
    CItemInfoSync(const CItemInfoSync&) = default;
    CItemInfoSync& operator=(const CItemInfoSync&) = default;
    ~CItemInfoSync() = default;
};
