#include "idle_battle/screens/CInventoryScene.h"

#include "app/CEnv.h"
#include "app/CGameStatus.h"
#include "idle_battle/constants/IdleBattleConstants.h"
#include "idle_battle/model/CDoubleTapChecker.h"
#include "progress/CUserManager.h"

#include <array>

namespace {

// The names of the grid's slots and bags, and the pick-up point that means none; the grid that would
// use them is not built.
[[maybe_unused]] const std::string kSlotNameFormat = "slot_%d_%d";
[[maybe_unused]] const std::string kBagNameFormat = "bag_%d";
[[maybe_unused]] const std::array<float, 3> kNoPickUpPoint = {-1.0f, -1.0f, -1.0f};

// What every slot of the grid answers to hold.
constexpr int kHeldItem = 1;

} // namespace

CInventoryScene::CInventoryScene() : _doubleTapChecker(std::make_shared<CDoubleTapChecker>()) {
    CGameStatus* status = CEnv::getInstance()->getGameStatus();
    if (status != nullptr) {
        _gameDetails = status->_gameDetails.get();
        _dragStatus = status->_itemDragStatus.get();
    }
    if (CUserManager* users = CEnv::getInstance()->getUserManager()) {
        _commonDb = &users->getCommonDb();
        _settingDb = &users->getSettingDb();
    }
    enableTouch(false);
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

// The grid builds nothing, so there is nothing to set up.
bool CInventoryScene::init() {
    return true;
}

bool CInventoryScene::onTouchBegan(engine::Touch*, engine::Event*) {
    return true;
}

// The grid has no menus: presses, moves and the grid's own operations are deliberately empty.
void CInventoryScene::onTouchMoved(engine::Touch*, engine::Event*) {}
void CInventoryScene::procMenu(const std::string&) {}
void CInventoryScene::menuPressBegan(CAlmightyMenu*, const std::string&) {}
void CInventoryScene::menuPressEnded(CAlmightyMenu*, const std::string&) {}
void CInventoryScene::replaceCurrentSelectedItem(int) {}
void CInventoryScene::setLabels() {}
void CInventoryScene::setInitialPosition() {}
void CInventoryScene::arrangeAllLabels() {}
void CInventoryScene::deselectCurrentItem() {}
void CInventoryScene::openBag(int) {}
void CInventoryScene::updateItemUI(int, int, int, int) {}
void CInventoryScene::updateGold(bool, bool) {}
void CInventoryScene::updateCash(bool, bool) {}
void CInventoryScene::updateShinyFragment(bool, bool) {}
void CInventoryScene::updateDarkSoulStone(bool, bool) {}
void CInventoryScene::arrangeItems(enItemArrangeType) {}
void CInventoryScene::itemsAreDecomposed(bool) {}
void CInventoryScene::updateSelectedItemInfo() {}
void CInventoryScene::decomposeItem() {}
void CInventoryScene::procBagMenu(int) {}
void CInventoryScene::findNextPickUpCoordinate() {}
void CInventoryScene::inventoryIsFull() {}
void CInventoryScene::findNextItemDbPos() {}
void CInventoryScene::pickUpItem() {}
void CInventoryScene::pickUpOthers() {}
void CInventoryScene::setItemIndex(int, int, int, bool) {}
void CInventoryScene::removeSelectedItem() {}
// Opened and closed by being shown and hidden, which the hub does.
void CInventoryScene::open() {}
void CInventoryScene::close() {}

void CInventoryScene::setTouchRect(const engine::Rect& rect) {
    _touchRect = rect;
}

int CInventoryScene::getCurrentSelectedItem() {
    return -1;
}

enUIPos CInventoryScene::getUIPos() {
    return UI_POS_RIGHT;
}

int CInventoryScene::getSelectedBodyPart() {
    return -1;
}

int CInventoryScene::getSelectedCharacterType() {
    return -1;
}

bool CInventoryScene::isEmptySlotSelected() {
    return false;
}

bool CInventoryScene::isAnySlotSelected() {
    return _selectedSlot[0] != -1 && _selectedSlot[1] != -1;
}

enInvenSceneType CInventoryScene::getSceneType() {
    return INVEN_SCENE_INVENTORY;
}

bool CInventoryScene::isOpened() {
    return isVisible();
}

int CInventoryScene::getItemIndex(int, int) {
    return kHeldItem;
}

bool CInventoryScene::insertItem(int, bool) {
    return true;
}
