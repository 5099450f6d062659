/*
 * Fills and places the widgets of a popup with two columns of rank buttons, then turns presses
 * into a question or a close. Setup runs once from init: the layout records are loaded, the texts
 * are set, and the widgets are moved relative to the background's box. A press in the batch column
 * opens a yes/no message box over this popup. The answer comes back through
 * procCallbackFromPopupScene, and the two steps are tied together by the question key kept in the
 * shared PopupSceneResult.
 */
#include "idle_battle/screens/CItemDecompositionScene.h"

#include "app/CEnv.h"
#include "app/CGameStatus.h"
#include "app/UsefulFunction.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "framework/util/StringUtil.h"
#include "idle_battle/constants/StringTableNames.h"
#include "idle_battle/framework/CAlmightyMenu.h"
#include "idle_battle/framework/CMessageBoxScene.h"
#include "idle_battle/framework/CTransparentObject.h"
#include "idle_battle/framework/SceneTool.h"
#include "idle_battle/model/PopupSceneResult.h"
#include "idle_battle/screens/CDecompositionResultScene.h"
#include "idle_battle/screens/PaneSupport.h"
#include "idle_battle/screens/TableText.h"

#include <cstdlib>

// One value shared by every instance of the popup. It is read when a batch button is pressed, not
// when the popup is created, so a change made while the popup is open affects the next question.
enInvenSceneType CItemDecompositionScene::_parentSceneType = INVEN_SCENE_INVENTORY;

namespace {

constexpr float kCellSide = 80.0f;
// An underline sits this far below and left of its heading's point.
const engine::Vec2 kUnderlineOffset(-5.0f, -14.0f);
// These must match the names built with formatA in setInitialPosition, because procMenu tells the
// two columns apart by searching for them in the button's name.
constexpr const char* kBatchPrefix = "batch_slot_";
constexpr const char* kAutoPrefix = "auto_slot_";

std::string text(enTableType table, const std::string& key) {
    return TableText::get(table, key);
}

// Five cells in a column around center, one per rank from the top.
GridPositions rankColumn(const engine::Vec2& center, const engine::Size& gap) {
    GridPositions cells;
    // The grid is 5 rows by 1 column, so the keys used later run from (0, 0) to (4, 0). The row
    // count must not fall below kOfferedRanks, or the lookup with at() would throw.
    __SceneTool::calculateSpritePositionsFromCenter(center, engine::Vec2(5.0f, 1.0f),
                                                    engine::Size(kCellSide, kCellSide),
                                                    engine::Vec2(0.5f, 0.5f), gap, cells);
    return cells;
}

} // namespace

CItemDecompositionScene::CItemDecompositionScene() {
    _gameStatus = CEnv::getInstance()->getGameStatus();
    _gameDetails = _gameStatus != nullptr ? _gameStatus->_gameDetails.get() : nullptr;
}

CItemDecompositionScene::~CItemDecompositionScene() = default;

CItemDecompositionScene* CItemDecompositionScene::create() {
    auto* popup = new CItemDecompositionScene();
    // Until autorelease is called the object belongs to this function, so a failed init has to
    // delete it here.
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool CItemDecompositionScene::init() {
    // The records come first because both steps below look their widgets up by name.
    if (!CBasePopupScene::init() || !loadLayoutRecords(kRecordName)) {
        return false;
    }
    initLabels();
    setInitialPosition();
    return true;
}

engine::Sprite* CItemDecompositionScene::getCheckIcon(int rank) const {
    // The array has room for 7 ranks but setInitialPosition fills at most 0 to 4, so ranks 5 and 6
    // give null just as an out-of-range rank such as kNoRank does. Callers have to expect null.
    return rank >= 0 && rank < kRankCount ? _checkIcons[rank] : nullptr;
}

int CItemDecompositionScene::detailZOrder(const std::string& key) const {
    // Text that does not start with a number, or is empty, gives z-order 0.
    return std::atoi(getGameDetailInfo(key).c_str());
}

void CItemDecompositionScene::initLabels() {
    const std::pair<const char*, const char*> headings[] = {
        {"title", "title"},
        {"batch_decomposition", "batch_decomposition"},
        {"auto_decomposition_setting", "auto_decomposition_setting"}};
    for (const auto& [name, key] : headings) {
        if (engine::Label* label = getLabel(name)) {
            label->setString(text(TABLE_ITEM_DECOMPOSITION, key));
            PaneSupport::setBlackShadow(label, PaneSupport::kPressShadowOffset);
        }
    }
    if (engine::Label* label = getLabel("desc_auto_decomposition_setting")) {
        label->setString(text(TABLE_ITEM_DECOMPOSITION, "desc_auto_decomposition_setting"));
        PaneSupport::setBlackShadow(label, PaneSupport::kFineShadowOffset);
    }
}

void CItemDecompositionScene::setInitialPosition() {
    engine::Scale9Sprite* bg = getScale9Sprite("bg");
    // Without a background the box is empty and its origin is (0, 0), so the layout positions are
    // then used unshifted.
    const engine::Rect box = bg != nullptr ? bg->getBoundingBox() : engine::Rect();
    const engine::Vec2 origin = box.origin;
    // Their layout positions read from the panel's corner.
    PaneSupport::shiftByBackground(*this, getScale9Sprite("sub_bg_0"));
    PaneSupport::shiftByBackground(*this, getScale9Sprite("sub_bg_1"));
    for (const char* name :
         {"title", "batch_decomposition", "auto_decomposition_setting", "desc_auto_decomposition_setting"}) {
        PaneSupport::shiftByBackground(*this, getLabel(name));
    }
    if (CAlmightyMenu* close = getMenu("close")) {
        close->setPosition(engine::Vec2(box.getMaxX(), box.getMaxY()));
    }
    const std::pair<const char*, const char*> underlines[] = {
        {"batch_decomposition_underline", "batch_decomposition"},
        {"auto_decomposition_underline", "auto_decomposition_setting"}};
    // This runs after the headings have been shifted, since each underline takes its heading's
    // final position. A heading at (100, 200) puts its line at (95, 186).
    for (const auto& [line, heading] : underlines) {
        engine::Sprite* underline = getSprite(line);
        engine::Label* label = getLabel(heading);
        if (underline != nullptr && label != nullptr) {
            underline->setPosition(label->getPosition() + kUnderlineOffset);
        }
    }

    // A missing object reads as a zero point, which would centre its column on the panel's corner.
    auto point = [this](const char* name) {
        CTransparentObject* object = getTransparentObject(name);
        return object != nullptr ? object->getVec2() : engine::Vec2();
    };
    auto size = [this](const char* name) {
        CTransparentObject* object = getTransparentObject(name);
        return object != nullptr ? object->getSize() : engine::Size();
    };
    const GridPositions batch = rankColumn(origin + point("batch_slot_center_pos"), size("batch_slot_gap"));
    const GridPositions automatic = rankColumn(origin + point("auto_slot_center_pos"), size("auto_slot_gap"));
    const int slotZ = detailZOrder("zorder_empty_slot");
    const int rankZ = detailZOrder("zorder_item_rank_bg");
    const int checkZ = detailZOrder("zorder_check_image");
    for (int rank = 0; rank < kOfferedRanks; ++rank) {
        // Rows of the grid run down the column, so rank r is the cell (r, 0).
        const engine::Vec2 key(static_cast<float>(rank), 0.0f);
        // Both columns use the same key, so rank r stands in the same row in each. The button and
        // its rank picture share one cell, and their z-orders decide which is drawn on top.
        const engine::Vec2 batchCell = batch.at(key);
        const engine::Vec2 autoCell = automatic.at(key);
        if (CAlmightyMenu* slot = getMenu(formatA("batch_slot_%d", rank))) {
            slot->setPosition(batchCell);
            slot->setLocalZOrder(slotZ);
        }
        if (engine::Sprite* rankBg = getSprite(formatA("batch_rank_bg_%d", rank))) {
            rankBg->setPosition(batchCell);
            rankBg->setLocalZOrder(rankZ);
        }
        if (CAlmightyMenu* slot = getMenu(formatA("auto_slot_%d", rank))) {
            slot->setPosition(autoCell);
            slot->setLocalZOrder(slotZ);
        }
        if (engine::Sprite* rankBg = getSprite(formatA("auto_rank_bg_%d", rank))) {
            rankBg->setPosition(autoCell);
            rankBg->setLocalZOrder(rankZ);
        }
        if (engine::Sprite* check = getSprite(formatA("check_%d", rank))) {
            check->setPosition(autoCell);
            check->setLocalZOrder(checkZ);
            // Kept so that getCheckIcon needs no lookup by name. A rank whose sprite is missing
            // from the layout keeps its null entry.
            _checkIcons[rank] = check;
        }
    }
}

void CItemDecompositionScene::menuPressBegan(CAlmightyMenu*, const std::string&) {
    // Rank buttons show their press through their own pictures.
}

void CItemDecompositionScene::menuPressEnded(CAlmightyMenu*, const std::string&) {}

void CItemDecompositionScene::procMenu(const std::string& name) {
    // The result object is optional throughout: without it the popup still closes and still asks,
    // but leaves no record for others to read.
    PopupSceneResult* result = _gameStatus != nullptr ? _gameStatus->_popupSceneResult.get() : nullptr;
    if (name == "close") {
        if (result != nullptr) {
            result->sceneName = getSceneName();
            result->command = "close";
        }
        hide(false, 0.0f);
    } else if (name.find(kBatchPrefix) != std::string::npos) {
        // The number at the end of the name is the rank and also picks the question, so
        // batch_slot_3 gives rank 3 and the text key batch_3.
        _selectedRank = __UsefulFunction::extractNumberFromString(name);
        // Stays empty for a parent other than the stash or the inventory, and the question is then
        // filled with an empty word.
        std::string paneWord;
        if (_parentSceneType == INVEN_SCENE_STASH) {
            paneWord = text(TABLE_ITEM_DECOMPOSITION, "stash");
        } else if (_parentSceneType == INVEN_SCENE_INVENTORY) {
            paneWord = text(TABLE_ITEM_DECOMPOSITION, "inventory");
        }
        const std::string question = text(TABLE_ITEM_DECOMPOSITION, formatA("batch_%d", _selectedRank));
        // The text goes in through a static call before the box is shown, because the creator
        // passed below takes no arguments.
        CMessageBoxScene::setText(TableText::fill(question, {paneWord}), "");
        CBasePopupScene::showPopupScene(
            this, "message_box", "yes_no", [] { return CMessageBoxScene::create(); },
            detailZOrder("zorder_popup"), false);
        if (result != nullptr) {
            // The full button name is stored, for example batch_slot_2, and its batch_ part is
            // what the callback looks for.
            result->questionKey = name;
        }
    } else if (name.find(kAutoPrefix) != std::string::npos) {
        procAutoDecompositionMenu(__UsefulFunction::extractNumberFromString(name));
    }
    // Reached for every name, including close after hide and names that match no branch.
    CBasePopupScene::procMenu(name);
}

void CItemDecompositionScene::procCallbackFromPopupScene() {
    PopupSceneResult* result = _gameStatus != nullptr ? _gameStatus->_popupSceneResult.get() : nullptr;
    // All three must hold: the answer comes from a message box, its code is 1, and the question
    // was a batch one. A non-null result also proves that _gameStatus is not null, which makes the
    // second test valid.
    if (result != nullptr && result->sceneName.find("message_box") != std::string::npos &&
        _gameStatus->_popupResultCode == 1 && result->questionKey.find("batch_") != std::string::npos) {
        decomposeItem();
    }
    CBaseScene::procCallbackFromPopupScene();
}

void CItemDecompositionScene::procAutoDecompositionMenu(int) {
    // What the automatic settings keep is not decided yet: deliberately empty.
}

void CItemDecompositionScene::showResultPopup(int items, int shinyFragments, int darkSoulStones) {
    // The counts are stored statically first, since the creator below builds the popup without
    // arguments.
    CDecompositionResultScene::setDecompositionResult(items, shinyFragments, darkSoulStones);
    CBasePopupScene::showPopupScene(
        this, "decomposition_result", [] { return CDecompositionResultScene::create(); },
        detailZOrder("zorder_popup"), false);
}
