/*
 * Runs the settings popup: it shows the user id and the stored sound and joystick settings and
 * turns taps into changes to them. SetupLayoutScene finds the layout's nodes, and its wrapped
 * buttons report through OnBtnClick under a callback name, which picks the handler. OnEnter fills
 * the controls from the player's record and plays the opening animation, and OnAniEnded ends that
 * phase or hides the popup after the closing one. Touch blockers named after the two animations
 * cover the time they run. The widgets are optional: a node missing from the layout leaves its
 * member null, and later uses check for that.
 */
#include "screens/LayerSettingPopup.h"

#include "app/BgmManager.h"
#include "app/CEnv.h"
#include "app/CSoundManager.h"
#include "app/MyApplication.h"
#include "data/ResourceManager.h"
#include "engine/platform/Device.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "progress/CGPGBridge.h"
#include "progress/CUserManager.h"
#include "progress/FirebaseDbManager.h"
#include "progress/RatingReviewBridge.h"
#include "progress/UserInfoManager.h"
#include "services/settings/Settings.h"
#include "ui/LayerManager.h"
#include "ui/NativeUtil.h"
#include "ui/UiCloseButton.h"
#include "ui/UiCommonLongButton.h"
#include "ui/UiCommonSliderButton.h"
#include "ui/UiCommonSmallButton.h"

namespace {

// The radio names are this prefix plus a side, as in "joystick_left". Both the press and the click
// handler recognise the radios by the prefix, so a renamed radio must keep it.
const char* const kJoystickGroup = "joystick";
const char* const kJoystickPrefix = "joystick_";

// Does nothing when there is no sound manager, so callers need no check of their own.
void playButtonEffect() {
    if (CSoundManager* sound = CEnv::getInstance()->getSoundManager()) {
        sound->playEffect("global_btn_effect.mp3", false, 1.0f);
    }
}

// Both callbacks are null, so the player's answer triggers no code in this popup.
void showNotice(const std::string& key) {
    LayerManager::getInstance()->ShowPopup(key, nullptr, nullptr, "UI_OK", "UI_CANCEL");
}

SliderButtonState toggleState(bool settingOn) {
    // The toggle counts the other way round: state 0 shows the switch on.
    return settingOn ? SLIDER_BUTTON_STATE_OFF : SLIDER_BUTTON_STATE_ON;
}

} // namespace

LayerSettingPopup* LayerSettingPopup::create() {
    return createAndInit<LayerSettingPopup>();
}

// The timeline flag goes with the "show" and "close" animations that the popup plays from this
// layout.
LayerSettingPopup::LayerSettingPopup() {
    m_CsbPath = "setting/setting_popup.csb";
    m_HasTimeline = true;
}

void LayerSettingPopup::SetupLayoutScene() {
    // Builds a click callback for one name. The name is captured by value, so the callback stays
    // valid after this method returns; the tap then passes through OnBtnClick with an empty value.
    auto report = [this](const std::string& callbackName) {
        return
            [this, callbackName](engine::Ref* sender) { OnBtnClick(sender, callbackName, engine::Value()); };
    };
    if (engine::Node* node = getChildByName("csb_close_button")) {
        m_CloseButton = UiCloseButton::create(node);
        m_CloseButton->setClickCallback(this, report("close"));
    }
    m_UserIdLabel = getChildByName<engine::ui::Text>("text_user_id");
    if (engine::Node* node = getChildByName("csb_account_info")) {
        m_AccountInfoButton = UiCommonSmallButton::create(node);
        m_AccountInfoButton->setIconImage("Info.png");
        m_AccountInfoButton->setClickCallback(this, report("account_info"));
    }
    // Wraps one labelled button. A missing node gives an empty pointer instead of a half-built
    // button, which is why users of these members test for null first.
    auto longButton = [this, &report](const char* nodeName, const char* textKey, const char* callbackName) {
        engine::Node* node = getChildByName(nodeName);
        if (node == nullptr) {
            return std::shared_ptr<UiCommonLongButton>();
        }
        auto button = UiCommonLongButton::create(node);
        button->setClickCallback(this, report(callbackName));
        button->setButtonText(ResourceManager::GetUiString(textKey));
        return button;
    };
    m_SaveButton = longButton("csb_save_button", "UI_SAVE", "save");
    m_LogoutButton = longButton("csb_logout_button", "UI_LOGOUT", "logout");
    m_CreditButton = longButton("csb_credit_button", "UI_CREDIT", "credit");
    m_RatingButton = longButton("csb_rating_button", "UI_RATING", "rating");
    m_CouponButton = longButton("csb_coupon_button", "UI_COUPON", "coupon");
    m_CafeButton = longButton("csb_cafe_button", "UI_CAFE", "cafe");
    // The community button is shown for the Korean app language and hidden for the others; its
    // callback is registered either way.
    if (m_CafeButton != nullptr && m_CafeButton->GetNode() != nullptr) {
        m_CafeButton->GetNode()->setVisible(MyApplication::GetAppLangType() == APP_LANGUAGE_KR);
    }

    // Unlike the long buttons, a toggle gets no text and no initial state here; updateUi sets the
    // state from the stored settings on each entry.
    auto toggle = [this, &report](const char* nodeName, const char* icon, const char* callbackName) {
        engine::Node* node = getChildByName(nodeName);
        if (node == nullptr) {
            return std::shared_ptr<UiCommonSliderButton>();
        }
        auto button = UiCommonSliderButton::create(node);
        button->setIconImage(icon);
        button->setClickCallback(report(callbackName));
        return button;
    };
    m_BgmButton = toggle("csb_bgm_button", "Music.png", "bgm");
    m_EffectButton = toggle("csb_effect_button", "Sound.png", "effect");

    // The radio images are children of the joystick node, so they are looked up there and not from
    // the popup's root. The names given here come back in the press and click handlers and in
    // ResetRadioGroup.
    if (engine::Node* joystick = getChildByName("node_joystick")) {
        AddRadioButton(kJoystickGroup, "joystick_left",
                       joystick->getChildByName<engine::ui::ImageView>("img_radio_left"));
        AddRadioButton(kJoystickGroup, "joystick_right",
                       joystick->getChildByName<engine::ui::ImageView>("img_radio_right"));
    }
    // Both animations must be registered, because their ends drive the popup: without "show" the
    // opening blocker would stay up, and without "close" the popup would never be hidden.
    SetAnimationEndCallFunc("show", this, "");
    SetAnimationEndCallFunc("close", this, "");
}

void LayerSettingPopup::OnEnter() {
    // The scene calls update as well, so it runs twice a frame: it only follows the sign-in status and
    // moves no clock, so every timer of the popup keeps true speed.
    scheduleUpdate();
    // onButtonClose raises this blocker and OnAniEnded does not lower it, so it is lowered here in
    // case the same instance is shown again.
    SetTouchBlockerVisible(false, "close");
    updateUi();
    // Raised before the animation starts and lowered in OnAniEnded under the same name, so taps
    // wait until the popup has opened.
    SetTouchBlockerVisible(true, "show");
    Play("show", false);
}

// Copies the stored state into the widgets without changing any setting. The user id comes from
// the database manager and is blank without one; the switches and the radio need the user manager
// and keep their present look when it is absent.
void LayerSettingPopup::updateUi() {
    std::shared_ptr<FirebaseDbManager> db = UserInfoManager::getInstance()->getFirebaseDbManager();
    if (m_UserIdLabel != nullptr) {
        m_UserIdLabel->setString(db != nullptr ? db->getCurrentUserId() : std::string());
    }
    CUserManager* user = CEnv::getInstance()->getUserManager();
    if (user == nullptr) {
        return;
    }
    const SettingDb& setting = user->getSettingDb();
    if (m_BgmButton != nullptr) {
        m_BgmButton->setSliderState(toggleState(setting.bgm_on));
    }
    if (m_EffectButton != nullptr) {
        m_EffectButton->setSliderState(toggleState(setting.effect_on));
    }
    // The record holds one flag for the side: true selects the right radio, false the left one.
    ResetRadioGroup(kJoystickGroup, setting.right_joystick ? "joystick_right" : "joystick_left");
}

void LayerSettingPopup::update(float) {
    const bool signedIn = CGPGBridge::getInstance()->getLoginStatus() == GPG_LOGIN_STATUS_CONNECTED;
    // The enabled state is compared first, so the buttons are touched only when the sign-in status
    // has changed and not on every call.
    for (const auto& button : {m_SaveButton, m_LogoutButton}) {
        if (button != nullptr && button->getButton() != nullptr &&
            button->getButton()->isEnabled() != signedIn) {
            button->getButton()->setEnabled(signedIn);
        }
    }
}

bool LayerSettingPopup::OnBtnClick(engine::Ref* sender, const std::string& callbackName,
                                   const engine::Value& value) {
    // The base class gets the tap first; when it returns true the tap is used up and no handler
    // below runs.
    if (LayerBase::OnBtnClick(sender, callbackName, value)) {
        return true;
    }
    if (callbackName == "close") {
        onButtonClose();
    } else if (callbackName == "account_info") {
        onButtonUidInfo();
    } else if (callbackName == "credit") {
        onButtonCredit();
    } else if (callbackName == "rating") {
        // Without a store address there is no page to open: the player is told so.
        if (!RatingReviewBridge::getInstance()->showReviewPageDirectly()) {
            showNotice("no_address_configured");
        }
    } else if (callbackName == "coupon") {
        onButtonCoupon();
    } else if (callbackName == "cafe") {
        onButtonCafe();
    } else if (callbackName == "bgm" && m_BgmButton != nullptr) {
        // Undoes the inversion of toggleState: a slider in state OFF means the sound is on. This
        // code does not move the slider, so the value is whatever the widget holds when its
        // callback runs.
        onButtonBgm(m_BgmButton->getSliderState() == SLIDER_BUTTON_STATE_OFF);
    } else if (callbackName == "effect" && m_EffectButton != nullptr) {
        onButtonEffect(m_EffectButton->getSliderState() == SLIDER_BUTTON_STATE_OFF);
    } else if (callbackName.find(kJoystickPrefix) != std::string::npos) {
        // Cuts the prefix out to leave the side: "joystick_right" becomes "right" and calls the
        // handler with true. Any other remainder is ignored.
        std::string side = callbackName;
        side.erase(side.find(kJoystickPrefix), std::string(kJoystickPrefix).size());
        if (side == "left") {
            onButtonJoystick(false);
        } else if (side == "right") {
            onButtonJoystick(true);
        }
    }
    // "save" and "logout" only follow the sign-in: there is nothing to do on a tap.
    return false;
}

void LayerSettingPopup::OnMenuPressBegan(const std::string& name) {
    LayerBase::OnMenuPressBegan(name);
    if (name.find(kJoystickPrefix) != std::string::npos) {
        playButtonEffect();
    }
}

// The names are those of the animations registered in SetupLayoutScene. Hiding waits for the end
// of "close", so the closing animation is seen in full.
void LayerSettingPopup::OnAniEnded(const std::string& name) {
    if (name == "show") {
        SetTouchBlockerVisible(false, "show");
    } else if (name == "close") {
        HidePopup(this, true);
    }
}

// Only starts the closing. The blocker keeps further taps away while the animation runs, and
// OnAniEnded does the hiding.
void LayerSettingPopup::onButtonClose() {
    SetTouchBlockerVisible(true, "close");
    Play("close", false);
}

void LayerSettingPopup::onButtonUidInfo() {
    // Copies the text as shown, so the clipboard gets an empty string when updateUi found no
    // database manager.
    if (m_UserIdLabel != nullptr) {
        __NativeUtil::copyToClipboard(m_UserIdLabel->getString());
    }
    showNotice("setting_uid_info");
}

void LayerSettingPopup::onButtonCredit() {
    LayerManager::getInstance()->Show("LayerCreditPopup", nullptr, LAYER_ZORDER_PRIORITY_NORMAL);
}

void LayerSettingPopup::onButtonCoupon() {
    showNotice("will_update_on_next_patch");
}

void LayerSettingPopup::onButtonCafe() {
    const services::Settings* settings = CUserManager::getServiceSettings();
    // Missing service settings are treated like an empty address, so both cases end in the same
    // notice.
    const std::string url = settings != nullptr ? settings->communityUrl() : std::string();
    // Without an address there is nothing to open: the player is told so rather than left waiting.
    if (url.empty() || !engine::Device::openURL(url)) {
        showNotice("no_address_configured");
    }
}

void LayerSettingPopup::onButtonBgm(bool on) {
    if (CSoundManager* sound = CEnv::getInstance()->getSoundManager()) {
        sound->setBgmOn(on, true);
    }
    // Switching on also asks for the music to be played; switching off leaves everything to the
    // sound manager's setting.
    if (on) {
        if (std::shared_ptr<BgmManager> bgm = UserInfoManager::getInstance()->getBgmManager()) {
            bgm->playBgm();
        }
    }
}

void LayerSettingPopup::onButtonEffect(bool on) {
    if (CSoundManager* sound = CEnv::getInstance()->getSoundManager()) {
        sound->setEffectOn(on, true);
    }
    // Comes after the setting has been changed, so the click is requested under the new state and
    // not the old one.
    playButtonEffect();
}

void LayerSettingPopup::onButtonJoystick(bool right) {
    CUserManager* user = CEnv::getInstance()->getUserManager();
    if (user != nullptr) {
        // The record must be changed before the save call, which is given only the names of the
        // group and the field and not the new value.
        user->getSettingDb().right_joystick = right;
        user->setDataToServer("setting", "right_joystick");
    }
    // The chosen side comes first and the other one second. For the right side the texts are
    // UI_RIGHT_SIDE, then UI_LEFT_SIDE.
    LayerManager::PopupArguments args{ResourceManager::GetUiString(right ? "UI_RIGHT_SIDE" : "UI_LEFT_SIDE"),
                                      ResourceManager::GetUiString(right ? "UI_LEFT_SIDE" : "UI_RIGHT_SIDE")};
    LayerManager::getInstance()->ShowPopup("joystick_setting_changed", &args, nullptr, nullptr, "UI_OK",
                                           "UI_CANCEL");
}
