/*
 * Shows five reward amounts in a centred column of icon, name and amount, and closes on "ok". The
 * amounts are static and reach the labels once, during init(), so setRewardData has to come before
 * create(). initLabels also measures the widest reward name, which setInitialPosition then uses to
 * centre the column and line up the amounts, so the two must run in that order. Row numbers tie
 * everything together: the same index picks the amount, the text key, the labels, the icon and the
 * grid cell.
 */
#include "idle_battle/screens/CDisconnectionRewardScene.h"

#include "app/CEnv.h"
#include "app/CGameStatus.h"
#include "app/UsefulFunction.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "idle_battle/framework/CAlmightyMenu.h"
#include "idle_battle/framework/SceneTool.h"
#include "idle_battle/model/PopupSceneResult.h"
#include "idle_battle/screens/PaneSupport.h"
#include "idle_battle/screens/TableText.h"

#include <algorithm>
#include <string>

namespace {

// The rows stand in one column of cells this high, with this gap between them.
constexpr float ROW_HEIGHT = 40.0f;
// Passed to the grid helper apart from the row height, so the spacing can change without touching
// the cell size.
constexpr float ROW_GAP = 5.0f;
// The icon sits this far left of its row's name, the amount this far right of the widest name.
constexpr float ICON_LEFT = 40.0f;
constexpr float AMOUNT_GAP = 20.0f;

// Row 3 with "reward_" gives "reward_3", the name shared by the row's label, its icon and its text
// key; with "reward_value_" it names the amount label.
std::string numbered(const char* prefix, int row) {
    return prefix + std::to_string(row);
}

} // namespace

int CDisconnectionRewardScene::_gold = 0;
int CDisconnectionRewardScene::_cash = 0;
int CDisconnectionRewardScene::_shinyFragment = 0;
int CDisconnectionRewardScene::_darkSoulStone = 0;
int CDisconnectionRewardScene::_chaosStone = 0;

CDisconnectionRewardScene* CDisconnectionRewardScene::create() {
    auto* popup = new CDisconnectionRewardScene();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

CDisconnectionRewardScene::CDisconnectionRewardScene() = default;

CDisconnectionRewardScene::~CDisconnectionRewardScene() = default;

// Replaces all five amounts together. A popup already set up keeps its old texts, because the
// labels are not filled again.
void CDisconnectionRewardScene::setRewardData(int gold, int cash, int shinyFragment, int darkSoulStone,
                                              int chaosStone) {
    _gold = gold;
    _cash = cash;
    _shinyFragment = shinyFragment;
    _darkSoulStone = darkSoulStone;
    _chaosStone = chaosStone;
}

// The order of the cases must match the numbering of the layout records and text keys, or an
// amount would appear beside the wrong name. A row outside 0 to 4 gives 0.
int CDisconnectionRewardScene::getRewardAmount(int row) {
    switch (row) {
    case 0:
        return _gold;
    case 1:
        return _cash;
    case 2:
        return _shinyFragment;
    case 3:
        return _darkSoulStone;
    case 4:
        return _chaosStone;
    default:
        return 0;
    }
}

bool CDisconnectionRewardScene::init() {
    // The records have to be loaded before initLabels and setInitialPosition, which find their
    // nodes by name.
    if (!CBasePopupScene::init() || !loadLayoutRecords(kRecordName)) {
        return false;
    }
    initLabels();
    setInitialPosition();
    return true;
}

void CDisconnectionRewardScene::initLabels() {
    // Returns the label, or null when the layout lacks it, so that the caller can measure it after
    // its text is set.
    auto fillLabel = [this](const std::string& name, const std::string& text) {
        engine::Label* label = getLabel(name);
        if (label != nullptr) {
            label->setString(text);
            PaneSupport::setBlackShadow(label, PaneSupport::kPressShadowOffset);
        }
        return label;
    };
    fillLabel("title", TableText::get(TABLE_DISCONNECTION_REWARD, "title"));
    fillLabel("ok", TableText::get(TABLE_COMMON, "ok"));
    for (int row = 0; row < kRewardRowCount; ++row) {
        const std::string name = numbered("reward_", row);
        if (engine::Label* label = fillLabel(name, TableText::get(TABLE_DISCONNECTION_REWARD, name))) {
            // Measured after the text is set, since the width depends on the translated name. The
            // maximum starts at 0 and stays there if no name label exists.
            _maxRewardNameWidth = std::max(_maxRewardNameWidth, label->getBoundingBox().size.width);
        }
        std::string amount;
        __UsefulFunction::convertNumberToStringWithComma(getRewardAmount(row), amount);
        fillLabel(numbered("reward_value_", row), amount);
    }
}

void CDisconnectionRewardScene::setInitialPosition() {
    CAlmightyMenu* ok = getMenu("ok");
    PaneSupport::shiftByBackground(*this, ok);
    // The caption takes the button's position after the button has been shifted, so that both move
    // together.
    if (engine::Label* okLabel = getLabel("ok"); okLabel != nullptr && ok != nullptr) {
        okLabel->setPosition(ok->getPosition());
    }
    PaneSupport::shiftByBackground(*this, getLabel("title"));

    GridPositions cells;
    engine::Vec2 center = CEnv::getInstance()->getScreenPos({0.5f, 0.5f});
    // Moves the column left by half the widest name, so that the names rather than their left
    // edges sit around the screen centre. With a widest name of 120, the column starts 60 left of
    // the centre.
    center.x -= _maxRewardNameWidth * 0.5f;
    __SceneTool::calculateSpritePositionsFromCenter(center, {static_cast<float>(kRewardRowCount), 1.0f},
                                                    {0.0f, ROW_HEIGHT}, {0.0f, 0.5f}, {0.0f, ROW_GAP}, cells);
    for (int row = 0; row < kRewardRowCount; ++row) {
        // The grid is five by one and its cells are keyed by index, with the row in x and 0 in y;
        // the key is not a screen position.
        const engine::Vec2 cell = cells[engine::Vec2(static_cast<float>(row), 0.0f)];
        const std::string name = numbered("reward_", row);
        if (engine::Label* label = getLabel(name)) {
            label->setPosition(cell);
        }
        if (engine::Sprite* icon = getSprite(name)) {
            icon->setPosition(cell - engine::Vec2(ICON_LEFT, 0.0f));
        }
        if (engine::Label* amount = getLabel(numbered("reward_value_", row))) {
            // Every amount is offset by the widest name, not its own, so the amounts form a
            // straight column: with a widest name of 120 they stand 120 + 20 = 140 right of the
            // cell.
            amount->setPosition(cell + engine::Vec2(_maxRewardNameWidth + AMOUNT_GAP, 0.0f));
        }
    }
}

void CDisconnectionRewardScene::procMenu(const std::string& name) {
    if (name == "ok") {
        CGameStatus* status = CEnv::getInstance()->getGameStatus();
        // The result is written before hide(), so it is there when the popup starts to close;
        // without a status or result object the popup closes all the same.
        if (status != nullptr && status->_popupSceneResult) {
            status->_popupSceneResult->sceneName = getSceneName();
            status->_popupSceneResult->command = "ok";
        }
        hide(false, 0.0f);
    }
    // Reached for each name, "ok" included, so the base class also handles the taps this popup
    // does not know.
    CBasePopupScene::procMenu(name);
}

void CDisconnectionRewardScene::menuPressBegan(CAlmightyMenu*, const std::string& name) {
    PaneSupport::showPressedLook(*this, name);
}

void CDisconnectionRewardScene::menuPressEnded(CAlmightyMenu*, const std::string& name) {
    PaneSupport::showReleasedLook(*this, name);
}
