/*
 * Runs the enhancement pane: a column of character tabs, a list of five enhancement rows and a
 * line of amounts along the top. A tap on a tab reaches procMenu, which passes the tab number to
 * openCharacterTab; that switches the highlighted tab and has characterTabIsSelected refill the
 * rows from a map keyed by character type. The map is static and so shared between panes. Opening
 * and closing go through PaneSupport and also inform the item info scene, and the pane counts as
 * open exactly while it is visible.
 */
#include "idle_battle/screens/CEnhancementScene.h"

#include "app/CEnv.h"
#include "app/CGameStatus.h"
#include "app/GameStop.h"
#include "app/UsefulFunction.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Widget.h"
#include "framework/util/StringUtil.h"
#include "idle_battle/constants/StringTableNames.h"
#include "idle_battle/framework/CAlmightyMenu.h"
#include "idle_battle/framework/CCustomListView.h"
#include "idle_battle/framework/CTransparentObject.h"
#include "idle_battle/framework/SceneTool.h"
#include "idle_battle/screens/CInventoryMenuScene.h"
#include "idle_battle/screens/CItemInfoScene.h"
#include "idle_battle/screens/PaneSupport.h"
#include "idle_battle/screens/TableText.h"

#include <cstdlib>

namespace {

const engine::Color4B kRowShadow(65, 65, 84, 255);
constexpr float kTabSide = 80.0f;
constexpr unsigned char kDecorOpacity = 127;
// An icon sits this far left of its amount, and this much higher.
constexpr float kIconGap = 5.0f;
constexpr float kIconRaise = 2.0f;
constexpr float kPairGap = 10.0f;
constexpr const char* kTabPrefix = "character_slot_";
// The length of the tab prefix itself, without the digit that follows it.
constexpr size_t kTabNameLength = 15;
constexpr const char* kTabNameFormat = "character_slot_%d";
// The item slots that a character's tab would list; the pane lists enhancements only.
[[maybe_unused]] constexpr const char* kItemSlotNameFormat = "item_slot_%d";

float widthOf(engine::Node* node) {
    return node != nullptr ? node->getBoundingBox().size.width : 0.0f;
}

// Puts icon left of label, as the amounts along the top read.
void placeLeftOf(engine::Sprite* icon, engine::Label* label) {
    if (icon != nullptr && label != nullptr) {
        // The gap is measured from the label's position minus its whole width. A label at x 300
        // that is 80 wide puts the icon at 300 - (80 + 5) = 215. The result depends on the label's
        // current text, so the icon must be placed again after the text changes.
        icon->setPosition(engine::Vec2(label->getPosition().x - (widthOf(label) + kIconGap),
                                       label->getPosition().y + kIconRaise));
    }
}

} // namespace

CEnhancementScene::CEnhancementScene() {
    // Touch stays off until open turns it on, so a pane that was built but not yet shown doesn't
    // react.
    enableTouch(false);
    CGameStatus* status = CEnv::getInstance()->getGameStatus();
    _gameDetails = status != nullptr ? status->_gameDetails.get() : nullptr;
}

// Empties the static map, so the lists are gone for any other pane too; characterTabIsSelected
// makes an empty list again when it next needs one.
CEnhancementScene::~CEnhancementScene() {
    releaseEnhancementData();
}

// The pane is deleted if init fails, so callers must be ready for null.
CEnhancementScene* CEnhancementScene::create() {
    auto* pane = new CEnhancementScene();
    if (!pane->init()) {
        delete pane;
        return nullptr;
    }
    pane->autorelease();
    return pane;
}

CEnhancementScene::ValidDataMap CEnhancementScene::_validDataMap;

void CEnhancementScene::releaseEnhancementData() {
    _validDataMap.clear();
}

bool CEnhancementScene::init() {
    if (!CBasePopupScene::init() || !loadLayoutRecords(kRecordName)) {
        return false;
    }
    for (int type = 0; type < kTypeFrameCount; ++type) {
        // A picture the layout lacks leaves null here; the row then keeps the icon it had.
        _typeFrames[type] = getSpriteFrame(formatA("type_%d", type));
    }
    CCustomListView* list = getListView("listView");
    if (list == nullptr) {
        GameStop::Stop("the enhancement pane has no list");
        return false;
    }
    list->setGravity(engine::ui::ListView::Gravity::CENTER_VERTICAL);
    // The rows must be filled before characterTabIsSelected runs at the end of init, since it
    // writes to their icons and price menus.
    if (!initEnhancementDataUI()) {
        return false;
    }
    // This also looks up the title, icons and amount labels that initLabels and
    // characterTabIsSelected use, so it has to come before both.
    setInitialPosition();
    _currentTab = 0;
    _currentCharacterType = CHARACTER_TYPE_COMMON;
    if (CAlmightyMenu* tab = getMenu(formatA(kTabNameFormat, 0))) {
        tab->updateState(MENU_SELECTED);
    }
    initLabels();
    characterTabIsSelected(CHARACTER_TYPE_COMMON, false);
    return true;
}

bool CEnhancementScene::initEnhancementDataUI() {
    // Count the rows before filling the five places for them.
    int rows = 0;
    while (getSprite(formatA("i_%d", rows)) != nullptr) {
        ++rows;
    }
    // Any other number is refused: with fewer rows some places would hold no controls, and with
    // more the extra rows would never be filled or hidden.
    if (rows != kRowCount) {
        GameStop::Stop(formatA("the enhancement pane has %d rows", rows));
        return false;
    }
    for (int n = 0; n < kRowCount; ++n) {
        // One name serves three records, the price's menu, picture and label. The shared name lets
        // the press handlers find the picture from the menu's name, and procMenu recognizes a
        // purchase by its "p_".
        const std::string price = formatA("p_%d", n);
        EnhancementRow& row = _rows[n];
        row.icon = getSprite(formatA("i_%d", n));
        row.title = getLabel(formatA("t_%d", n));
        row.description = getLabel(formatA("d_%d", n));
        row.priceMenu = getMenu(price);
        row.priceSprite = getSprite(price);
        row.priceLabel = getLabel(price);
    }
    return true;
}

void CEnhancementScene::setInitialPosition() {
    const engine::Size& design = CEnv::getInstance()->getDesignSize();
    const engine::Vec2 centre = CEnv::getInstance()->getScreenPos(engine::Vec2(0.5f, 0.5f));
    // The two places are the middles of the left and right halves of the screen, each moved half a
    // unit outwards. With a design width of 1280 and a centre at x 640, they are 640 - 0.5 - 320 =
    // 319.5 and 640 + 320 + 0.5 = 960.5. The pane starts in the right one.
    _leftPos = engine::Vec2(centre.x - 0.5f - design.width * 0.25f, centre.y);
    _rightPos = engine::Vec2(centre.x + design.width * 0.25f + 0.5f, centre.y);
    setPosition(_rightPos);
    engine::Scale9Sprite* bg = getScale9Sprite("bg");
    const engine::Size size = bg != nullptr ? bg->getBoundingBox().size : engine::Size();
    // The touch area is the background's box centred on the right-hand place. A background 600
    // wide at x 960.5 gives a left edge of 660.5. Without a background the area has no size.
    _touchRect = engine::Rect(_rightPos.x - size.width * 0.5f, _rightPos.y - size.height * 0.5f, size.width,
                              size.height);

    const int z = std::atoi(getGameDetailInfo("zorder_slot_menu").c_str());
    CTransparentObject* centrePos = getTransparentObject("character_slot_center_pos");
    CTransparentObject* gap = getTransparentObject("character_slot_gap");
    GridPositions cells;
    __SceneTool::calculateSpritePositionsFromCenter(
        centrePos != nullptr ? centrePos->getVec2() : engine::Vec2(), engine::Vec2(kTabCount, 1.0f),
        engine::Size(kTabSide, kTabSide), engine::Vec2(0.5f, 0.5f),
        gap != nullptr ? gap->getSize() : engine::Size(), cells);
    for (int i = 0; i < kTabCount; ++i) {
        // The tabs run down one column: tab i is the cell (i, 0).
        const engine::Vec2 cell = cells.at(engine::Vec2(static_cast<float>(i), 0.0f));
        if (CAlmightyMenu* tab = getMenu(formatA(kTabNameFormat, i))) {
            tab->setPosition(cell);
            tab->setLocalZOrder(z);
        }
        // Tab 0 stands for the enhancements common to all characters, so it has no character
        // picture to place.
        if (i == 0) {
            continue;
        }
        if (engine::Sprite* upperBody = getSprite(formatA("character_upperbody_%d", i))) {
            upperBody->setPosition(cell);
            // One level below the tab, so the tab's own picture is drawn over the character.
            upperBody->setLocalZOrder(z - 1);
        }
    }

    _titleLabel = getLabel("title");
    _goldIcon = getSprite("gold");
    _cashIcon = getSprite("cash");
    _shinyFragmentIcon = getSprite("shiny_fragment");
    _darkSoulStoneIcon = getSprite("dark_soul_stone");
    _goldLabel = getLabel("gold");
    _cashLabel = getLabel("cash");
    _shinyFragmentLabel = getLabel("shiny_fragment");
    _darkSoulStoneLabel = getLabel("dark_soul_stone");

    if (CCustomListView* list = getListView("listView")) {
        PaneSupport::shiftByBackground(*this, list);
    }
    // Stops at the first missing number, so the decorations must be numbered from 0 without gaps.
    // The opacity of 127 out of 255 makes them about half transparent.
    for (int n = 0; engine::Sprite* decor = getSprite(formatA("c_%d", n)); ++n) {
        decor->setOpacity(kDecorOpacity);
    }
}

void CEnhancementScene::initLabels() {
    PaneSupport::setBlackShadow(_titleLabel, PaneSupport::kPressShadowOffset);
    for (engine::Label* label : {_goldLabel, _cashLabel, _shinyFragmentLabel, _darkSoulStoneLabel}) {
        PaneSupport::setBlackShadow(label, PaneSupport::kFineShadowOffset);
    }
    // The pane may not count as open yet while it is being built, hence the forced update. It
    // comes before arrangeAllLabels because the icons are placed by the width of the text.
    updateShinyFragment(true, false);
    arrangeAllLabels();
    for (int n = 0; engine::Label* title = getLabel(formatA("t_%d", n)); ++n) {
        title->enableShadow(kRowShadow, engine::Size(2, -2), 0);
        if (engine::Label* description = getLabel(formatA("d_%d", n))) {
            description->enableShadow(kRowShadow, engine::Size(1, -1), 0);
        }
        PaneSupport::setBlackShadow(getLabel(formatA("p_%d", n)), PaneSupport::kPressShadowOffset);
    }
}

// The order matters from the dark soul stone on, because each position builds on the one before.
// With its label at x 500 and 40 wide, its icon goes to 455; if that icon is 30 wide, the shiny
// fragment label goes to 455 - (30 + 10) = 415; if that label is 60 wide, its icon goes to 350.
void CEnhancementScene::arrangeAllLabels() {
    placeLeftOf(_goldIcon, _goldLabel);
    placeLeftOf(_cashIcon, _cashLabel);
    placeLeftOf(_darkSoulStoneIcon, _darkSoulStoneLabel);
    if (_shinyFragmentLabel != nullptr && _darkSoulStoneIcon != nullptr && _darkSoulStoneLabel != nullptr) {
        _shinyFragmentLabel->setPosition(
            engine::Vec2(_darkSoulStoneIcon->getPosition().x - (widthOf(_darkSoulStoneIcon) + kPairGap),
                         _darkSoulStoneLabel->getPosition().y));
    }
    placeLeftOf(_shinyFragmentIcon, _shinyFragmentLabel);
}

void CEnhancementScene::updateShinyFragment(bool force, bool animate) {
    if ((!force && !isOpened()) || _shinyFragmentLabel == nullptr) {
        return;
    }
    const float before = widthOf(_shinyFragmentLabel);
    _shinyFragmentLabel->setString("");
    const float after = widthOf(_shinyFragmentLabel);
    // Moves the icon by the change in width, which keeps its gap to the label without arranging
    // the whole line again. If the text shrinks from 60 to 45, the icon moves 15 to the right; if
    // it grows, the icon moves left.
    if (animate && before != after && _shinyFragmentIcon != nullptr) {
        _shinyFragmentIcon->setPosition(_shinyFragmentIcon->getPosition() +
                                        engine::Vec2(before - after, 0.0f));
    }
}

void CEnhancementScene::updateGold(bool, bool) {
    // The amounts are not kept yet: deliberately empty.
}

void CEnhancementScene::updateCash(bool, bool) {}

void CEnhancementScene::updateDarkSoulStone(bool, bool) {}

void CEnhancementScene::updateEnhancementUI(int) {
    // The rows carry no levels yet: deliberately empty.
}

void CEnhancementScene::updateEnhancementUI(enEnhancementType) {
    if (!isOpened()) {
        return;
    }
}

void CEnhancementScene::purchase(int) {
    // Nothing can be bought yet: deliberately empty.
}

// In quiet mode this merely makes sure that the character has a list; the title and the rows stay
// as they are.
void CEnhancementScene::characterTabIsSelected(int type, bool quiet) {
    if (!quiet) {
        setTitleLabel(type);
    }
    // A character without enhancement data has an empty list, never a missing one.
    std::unique_ptr<EnhancementList>& entries = _validDataMap[type];
    if (!entries) {
        entries = std::make_unique<EnhancementList>();
    }
    if (quiet) {
        return;
    }
    const size_t count = entries->size();
    CCustomListView* list = getListView("listView");
    for (int i = 0; i < kRowCount; ++i) {
        // Rows beyond the end of the list are hidden. With three entries, rows 0 to 2 show and
        // rows 3 and 4 disappear; with an empty list all five do.
        const bool shown = static_cast<size_t>(i) < count;
        if (list != nullptr) {
            if (engine::ui::Widget* item = list->getItem(i)) {
                item->setVisible(shown);
            }
        }
        EnhancementRow& row = _rows[i];
        if (row.priceMenu != nullptr) {
            row.priceMenu->setVisible(shown);
        }
        const Enhancement::EnhancementData* entry = shown ? (*entries)[i] : nullptr;
        // Covers both a hidden row and an empty place in the list. Such a row keeps its earlier
        // type and icon.
        if (entry == nullptr) {
            continue;
        }
        row.enhancementType = entry->enhancementType;
        // The type is used as an index into the pictures, so a value outside the array is turned
        // into no picture before it can be used.
        engine::SpriteFrame* frame = entry->enhancementType >= 0 && entry->enhancementType < kTypeFrameCount
                                         ? _typeFrames[entry->enhancementType]
                                         : nullptr;
        if (row.icon != nullptr && frame != nullptr) {
            row.icon->setSpriteFrame(frame);
        }
    }
}

void CEnhancementScene::setTitleLabel(int type) {
    if (_titleLabel == nullptr) {
        return;
    }
    // The common tab has a complete title of its own. For a character, the name is looked up
    // first, for type 2 under "cha_n2", and then filled into the general title.
    if (type == CHARACTER_TYPE_COMMON) {
        _titleLabel->setString(TableText::get(TABLE_COMMON, "title_common_enhancement"));
        return;
    }
    const std::string name = TableText::get(TABLE_COMMON, formatA("cha_n%d", type));
    _titleLabel->setString(TableText::fill(TableText::get(TABLE_COMMON, "title_enhancement"), {name}));
}

void CEnhancementScene::deselectCurrentCharacter() {
    if (CAlmightyMenu* tab = getMenu(formatA(kTabNameFormat, _currentTab))) {
        tab->updateState(MENU_NORMAL);
    }
}

void CEnhancementScene::openCharacterTab(int tab) {
    // A negative number means the present tab, which lets a caller refresh the pane without
    // knowing which tab is open.
    if (tab <= -1) {
        tab = _currentTab;
    }
    // Must run before the current tab changes, since it finds the tab to reset by that number;
    // afterwards it would reset the new tab and leave the old one highlighted.
    deselectCurrentCharacter();
    _currentTab = tab;
    // Tabs are one ahead of character types because tab 0 is the common one: tab 3 shows character
    // type 2. getSelectedCharacterType uses the same rule, so the two must change together.
    _currentCharacterType = tab == 0 ? CHARACTER_TYPE_COMMON : tab - 1;
    // The chosen tab keeps its selected look even when it was the current one already.
    if (CAlmightyMenu* chosen = getMenu(formatA(kTabNameFormat, _currentTab))) {
        chosen->updateState(MENU_SELECTED);
    }
    characterTabIsSelected(_currentCharacterType, false);
    if (_gameDetails != nullptr && _gameDetails->itemInfoScene != nullptr) {
        _gameDetails->itemInfoScene->setItem(this, false, false);
    }
}

int CEnhancementScene::getSelectedCharacterType() {
    return _currentTab == 0 ? CHARACTER_TYPE_COMMON : _currentTab - 1;
}

void CEnhancementScene::replaceCurrentSelectedItem(int) {
    // The pane holds no items.
}

bool CEnhancementScene::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    // The filter's answer decides just whether this pane is recorded as the last one touched. The
    // method returns true either way, so the touch is claimed even when the filter turns it down.
    if (PaneSupport::filterTouchBegan(*this, touch, event, _touchRect) && _gameDetails != nullptr &&
        _gameDetails->itemInfoScene != nullptr) {
        _gameDetails->itemInfoScene->setLastTouchedScene(getSceneType());
    }
    return true;
}

void CEnhancementScene::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    PaneSupport::filterTouchMoved(*this, touch, event, _touchRect);
}

void CEnhancementScene::menuPressBegan(CAlmightyMenu*, const std::string& name) {
    PaneSupport::showPressedLook(*this, name);
    if (engine::Sprite* sprite = getSprite(name)) {
        // Shifts the picture that shares the menu's name. The shift is relative to where the
        // picture is now, so each press has to be followed by one menuPressEnded, which takes the
        // same amount off again; an unpaired call would leave the picture displaced.
        sprite->setPosition(sprite->getPosition() + PaneSupport::kPressShift);
    }
}

void CEnhancementScene::menuPressEnded(CAlmightyMenu*, const std::string& name) {
    PaneSupport::showReleasedLook(*this, name);
    if (engine::Sprite* sprite = getSprite(name)) {
        sprite->setPosition(sprite->getPosition() - PaneSupport::kPressShift);
    }
}

void CEnhancementScene::procMenu(const std::string& name) {
    if (name.find("p_") != std::string::npos) {
        purchase(__UsefulFunction::extractNumberFromString(name));
    } else if (name.size() >= kTabNameLength && name.find(kTabPrefix) != std::string::npos) {
        const char last = name.back();
        if (last >= '0' && last <= '9') {
            openCharacterTab(last - '0');
        }
    }
    // The base class gets each name as well, including those already handled above.
    CBasePopupScene::procMenu(name);
}

void CEnhancementScene::open() {
    // A second call while the pane is showing does nothing, so the item info scene and the
    // inventory menu are not told twice.
    if (isOpened()) {
        return;
    }
    // The layer's touch and back key come back too: closing turned them off.
    PaneSupport::standardOpen(*this);
    if (_gameDetails != nullptr && _gameDetails->itemInfoScene != nullptr) {
        _gameDetails->itemInfoScene->setItemInfoSync(this, getUIPos());
    }
    if (_gameDetails != nullptr && _gameDetails->inventoryMenuScene != nullptr) {
        _gameDetails->inventoryMenuScene->setMenuSelected(INVEN_SCENE_ENHANCEMENT);
    }
    // Text first, then positions, as in initLabels. The character chosen before the pane was
    // closed is still the current one, so its title and rows are what comes back.
    updateShinyFragment(true, false);
    arrangeAllLabels();
    characterTabIsSelected(_currentCharacterType, false);
}

void CEnhancementScene::close() {
    if (!isOpened()) {
        return;
    }
    PaneSupport::standardClose(*this);
    if (_gameDetails != nullptr && _gameDetails->itemInfoScene != nullptr) {
        CItemInfoScene* info = _gameDetails->itemInfoScene;
        info->setItem(this, false, false);
        info->enableItemSwapMenu(false);
        // Passes null where open passed this pane, which undoes the link made there.
        info->setItemInfoSync(nullptr, getUIPos());
    }
}

bool CEnhancementScene::isOpened() {
    // There is no separate flag, so anything that shows or hides this node directly also changes
    // what open, close and the unforced updates do.
    return isVisible();
}
