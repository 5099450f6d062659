#include "idle_battle/screens/CStashScene.h"

#include "app/CEnv.h"
#include "app/CGameStatus.h"
#include "idle_battle/constants/IdleBattleConstants.h"
#include "idle_battle/framework/CAlmightyMenu.h"
#include "idle_battle/model/CDoubleTapChecker.h"
#include "idle_battle/model/CItemDragStatus.h"
#include "idle_battle/screens/CItemInfoScene.h"
#include "idle_battle/screens/IdleHubAccess.h"
#include "progress/CUserManager.h"

#include <array>

namespace {

// The names of the stash's slots and the free slot that means none; the grid that would use the
// names is not built.
[[maybe_unused]] const std::string kSlotNameFormat = "slot_%d_%d";
const std::array<float, 2> kNoEmptySlot = {-1.0f, -1.0f};

// What every slot of the stash answers to hold.
constexpr int kHeldItem = 1;

} // namespace

CStashScene::CStashScene() : _doubleTapChecker(std::make_shared<CDoubleTapChecker>()) {
    CGameStatus* status = CEnv::getInstance()->getGameStatus();
    if (status != nullptr) {
        _gameDetails = status->_gameDetails.get();
        _dragStatus = status->_itemDragStatus.get();
    }
    if (CUserManager* users = CEnv::getInstance()->getUserManager()) {
        _commonDb = &users->getCommonDb();
    }
    enableTouch(false);
}

CStashScene* CStashScene::create() {
    auto* scene = new CStashScene();
    if (!scene->init()) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

// The stash builds nothing, so there is nothing to set up.
bool CStashScene::init() {
    return true;
}

bool CStashScene::onTouchBegan(engine::Touch*, engine::Event*) {
    return true;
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

// The stash has no grid: these are deliberately empty.
void CStashScene::onTouchMoved(engine::Touch*, engine::Event*) {}
void CStashScene::procMenu(const std::string&) {}
void CStashScene::menuPressEnded(CAlmightyMenu*, const std::string&) {}
void CStashScene::replaceCurrentSelectedItem(int) {}
void CStashScene::setTouchRect(const engine::Rect&) {}
void CStashScene::setLabels() {}
void CStashScene::setInitialPosition() {}
void CStashScene::arrangeAllLabels() {}
void CStashScene::deselectCurrentItem() {}
void CStashScene::openStash() {}
void CStashScene::updateItemUI(int, int, int) {}
void CStashScene::updateGold(bool, bool) {}
void CStashScene::updateCash(bool, bool) {}
void CStashScene::updateShinyFragment(bool, bool) {}
void CStashScene::updateDarkSoulStone(bool, bool) {}
void CStashScene::arrangeItems(enItemArrangeType) {}
void CStashScene::setItemIndex(int, int, int, bool) {}
void CStashScene::removeSelectedItem() {}
// Opened and closed by being shown and hidden, which the hub does.
void CStashScene::open() {}
void CStashScene::close() {}

int CStashScene::getCurrentSelectedItem() {
    return 1;
}

enUIPos CStashScene::getUIPos() {
    return UI_POS_LEFT;
}

int CStashScene::getSelectedBodyPart() {
    return -1;
}

int CStashScene::getSelectedCharacterType() {
    return CHARACTER_TYPE_COMMON;
}

bool CStashScene::isEmptySlotSelected() {
    return false;
}

bool CStashScene::isAnySlotSelected() {
    return _selectedSlot[0] != -1 && _selectedSlot[1] != -1;
}

enInvenSceneType CStashScene::getSceneType() {
    return INVEN_SCENE_STASH;
}

bool CStashScene::isOpened() {
    return isVisible();
}

int CStashScene::getItemIndex(int, int) {
    return kHeldItem;
}

bool CStashScene::insertItem(int, bool) {
    return true;
}

engine::Vec2 CStashScene::getEmptySlotCoordinate() {
    return {kNoEmptySlot[0], kNoEmptySlot[1]};
}
