/*
 * Signs the player in with the device's games account and then with Firebase, loads the server
 * record and opens the out-game scene. The work is spread over frames: the button starts a
 * request, update polls the two results in turn, and the record's arrival comes back as a message
 * to HandleMessage, which leads to showNextLayer. These stages raise a shared target to 20, 40,
 * 60, 80 and 100, and updateLoadingBar changes the scene only when the bar has caught up with 100.
 * Registration and sign-in by e-mail have results of their own and do not move the bar.
 */
#include "screens/LayerLoginWithFirebase.h"

#include "app/BgmManager.h"
#include "app/CEnv.h"
#include "app/CSoundManager.h"
#include "app/MyApplication.h"
#include "app/UsefulFunction.h"
#include "data/ResourceManager.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/Text.h"
#include "framework/actiongame/NotifyCommonMessage.h"
#include "progress/CUserManager.h"
#include "progress/FirebaseDbManager.h"
#include "progress/UserInfoManager.h"
#include "services/analytics/Analytics.h"
#include "services/auth/Auth.h"
#include "ui/LayerDebugView.h"
#include "ui/LayerManager.h"
#include "ui/UiCommonLongButton.h"
#include "ui/UiEditBox.h"

#include <algorithm>
#include <cstdarg>
#include <deque>

namespace {

constexpr float kBarSpeedPerSecond = 70.0f;
constexpr float kFullPercent = 100.0f;
constexpr int kEditBoxMaxLength = 35;
// Keeps the typed text and the hint clear of the frame's rounded left and right edges.
constexpr float kEditBoxTextInset = 16.0f;
const char* const kLoadingBarKey = "updateLoadingBar";

// Item indexes and amounts of the launch reward in showNextLayer: 10 of item 12 and 5 each of
// items 20 and 21.
constexpr int kTicketItem = 12;
constexpr int kPaidItems[] = {20, 21};
constexpr int kLaunchTickets = 10;
constexpr int kLaunchPaidItems = 5;

// Lets the compiler check the arguments against the format, which is parameter 2, with the values
// from parameter 3 on. The attribute needs this separate declaration because GCC does not accept
// it in that place on a definition.
void debugLog(DebugLogType level, const char* format, ...) __attribute__((format(printf, 2, 3)));

void debugLog(DebugLogType level, const char* format, ...) {
    LayerDebugView* view =
        MyApplication::ms_pSingleton != nullptr ? MyApplication::ms_pSingleton->GetLayerDebugView() : nullptr;
    // Without an application or a debug view the line is dropped, so callers need no check of
    // their own.
    if (view == nullptr) {
        return;
    }
    char line[512];
    va_list args;
    va_start(args, format);
    // A longer text is cut to 511 characters and still ends in a null.
    vsnprintf(line, sizeof(line), format, args);
    va_end(args);
    // Passed through "%s" because the finished line may contain percent signs, for example from a
    // display name or an error text.
    view->outputDebugString(level, SUB_DEBUG_LOG_FIREBASE, "%s", line);
}

// The box first takes its frame's whole size; it is narrowed by the inset on both sides, around the
// same centre, so that its text starts inside the frame.
void insetEditBoxText(UiEditBox& box) {
    engine::Size size = box.getContentSize();
    // At most a quarter of the width goes on each side, so at least half of it stays: a box 40
    // wide gets an inset of 10 and keeps 20.
    const float inset = std::min(kEditBoxTextInset, size.width / 4);
    size.width -= 2 * inset;
    engine::ui::TextStyle style = box.getTextStyle();
    style.dimensions = size;
    box.setTextStyle(style);
    box.setContentSize(size);
    // Narrowing moves the centre unless the anchor is in the middle. With an inset of 16 the box
    // shifts by +16 for anchor 0, by 0 for 0.5 and by -16 for 1.
    box.setPositionX(box.getPositionX() + inset * (1 - 2 * box.getAnchorPoint().x));
}

void showFailure(const std::string& key, int code) {
    LayerManager::getInstance()->ShowPopup(key, code, nullptr, nullptr, "UI_OK", "UI_CANCEL");
}

CUserManager* userManager() {
    return CEnv::getInstance()->getUserManager();
}

// The pointer leads into the message, so it may be used only while the message lives. A missing
// argument or one of another type gives null.
const std::string* firstStringArgument(const ActionGame::NotifyCommonMessage& message, int index) {
    if (index < message.m_Args.Size() && message.m_Args[index].GetType() == Util::Variant::Type::String) {
        return &message.m_Args[index].GetString();
    }
    return nullptr;
}

// A missing argument or one of another type gives 0, so the failure popup can be shown without a
// code in the message.
int intArgument(const ActionGame::NotifyCommonMessage& message, int index) {
    if (index < message.m_Args.Size() && message.m_Args[index].GetType() == Util::Variant::Type::Int) {
        return message.m_Args[index].GetInt();
    }
    return 0;
}

} // namespace

LayerLoginWithFirebase* LayerLoginWithFirebase::create() {
    return createAndInit<LayerLoginWithFirebase>();
}

LayerLoginWithFirebase::LayerLoginWithFirebase() {
    m_CsbPath = "splash/login_with_firebase.csb";
    m_HasTimeline = true;
}

// ---- Set-up and entry ---------------------------------------------------------------------------------

void LayerLoginWithFirebase::SetupLayoutScene() {
    // Sends the click through OnBtnClick under a callback name, so these buttons and the plain
    // ones share one path. A missing node gives a null pointer, which the later uses of both
    // buttons test for.
    auto wrapLongButton = [this](const char* nodeName, const std::string& callbackName, const char* textKey) {
        engine::Node* node = getChildByName(nodeName);
        if (node == nullptr) {
            return std::shared_ptr<UiCommonLongButton>();
        }
        auto button = UiCommonLongButton::create(node);
        button->setClickCallback(this, [this, callbackName](engine::Ref* sender) {
            OnBtnClick(sender, callbackName, engine::Value());
        });
        button->setButtonText(ResourceManager::GetUiString(textKey));
        return button;
    };
    m_RegisterButton = wrapLongButton("csb_register_button", "register", "UI_REGISTER");
    m_LoginButton = wrapLongButton("csb_login_button", "login", "UI_LOGIN");
    m_LogoutButton = getChildByName<engine::ui::Button>("btn_logout");
    SetButtonClickCallback(m_LogoutButton, "logout", engine::Value());
    m_LoginWithGpgButton = getChildByName<engine::ui::Button>("btn_login_with_google_play");
    SetButtonClickCallback(m_LoginWithGpgButton, "login_with_gpg", engine::Value());

    // Builds a text box over the frame drawn in the layout and adds it beside that frame, under
    // the same parent. Without the group or the frame it returns null, and the layer works on
    // without that box.
    auto makeEditBox = [this](const char* groupName, const char* defaultKey) -> UiEditBox* {
        engine::Node* group = getChildByName(groupName);
        auto* frame =
            group != nullptr ? group->getChildByName<engine::ui::ImageView>("img_editbox_rect") : nullptr;
        auto* font =
            group != nullptr ? group->getChildByName<engine::ui::Text>("text_editbox_font") : nullptr;
        if (frame == nullptr || frame->getParent() == nullptr) {
            return nullptr;
        }
        UiEditBox* box = UiEditBox::create(frame);
        insetEditBoxText(*box);
        // The text node only lends its font style. It is removed once that is copied, so that it
        // does not show along with the box.
        if (font != nullptr) {
            box->setEditBoxFontStyle(font);
            font->removeFromParent();
        }
        frame->getParent()->addChild(box);
        // Makes this layer the receiver of the box's changes, which OnEditBoxTextUpdated stores in
        // m_EmailText and m_PasswordText.
        box->setDelegate(this);
        box->setDefaultText(ResourceManager::GetUiString(defaultKey));
        box->setMaxLength(kEditBoxMaxLength);
        return box;
    };
    m_EmailEditBox = makeEditBox("node_email", "UI_ID_INPUT_FORMAT");
    m_PasswordEditBox = makeEditBox("node_password", "UI_PASSWORD_INPUT_FORMAT");
    if (m_PasswordEditBox != nullptr) {
        // The password is never shown. Its hint stands as the placeholder, which the mask leaves
        // readable, so the box itself starts and falls back to empty rather than to masked hint text.
        m_PasswordEditBox->setInputFlag(engine::ui::EditBox::InputFlag::PASSWORD);
        m_PasswordEditBox->setPlaceHolder(ResourceManager::GetUiString("UI_PASSWORD_INPUT_FORMAT"));
        m_PasswordEditBox->setDefaultText("");
    }

    m_ProgressGroup = getChildByName("node_progress");
    m_ProgressBar = getChildByName<engine::ui::LoadingBar>("progress_loading");
    if (m_ProgressBar != nullptr) {
        m_ProgressBar->setPercent(0.0f);
    }
    SetAnimationEndCallFunc("show", this, "");
}

void LayerLoginWithFirebase::OnEnter() {
    // Runs before anything can be pressed, so that each entry starts with no user signed in.
    initAuth();
    schedule([this](float dt) { updateLoadingBar(dt); }, kLoadingBarKey);
    SetTouchBlockerVisible(true, "show");
    Play("show", false);
}

void LayerLoginWithFirebase::OnAniEnded(const std::string& name) {
    if (name == "show") {
        SetTouchBlockerVisible(false, "show");
    }
}

void LayerLoginWithFirebase::onExit() {
    // The scheduled callback captures this layer, so it must not go on once the layer has left the
    // scene.
    unschedule(kLoadingBarKey);
    LayerBase::onExit();
}

void LayerLoginWithFirebase::initAuth() {
    debugLog(DEBUG_LOG_NORMAL, "Initializing the Auth with Firebase API.");
    if (_auth != nullptr && _auth->currentUser() != nullptr) {
        debugLog(DEBUG_LOG_NORMAL, "Current user %s already signed in, so signing them out.",
                 _auth->currentUser()->displayName.c_str());
        _auth->signOut();
    } else {
        debugLog(DEBUG_LOG_NORMAL, "No user signed in at creation time.");
    }
    // Makes pollDevicePlayerSignIn ignore a request left over from before this entry.
    m_IsGoogleSignInPending = false;
}

// ---- Buttons --------------------------------------------------------------------------------------------

bool LayerLoginWithFirebase::OnBtnClick(engine::Ref* sender, const std::string& callbackName,
                                        const engine::Value& value) {
    if (LayerBase::OnBtnClick(sender, callbackName, value)) {
        return true;
    }
    if (callbackName == "register") {
        onButtonRegister();
    } else if (callbackName == "login") {
        onButtonLogin();
    } else if (callbackName == "logout") {
        onButtonLogout();
    } else if (callbackName == "login_with_gpg") {
        onButtonLoginWithGpg();
    }
    return false;
}

void LayerLoginWithFirebase::onButtonLoginWithGpg() {
    if (m_LoginWithGpgButton != nullptr) {
        // The request itself starts 0.3 s later, so the button is switched off now to keep a
        // second press from queuing another one.
        m_LoginWithGpgButton->setEnabled(false);
    }
    if (m_ProgressGroup != nullptr) {
        m_ProgressGroup->setVisible(true);
    }
    if (CSoundManager* sound = CEnv::getInstance()->getSoundManager()) {
        sound->playEffect("global_btn_effect.mp3", false, 1.0f);
    }
    CallFuncAfterDelay([this] { lazyButtonLoginWithGpg(); }, 0.3f, false);
}

void LayerLoginWithFirebase::lazyButtonLoginWithGpg() {
    if (_auth == nullptr) {
        // Without the sign-in service no result would ever come: fail at once, as a refused sign-in.
        debugLog(DEBUG_LOG_WARNING, "No sign-in service.");
        showFailure("failed_to_login_google_play", -1);
        resetLoginWithGpgUi();
        return;
    }
    m_DevicePlayerSignIn = _auth->signInLocalPlayer();
    // Set together with the request: until then pollDevicePlayerSignIn does not look at the result
    // at all.
    m_IsGoogleSignInPending = true;
    raiseProgressTarget(20.0f);
}

// Takes back what onButtonLoginWithGpg changed, so that the player can try again after a failure.
// It is called from each failing stage: the device sign-in, the account sign-in and the loading of
// the record.
void LayerLoginWithFirebase::resetLoginWithGpgUi() {
    if (m_LoginWithGpgButton != nullptr) {
        m_LoginWithGpgButton->setEnabled(true);
    }
    if (m_ProgressGroup != nullptr) {
        m_ProgressGroup->setVisible(false);
    }
    if (m_ProgressBar != nullptr) {
        m_ProgressBar->setPercent(0.0f);
    }
}

void LayerLoginWithFirebase::raiseProgressTarget(float percent) {
    // The highest target wins, whatever order the stages report in: 60 after 80 leaves it at 80.
    _maxProgressTarget = std::max(_maxProgressTarget, percent);
    m_ProgressTarget = _maxProgressTarget;
}

void LayerLoginWithFirebase::onButtonRegister() {
    if (_auth == nullptr) {
        return;
    }
    // Uses the texts stored by OnEditBoxTextUpdated and not the boxes' contents, so a hint
    // standing in a box is not sent as an address.
    m_PendingRegistration = _auth->createUserWithEmail(m_EmailText, m_PasswordText);
    // Switched off while the request runs, so that neither e-mail request can be started over the
    // other; pollEmailResults handles the buttons when the result is in.
    for (const auto& button : {m_RegisterButton, m_LoginButton}) {
        if (button != nullptr && button->getButton() != nullptr) {
            button->getButton()->setEnabled(false);
        }
    }
    if (m_LogoutButton != nullptr) {
        m_LogoutButton->setEnabled(false);
    }
}

void LayerLoginWithFirebase::onButtonLogin() {
    if (_auth == nullptr) {
        return;
    }
    debugLog(DEBUG_LOG_NORMAL, "Signing in...");
    m_PendingEmailSignIn =
        _auth->signInWithCredential(services::Auth::emailCredential(m_EmailText, m_PasswordText));
    for (const auto& button : {m_RegisterButton, m_LoginButton}) {
        if (button != nullptr && button->getButton() != nullptr) {
            button->getButton()->setEnabled(false);
        }
    }
    if (m_LogoutButton != nullptr) {
        m_LogoutButton->setEnabled(false);
    }
}

void LayerLoginWithFirebase::onButtonLogout() {
    CUserManager* user = userManager();
    // A guest record has no account to sign out of.
    if (user == nullptr || user->isGuestDb() || _auth == nullptr) {
        return;
    }
    debugLog(DEBUG_LOG_NORMAL, "Signed out");
    _auth->signOut();
}

void LayerLoginWithFirebase::OnEditBoxTextUpdated(engine::ui::EditBox* box) {
    // The sender decides which stored text changes; a box that is neither of the two is ignored.
    std::string* text = box == m_EmailEditBox      ? &m_EmailText
                        : box == m_PasswordEditBox ? &m_PasswordText
                                                   : nullptr;
    if (text == nullptr) {
        return;
    }
    *text = box->getText();
    if (text->empty()) {
        // The empty text has been stored by now, so the hint that returns to the box is not what
        // gets stored here. The cast holds because both boxes compared above were created as
        // UiEditBox.
        static_cast<UiEditBox*>(box)->resetToDefaultText();
    }
}

void LayerLoginWithFirebase::startAsGuestMode(engine::Ref*) {
    CEnv::getInstance()->setGuestMode(true);
}

// ---- Results, polled every frame ------------------------------------------------------------------------

void LayerLoginWithFirebase::update(float) {
    // In this order an account sign-in started by the first call is already polled by the second
    // in the same frame.
    pollDevicePlayerSignIn();
    pollAccountSignIn();
    pollEmailResults();
}

void LayerLoginWithFirebase::pollDevicePlayerSignIn() {
    if (!m_IsGoogleSignInPending || m_DevicePlayerSignIn.isPending()) {
        return;
    }
    // Cleared before the result is looked at, so that success and failure are each handled once
    // and not again in the next frame.
    m_IsGoogleSignInPending = false;
    const services::Credential* credential = m_DevicePlayerSignIn.result();
    if (credential == nullptr) {
        const int status = m_DevicePlayerSignIn.error();
        debugLog(DEBUG_LOG_WARNING, "Player failed to sign in on this device! (status: %d)", status);
        showFailure("failed_to_login_google_play", status);
        resetLoginWithGpgUi();
        m_DevicePlayerSignIn.release();
        return;
    }
    debugLog(DEBUG_LOG_NORMAL, "The device's player signed in.");
    // The credential belongs to the device result, so it is handed on before that result is
    // released.
    m_AccountSignIn = _auth->signInWithCredential(*credential);
    m_DevicePlayerSignIn.release();
    m_IsFirebaseSignInPending = true;
    raiseProgressTarget(40.0f);
}

void LayerLoginWithFirebase::pollAccountSignIn() {
    if (!m_IsFirebaseSignInPending || !m_AccountSignIn.isComplete()) {
        return;
    }
    m_IsFirebaseSignInPending = false;
    const services::AuthUser* user = m_AccountSignIn.result();
    if (user == nullptr) {
        debugLog(DEBUG_LOG_WARNING, "Sign in failed with error(%d) '%s'\n", m_AccountSignIn.error(),
                 m_AccountSignIn.errorMessage().c_str());
        showFailure("failed_to_login_google_firebase", m_AccountSignIn.error());
        resetLoginWithGpgUi();
        m_AccountSignIn.release();
        return;
    }
    // Analytics is optional, and sign-in goes on without it.
    if (_analytics != nullptr) {
        _analytics->logEvent("login");
    }
    debugLog(DEBUG_LOG_NORMAL, "Sign in succeeded for `%s`\n", user->displayName.c_str());
    debugLog(DEBUG_LOG_NORMAL, "User::uid => `%s`\n", user->uid.c_str());
    if (CUserManager* record = userManager()) {
        // The user id is stored before the query below asks for the current user's data.
        record->getCommonDb().userId = user->uid;
    }
    // Released only here, after the last use of user, which points into this result.
    m_AccountSignIn.release();
    if (MyApplication::ms_pSingleton != nullptr) {
        MyApplication::ms_pSingleton->CreateCommonLayers();
    }
    std::shared_ptr<FirebaseDbManager> db = UserInfoManager::getInstance()->getFirebaseDbManager();
    if (db != nullptr) {
        // The flag keeps lazyInit to the first sign-in that gets here. Later ones, such as a new
        // try after a failed load, go straight to the query.
        if (!_isDbManagerInitialised) {
            _isDbManagerInitialised = true;
            db->lazyInit();
        }
        db->queryEntireDataOfCurrentUser();
    }
    // The chain now waits for a message: "server_db_is_loaded" takes it on to 80, and
    // "failed_to_load_server_db" gives the button back.
    raiseProgressTarget(60.0f);
}

void LayerLoginWithFirebase::pollEmailResults() {
    auto enableEmailButtons = [this] {
        for (const auto& button : {m_RegisterButton, m_LoginButton}) {
            if (button != nullptr && button->getButton() != nullptr) {
                button->getButton()->setEnabled(true);
            }
        }
        if (m_LogoutButton != nullptr) {
            m_LogoutButton->setEnabled(false);
        }
    };
    if (m_PendingRegistration.isComplete()) {
        // An error code of 0 means success, for both e-mail results.
        if (m_PendingRegistration.error() != 0) {
            debugLog(DEBUG_LOG_NORMAL, "ERROR: User creation failed: %d, `%s`", m_PendingRegistration.error(),
                     m_PendingRegistration.errorMessage().c_str());
            enableEmailButtons();
        } else {
            debugLog(DEBUG_LOG_NORMAL, "Created new user successfully.");
        }
        if (m_RegisterButton != nullptr && m_RegisterButton->getButton() != nullptr) {
            m_RegisterButton->getButton()->setEnabled(true);
        }
        // Releasing the result ends its polling; a completed one left in place would be handled
        // again in every frame.
        m_PendingRegistration.release();
    }
    if (m_PendingEmailSignIn.isComplete()) {
        if (m_PendingEmailSignIn.error() != 0) {
            debugLog(DEBUG_LOG_NORMAL, "ERROR: Sign in failed: %d, `%s`", m_PendingEmailSignIn.error(),
                     m_PendingEmailSignIn.errorMessage().c_str());
            enableEmailButtons();
        } else {
            debugLog(DEBUG_LOG_NORMAL, "Signed in successfully.");
        }
        m_PendingEmailSignIn.release();
    }
}

// ---- Messages and the way on ----------------------------------------------------------------------------

bool LayerLoginWithFirebase::HandleMessage(std::shared_ptr<Messaging::Message> message) {
    if (message == nullptr) {
        return false;
    }
    // An open popup gets the message first and the base class second; what either of them takes
    // does not reach the texts below.
    if (_currentScene != nullptr && PopupHandleMessage(message)) {
        return true;
    }
    if (LayerBase::HandleMessage(message)) {
        return true;
    }
    if (!message->CheckId(ActionGame::NotifyCommonMessage::Id)) {
        return false;
    }
    // The cast relies on the id check just above.
    const auto& notify = static_cast<const ActionGame::NotifyCommonMessage&>(*message);
    if (notify.m_Text == "server_db_is_loaded") {
        raiseProgressTarget(80.0f);
        CallFuncAfterDelay([this] { showNextLayer(); }, 0.7f, false);
        return true;
    }
    if (notify.m_Text == "failed_to_load_server_db") {
        // The message carries the error code as argument 0 and the reason as argument 1. The
        // reason goes only to the debug log, while the popup shows the code.
        const std::string* reason = firstStringArgument(notify, 1);
        debugLog(DEBUG_LOG_WARNING, "The record could not be loaded: %d, `%s`", intArgument(notify, 0),
                 reason != nullptr ? reason->c_str() : "");
        showFailure("failed_to_load_server_db", intArgument(notify, 0));
        resetLoginWithGpgUi();
        return true;
    }
    if (notify.m_Text == "item_get_layer_is_closed") {
        // Only the reward branch of showNextLayer opens that popup, and it leaves the target at
        // 80, so this is what lets the bar finish.
        raiseProgressTarget(kFullPercent);
        return true;
    }
    return false;
}

void LayerLoginWithFirebase::showNextLayer() {
    UserInfoManager::getInstance()->reset();
    CUserManager* user = userManager();
    // Without a user record there is no reward to give and no visit to note, so the bar is simply
    // allowed to finish.
    if (user == nullptr) {
        raiseProgressTarget(kFullPercent);
        return;
    }
    CommonDb& common = user->getCommonDb();
    if (common.joinTime != 0 && common.joinTime == common.lastVisitTime) {
        // The first entry after the record was made: the launch reward, once.
        auto& items = user->getItemDb();
        // The amounts are added to what the record already holds. This happens before the popup
        // opens, because the popup only displays items and grants nothing.
        items[kTicketItem].amount += kLaunchTickets;
        for (int paid : kPaidItems) {
            items[paid].amount += kLaunchPaidItems;
        }
        user->setMultipleItemData(std::deque<int>{kTicketItem, kPaidItems[0], kPaidItems[1]});
        // The two arrays are filled in step, since the popup pairs them by position and stops the
        // game if their lengths differ.
        Util::Array<int> indexes;
        Util::Array<int> amounts;
        indexes.Append(kTicketItem);
        amounts.Append(kLaunchTickets);
        for (int paid : kPaidItems) {
            indexes.Append(paid);
            amounts.Append(kLaunchPaidItems);
        }
        ArgumentMap args;
        args["item_indexes"] = Util::Variant(indexes);
        args["item_amounts"] = Util::Variant(amounts);
        args["desc"] = Util::Variant(ResourceManager::GetUiString("UI_RELEASE_REWARD_GET"));
        LayerManager::getInstance()->Show("LayerItemGetPopup", &args, LAYER_ZORDER_PRIORITY_NORMAL);
        // Ends the state tested above. With a join time of 1000 the last visit becomes 1001, so
        // the two differ at the next entry and the reward is not given again.
        common.lastVisitTime = common.joinTime + 1;
        user->setDataToServer("common", "last_visited_time");
        // Returns without raising the target, so that the scene does not change while the reward
        // is on show.
        return;
    }
    // An ordinary entry notes the current time as the last visit and lets the bar run to its end.
    common.lastVisitTime = static_cast<int>(__UsefulFunction::getCurrentTime());
    user->setDataToServer("common", "last_visited_time");
    raiseProgressTarget(kFullPercent);
}

void LayerLoginWithFirebase::updateLoadingBar(float dt) {
    if (m_ProgressBar == nullptr) {
        return;
    }
    const float shown = m_ProgressBar->getPercent();
    // The bar runs after the target at 70 percent a second. From 60 to 80 it takes about 0.29 s,
    // and the minimum stops it exactly on the target.
    if (shown < m_ProgressTarget) {
        m_ProgressBar->setPercent(std::min(m_ProgressTarget, shown + kBarSpeedPerSecond * dt));
    }
    if (m_ProgressBar->getPercent() < kFullPercent) {
        return;
    }
    // Stopped before the delay, because the bar stays at 100 and each further frame would queue
    // another scene change.
    unschedule(kLoadingBarKey);
    CallFuncAfterDelay(
        [] {
            if (std::shared_ptr<BgmManager> bgm = UserInfoManager::getInstance()->getBgmManager()) {
                bgm->playBgm();
            }
            ChangeScene(ENUM_SCENE_OUTGAME);
        },
        0.5f, false);
}
