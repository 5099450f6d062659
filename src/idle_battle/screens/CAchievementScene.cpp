/*
 * Lays out a popup from its records, gives its buttons a pressed look and passes the closing
 * command on. init loads the records first, since labels, positions and opacity all work on the
 * parts they define. A press on "close" writes the scene name and command into the shared popup
 * result and then closes the popup. A polling method waits for the leaderboard's outcome, unlocks
 * the menus and reports a failure in a message box. The achievement operations have empty bodies.
 */
#include "idle_battle/screens/CAchievementScene.h"

#include "app/CEnv.h"
#include "app/CGameStatus.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "framework/util/StringUtil.h"
#include "idle_battle/constants/StringTableNames.h"
#include "idle_battle/framework/CAlmightyMenu.h"
#include "idle_battle/framework/CCustomListView.h"
#include "idle_battle/framework/CMessageBoxScene.h"
#include "idle_battle/model/CStringTable.h"
#include "idle_battle/model/PopupSceneResult.h"
#include "idle_battle/screens/PaneSupport.h"
#include "progress/CGPGBridge.h"

namespace {

const engine::Color4B kRowShadow(65, 65, 84, 255);
// Out of 255, which makes the sub-background 20 percent opaque.
constexpr unsigned char kSubBackgroundOpacity = 51;
// unschedule finds the polling by this key, so whatever schedules the check has to use the same
// one.
constexpr const char* kLeaderBoardCheckKey = "check_gpg_leader_board_status";

// Without a string table the result is an empty string, so labels are left blank instead of
// failing.
std::string text(const std::string& key) {
    CStringTable* strings = CEnv::getInstance()->getStringTable();
    return strings != nullptr ? strings->getString(TABLE_ACHIEVEMENT, key) : std::string();
}

} // namespace

CAchievementScene::CAchievementScene() {
    enableTouch(false);
}

CAchievementScene::~CAchievementScene() = default;

CAchievementScene* CAchievementScene::create() {
    // A popup whose init fails is deleted and null is returned; one that succeeds is autoreleased
    // and needs a parent or a retain to live on.
    auto* popup = new CAchievementScene();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

// Only the base set-up and the records can make this fail; a missing list, label or background is
// skipped.
bool CAchievementScene::init() {
    if (!CBasePopupScene::init() || !loadLayoutRecords(kRecordName)) {
        return false;
    }
    if (CCustomListView* list = getListView("listView")) {
        list->setGravity(engine::ui::ListView::Gravity::CENTER_VERTICAL);
    }
    initLabels();
    setInitialPosition();
    if (engine::Scale9Sprite* subBackground = getScale9Sprite("sub_bg")) {
        subBackground->setOpacity(kSubBackgroundOpacity);
    }
    for (AchievementRecord& record : _records) {
        record.first = true;
        record.second = true;
    }
    return true;
}

void CAchievementScene::initLabels() {
    // Each name serves both as the label's name in the records and as the key of its text.
    for (const char* name : {"title", "view_rankings"}) {
        if (engine::Label* label = getLabel(name)) {
            label->setString(text(name));
            PaneSupport::setBlackShadow(label, PaneSupport::kPressShadowOffset);
        }
    }
    // The rows are counted by probing t_0, t_1 and so on until one is missing, not by
    // kRecordCount. A gap ends the loop: without t_3, row 4 would get no styling even if it
    // existed. The other labels of a row are optional.
    for (int row = 0; getLabel(formatA("t_%d", row)) != nullptr; ++row) {
        getLabel(formatA("t_%d", row))->enableShadow(kRowShadow, engine::Size(2, -2), 0);
        if (engine::Label* description = getLabel(formatA("d_%d", row))) {
            description->enableShadow(kRowShadow, engine::Size(1, -1), 0);
        }
        if (engine::Label* progress = getLabel(formatA("p_%d", row))) {
            progress->enableBold();
        }
        if (engine::Label* reward = getLabel(formatA("r_%d", row))) {
            PaneSupport::setBlackShadow(reward, PaneSupport::kPressShadowOffset);
        }
    }
}

void CAchievementScene::setInitialPosition() {
    const engine::Vec2 corner = PaneSupport::backgroundCorner(*this);
    engine::Scale9Sprite* bg = getScale9Sprite("bg");
    // Without a background the box is empty, and the close button lands on the corner itself.
    const engine::Rect box = bg != nullptr ? bg->getBoundingBox() : engine::Rect();
    PaneSupport::shiftByBackground(*this, getLabel("title"));
    CAlmightyMenu* rankings = getMenu("view_rankings");
    PaneSupport::shiftByBackground(*this, rankings);
    if (CAlmightyMenu* close = getMenu("close")) {
        // The button's position is the corner plus the full size: a corner at (40, 30) and a box
        // of 600 by 400 put it at (640, 430).
        close->setPosition(corner + engine::Vec2(box.size.width, box.size.height));
    }
    engine::Label* rankingsLabel = getLabel("view_rankings");
    if (rankings != nullptr && rankingsLabel != nullptr) {
        // Taken after the button has been shifted, so the label gets its final place.
        rankingsLabel->setPosition(rankings->getPosition());
    }
}

// The sprite that shares the button's name moves along with it. menuPressEnded subtracts the same
// shift, so the two calls must come in pairs or the sprite drifts away from its place.
void CAchievementScene::menuPressBegan(CAlmightyMenu*, const std::string& name) {
    PaneSupport::showPressedLook(*this, name);
    if (engine::Sprite* sprite = getSprite(name)) {
        sprite->setPosition(sprite->getPosition() + PaneSupport::kPressShift);
    }
}

void CAchievementScene::menuPressEnded(CAlmightyMenu*, const std::string& name) {
    PaneSupport::showReleasedLook(*this, name);
    if (engine::Sprite* sprite = getSprite(name)) {
        sprite->setPosition(sprite->getPosition() - PaneSupport::kPressShift);
    }
}

void CAchievementScene::procMenu(const std::string& name) {
    // The hub waits for "close" with its own menus hidden, so the popup reports it; the hub then
    // closes the popup. The rankings are not kept yet and grant nothing.
    if (name != "close") {
        return;
    }
    CGameStatus* status = CEnv::getInstance()->getGameStatus();
    // The result is filled in before the popup closes, so a reader finds it complete. With no
    // status or result object the report is skipped and the popup still closes.
    if (status != nullptr && status->_popupSceneResult) {
        status->_popupSceneResult->sceneName = getSceneName();
        status->_popupSceneResult->command = name;
    }
    CBasePopupScene::procMenu(name);
    close();
}

bool CAchievementScene::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    // Calls CBaseScene directly, which bypasses any touch handling CBasePopupScene may have;
    // onTouchMoved does the same.
    return CBaseScene::onTouchBegan(touch, event);
}

void CAchievementScene::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    CBaseScene::onTouchMoved(touch, event);
}

void CAchievementScene::open() {
    PaneSupport::standardOpen(*this);
}

void CAchievementScene::close() {
    PaneSupport::standardClose(*this);
}

bool CAchievementScene::isOpened() {
    // Visibility is the open state; no flag is kept beside it.
    return isVisible();
}

void CAchievementScene::checkGpgLeaderBoardStatus(float) {
    CGPGBridge* bridge = CGPGBridge::getInstance();
    const enGpgLeaderBoardStatus status = bridge->getLeaderBoardStatus();
    // Any other status means that no outcome is there yet, so the check returns and stays
    // scheduled.
    if (status != GPG_LEADER_BOARD_STATUS_SHOW_SUCCESS && status != GPG_LEADER_BOARD_STATUS_SHOW_FAIL) {
        return;
    }
    unlockAllMenus();
    unschedule(kLeaderBoardCheckKey);
    // Puts the bridge back to normal so that a later check doesn't take this outcome for its own.
    // The local copy still tells failure from success below.
    bridge->setLeaderBoardStatus(GPG_LEADER_BOARD_STATUS_NORMAL);
    if (status == GPG_LEADER_BOARD_STATUS_SHOW_FAIL) {
        // The text is set before the message box is created, because the creating function takes
        // no arguments.
        CMessageBoxScene::setText(text("failed_view_rankings"), "");
        CBasePopupScene::showPopupScene(
            this, "message_box", "ok", [] { return CMessageBoxScene::create(); }, -1, false);
    }
}

void CAchievementScene::updateAll(bool) {
    // The achievements carry no data yet: deliberately empty.
}

// These overloads accept their calls and change nothing, so _records keeps the values init gave
// it.
void CAchievementScene::update(enAchievementType, bool) {}

void CAchievementScene::increaseData(enAchievementType, int, bool) {}

void CAchievementScene::setData(enAchievementType, int, bool) {}

void CAchievementScene::setData(enAchievementType, const BigInteger::Miniature&, bool) {}

void CAchievementScene::setData(enAchievementType, const BigInteger&, bool) {}

void CAchievementScene::checkRewardOn(enAchievementType) {}
