/*
 * Builds the left pane of the item screens: a column of character tabs and twelve equipment slots
 * with their pictures, rank frames and enchant marks. init() loads the layout, switches touch off,
 * works out the positions and then makes the set-check blinks. Presses reach procMenu, which keeps
 * track of the one selected slot and informs the item info scene found through the game details.
 * Slots are numbered by their place in the pane and equipment by its position on the body;
 * kEquipmentOfSlot translates the first into the second. Several methods of the pane are empty or
 * give a fixed answer.
 */
#include "idle_battle/screens/CCharacterDetailScene.h"

#include "app/CEnv.h"
#include "app/CGameStatus.h"
#include "app/GameStop.h"
#include "app/UsefulFunction.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Sequence.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "idle_battle/constants/IdleBattleConstants.h"
#include "idle_battle/framework/CAlmightyMenu.h"
#include "idle_battle/framework/CTransparentObject.h"
#include "idle_battle/framework/SceneTool.h"
#include "idle_battle/model/CDoubleTapChecker.h"
#include "idle_battle/model/CItemDragStatus.h"
#include "idle_battle/screens/CItemInfoScene.h"
#include "idle_battle/screens/IdleHubAccess.h"
#include "idle_battle/screens/PaneSupport.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr const char* kRecordName = "character_detail";

// The pane's menus, by number.
const std::string kCharacterSlotFormat = "character_slot_%d";
// One format serves both to find a slot's menu and to build its name in messages; procMenu
// recognises presses by the same prefix.
const std::string kItemSlotFormat = "item_slot_%d";

// The equipment position that each slot holds.
constexpr std::array<enEquipmentIndex, CCharacterDetailScene::kSlotCount> kEquipmentOfSlot = {
    6, 7, 0, 1, 3, 4, 5, 10, 9, 2, 11, 8};
// The empty-slot pictures are numbered from the body-part names, which start at 3.
constexpr int kEmptyPictureFirst = 3;
const engine::Size kCharacterCell{80.0f, 80.0f};
// Moves the mark right and up from the slot's position, towards its upper right corner.
const engine::Vec2 kEnchantMarkOffset{25.0f, 25.0f};
// The set-check blink: at once visible, a second's wait, half a second to fade.
constexpr float kSetCheckHoldSeconds = 1.0f;
constexpr float kSetCheckFadeSeconds = 0.5f;

// The format goes straight to snprintf and must hold exactly one integer conversion:
// "item_slot_%d" with 4 gives "item_slot_4". Names longer than 63 characters would be cut.
std::string numbered(const std::string& format, int number) {
    char name[64];
    std::snprintf(name, sizeof(name), format.c_str(), number);
    return name;
}

// Reads a layout setting as a whole number; text that does not start with a number counts as 0.
int detailNumber(const CBaseScene& scene, const char* key) {
    return std::atoi(scene.getGameDetailInfo(key).c_str());
}

} // namespace

CCharacterDetailScene::CCharacterDetailScene() : _doubleTapChecker(std::make_shared<CDoubleTapChecker>()) {
    const PaneSupport::PaneRecords records = PaneSupport::paneRecords();
    // Kept as plain pointers that the pane does not release. _gameDetails is tested for null
    // before each direct use.
    _gameDetails = records.gameDetails;
    _dragStatus = records.dragStatus;
}

// Gives back the reference that initActions took on each blink.
CCharacterDetailScene::~CCharacterDetailScene() {
    for (engine::Sequence* action : _setCheckActions) {
        action->release();
    }
}

// Deleting is right only on the failed path, where the pane is not yet in the autorelease pool. A
// pane that is returned must be retained or added to a parent to stay alive.
CCharacterDetailScene* CCharacterDetailScene::create() {
    auto* scene = new CCharacterDetailScene();
    if (!scene->init()) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

bool CCharacterDetailScene::init() {
    if (!CBasePopupScene::init() || !loadLayoutRecords(kRecordName)) {
        return false;
    }
    // The hub shows the pane; until then its menus keep still.
    enableTouch(false);
    // This order is needed: setInitialPosition collects the set-check sprites, and initActions
    // makes one blink for each of them.
    setInitialPosition();
    initActions();
    _selectedCharacterTab = 0;
    // -1 stands for no selected slot; slots themselves count from 0.
    _selectedItemSlot = -1;
    // The first tab is only drawn as selected here; no press is processed for it.
    if (CAlmightyMenu* tab = getMenu(numbered(kCharacterSlotFormat, 0))) {
        tab->updateState(MENU_SELECTED);
    }
    return true;
}

// The slot must lie between 0 and 11, as the index is not tested. Slot 0 gives equipment position
// 6 and slot 2 gives position 0.
enEquipmentIndex CCharacterDetailScene::equipmentIndexOfSlot(int slot) {
    return kEquipmentOfSlot[static_cast<size_t>(slot)];
}

// Looks up by equipment position, not by slot: part 6 returns the place of slot 0. The places are
// filled in by placeEquipmentSlots, so they are of use only after init.
const engine::Vec2& CCharacterDetailScene::getEquipmentPosition(enEquipmentIndex part) const {
    return _equipmentPositions[static_cast<size_t>(part)];
}

void CCharacterDetailScene::setInitialPosition() {
    const engine::Size& design = CEnv::getInstance()->getDesignSize();
    engine::Vec2 centre = CEnv::getInstance()->getScreenPos({0.5f, 0.5f});
    // The panes are centred in the left and right halves of the design area, each half a unit
    // further out, which leaves one unit between the halves. With a width of 1280 and the centre
    // at 640 they stand at 319.5 and 960.5.
    _leftPos = {centre.x - 0.5f - design.width * 0.25f, centre.y};
    _rightPos = {centre.x + design.width * 0.25f + 0.5f, centre.y};
    setPosition(_leftPos);
    if (engine::Sprite* background = getSprite("bg")) {
        // The rectangle is built round the pane's own position, so its corner is that position
        // less half the background's size: a 600 by 700 background at (319.5, 360) starts at
        // (19.5, 10).
        engine::Size size = background->getBoundingBox().size;
        _touchRect = engine::Rect(_leftPos.x - size.width * 0.5f, _leftPos.y - size.height * 0.5f, size.width,
                                  size.height);
    }
    int setCheckZ = detailNumber(*this, "zorder_set_check_icon");
    // Takes set_check_0 onwards until a number is missing, so the layout decides how many there
    // are.
    for (int i = 0;; ++i) {
        engine::Sprite* check = getSprite(numbered("set_check_%d", i));
        if (check == nullptr) {
            break;
        }
        check->setLocalZOrder(setCheckZ);
        _setCheckSprites.push_back(check);
    }
    _setCheckEquipedFrame = getSpriteFrame("set_check_equiped");
    _setCheckNotEquipedFrame = getSpriteFrame("set_check_notequiped");
    placeCharacterTabs();
    placeEquipmentSlots();
}

void CCharacterDetailScene::placeCharacterTabs() {
    CTransparentObject* centreObject = getTransparentObject("character_slot_center_pos");
    CTransparentObject* gapObject = getTransparentObject("character_slot_gap");
    if (centreObject == nullptr || gapObject == nullptr) {
        // Both values are needed to work out the column, so the tabs stay unplaced when either is
        // missing.
        GameStop::Stop("character detail: the layout lacks the character tab column");
        return;
    }
    GridPositions cells;
    // The grid has kCharacterTabCount rows and one column, and fills cells with one position for
    // each pair of row and column.
    __SceneTool::calculateSpritePositionsFromCenter(centreObject->getVec2(), {kCharacterTabCount, 1.0f},
                                                    kCharacterCell, {0.5f, 0.5f}, gapObject->getSize(),
                                                    cells);
    int menuZ = detailNumber(*this, "zorder_slot_menu");
    for (int i = 0; i < kCharacterTabCount; ++i) {
        // The column has one cell per row: tab i sits in row i.
        const engine::Vec2& cell = cells[engine::Vec2(static_cast<float>(i), 0.0f)];
        if (CAlmightyMenu* tab = getMenu(numbered(kCharacterSlotFormat, i))) {
            tab->setPosition(cell);
            tab->setLocalZOrder(menuZ);
        }
        // Tab 0 has no upper-body picture to place, so only its menu is handled.
        if (i == 0) {
            continue;
        }
        if (engine::Sprite* body = getSprite(numbered("character_upperbody_%d", i))) {
            body->setPosition(cell);
            // One below the menu, so that the tab's menu is drawn over the body.
            body->setLocalZOrder(menuZ - 1);
        }
    }
}

void CCharacterDetailScene::placeEquipmentSlots() {
    int menuZ = detailNumber(*this, "zorder_slot_menu");
    int itemZ = detailNumber(*this, "zorder_item");
    int rankZ = detailNumber(*this, "zorder_item_rank_bg");
    int markZ = detailNumber(*this, "zorder_enchant_mark");
    // Every slot needs its menu, since the menu's layout position is the base for all the slot's
    // other parts. A missing menu stops the game and leaves the later slots unplaced.
    for (int j = 0; j < kSlotCount; ++j) {
        auto slot = static_cast<size_t>(j);
        CAlmightyMenu* menu = getMenu(numbered(kItemSlotFormat, j));
        if (menu == nullptr) {
            GameStop::Stop("character detail: the layout lacks " + numbered(kItemSlotFormat, j));
            return;
        }
        menu->setLocalZOrder(menuZ);
        menu->setDragable(true);
        _itemSlotMenus[slot] = menu;
        engine::Vec2 position = menu->getPosition();
        _slotPositions[slot] = position;
        // The same place is stored a second time under the equipment number, which lets
        // getEquipmentPosition answer without searching the slots.
        _equipmentPositions[static_cast<size_t>(kEquipmentOfSlot[slot])] = position;
        // May be null when the layout has no locked-relic menu for this slot.
        _lockedRelicMenus[slot] = getMenu(numbered("locked_relic_%d", j));
        // Pictures that the layout lacks are skipped.
        if ((_emptySprites[slot] = getSprite(numbered("empty_%d", j + kEmptyPictureFirst)))) {
            // The condition above assigns and tests in one step, so the array holds null for a
            // missing picture. Slot 0 uses empty_3 and slot 11 uses empty_14.
            _emptySprites[slot]->setPosition(position);
            _emptySprites[slot]->setLocalZOrder(itemZ);
        }
        if ((_rankBgSprites[slot] = getSprite(numbered("rank_bg_%d", j)))) {
            _rankBgSprites[slot]->setPosition(position);
            _rankBgSprites[slot]->setLocalZOrder(rankZ);
        }
        if ((_enchantMarks[slot] = getSprite(numbered("enchant_mark_%d", j)))) {
            // Offset from the slot's place, unlike the other pictures, so that the mark does not
            // cover the middle of the item.
            _enchantMarks[slot]->setPosition(position + kEnchantMarkOffset);
            _enchantMarks[slot]->setLocalZOrder(markZ);
        }
    }
}

void CCharacterDetailScene::initActions() {
    for (size_t i = 0; i < _setCheckSprites.size(); ++i) {
        // Each sprite gets its own sequence, because a running action holds its target and
        // progress and cannot serve two sprites at once.
        engine::Sequence* blink = engine::Sequence::create(engine::FadeIn::create(0.0f),
                                                           engine::DelayTime::create(kSetCheckHoldSeconds),
                                                           engine::FadeOut::create(kSetCheckFadeSeconds));
        // create returns an autoreleased action that would be gone once the pool is drained. The
        // reference taken here keeps it for later use, and the destructor releases it.
        blink->retain();
        _setCheckActions.push_back(blink);
    }
}

// Sorts presses by the prefix in the menu's name and takes the slot number from the rest, so
// item_slot_7 means slot 7. Every press then goes on to the base class.
void CCharacterDetailScene::procMenu(const std::string& name) {
    if (name.find("character_slot_") != std::string::npos) {
        // The tabs do not switch characters.
    } else if (name.find("item_slot_") != std::string::npos) {
        int slot = __UsefulFunction::extractNumberFromString(name);
        // Has to come before the new slot is stored, because deselectCurrentItem resets the menu
        // of the old number and then sets it to -1. Pressing the selected slot again skips this
        // and keeps its look.
        if (slot != _selectedItemSlot) {
            deselectCurrentItem();
        }
        _selectedItemSlot = slot;
        CItemInfoScene* info = _gameDetails != nullptr ? _gameDetails->itemInfoScene : nullptr;
        if (info != nullptr) {
            info->setItem(this, false, false);
            // The right side is refreshed only when it has item info and shows the inventory; any
            // other scene there is left alone.
            if (info->getItemInfoSync(UI_POS_RIGHT) != nullptr &&
                info->getSceneType(UI_POS_RIGHT) == INVEN_SCENE_INVENTORY) {
                info->updateItemInfo(UI_POS_RIGHT);
            }
        }
    } else if (name.find("locked_relic_") != std::string::npos) {
        IdleHubAccess::openUnlockRelicSlot(_gameDetails, __UsefulFunction::extractNumberFromString(name));
    }
    CBasePopupScene::procMenu(name);
}

// Can be called with nothing selected: the menu step is then skipped, while the swap menu is still
// switched off if there is an item info scene.
void CCharacterDetailScene::deselectCurrentItem() {
    if (_selectedItemSlot >= 0) {
        if (CAlmightyMenu* menu = getMenu(numbered(kItemSlotFormat, _selectedItemSlot))) {
            menu->updateState(MENU_NORMAL);
        }
    }
    _selectedItemSlot = -1;
    if (_gameDetails != nullptr && _gameDetails->itemInfoScene != nullptr) {
        _gameDetails->itemInfoScene->enableItemSwapMenu(false);
    }
}

// Changes only the tab's look; _selectedCharacterTab keeps its number.
void CCharacterDetailScene::deselectCurrentCharacter() {
    if (CAlmightyMenu* tab = getMenu(numbered(kCharacterSlotFormat, _selectedCharacterTab))) {
        tab->updateState(MENU_NORMAL);
    }
}

// Only checks that the common tab, number 0, is the current one; on that tab the call changes
// nothing.
void CCharacterDetailScene::updateRelicSlot(int) {
    if (_selectedCharacterTab != 0) {
        GameStop::Stop("character detail: relic slots belong to the common tab");
    }
}

bool CCharacterDetailScene::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    // When the filter accepts a touch against the pane's rectangle, the item info scene is told
    // that this pane was touched last.
    if (PaneSupport::filterTouchBegan(*this, touch, event, _touchRect) && _gameDetails != nullptr &&
        _gameDetails->itemInfoScene != nullptr) {
        _gameDetails->itemInfoScene->setLastTouchedScene(getSceneType());
    }
    // Returned whatever the filter decided, so the pane claims the touch and goes on to receive
    // its moves.
    return true;
}

// Uses the same rectangle as onTouchBegan, fixed by setInitialPosition; it does not follow the
// pane if the pane is moved later.
void CCharacterDetailScene::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    PaneSupport::filterTouchMoved(*this, touch, event, _touchRect);
}

// Character stats, equipped items and set bonuses are not shown by this pane: deliberately empty.
void CCharacterDetailScene::menuPressBegan(CAlmightyMenu*, const std::string&) {}
void CCharacterDetailScene::menuPressEnded(CAlmightyMenu*, const std::string&) {}
void CCharacterDetailScene::replaceCurrentSelectedItem(int) {}
void CCharacterDetailScene::createDetailsLabels() {}
void CCharacterDetailScene::showCommonInfo(int) {}
void CCharacterDetailScene::openCharacterTab(int) {}
void CCharacterDetailScene::showSetItemEquipPosChecker(int) {}
void CCharacterDetailScene::showCharacterInfo(enCharacterType, int) {}
void CCharacterDetailScene::replaceCurrentSelectedRelic(int) {}
void CCharacterDetailScene::matchEquipmentAutomatically(enCharacterType, enEquipmentIndex, int) {}
void CCharacterDetailScene::setValueString() {}
void CCharacterDetailScene::showCharacterDetails(enCharacterType) {}
void CCharacterDetailScene::showCommonDetails() {}
void CCharacterDetailScene::reloadDetailInfo() {}
void CCharacterDetailScene::updateSelectedItemInfo() {}
void CCharacterDetailScene::setItemIndex(int, int, bool) {}
// Shown and hidden by the hub.
void CCharacterDetailScene::open() {}
void CCharacterDetailScene::close() {}

int CCharacterDetailScene::getCurrentEquipedSetItemCount(int) {
    return 0;
}

int CCharacterDetailScene::getItemIndex(int) {
    return 1;
}

int CCharacterDetailScene::getCurrentSelectedItem() {
    return -1;
}

// Matches _leftPos, where setInitialPosition puts the pane; procMenu looks to the other side for
// the inventory.
enUIPos CCharacterDetailScene::getUIPos() {
    return UI_POS_LEFT;
}

bool CCharacterDetailScene::isCharacterDetailScene() {
    return true;
}

// Follows _selectedItemSlot, so it turns true with a slot press and false again after
// deselectCurrentItem.
bool CCharacterDetailScene::isAnySlotSelected() {
    return _selectedItemSlot >= 0;
}

bool CCharacterDetailScene::isEmptySlotSelected() {
    return false;
}

int CCharacterDetailScene::getSelectedBodyPart() {
    return -1;
}

int CCharacterDetailScene::getSelectedCharacterType() {
    return CHARACTER_TYPE_COMMON;
}

// onTouchBegan passes this value to the item info scene to name the pane.
enInvenSceneType CCharacterDetailScene::getSceneType() {
    return INVEN_SCENE_CHARACTER_DETAIL;
}

// open and close keep no state of their own, so the node's visibility is the only record of
// whether the pane is shown.
bool CCharacterDetailScene::isOpened() {
    return isVisible();
}
