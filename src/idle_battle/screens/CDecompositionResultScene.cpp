/*
 * Fills and lays out the popup that reports a decomposition, then tells the game status how it was
 * closed. Callers pass the counts through the static setter before create(), because init() turns
 * them into label text and nothing refreshes that text later. initLabels must run before
 * setInitialPosition, since the layout measures the finished texts to place their neighbours. A
 * tap on "ok" or "close" arrives in procMenu, which records the answer and hides the popup.
 */
#include "idle_battle/screens/CDecompositionResultScene.h"

#include "app/CEnv.h"
#include "app/CGameStatus.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "framework/util/StringUtil.h"
#include "idle_battle/constants/StringTableNames.h"
#include "idle_battle/framework/CAlmightyMenu.h"
#include "idle_battle/model/PopupSceneResult.h"
#include "idle_battle/screens/PaneSupport.h"
#include "idle_battle/screens/TableText.h"

// Zero until the first setter call and not cleared when a popup closes, so a popup opened without
// a new call shows the previous counts again.
int32_t CDecompositionResultScene::_itemCount = 0;
int32_t CDecompositionResultScene::_shinyFragmentCount = 0;
int32_t CDecompositionResultScene::_darkSoulStoneCount = 0;

namespace {

constexpr float kIconGap = 5.0f;
constexpr float kPairGap = 10.0f;

std::string text(enTableType table, const std::string& key) {
    return TableText::get(table, key);
}

// A missing node counts as zero wide, so the row closes up to the bare gap instead of failing.
float widthOf(engine::Node* node) {
    return node != nullptr ? node->getBoundingBox().size.width : 0.0f;
}

} // namespace

CDecompositionResultScene::CDecompositionResultScene() {
    _gameStatus = CEnv::getInstance()->getGameStatus();
    _gameDetails = _gameStatus != nullptr ? _gameStatus->_gameDetails.get() : nullptr;
}

CDecompositionResultScene::~CDecompositionResultScene() = default;

CDecompositionResultScene* CDecompositionResultScene::create() {
    auto* popup = new CDecompositionResultScene();
    // A popup that fails to set up has not been autoreleased yet, so it is deleted here and the
    // caller gets null.
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool CDecompositionResultScene::init() {
    // The layout records are loaded before the two calls below, which look up labels, sprites and
    // menus by name.
    if (!CBasePopupScene::init() || !loadLayoutRecords(kRecordName)) {
        return false;
    }
    initLabels();
    setInitialPosition();
    return true;
}

void CDecompositionResultScene::setDecompositionResult(int items, int shinyFragments, int darkSoulStones) {
    _itemCount = items;
    _shinyFragmentCount = shinyFragments;
    _darkSoulStoneCount = darkSoulStones;
}

void CDecompositionResultScene::initLabels() {
    const std::pair<const char*, std::string> texts[] = {
        {"title", text(TABLE_ITEM_DECOMPOSITION, "decomposition_result")},
        {"item", text(TABLE_ITEM_DECOMPOSITION, "decomposed_item_count")},
        {"item_count", formatA("%d", _itemCount)},
        {"shiny_fragment_count", formatA("%d", _shinyFragmentCount)},
        {"dark_soul_stone_count", formatA("%d", _darkSoulStoneCount)},
        {"ok", text(TABLE_COMMON, "ok")},
    };
    for (const auto& [name, value] : texts) {
        // A label the layout does not have is skipped, and the others are still filled.
        if (engine::Label* label = getLabel(name)) {
            label->setString(value);
            PaneSupport::setBlackShadow(label, PaneSupport::kPressShadowOffset);
        }
    }
}

void CDecompositionResultScene::setInitialPosition() {
    engine::Scale9Sprite* bg = getScale9Sprite("bg");
    const engine::Rect box = bg != nullptr ? bg->getBoundingBox() : engine::Rect();
    if (CAlmightyMenu* close = getMenu("close")) {
        close->setPosition(engine::Vec2(box.getMaxX(), box.getMaxY()));
    }
    // Their layout positions read from the panel's corner.
    PaneSupport::shiftByBackground(*this, getLabel("title"));
    PaneSupport::shiftByBackground(*this, getLabel("item"));
    if (CAlmightyMenu* ok = getMenu("ok")) {
        PaneSupport::shiftByBackground(*this, ok);
        // The caption is a separate label under the same name as the button. It takes the button's
        // position only after the shift; read earlier, it would stay at the unshifted place.
        if (engine::Label* label = getLabel("ok")) {
            label->setPosition(ok->getPosition());
        }
    }
    engine::Label* item = getLabel("item");
    if (engine::Label* count = getLabel("item_count"); count != nullptr && item != nullptr) {
        count->setString(formatA("%d", _itemCount));
        // The count follows the measured caption, so a longer translation pushes it along: with
        // "item" at x 200 and 120 wide, it stands at 200 + 120 + 5 = 325.
        count->setPosition(item->getPosition() + engine::Vec2(widthOf(item) + kIconGap, 0.0f));
    }

    // The two gains follow one another along one line, each icon before its count.
    engine::Sprite* shiny = getSprite("shiny_fragment");
    // The shiny icon anchors the whole row; without it the other three nodes keep their layout
    // positions.
    if (shiny == nullptr) {
        return;
    }
    PaneSupport::shiftByBackground(*this, shiny);
    const float y = shiny->getPosition().y;
    float x = shiny->getPosition().x;
    // Each entry holds a node and the step from the previous node's x. With the icon at x 100 and
    // 30 wide and its count 40 wide, the count goes to 135, the next icon to 135 + 40 + 10 = 185
    // and, if that is 30 wide too, the last count to 220.
    const std::pair<engine::Node*, float> chain[] = {
        {getLabel("shiny_fragment_count"), widthOf(shiny) + kIconGap},
        {getSprite("dark_soul_stone"), widthOf(getLabel("shiny_fragment_count")) + kPairGap},
        {getLabel("dark_soul_stone_count"), widthOf(getSprite("dark_soul_stone")) + kIconGap},
    };
    for (const auto& [node, advance] : chain) {
        // The step is added even when the node is missing, so the nodes after it still get their
        // place.
        x += advance;
        if (node != nullptr) {
            node->setPosition(engine::Vec2(x, y));
        }
    }
}

void CDecompositionResultScene::menuPressBegan(CAlmightyMenu*, const std::string& name) {
    PaneSupport::showPressedLook(*this, name);
}

void CDecompositionResultScene::menuPressEnded(CAlmightyMenu*, const std::string& name) {
    PaneSupport::showReleasedLook(*this, name);
}

void CDecompositionResultScene::procMenu(const std::string& name) {
    if (name == "ok" || name == "close") {
        // The answer is stored before hide(), so it is already in place when the popup starts to
        // close. Without a result object the popup still closes.
        if (_gameStatus != nullptr && _gameStatus->_popupSceneResult) {
            _gameStatus->_popupSceneResult->sceneName = getSceneName();
            _gameStatus->_popupSceneResult->command = name;
        }
        hide(false, 0.0f);
    }
    CBasePopupScene::procMenu(name);
}
