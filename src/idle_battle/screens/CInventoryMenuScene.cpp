/*
 * Runs the round menu of pane tabs, which keeps a separate selection for the left and the right
 * side of the hub. The layout must be loaded before the tab groups are built and the buttons
 * placed, since both look the buttons up by name. A press arrives in procMenu, which records it in
 * the shared popup result, updates the marks and hands the name to the base class.
 */
#include "idle_battle/screens/CInventoryMenuScene.h"

#include "app/CEnv.h"
#include "app/CGameStatus.h"
#include "engine/input/Touch.h"
#include "idle_battle/constants/IdleBattleConstants.h"
#include "idle_battle/framework/CAlmightyMenu.h"
#include "idle_battle/framework/CProgressTimer.h"
#include "idle_battle/model/PopupSceneResult.h"
#include "idle_battle/screens/PaneSupport.h"

#include <array>
#include <utility>

namespace {

constexpr const char* kRecordName = "inventory_menu_scene";

// Where each button sits around the centre of the round node "circle".
struct TabPlace {
    const char* name = nullptr;
    engine::Vec2 offset;
};
const std::array<TabPlace, 6> kTabPlaces = {{
    {"close_all", {0.0f, 260.0f}},
    {"inventory", {196.0f, 178.0f}},
    {"enhancement", {261.0f, 0.0f}},
    {"relic_inventory", {196.0f, -178.0f}},
    {"character", {-215.0f, 153.0f}},
    {"stash", {-215.0f, -153.0f}},
}};

// The tab each button chooses; "close_all" chooses none.
const std::array<std::pair<const char*, enInvenSceneType>, 5> kTabTypes = {{
    {"inventory", INVEN_SCENE_INVENTORY},
    {"enhancement", INVEN_SCENE_ENHANCEMENT},
    {"relic_inventory", INVEN_SCENE_RELIC_INVENTORY},
    {"character", INVEN_SCENE_CHARACTER_DETAIL},
    {"stash", INVEN_SCENE_STASH},
}};

// Marks the matching tab and resets the others, so a group has at most one selected tab; a type
// outside the group would clear them all.
void markGroup(std::map<enInvenSceneType, CAlmightyMenu*>& tabs, enInvenSceneType selected) {
    for (auto& [type, menu] : tabs) {
        if (menu != nullptr) {
            menu->updateState(type == selected ? MENU_SELECTED : MENU_NORMAL);
        }
    }
}

} // namespace

CInventoryMenuScene::CInventoryMenuScene() {
    _gameStatus = CEnv::getInstance()->getGameStatus();
    _gameDetails = _gameStatus != nullptr ? _gameStatus->_gameDetails.get() : nullptr;
}

CInventoryMenuScene* CInventoryMenuScene::create() {
    auto* scene = new CInventoryMenuScene();
    if (!scene->init()) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

bool CInventoryMenuScene::init() {
    if (!CBasePopupScene::init() || !loadLayoutRecords(kRecordName)) {
        return false;
    }
    initVariables();
    placeMenus();
    // Hidden and deaf until the hub opens it.
    PaneSupport::standardClose(*this);
    return true;
}

void CInventoryMenuScene::initVariables() {
    _leftTabs = {{INVEN_SCENE_CHARACTER_DETAIL, getMenu("character")}, {INVEN_SCENE_STASH, getMenu("stash")}};
    _rightTabs = {{INVEN_SCENE_INVENTORY, getMenu("inventory")},
                  {INVEN_SCENE_RELIC_INVENTORY, getMenu("relic_inventory")},
                  {INVEN_SCENE_ENHANCEMENT, getMenu("enhancement")}};
}

void CInventoryMenuScene::placeMenus() {
    CProgressTimer* circle = getProgressTimer("circle");
    // Without the circle the offsets count from the origin. With it at (500, 400), "inventory"
    // lands at (696, 578).
    engine::Vec2 centre = circle != nullptr ? circle->getPosition() : engine::Vec2(0.0f, 0.0f);
    for (const TabPlace& place : kTabPlaces) {
        if (CAlmightyMenu* menu = getMenu(place.name)) {
            menu->setPosition(centre + place.offset);
        }
    }
}

void CInventoryMenuScene::setMenuSelected(enInvenSceneType type) {
    // The range test relies on the enum order, with the inventory as lowest and the enhancement as
    // highest tab type; other values change nothing.
    if (type > INVEN_SCENE_ENHANCEMENT || type < INVEN_SCENE_INVENTORY) {
        return;
    }
    // Only the group of the chosen tab is touched: selecting the stash unmarks the character but
    // leaves a marked inventory as it is.
    if (type == INVEN_SCENE_CHARACTER_DETAIL || type == INVEN_SCENE_STASH) {
        markGroup(_leftTabs, type);
    } else {
        markGroup(_rightTabs, type);
    }
}

void CInventoryMenuScene::procMenu(const std::string& name) {
    // The result is filled before the base class handles the name, and skipped when there is no
    // result object.
    if (_gameStatus != nullptr && _gameStatus->_popupSceneResult) {
        _gameStatus->_popupSceneResult->sceneName = getSceneName();
        _gameStatus->_popupSceneResult->command = name;
    }
    // "close_all" matches no entry, so it leaves both groups' marks unchanged.
    for (const auto& [tabName, type] : kTabTypes) {
        if (name == tabName) {
            setMenuSelected(type);
        }
    }
    CBasePopupScene::procMenu(name);
}

bool CInventoryMenuScene::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    // The return value is true even for a touch that followTouch rejects; such a touch just never
    // reaches the base handler.
    if (followTouch(touch)) {
        CBaseScene::onTouchBegan(touch, event);
    }
    return true;
}

void CInventoryMenuScene::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    if (isTouchDispatchEnabled() && isValidSingleTouchId(touch->getId())) {
        CBaseScene::onTouchMoved(touch, event);
    }
}

void CInventoryMenuScene::open() {
    // Unlike a selection, opening and closing do not call setMenuSelected, so a caller that wants
    // another tab marked must do so itself.
    PaneSupport::standardOpen(*this);
}

void CInventoryMenuScene::close() {
    PaneSupport::standardClose(*this);
}

bool CInventoryMenuScene::isOpened() {
    return isVisible();
}
