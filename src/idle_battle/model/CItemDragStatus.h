#pragma once

#include "engine/base/Vec2.h"
#include "idle_battle/constants/InvenSceneType.h"

#include <string>

class CAlmightyMenu;
class CGamePlayScene;
class CInventoryScene;
class CStashScene;
class CCharacterDetailScene;
class CRelicInventoryScene;
class CItemInfoScene;
class GameDetails;
class ItemSlotExchange;

// One drag of an item slot between the panes of the idle-battle inventory screen (inventory, stash,
// character equipment). It records the slot under the finger and the point of release, and when the
// drag ends on another slot it exchanges the two slots' items. The game-status record holds one; it
// owns none of what it points to.
class CItemDragStatus {
public:
    CItemDragStatus() = default;
    CItemDragStatus(const CItemDragStatus&) = delete;
    CItemDragStatus& operator=(const CItemDragStatus&) = delete;

    // Takes the hub and the panes from the environment's game-details record, once the hub has made
    // its panes, and the hub's access to their slots.
    void init(ItemSlotExchange* exchange);
    // Drops the hub, its panes and the exchange when the exchange is the one given (its hub is going),
    // and ends the drag; until the next init a drag is discarded.
    void forget(const ItemSlotExchange* exchange);
    // Back to no drag; the pointers stay.
    void reset();

    // The slot under the finger; the first one also shows the hub's start-slot marker.
    void setToItem(enInvenSceneType type, CAlmightyMenu* menu, const std::string& name);
    void setDragEndPos(engine::Vec2 position) { _dragEndPos = position; }
    // The slot the drag started from; ends the drag, swapping when it was released on another slot.
    void setFromItem(enInvenSceneType type, CAlmightyMenu* menu, const std::string& name);
    void swapItems();
    // Deliberately silent: the swap has no sound of its own.
    void playSwapSoundEffect(bool) {}

    int getFromSceneType() const { return _fromSceneType; }
    int getToSceneType() const { return _toSceneType; }
    CAlmightyMenu* getFromMenu() const { return _fromMenu; }
    CAlmightyMenu* getToMenu() const { return _toMenu; }
    const std::string& getFromMenuName() const { return _fromMenuName; }
    const std::string& getToMenuName() const { return _toMenuName; }
    engine::Vec2 getDragEndPos() const { return _dragEndPos; }

private:
    // Exchanges the items of two slots: the target takes the source's item (flag false), then the
    // source takes the target's (flag true).
    void exchange(enInvenSceneType from, int a, int b, enInvenSceneType to, int c, int d);

    GameDetails* _gameDetails = nullptr;
    CGamePlayScene* _hub = nullptr;
    CInventoryScene* _inventory = nullptr;
    CStashScene* _stash = nullptr;
    CCharacterDetailScene* _characterDetail = nullptr;
    CRelicInventoryScene* _relicInventory = nullptr;
    CItemInfoScene* _itemInfo = nullptr;
    int _fromSceneType = INVEN_SCENE_INVENTORY;
    int _toSceneType = INVEN_SCENE_INVENTORY;
    CAlmightyMenu* _fromMenu = nullptr;
    CAlmightyMenu* _toMenu = nullptr;
    std::string _fromMenuName;
    std::string _toMenuName;
    engine::Vec2 _dragEndPos;
    ItemSlotExchange* _exchange = nullptr;
};
