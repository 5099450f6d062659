/*
 * Drives a pane of slots with at most one selected and keeps the item-info panel in step with it.
 * A slot press reaches procMenu, which reads two numbers from the menu's name, releases the slot
 * selected before and hands this pane to the panel. Body part and character type are answered from
 * the shared pair _selectedSlot, where -1 in both places means no selection. open binds the pane
 * to the panel, and close drops the selection before it unbinds. Visibility doubles as the open
 * flag, so an unforced currency refresh does nothing while the pane is hidden.
 */
#include "idle_battle/screens/CRelicInventoryScene.h"

#include "app/CEnv.h"
#include "app/CGameStatus.h"
#include "app/UsefulFunction.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "idle_battle/constants/IdleBattleConstants.h"
#include "idle_battle/framework/CAlmightyMenu.h"
#include "idle_battle/model/CStringTable.h"
#include "idle_battle/model/GameDetails.h"
#include "idle_battle/screens/CInventoryMenuScene.h"
#include "idle_battle/screens/CItemInfoScene.h"
#include "idle_battle/screens/PaneSupport.h"
#include "progress/CUserManager.h"

#include <array>
#include <cstdio>
#include <vector>

namespace {

constexpr const char* kRecordName = "relic_inventory";

// The relic slots and their rank backgrounds, by row and column.
const std::string kSlotNameFormat = "slot_%d_%d";
[[maybe_unused]] const std::string kRankBgNameFormat = "rank_bg_%d_%d";

// What a selected relic reports to the item-info panel: the relic position and no particular
// character.
constexpr int kRelicBodyPart = 12;

// Rebuilds a slot's menu name from its two numbers, so 2 and 5 give "slot_2_5". Two ints of up to
// 11 characters each plus the fixed text need at most 29 bytes with the terminator, well within
// the buffer.
std::string slotName(int first, int second) {
    char name[64];
    std::snprintf(name, sizeof(name), kSlotNameFormat.c_str(), first, second);
    return name;
}

void moveRight(engine::Node* node, float distance) {
    if (node != nullptr) {
        node->setPosition(node->getPosition() + engine::Vec2(distance, 0.0f));
    }
}

} // namespace

CRelicInventoryScene::CRelicInventoryScene() {
    const PaneSupport::PaneRecords records = PaneSupport::paneRecords();
    _gameDetails = records.gameDetails;
    _dragStatus = records.dragStatus;
    _commonDb = records.commonDb;
}

// A scene whose init fails is deleted directly because it is not in the autorelease pool yet. One
// that succeeds is autoreleased, so the caller has to retain it or add it to a parent to keep it.
CRelicInventoryScene* CRelicInventoryScene::create() {
    auto* scene = new CRelicInventoryScene();
    if (!scene->init()) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

bool CRelicInventoryScene::init() {
    if (!CBasePopupScene::init() || !loadLayoutRecords(kRecordName)) {
        return false;
    }
    enableTouch(false);
    // Nothing else gives the pane an area, and without one its slots could never be pressed: it
    // listens over its panel.
    if (engine::Sprite* background = getSprite("bg")) {
        _touchRect = background->getBoundingBox();
    }
    setLabels();
    return true;
}

void CRelicInventoryScene::setLabels() {
    if (engine::Label* title = getLabel("title")) {
        if (CStringTable* strings = CEnv::getInstance()->getStringTable()) {
            title->setString(strings->getString(TABLE_COMMON, "title_relic"));
        }
        PaneSupport::setBlackShadow(title, PaneSupport::kPressShadowOffset);
    }
    _goldLabel = getLabel("gold");
    _cashLabel = getLabel("cash");
    _shinyFragmentLabel = getLabel("shiny_fragment");
    _darkSoulStoneLabel = getLabel("dark_soul_stone");
    for (engine::Label* label : {_goldLabel, _cashLabel, _shinyFragmentLabel, _darkSoulStoneLabel}) {
        PaneSupport::setBlackShadow(label, PaneSupport::kFineShadowOffset);
    }
    // Forced, because the pane need not be visible during init and an unforced refresh would
    // return early. Not animated, so the icons keep their places.
    updateGold(true, false);
    updateShinyFragment(true, false);
    updateDarkSoulStone(true, false);
}

// Measures the label before and after its text is set and passes the difference on to the
// followers. force skips only the check that the pane is open; a null label is still ignored.
void CRelicInventoryScene::refreshCurrency(engine::Label* label, bool force, bool animate,
                                           engine::Node* const* followers, int followerCount) {
    if (label == nullptr || (!force && !isOpened())) {
        return;
    }
    float oldWidth = label->getContentSize().width;
    label->setString("");
    // Positive when the text got narrower: from 80 to 50 wide gives 30, and the followers move 30
    // to the right. A wider text gives a negative change and moves them left, which keeps the gap
    // beside the label.
    float change = oldWidth - label->getContentSize().width;
    if (!animate || change == 0.0f) {
        return;
    }
    for (int i = 0; i < followerCount; ++i) {
        moveRight(followers[i], change);
    }
}

void CRelicInventoryScene::updateGold(bool force, bool animate) {
    engine::Node* followers[] = {_goldIcon};
    refreshCurrency(_goldLabel, force, animate, followers, 1);
}

void CRelicInventoryScene::updateShinyFragment(bool force, bool animate) {
    engine::Node* followers[] = {_shinyFragmentIcon};
    refreshCurrency(_shinyFragmentLabel, force, animate, followers, 1);
}

void CRelicInventoryScene::updateDarkSoulStone(bool force, bool animate) {
    // The shiny fragments stand left of the dark soul stones and follow them.
    engine::Node* followers[] = {_darkSoulStoneIcon, _shinyFragmentIcon, _shinyFragmentLabel};
    refreshCurrency(_darkSoulStoneLabel, force, animate, followers, 3);
}

// The pane shows no cash: deliberately empty.
void CRelicInventoryScene::updateCash(bool, bool) {}

// Places everything from the labels' current widths, so it gives the same result however often it
// runs, unlike the relative moves in refreshCurrency. A label at x 300 that is 80 wide, with a gap
// of 5, puts its icon at 300 - 85 = 215.
void CRelicInventoryScene::arrangeAllLabels() {
    auto placeLeftOf = [](engine::Node* icon, engine::Label* label, float gap, float rise) {
        if (icon != nullptr && label != nullptr) {
            icon->setPosition({label->getPositionX() - (label->getContentSize().width + gap),
                               label->getPositionY() + rise});
        }
    };
    placeLeftOf(_goldIcon, _goldLabel, 5.0f, 2.0f);
    placeLeftOf(_cashIcon, _cashLabel, 5.0f, 2.0f);
    placeLeftOf(_darkSoulStoneIcon, _darkSoulStoneLabel, 5.0f, 2.0f);
    // The order matters here: this label is measured from the dark soul stone icon placed just
    // above, and its own icon is then measured from it. With that icon at x 435 and 30 wide, the
    // label goes to 435 - 40 = 395.
    if (_shinyFragmentLabel != nullptr && _darkSoulStoneIcon != nullptr && _darkSoulStoneLabel != nullptr) {
        _shinyFragmentLabel->setPosition(
            {_darkSoulStoneIcon->getPositionX() - (_darkSoulStoneIcon->getContentSize().width + 10.0f),
             _darkSoulStoneLabel->getPositionY()});
    }
    placeLeftOf(_shinyFragmentIcon, _shinyFragmentLabel, 5.0f, 2.0f);
}

void CRelicInventoryScene::procMenu(const std::string& name) {
    std::vector<int> numbers;
    if (name.find("slot_") != std::string::npos) {
        __UsefulFunction::extractNumbersFromString(name, numbers);
    }
    // A slot is named by two numbers; a name without them selects nothing.
    if (numbers.size() >= 2) {
        // The old slot has to be released before the numbers are overwritten, since
        // deselectCurrentItem finds its menu through them. Pressing the selected slot again skips
        // this but still sends the pane to the item-info panel.
        if (numbers[0] != _selectedSlot[0] || numbers[1] != _selectedSlot[1]) {
            deselectCurrentItem();
        }
        _selectedSlot[0] = numbers[0];
        _selectedSlot[1] = numbers[1];
        if (_gameDetails != nullptr && _gameDetails->itemInfoScene != nullptr) {
            _gameDetails->itemInfoScene->setItem(this, false, false);
        }
    }
    CBasePopupScene::procMenu(name);
}

// Can be called with nothing selected: the menu lookup is skipped, the pair stays at -1 and the
// panel's swap menu is still turned off.
void CRelicInventoryScene::deselectCurrentItem() {
    if (_selectedSlot[0] >= 0) {
        if (CAlmightyMenu* menu = getMenu(slotName(_selectedSlot[0], _selectedSlot[1]))) {
            menu->updateState(MENU_NORMAL);
        }
    }
    _selectedSlot[0] = -1;
    _selectedSlot[1] = -1;
    if (_gameDetails != nullptr && _gameDetails->itemInfoScene != nullptr) {
        _gameDetails->itemInfoScene->enableItemSwapMenu(false);
    }
}

void CRelicInventoryScene::open() {
    if (isOpened()) {
        return;
    }
    PaneSupport::standardOpen(*this);
    if (_gameDetails != nullptr) {
        if (_gameDetails->itemInfoScene != nullptr) {
            _gameDetails->itemInfoScene->setItemInfoSync(this, getUIPos());
        }
        if (_gameDetails->inventoryMenuScene != nullptr) {
            _gameDetails->inventoryMenuScene->setMenuSelected(INVEN_SCENE_RELIC_INVENTORY);
        }
    }
    // Unforced, so these take effect only if the pane is visible by now; they have to stay after
    // standardOpen.
    updateGold(false, true);
    updateShinyFragment(false, true);
    updateDarkSoulStone(false, true);
}

void CRelicInventoryScene::close() {
    if (!isOpened()) {
        return;
    }
    PaneSupport::standardClose(*this);
    // The selection is cleared before setItem below, so whatever the panel asks of this pane from
    // then on is answered with "nothing selected". The binding is removed last, once the panel has
    // been updated.
    deselectCurrentItem();
    if (_gameDetails != nullptr && _gameDetails->itemInfoScene != nullptr) {
        CItemInfoScene* info = _gameDetails->itemInfoScene;
        info->setItem(this, false, false);
        info->enableItemSwapMenu(false);
        info->setItemInfoSync(nullptr, getUIPos());
    }
}

bool CRelicInventoryScene::isOpened() {
    return isVisible();
}

bool CRelicInventoryScene::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    // The filter's result decides only whether the panel learns that this pane was touched last.
    // The touch is claimed either way.
    if (PaneSupport::filterTouchBegan(*this, touch, event, _touchRect) && _gameDetails != nullptr &&
        _gameDetails->itemInfoScene != nullptr) {
        _gameDetails->itemInfoScene->setLastTouchedScene(getSceneType());
    }
    return true;
}

void CRelicInventoryScene::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    PaneSupport::filterTouchMoved(*this, touch, event, _touchRect);
}

// The layout places the pane, and relic bags, pictures and pick-ups are not shown: deliberately empty.
void CRelicInventoryScene::setInitialPosition() {}
void CRelicInventoryScene::openRelicBag() {}
void CRelicInventoryScene::replaceCurrentSelectedItem(int) {}
void CRelicInventoryScene::updateItemUI(int, int, int) {}
void CRelicInventoryScene::pickUpItem() {}

// The pane remembers which slot is selected but not what lies in it, so there is no item to
// report, even with a slot selected.
int CRelicInventoryScene::getCurrentSelectedItem() {
    return -1;
}

enUIPos CRelicInventoryScene::getUIPos() {
    return UI_POS_RIGHT;
}

int CRelicInventoryScene::getSelectedBodyPart() {
    return isAnySlotSelected() ? kRelicBodyPart : -1;
}

int CRelicInventoryScene::getSelectedCharacterType() {
    return isAnySlotSelected() ? CHARACTER_TYPE_COMMON : -1;
}

bool CRelicInventoryScene::isEmptySlotSelected() {
    return false;
}

// Both numbers are set together in procMenu and reset together in deselectCurrentItem, so a
// half-filled pair does not come from either of them.
bool CRelicInventoryScene::isAnySlotSelected() {
    return _selectedSlot[0] != -1 && _selectedSlot[1] != -1;
}

enInvenSceneType CRelicInventoryScene::getSceneType() {
    return INVEN_SCENE_RELIC_INVENTORY;
}
