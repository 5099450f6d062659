/*
 * Builds the context menu once from its layout record, then shows a fitting subset of its buttons
 * at each opening. The buttons live in two maps that share the same sets: one by button name, for
 * labelling and hiding, and one by pane and tapped menu, for choosing what to show. Opening
 * depends on a tag, so setMenuTag must run before open; an empty tag is reported through GameStop,
 * and close clears it. A pressed button arrives in procMenu, which acts on the inventory, the
 * stash, the item-info pane or the hub, using the tag's pane type where the target depends on it.
 */
#include "idle_battle/screens/CInvenDoubleTapScene.h"

#include "app/CEnv.h"
#include "app/CGameStatus.h"
#include "app/GameStop.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/text/Label.h"
#include "idle_battle/constants/IdleBattleConstants.h"
#include "idle_battle/framework/CAlmightyMenu.h"
#include "idle_battle/framework/SceneTool.h"
#include "idle_battle/model/CStringTable.h"
#include "idle_battle/model/GameDetails.h"
#include "idle_battle/screens/CInventoryScene.h"
#include "idle_battle/screens/CItemInfoScene.h"
#include "idle_battle/screens/CStashScene.h"
#include "idle_battle/screens/IdleHubAccess.h"
#include "idle_battle/screens/PaneSupport.h"

#include <array>
#include <cctype>

namespace {

constexpr const char* kRecordName = "inven_double_tap";

// Each string serves as layout name of the button and its label, as key into the string table and
// as the command procMenu compares, so a rename must reach all of these and the lists in
// createButtonsByMenuTagMap.
const std::array<const char*, 7> kButtonNames = {"send_to_stash", "send_to_inven", "equip",       "enchant",
                                                 "decompose",     "sort_by_score", "sort_by_rank"};

// The gap between the buttons and the margin around them inside the panel.
constexpr float kButtonGap = 10.0f;
constexpr float kPanelMargin = 10.0f;
constexpr float kTooltipSeconds = 3.0f;

// Where the panel sits from the screen's centre, by the pane that was tapped: beside the pane.
engine::Vec2 panelOffset(enInvenSceneType type) {
    switch (type) {
    case INVEN_SCENE_INVENTORY:
    case INVEN_SCENE_RELIC_INVENTORY:
        return {320.0f, -180.0f};
    case INVEN_SCENE_CHARACTER_DETAIL:
    case INVEN_SCENE_STASH:
        return {-320.0f, 0.0f};
    case INVEN_SCENE_ENHANCEMENT:
        return {320.0f, 0.0f};
    default:
        return {0.0f, 0.0f};
    }
}

} // namespace

CInvenDoubleTapScene::CInvenDoubleTapScene() {
    CGameStatus* status = CEnv::getInstance()->getGameStatus();
    _gameDetails = status != nullptr ? status->_gameDetails.get() : nullptr;
    // The pane pointers are copied once, here. A pane registered in the game details after this
    // scene is made stays null for it, which is why the actions check their panes before use.
    if (_gameDetails != nullptr) {
        _hub = _gameDetails->hubScene;
        _inventory = _gameDetails->inventoryScene;
        _stash = _gameDetails->stashScene;
        _characterDetail = _gameDetails->characterDetailScene;
        _relicInventory = _gameDetails->relicInventoryScene;
        _itemInfo = _gameDetails->itemInfoScene;
    }
}

CInvenDoubleTapScene* CInvenDoubleTapScene::create() {
    auto* scene = new CInvenDoubleTapScene();
    // autorelease comes only after a successful init, so a failed scene is still owned here and
    // can be deleted directly.
    if (!scene->init()) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

bool CInvenDoubleTapScene::init() {
    if (!CBasePopupScene::init() || !loadLayoutRecords(kRecordName)) {
        return false;
    }
    _background = getScale9Sprite("bg");
    // This map must be filled first: the next two calls use its sets, and initLabels dereferences
    // every one of them.
    createEntireButtonMap();
    createButtonsByMenuTagMap();
    initLabels();
    // Hidden and deaf until the hub opens it.
    PaneSupport::standardClose(*this);
    return true;
}

// Makes all numbered slots of a pane share one key. With type 1, "slot_12" becomes "1 slot_12" and
// loses "2", "1" and "_", leaving "1 slot", the same key that the bare "slot_" gives.
// "arrange_items" ends in a letter and stays whole. The space after the type stops the cut, so the
// type number itself survives even an empty name.
std::string CInvenDoubleTapScene::getKey(int type, const std::string& name) {
    std::string text = std::to_string(type) + " " + name;
    size_t last = text.size();
    while (last > 0) {
        char c = text[last - 1];
        if (std::isdigit(static_cast<unsigned char>(c)) == 0 && c != '_') {
            break;
        }
        --last;
    }
    return text.substr(0, last);
}

void CInvenDoubleTapScene::createEntireButtonMap() {
    for (const char* name : kButtonNames) {
        auto set = std::make_shared<ButtonUiSet>();
        set->menu = getMenu(name);
        // Either pointer may be null, so later code tests menu and label separately.
        set->label = getLabel(name);
        _buttons[name] = set;
    }
}

void CInvenDoubleTapScene::addButtonsForKey(int type, const std::string& menuName,
                                            std::initializer_list<const char*> buttons) {
    std::string key = getKey(type, menuName);
    for (const char* button : buttons) {
        // The name must be one of kButtonNames, because operator[] would otherwise add a null set
        // to _buttons. A multimap keeps equal keys in insertion order, so the order of each list
        // is the order in which the buttons are laid out.
        _buttonsByKey.emplace(key, _buttons[button]);
    }
}

void CInvenDoubleTapScene::createButtonsByMenuTagMap() {
    // Only the inventory and the stash have keys. A tag from another pane finds no buttons and
    // ends in the second GameStop of initButtonsVisible.
    addButtonsForKey(INVEN_SCENE_INVENTORY, "slot_", {"send_to_stash", "equip", "enchant", "decompose"});
    addButtonsForKey(INVEN_SCENE_INVENTORY, "arrange_items", {"sort_by_score", "sort_by_rank"});
    addButtonsForKey(INVEN_SCENE_STASH, "slot_", {"send_to_inven", "enchant", "decompose"});
    addButtonsForKey(INVEN_SCENE_STASH, "arrange_items", {"sort_by_score", "sort_by_rank"});
}

void CInvenDoubleTapScene::initLabels() {
    CStringTable* strings = CEnv::getInstance()->getStringTable();
    for (auto& [name, set] : _buttons) {
        if (set->label == nullptr) {
            continue;
        }
        if (strings != nullptr) {
            set->label->setString(strings->getString(TABLE_INVEN_DOUBLE_TAP, name));
        }
        PaneSupport::setBlackShadow(set->label, PaneSupport::kPressShadowOffset);
    }
}

void CInvenDoubleTapScene::setMenuTag(enInvenSceneType type, const std::string& name) {
    // The name is kept whole, slot number included; getKey shortens it only at lookup.
    _menuTagType = type;
    _menuTag = name;
}

// The panel is placed when it opens, for the pane that was tapped.
void CInvenDoubleTapScene::setInitialPosition() {}

void CInvenDoubleTapScene::hideAllButtons() {
    for (auto& [name, set] : _buttons) {
        if (set->menu != nullptr) {
            set->menu->setVisible(false);
        }
        if (set->label != nullptr) {
            set->label->setVisible(false);
        }
    }
}

void CInvenDoubleTapScene::initButtonsVisible() {
    if (_menuTag.empty()) {
        GameStop::Stop("double-tap menu: opened without a tapped menu");
        return;
    }
    // Buttons shown for an earlier tag would otherwise stay visible beside the new ones.
    hideAllButtons();
    std::vector<std::shared_ptr<ButtonUiSet>> shown;
    auto range = _buttonsByKey.equal_range(getKey(_menuTagType, _menuTag));
    for (auto it = range.first; it != range.second; ++it) {
        // Skipping sets without a menu guarantees that layoutShownButtons can dereference the menu
        // of every set it receives.
        if (it->second->menu == nullptr) {
            continue;
        }
        it->second->menu->setVisible(true);
        if (it->second->label != nullptr) {
            it->second->label->setVisible(true);
            PaneSupport::setBlackShadow(it->second->label, PaneSupport::kPressShadowOffset);
        }
        shown.push_back(it->second);
    }
    // Also protects layoutShownButtons, which takes the front element and so needs at least one
    // button.
    if (shown.empty()) {
        GameStop::Stop("double-tap menu: no buttons for \"" + _menuTag + "\" of pane " +
                       std::to_string(_menuTagType));
        return;
    }
    layoutShownButtons(shown);
}

void CInvenDoubleTapScene::layoutShownButtons(const std::vector<std::shared_ptr<ButtonUiSet>>& shown) {
    if (_background == nullptr) {
        return;
    }
    auto count = static_cast<float>(shown.size());
    // The first button's size stands for all of them. Four buttons of 200 by 60 give a panel 200 +
    // 20 = 220 wide and 4 * 60 + 3 * 10 + 20 = 290 high.
    engine::Size cell = shown.front()->menu->getContentSize();
    _background->setContentSize({cell.width + 2.0f * kPanelMargin,
                                 count * cell.height + (count - 1.0f) * kButtonGap + 2.0f * kPanelMargin});
    // The buttons sit in the panel, so its middle is half its size in its own coordinates.
    engine::Size size = _background->getContentSize();
    GridPositions cells;
    // The buttons form a single column: the first component of the grid key counts them and the
    // second stays 0, so only the vertical gap is set.
    __SceneTool::calculateSpritePositionsFromCenter({size.width * 0.5f, size.height * 0.5f}, {count, 1.0f},
                                                    cell, {0.5f, 0.5f}, {0.0f, kButtonGap}, cells);
    for (size_t i = 0; i < shown.size(); ++i) {
        const engine::Vec2& position = cells[engine::Vec2(static_cast<float>(i), 0.0f)];
        shown[i]->menu->setPosition(position);
        if (shown[i]->label != nullptr) {
            shown[i]->label->setPosition(position);
        }
    }
    _background->setPosition(CEnv::getInstance()->getScreenPos({0.5f, 0.5f}) + panelOffset(_menuTagType));
}

void CInvenDoubleTapScene::open() {
    // A tag set while the menu is open changes the pane that procMenu acts on but not the buttons
    // shown, so the menu has to be closed before it is opened for another tag.
    if (isOpened()) {
        return;
    }
    PaneSupport::standardOpen(*this);
    initButtonsVisible();
}

void CInvenDoubleTapScene::close() {
    if (!isOpened()) {
        return;
    }
    PaneSupport::standardClose(*this);
    // Only the name is cleared. _menuTagType keeps its value, so the enchant branch of procMenu
    // can still pass it on after asking for the menu to be closed.
    _menuTag.clear();
}

bool CInvenDoubleTapScene::isOpened() {
    return isVisible();
}

void CInvenDoubleTapScene::showTooltip(const std::string& key) {
    IdleHubAccess::showInventoryTooltip(_gameDetails, key, kTooltipSeconds);
}

void CInvenDoubleTapScene::sendBetweenPanes(bool toStash) {
    if (_inventory == nullptr || _stash == nullptr) {
        return;
    }
    if (toStash) {
        // The item is inserted in the target first and removed from the source only on success, so
        // a refused item stays where it was and the player sees a tooltip instead.
        if (_stash->insertItem(_inventory->getCurrentSelectedItem(), false)) {
            _inventory->removeSelectedItem();
        } else {
            showTooltip("no_empty_slot_in_stash");
        }
    } else if (_inventory->insertItem(_stash->getCurrentSelectedItem(), false)) {
        _stash->removeSelectedItem();
    } else {
        showTooltip("no_empty_slot_in_inven");
    }
}

void CInvenDoubleTapScene::arrangeTaggedPane(int arrangeType) {
    auto type = static_cast<enItemArrangeType>(arrangeType);
    // A tag from any other pane, or a missing pane, leaves everything unsorted without a message.
    if (_menuTagType == INVEN_SCENE_STASH && _stash != nullptr) {
        _stash->arrangeItems(type);
    } else if (_menuTagType == INVEN_SCENE_INVENTORY && _inventory != nullptr) {
        _inventory->arrangeItems(type);
    }
}

void CInvenDoubleTapScene::procMenu(const std::string& name) {
    if (name == "send_to_stash" || name == "send_to_inven") {
        sendBetweenPanes(name == "send_to_stash");
    } else if (name == "equip") {
        // Equipping swaps with the left item-info side, so that side must be present and must
        // belong to the character detail pane; the presence test comes before its type is asked.
        if (_itemInfo != nullptr && _itemInfo->getItemInfoSync(UI_POS_LEFT) != nullptr &&
            _itemInfo->getSceneType(UI_POS_LEFT) == INVEN_SCENE_CHARACTER_DETAIL) {
            _itemInfo->swapItems();
        } else {
            showTooltip("need_character_info_open");
        }
    } else if (name == "enchant") {
        // Checked before the menu closes. This is the one path that returns without passing the
        // name to the base class.
        if (_menuTagType != INVEN_SCENE_INVENTORY && _menuTagType != INVEN_SCENE_STASH) {
            GameStop::Stop("double-tap menu: only the inventory and the stash enchant");
            return;
        }
        IdleHubAccess::closeDoubleTap(_gameDetails, false);
        IdleHubAccess::openItemEnchant(_gameDetails, _menuTagType);
    } else if (name == "decompose") {
        IdleHubAccess::closeDoubleTap(_gameDetails, true);
        IdleHubAccess::questionItemDecomposition(_gameDetails);
    } else if (name == "sort_by_score") {
        arrangeTaggedPane(ITEM_ARRANGE_BY_SCORE);
    } else if (name == "sort_by_rank") {
        arrangeTaggedPane(ITEM_ARRANGE_BY_RANK);
    }
    CBasePopupScene::procMenu(name);
}

void CInvenDoubleTapScene::menuPressBegan(CAlmightyMenu*, const std::string& name) {
    PaneSupport::showPressedLook(*this, name);
}

void CInvenDoubleTapScene::menuPressEnded(CAlmightyMenu*, const std::string& name) {
    PaneSupport::showReleasedLook(*this, name);
}

void CInvenDoubleTapScene::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    // The base handler runs first and may lead to the menu being closed, so isOpened is asked only
    // afterwards.
    CBaseScene::onTouchEnded(touch, event);
    // Any finished touch folds the menu away.
    if (isOpened()) {
        IdleHubAccess::closeDoubleTap(_gameDetails, false);
    }
}
