/*
 * Answers an item drag's questions about slots by looking up the game details afresh on each call
 * and passing the request to the scene of the named pane. Reads fall back to -1 and writes do
 * nothing when the details or that pane's scene are missing, so a drag needs no checks of its own.
 */
#include "idle_battle/scenes/CHubSlotExchange.h"

#include "app/CEnv.h"
#include "app/CGameStatus.h"
#include "engine/scene/Node.h"
#include "idle_battle/framework/CAlmightyMenu.h"
#include "idle_battle/model/GameDetails.h"
#include "idle_battle/scenes/CGamePlayScene.h"
#include "idle_battle/screens/CCharacterDetailScene.h"
#include "idle_battle/screens/CInventoryScene.h"
#include "idle_battle/screens/CStashScene.h"

namespace {

// Returns null while there is no game status or it holds no details; callers test the result
// before reaching for a pane.
GameDetails* details() {
    CGameStatus* status = CEnv::getInstance()->getGameStatus();
    return status != nullptr ? status->_gameDetails.get() : nullptr;
}

} // namespace

void CHubSlotExchange::showStartSlotMarker(CAlmightyMenu* menu) {
    // A null menu leaves the marker as it is; it does not hide it.
    if (menu != nullptr) {
        _hub.setStartSlotAniVisible(true, menu->getWorldPosition());
    }
}

bool CHubSlotExchange::menuContains(CAlmightyMenu* menu, engine::Vec2 worldPoint) {
    engine::Node* node = menu != nullptr ? menu->getNode() : nullptr;
    if (node == nullptr || node->getParent() == nullptr) {
        return false;
    }
    // A node's bounding box is expressed in its parent's space, so the world point is converted
    // through the parent, not through the node itself. That is why a menu without a parent
    // contains no point.
    return node->getBoundingBox().containsPoint(node->getParent()->convertToNodeSpace(worldPoint));
}

int CHubSlotExchange::getItemIndex(enInvenSceneType pane, int first, int second) {
    GameDetails* d = details();
    if (d == nullptr) {
        return -1;
    }
    if (pane == INVEN_SCENE_INVENTORY && d->inventoryScene != nullptr) {
        return d->inventoryScene->getItemIndex(first, second);
    }
    if (pane == INVEN_SCENE_STASH && d->stashScene != nullptr) {
        return d->stashScene->getItemIndex(first, second);
    }
    // Character slots are addressed by first alone; second is ignored for this pane, here and in
    // setItemIndex.
    if (pane == INVEN_SCENE_CHARACTER_DETAIL && d->characterDetailScene != nullptr) {
        return d->characterDetailScene->getItemIndex(first);
    }
    return -1;
}

void CHubSlotExchange::setItemIndex(enInvenSceneType pane, int first, int second, int itemIndex, bool flag) {
    GameDetails* d = details();
    if (d == nullptr) {
        return;
    }
    if (pane == INVEN_SCENE_INVENTORY && d->inventoryScene != nullptr) {
        d->inventoryScene->setItemIndex(first, second, itemIndex, flag);
    } else if (pane == INVEN_SCENE_STASH && d->stashScene != nullptr) {
        d->stashScene->setItemIndex(first, second, itemIndex, flag);
    } else if (pane == INVEN_SCENE_CHARACTER_DETAIL && d->characterDetailScene != nullptr) {
        d->characterDetailScene->setItemIndex(first, itemIndex, flag);
    }
}

int CHubSlotExchange::getSelectedCharacterType() {
    GameDetails* d = details();
    return d != nullptr && d->characterDetailScene != nullptr
               ? d->characterDetailScene->getSelectedCharacterType()
               : -1;
}
