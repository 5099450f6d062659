#include "idle_battle/screens/CInventoryScene.h"

#include "app/CEnv.h"
#include "idle_battle/constants/IdleBattleConstants.h"
#include "progress/CUserManager.h"

#include <array>

namespace {

// The names of the grid's slots and bags, and the pick-up point that means none; the grid that would
// use them is not built.
[[maybe_unused]] const std::string kSlotNameFormat = "slot_%d_%d";
[[maybe_unused]] const std::string kBagNameFormat = "bag_%d";
[[maybe_unused]] const std::array<float, 3> kNoPickUpPoint = {-1.0f, -1.0f, -1.0f};

} // namespace

CInventoryScene::CInventoryScene() {
    if (CUserManager* users = CEnv::getInstance()->getUserManager()) {
        _settingDb = &users->getSettingDb();
    }
}

CInventoryScene* CInventoryScene::create() {
    auto* scene = new CInventoryScene();
    if (!scene->init()) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

// The inventory's own operations on the grid that is not built are deliberately empty.
void CInventoryScene::menuPressBegan(CAlmightyMenu*, const std::string&) {}
void CInventoryScene::openBag(int) {}
void CInventoryScene::updateItemUI(int, int, int, int) {}
void CInventoryScene::itemsAreDecomposed(bool) {}
void CInventoryScene::updateSelectedItemInfo() {}
void CInventoryScene::decomposeItem() {}
void CInventoryScene::procBagMenu(int) {}
void CInventoryScene::findNextPickUpCoordinate() {}
void CInventoryScene::inventoryIsFull() {}
void CInventoryScene::findNextItemDbPos() {}
void CInventoryScene::pickUpItem() {}
void CInventoryScene::pickUpOthers() {}

void CInventoryScene::setTouchRect(const engine::Rect& rect) {
    _touchRect = rect;
}

int CInventoryScene::getCurrentSelectedItem() {
    return -1;
}

enUIPos CInventoryScene::getUIPos() {
    return UI_POS_RIGHT;
}

int CInventoryScene::getSelectedCharacterType() {
    return -1;
}

enInvenSceneType CInventoryScene::getSceneType() {
    return INVEN_SCENE_INVENTORY;
}
