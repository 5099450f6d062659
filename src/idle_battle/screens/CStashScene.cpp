#include "idle_battle/screens/CStashScene.h"

#include "idle_battle/constants/IdleBattleConstants.h"
#include "idle_battle/framework/CAlmightyMenu.h"
#include "idle_battle/model/CItemDragStatus.h"
#include "idle_battle/model/GameDetails.h"
#include "idle_battle/screens/CItemInfoScene.h"
#include "idle_battle/screens/IdleHubAccess.h"

#include <array>

namespace {

// The names of the stash's slots and the free slot that means none; the grid that would use the
// names is not built.
[[maybe_unused]] const std::string kSlotNameFormat = "slot_%d_%d";
const std::array<float, 2> kNoEmptySlot = {-1.0f, -1.0f};

} // namespace

CStashScene* CStashScene::create() {
    auto* scene = new CStashScene();
    if (!scene->init()) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

// A pressed slot becomes the target of the item being dragged, marked by the hub.
void CStashScene::menuPressBegan(CAlmightyMenu* menu, const std::string& name) {
    if (menu == nullptr || name.find("slot_") == std::string::npos) {
        return;
    }
    IdleHubAccess::showSlotTarget(_gameDetails, menu->getWorldPosition());
    if (_dragStatus != nullptr) {
        _dragStatus->setToItem(getSceneType(), menu, name);
    }
}

void CStashScene::itemsAreDecomposed(bool flag) {
    if (!flag && _gameDetails != nullptr && _gameDetails->itemInfoScene != nullptr) {
        _gameDetails->itemInfoScene->setItem(this, false, false);
    }
    IdleHubAccess::refreshFragmentsAndStones(_gameDetails);
}

void CStashScene::updateSelectedItemInfo() {
    if (isOpened() && _gameDetails != nullptr && _gameDetails->itemInfoScene != nullptr) {
        _gameDetails->itemInfoScene->setItem(this, false, false);
    }
}

// The stash keeps no touch area and has no grid to open or refresh: these are deliberately empty.
void CStashScene::setTouchRect(const engine::Rect&) {}
void CStashScene::openStash() {}
void CStashScene::updateItemUI(int, int, int) {}

int CStashScene::getCurrentSelectedItem() {
    return 1;
}

enUIPos CStashScene::getUIPos() {
    return UI_POS_LEFT;
}

int CStashScene::getSelectedCharacterType() {
    return CHARACTER_TYPE_COMMON;
}

enInvenSceneType CStashScene::getSceneType() {
    return INVEN_SCENE_STASH;
}

engine::Vec2 CStashScene::getEmptySlotCoordinate() {
    return {kNoEmptySlot[0], kNoEmptySlot[1]};
}
