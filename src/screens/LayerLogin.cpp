/*
 * Drives a sign-in as a chain of polled steps and opens the out-game scene once the bar itself has
 * reached 100 percent. A button or the _autoInitGpg flag starts it; checkGpgConnectionStatus polls
 * the sign-in and hands over to checkGpgSavedGamesStatus, which ends in showNextLayer. These steps
 * do not change the scene: they raise a target through setLoadingProgress, and updateLoadingBar
 * moves the bar towards it and makes the change. The highest target and the step number are
 * static, so they outlive one instance of the layer.
 */
#include "screens/LayerLogin.h"

#include "app/BgmManager.h"
#include "app/CEnv.h"
#include "data/ResourceManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/Text.h"
#include "framework/util/StringUtil.h"
#include "progress/CGPGBridge.h"
#include "progress/CUserManager.h"
#include "progress/UserInfoManager.h"

#include <algorithm>

namespace {

// At this speed the bar needs at least about 1.4 s from 0 to 100, however fast the steps finish.
constexpr float kBarSpeedPerSecond = 70.0f;
constexpr float kFullPercent = 100.0f;
constexpr float kCheckInterval = 0.5f;
constexpr float kDotsInterval = 0.3f;
constexpr float kLabelGap = 5.0f;
const char* const kDotsTexts[] = {" ", ".", "..", "..."};
const char* const kDotsKey = "updateDots";
const char* const kBarKey = "updateLoadingBar";
const char* const kConnectionKey = "checkGpgConnectionStatus";
const char* const kSavedGamesKey = "checkGpgSavedGamesStatus";

bool isGuestRecord() {
    CUserManager* user = CEnv::getInstance()->getUserManager();
    return user != nullptr && user->isGuestDb();
}

} // namespace

LayerLogin* LayerLogin::create() {
    return createAndInit<LayerLogin>();
}

LayerLogin::LayerLogin() {
    m_CsbPath = "splash/login.csb";
    m_HasTimeline = true;
}

LayerLogin::~LayerLogin() {
    // Balances the retain in SetupLayoutScene. The rows in the list are clones of their own and do
    // not depend on this one.
    if (m_HistoryRowTemplate != nullptr) {
        m_HistoryRowTemplate->release();
    }
}

void LayerLogin::SetupLayoutScene() {
    m_LoginButton = getChildByName<engine::ui::Button>("btn_login");
    SetButtonClickCallback(m_LoginButton, "login", engine::Value());
    m_GuestButton = getChildByName<engine::ui::Button>("btn_guest");
    SetButtonClickCallback(m_GuestButton, "guest", engine::Value());
    m_ProgressBar = getChildByName<engine::ui::LoadingBar>("progress_loading");
    if (m_ProgressBar != nullptr) {
        m_ProgressBar->setPercent(0.0f);
    }
    m_DotsLabel = getChildByName<engine::ui::Text>("text_dots");
    m_HistoryList = getChildByName<engine::ui::ListView>("listview_history");
    if (m_HistoryList != nullptr) {
        if (engine::ui::Widget* first = m_HistoryList->getItem(0)) {
            // Cloned before removeAllItems drops the designed row, and retained because the clone
            // is given no parent that would keep it alive.
            m_HistoryRowTemplate = first->clone();
            m_HistoryRowTemplate->retain();
        }
        m_HistoryList->removeAllItems();
        m_HistoryList->setScrollBarEnabled(false);
    }
    // The backdrop's callback is bound as the layout names it; the layer leaves it unanswered.
    if (engine::Node* backdrop = getChildByName("bg_transparent")) {
        SetButtonClickCallback(backdrop, "show_next_layer", engine::Value());
    }
    SetAnimationEndCallFunc("show", this, "");
}

void LayerLogin::OnEnter() {
    checkNeedToInitGpg();
    auto* connecting = getChildByName<engine::ui::Text>("UI_CONNECTING");
    if (connecting != nullptr && m_DotsLabel != nullptr) {
        // The dots follow the right edge of the text, so they fit whatever width its wording has.
        m_DotsLabel->setPositionX(connecting->getBoundingBox().getMaxX() + kLabelGap);
    }
    // With automatic sign-in there is nothing to choose, so the buttons make way for the loading
    // text. The polling itself starts only when "show" has ended, in OnAniEnded.
    if (_autoInitGpg) {
        for (engine::ui::Button* button : {m_LoginButton, m_GuestButton}) {
            if (button != nullptr) {
                button->setVisible(false);
            }
        }
        if (engine::Node* loadingText = getChildByName("node_loading_text")) {
            loadingText->setVisible(true);
        }
        setLoadingProgress(10.0f, "UI_GPG_CHECK_AUTH");
    }
    schedule([this](float dt) { updateDots(dt); }, kDotsInterval, kDotsKey);
    schedule([this](float dt) { updateLoadingBar(dt); }, kBarKey);
    SetTouchBlockerVisible(true, "show");
    Play("show", false);
}

void LayerLogin::OnAniEnded(const std::string& name) {
    if (name != "show") {
        return;
    }
    SetTouchBlockerVisible(false, "show");
    if (_autoInitGpg) {
        schedule([this](float dt) { checkGpgConnectionStatus(dt); }, kCheckInterval, kConnectionKey);
    }
}

void LayerLogin::onExit() {
    unschedule(kDotsKey);
    unschedule(kBarKey);
    LayerBaseGpgService::onExit();
}

void LayerLogin::setLoadingProgress(float percent, const std::string& key) {
    // The target cannot fall: after 40, a call with 20 leaves it at 40 and only lists its step.
    _maxProgressTarget = std::max(_maxProgressTarget, percent);
    m_ProgressTarget = _maxProgressTarget;
    if (m_HistoryList == nullptr || m_HistoryRowTemplate == nullptr) {
        ++_stepCount;
        return;
    }
    engine::ui::Widget* row = m_HistoryRowTemplate->clone();
    auto* text = row->getChildByName<engine::ui::Text>("text_login_step");
    if (text != nullptr) {
        text->setString(formatA(ResourceManager::GetUiString("UI_LOGIN_STEP").c_str(), _stepCount,
                                ResourceManager::GetUiString(key).c_str()));
        if (engine::Node* check = row->getChildByName("img_check")) {
            // Puts the check mark's right edge one gap to the left of the text. With the text
            // starting at 100, a mark 20 wide and an anchor of 0.5, x is 100 - 5 - 10 = 85, so the
            // mark covers 75 to 95.
            const engine::Rect box = text->getBoundingBox();
            check->setPositionX(box.getMinX() - kLabelGap -
                                check->getContentSize().width * (1.0f - check->getAnchorPoint().x));
        }
    }
    ++_stepCount;
    m_HistoryList->pushBackCustomItem(row);
    // Laid out before the jump, so that the bottom it jumps to includes the new row.
    m_HistoryList->forceDoLayout();
    // The newest step is always the one in view.
    if (m_HistoryList->getItems().size() > 1) {
        m_HistoryList->jumpToBottom();
    }
}

void LayerLogin::checkGpgConnectionStatus(float) {
    CGPGBridge* bridge = CGPGBridge::getInstance();
    const enGpgLoginStatus status = bridge->getLoginStatus();
    if (status == GPG_LOGIN_STATUS_CONNECTED) {
        setLoadingProgress(40.0f, "UI_GPG_LOAD_DATA");
        unschedule(kConnectionKey);
        // Both statuses go back to waiting before the load is requested, so that a value left from
        // earlier is not taken for its answer.
        bridge->setLoginStatus(GPG_LOGIN_STATUS_WAITING_RESPONSE);
        bridge->setSavedGamesStatus(GPG_SAVED_GAMES_WAITING_RESPONSE);
        gpgLoadGame();
        schedule([this](float dt) { checkGpgSavedGamesStatus(dt); }, kCheckInterval, kSavedGamesKey);
    } else if (status == GPG_LOGIN_STATUS_DISCONNECTED) {
        setLoadingProgress(20.0f, "UI_GPG_LOGIN");
        // While the status is waiting, the polls match neither branch, so one disconnect leads to
        // one sign-in request. If the status returns to disconnected, the next poll asks again.
        bridge->setLoginStatus(GPG_LOGIN_STATUS_WAITING_RESPONSE);
        gpgLogin();
    }
}

void LayerLogin::checkGpgSavedGamesStatus(float) {
    CGPGBridge* bridge = CGPGBridge::getInstance();
    switch (bridge->getSavedGamesStatus()) {
    case GPG_SAVED_GAMES_GAME_LOAD_SUCCESS:
    case GPG_SAVED_GAMES_GAME_SAVE_SUCCESS:
        // Stopped first, so that showNextLayer is queued once although the status keeps its
        // success value.
        unschedule(kSavedGamesKey);
        setLoadingProgress(80.0f, "UI_APPLY_GAME_DATA");
        CallFuncAfterDelay([this] { showNextLayer(); }, 0.7f, false);
        break;
    case GPG_SAVED_GAMES_GAME_LOAD_FAIL:
    case GPG_SAVED_GAMES_GAME_SAVE_FAIL:
    case GPG_SAVED_GAMES_SHOW_APP_UPDATE_POPUP:
        // The poll ends without raising the target, so this branch does not lead on to the next
        // scene.
        unschedule(kSavedGamesKey);
        break;
    default:
        break;
    }
}

void LayerLogin::showNextLayer() {
    UserInfoManager::getInstance()->reset();
    // A full target is all that is needed to move on; updateLoadingBar changes the scene when the
    // bar gets there.
    setLoadingProgress(kFullPercent, "UI_CREATE_HOME_LAYER");
}

void LayerLogin::updateDots(float) {
    if (m_DotsLabel != nullptr) {
        m_DotsLabel->setString(kDotsTexts[_dotsIndex]);
    }
    _dotsIndex = (_dotsIndex + 1) % 4;
}

void LayerLogin::updateLoadingBar(float dt) {
    if (m_ProgressBar == nullptr) {
        return;
    }
    const float shown = m_ProgressBar->getPercent();
    if (shown < m_ProgressTarget) {
        // At 60 frames a second a frame adds about 1.17 percent, and the minimum keeps the last
        // step from passing the target.
        m_ProgressBar->setPercent(std::min(m_ProgressTarget, shown + kBarSpeedPerSecond * dt));
    }
    // Tests the bar and not the target, so the player sees it fill up before the scene changes.
    if (m_ProgressBar->getPercent() < kFullPercent) {
        return;
    }
    // Stopped here so that the scene change is queued only once while the delay runs.
    unschedule(kBarKey);
    CallFuncAfterDelay(
        [] {
            if (std::shared_ptr<BgmManager> bgm = UserInfoManager::getInstance()->getBgmManager()) {
                bgm->playBgm();
            }
            ChangeScene(ENUM_SCENE_OUTGAME);
        },
        0.5f, false);
}

bool LayerLogin::OnBtnClick(engine::Ref* sender, const std::string& callbackName,
                            const engine::Value& value) {
    if (LayerBase::OnBtnClick(sender, callbackName, value)) {
        return true;
    }
    auto disableButtons = [this] {
        for (engine::ui::Button* button : {m_LoginButton, m_GuestButton}) {
            if (button != nullptr) {
                button->setEnabled(false);
            }
        }
    };
    // The kind of record decides which button answers: "login" does nothing for a guest record,
    // and "guest" does nothing for any other.
    if (callbackName == "login" && !isGuestRecord()) {
        _autoInitGpg = true;
        initGPG();
        schedule([this](float dt) { checkGpgConnectionStatus(dt); }, kCheckInterval, kConnectionKey);
        SetTouchBlockerVisible(true, "network");
        SetVisibleNetworkingLayer(true);
        disableButtons();
    } else if (callbackName == "guest" && isGuestRecord()) {
        disableButtons();
        CGPGBridge::getInstance()->setSavedGamesStatus(GPG_SAVED_GAMES_WAITING_RESPONSE);
        _autoInitGpg = false;
        showNextLayer();
    }
    return false;
}
