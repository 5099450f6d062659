/*
 * Drives sign-in and loading through two polls that run one after the other. The connection poll
 * reads the bridge's login status, starts the login when disconnected and, once connected, hands
 * over to the poll that waits for the saved game. That one ends either in the hub or in a message
 * box. The guest path skips both polls. Box answers come back through procCallbackFromPopupScene,
 * which tells the questions apart by the key stored when the box was opened.
 */
#include "idle_battle/scenes/CIntroScene.h"

#include "app/CEnv.h"
#include "app/CGameStatus.h"
#include "app/GameStop.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "idle_battle/framework/CAlmightyMenu.h"
#include "idle_battle/framework/CMessageBoxScene.h"
#include "idle_battle/framework/CProgressTimer.h"
#include "idle_battle/model/CStringTable.h"
#include "idle_battle/model/PopupSceneResult.h"
#include "idle_battle/scenes/CIdleSceneRoad.h"
#include "idle_battle/screens/PaneSupport.h"
#include "progress/CGPGBridge.h"
#include "progress/CUserManager.h"

#include <algorithm>
#include <array>

namespace {

constexpr const char* kBackground = "intro_bg";
constexpr const char* kGauge = "intro_loading_progress";
constexpr const char* kStatusLabel = "loading_status";
constexpr const char* kLegalNoticeLabel = "legal_notice";
constexpr const char* kLoginMenu = "login_with_google";
constexpr const char* kGuestMenu = "guest_mode";
// Each name serves three lookups: the menu, the label drawn over it and the label's text in the
// intro table.
constexpr std::array<const char*, 2> kMenus = {kLoginMenu, kGuestMenu};

// The intro's steps and the gauge's percentage at each of them.
constexpr float kCheckAuthPercentage = 0.0f;
constexpr float kLoginPercentage = 20.0f;
constexpr float kLoadDataPercentage = 40.0f;

// The screen files itself on the road, so that the screens before it lead here without knowing it.
const bool kOnRoad = [] {
    // Runs during static initialization, before any scene exists, so it may only touch the road's
    // map.
    CIdleSceneRoad::setFactory(CIntroScene::kRecordName, [] { return CIntroScene::createScene(); });
    return true;
}();

CGPGBridge* bridge() {
    return CSingletonBase<CGPGBridge>::getInstance();
}

// Without a string table the text is empty, so the screen still works but shows no words.
std::string text(enTableType table, const std::string& key) {
    CStringTable* strings = CEnv::getInstance()->getStringTable();
    return strings != nullptr ? strings->getString(table, key) : std::string();
}

PopupSceneResult* popupResult() {
    CGameStatus* status = CEnv::getInstance()->getGameStatus();
    return status != nullptr ? status->_popupSceneResult.get() : nullptr;
}

// Without a user manager the record counts as not being a guest's, so the guest button asks first.
bool isGuestRecord() {
    CUserManager* users = CEnv::getInstance()->getUserManager();
    return users != nullptr && users->isGuestDb();
}

} // namespace

CIntroScene* CIntroScene::create() {
    auto* scene = new CIntroScene();
    if (!scene->init()) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

engine::Scene* CIntroScene::createScene() {
    CIntroScene* intro = create();
    if (intro == nullptr) {
        return nullptr;
    }
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(intro);
    return scene;
}

CIntroScene::~CIntroScene() = default;

bool CIntroScene::init() {
    (void)kOnRoad;
    if (!CBaseGPGScene::init() || !loadLayoutRecords(kRecordName)) {
        return false;
    }
    // Checked once here because setLoadingProgress uses both without a null test.
    if (getProgressTimer(kGauge) == nullptr || getLabel(kStatusLabel) == nullptr) {
        GameStop::Stop("the intro has no loading gauge or status line");
        return false;
    }
    if (engine::Label* notice = getLabel(kLegalNoticeLabel)) {
        notice->setString(text(TABLE_INTRO, kLegalNoticeLabel));
    }
    for (const char* name : kMenus) {
        if (engine::Label* label = getLabel(name)) {
            PaneSupport::setBlackShadow(label, PaneSupport::kPressShadowOffset);
            label->setString(text(TABLE_INTRO, name));
        }
    }
    if (!placeMenusOnBackground()) {
        return false;
    }
    // The buttons are shown here only when the player has to choose; with automatic sign-in the
    // poll started below carries the screen on.
    if (!_autoInitGpg) {
        setMenusVisible(true);
    }
    // A gauge made anew starts where an earlier intro left it, since it never moves down.
    if (_highestShownPercentage >= 0.0f) {
        getProgressTimer(kGauge)->setPercentage(_highestShownPercentage);
    }
    setLoadingProgress(kCheckAuthPercentage, "gpg_check_auth");
    if (_autoInitGpg) {
        scheduleConnectionPoll();
    }
    return true;
}

bool CIntroScene::placeMenusOnBackground() {
    engine::Sprite* background = getSprite(kBackground);
    if (background == nullptr) {
        GameStop::Stop("the intro has no sprite \"intro_bg\"");
        return false;
    }
    for (const char* name : kMenus) {
        CAlmightyMenu* menu = getMenu(name);
        if (menu == nullptr) {
            GameStop::Stop(std::string("the intro has no menu \"") + name + "\"");
            return false;
        }
        // The records place the buttons on the background's picture, wherever that lies on screen.
        engine::Vec2 position = background->convertToWorldSpace(menu->getPosition());
        menu->setPosition(position);
        // The label follows its button to the same spot. It may be absent, while a missing menu
        // stops the game.
        if (engine::Label* label = getLabel(name)) {
            label->setPosition(position);
        }
    }
    return true;
}

void CIntroScene::setMenusEnabled(bool enabled) {
    for (const char* name : kMenus) {
        if (CAlmightyMenu* menu = getMenu(name)) {
            menu->setEnabled(enabled);
        }
    }
}

void CIntroScene::setMenusVisible(bool visible) {
    for (const char* name : kMenus) {
        if (CAlmightyMenu* menu = getMenu(name)) {
            menu->setVisible(visible);
        }
        if (engine::Label* label = getLabel(name)) {
            label->setVisible(visible);
        }
    }
}

void CIntroScene::scheduleConnectionPoll() {
    // The key lets checkGpgConnectionStatus stop this poll by name once the service is connected.
    schedule([this](float dt) { checkGpgConnectionStatus(dt); }, kPollSeconds, kConnectionPollKey);
}

// The gauge moves only for a value above the highest shown, but the status text changes on every
// call. After an earlier intro reached 40, a new one asking for 0 keeps 40 and shows the new text;
// a request for 100 is cut to maxProgressPercentage, 80 by default.
void CIntroScene::setLoadingProgress(float percentage, const std::string& key) {
    if (percentage > _highestShownPercentage) {
        percentage = std::min(percentage, maxProgressPercentage);
        _highestShownPercentage = percentage;
        getProgressTimer(kGauge)->setPercentage(percentage);
    }
    getLabel(kStatusLabel)->setString(text(TABLE_GAME_LOADING, key));
}

// Acts only on a settled status. Each handled case first sets the login status to waiting, so
// later ticks take the default branch and neither the login nor the load is started twice.
void CIntroScene::checkGpgConnectionStatus(float) {
    switch (bridge()->getLoginStatus()) {
    case GPG_LOGIN_STATUS_CONNECTED:
        setLoadingProgress(kLoadDataPercentage, "gpg_load_data");
        // The connection poll has done its work; from here the saved-game poll alone decides how
        // the intro goes on.
        unschedule(kConnectionPollKey);
        bridge()->setLoginStatus(GPG_LOGIN_STATUS_WAITING_RESPONSE);
        schedule([this](float dt) { checkGpgGameDataLoad(dt); }, kPollSeconds, kGameDataPollKey);
        // Set before the load is requested, so that a result left from an earlier load is not
        // taken for this one's and an answer given during the call is not overwritten.
        bridge()->setSavedGamesStatus(GPG_SAVED_GAMES_WAITING_RESPONSE);
        // The answer moves the status on from waiting to loaded and then saved, or to a failure.
        loadSavedGameForPlay();
        break;
    case GPG_LOGIN_STATUS_DISCONNECTED:
        setLoadingProgress(kLoginPercentage, "gpg_login");
        // Marked as waiting before gpgLogin, since a status reported during that call would
        // otherwise be lost.
        bridge()->setLoginStatus(GPG_LOGIN_STATUS_WAITING_RESPONSE);
        gpgLogin();
        break;
    default:
        break;
    }
}

// Waits for the save that follows the load, so a loaded game alone does not open the hub. Every
// status without a case of its own, including the waiting one, returns and is looked at again half
// a second later.
void CIntroScene::checkGpgGameDataLoad(float) {
    const char* failure = nullptr;
    switch (bridge()->getSavedGamesStatus()) {
    case GPG_SAVED_GAMES_GAME_SAVE_SUCCESS:
        unschedule(kGameDataPollKey);
        replaceToMainScene();
        // From here on onTouchEnded drops touches, so no button can act while the hub takes over.
        _isLeaving = true;
        return;
    case GPG_SAVED_GAMES_GAME_LOAD_FAIL:
    case GPG_SAVED_GAMES_SHOW_APP_UPDATE_POPUP:
        failure = "load_game_fail";
        break;
    case GPG_SAVED_GAMES_GAME_SAVE_FAIL:
        failure = "save_game_fail_for_intro";
        break;
    default:
        return;
    }
    // Stopped before the box opens; otherwise the unchanged failure status would open another box
    // on each tick.
    unschedule(kGameDataPollKey);
    askWithMessageBox(kQuestionTerminate, "ok", text(TABLE_GOOGLE_PLAY, failure), "");
}

// Reached directly for a record that is already a guest's, or after a yes to the guest question.
// Guest mode is set before the hub is created, so the hub can already see it.
void CIntroScene::startAsGuestMode() {
    setMenusEnabled(false);
    bridge()->setSavedGamesStatus(GPG_SAVED_GAMES_WAITING_RESPONSE);
    _autoInitGpg = false;
    CEnv::getInstance()->setGuestMode(true);
    replaceToMainScene();
    _isLeaving = true;
}

void CIntroScene::replaceToMainScene() {
    // Fills the gauge to the intro's share before the switch, so the hub can run on from there.
    setLoadingProgress(maxProgressPercentage, "apply_game_data");
    replaceScene(this, "game_play", CIdleSceneRoad::getFactory("game_play"), -1, 0.0f);
}

void CIntroScene::procMenu(const std::string& name) {
    if (name == kLoginMenu) {
        // A guest's record is not signed in over: the player is asked to restart, and no login
        // starts unless the record is not a guest's.
        if (isGuestRecord()) {
            askWithMessageBox(kQuestionRestart, "yes_no", text(TABLE_INTRO, "need_restart"), "");
        } else {
            _autoInitGpg = true;
            initGPG();
            // The poll is started here because init skips it when sign-in is not automatic.
            scheduleConnectionPoll();
            // Disabled so that a second press cannot start another sign-in or enter guest mode
            // during this one.
            setMenusEnabled(false);
        }
    } else if (name == kGuestMenu) {
        if (isGuestRecord()) {
            startAsGuestMode();
        } else if (auto* box = dynamic_cast<CMessageBoxScene*>(
                       askWithMessageBox(kQuestionGuest, "yes_no", text(TABLE_INTRO, "guest_mode_text"),
                                         text(TABLE_INTRO, "guest_mode_title")))) {
            // Applied only if a message box was really opened; showPopupScene returns the base
            // popup type.
            box->setAlignment(0);
        }
    }
    CBaseGPGScene::procMenu(name);
}

CBasePopupScene* CIntroScene::askWithMessageBox(const std::string& questionKey, const std::string& suffix,
                                                const std::string& text, const std::string& title) {
    if (PopupSceneResult* result = popupResult()) {
        // Stored before the box opens, since the callback has nothing else to tell the three
        // questions apart.
        result->questionKey = questionKey;
    }
    // The text goes in through a static call ahead of creation, because the factory below passes
    // no arguments to create.
    CMessageBoxScene::setText(text, title);
    return CBasePopupScene::showPopupScene(
        this, "message_box", suffix, [] { return CMessageBoxScene::create(); }, -1, false);
}

void CIntroScene::procCallbackFromPopupScene() {
    PopupSceneResult* result = popupResult();
    if (result != nullptr && result->sceneName.find("message_box") != std::string::npos) {
        const int code = CEnv::getInstance()->getGameStatus()->_popupResultCode;
        const bool yes = code == CMessageBoxScene::ANSWER_YES;
        // This box has only an "ok" button, so whatever the answer, the game ends. The other two
        // questions act on yes alone, and any other answer leaves the intro as it was.
        if (result->questionKey == kQuestionTerminate) {
            endTheGame("the saved game could not be loaded or saved", engine::Director::EXIT_FAILURE_STOP);
        } else if (result->questionKey == kQuestionRestart && yes) {
            endTheGame("the game closes to sign in again", engine::Director::EXIT_PLAYER_QUIT);
        } else if (result->questionKey == kQuestionGuest && yes) {
            if (CUserManager* users = CEnv::getInstance()->getUserManager()) {
                // The new guest user is set up before guest mode starts, as the hub is entered
                // straight from there.
                users->setNewGuestModeUser();
            }
            startAsGuestMode();
        }
    }
    CBaseGPGScene::procCallbackFromPopupScene();
}

void CIntroScene::endTheGame(const std::string& reason, int exitCode) {
    engine::Director::getInstance()->end(reason, exitCode);
}

void CIntroScene::menuPressBegan(CAlmightyMenu*, const std::string& name) {
    PaneSupport::showPressedLook(*this, name);
}

void CIntroScene::menuPressEnded(CAlmightyMenu*, const std::string& name) {
    PaneSupport::showReleasedLook(*this, name);
}

void CIntroScene::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    if (_isLeaving) {
        return;
    }
    CBaseGPGScene::onTouchEnded(touch, event);
}
