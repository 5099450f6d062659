#pragma once

#include "ui/LayerBase.h"

#include <memory>
#include <string>

namespace engine::ui {
class Text;
}

class UiCloseButton;
class UiCommonLongButton;
class UiCommonSliderButton;
class UiCommonSmallButton;

// The settings popup of the home screen: music and effects on and off, the side of the joystick, the
// signed-in user id (copied to the clipboard on request), the credits, the store's review page, the
// community page and a coupon notice. The save and sign-out buttons are usable only while the games
// service is signed in.
class LayerSettingPopup : public LayerBase {
public:
    static LayerSettingPopup* create();

    void SetupLayoutScene() override;
    // Takes no arguments.
    void SetData(ArgumentMap*) override {}
    bool OnBtnClick(engine::Ref* sender, const std::string& callbackName,
                    const engine::Value& value) override;
    void OnAniEnded(const std::string& name) override;
    // Takes no message.
    bool HandleMessage(std::shared_ptr<Messaging::Message>) override { return false; }
    void OnEnter() override;
    bool IsAddLayerCommon() override { return false; }
    // A press on a joystick radio button plays the click sound.
    void OnMenuPressBegan(const std::string& name) override;
    // Follows the games service's sign-in with the save and sign-out buttons.
    void update(float dt) override;

    void updateUi();
    void onButtonClose();
    void onButtonUidInfo();
    void onButtonCredit();
    void onButtonCoupon();
    void onButtonCafe();
    void onButtonBgm(bool on);
    void onButtonEffect(bool on);
    void onButtonJoystick(bool right);

protected:
    LayerSettingPopup();
    friend class LayerBase;

private:
    std::shared_ptr<UiCloseButton> m_CloseButton;
    engine::ui::Text* m_UserIdLabel = nullptr;
    std::shared_ptr<UiCommonLongButton> m_SaveButton;
    std::shared_ptr<UiCommonLongButton> m_LogoutButton;
    std::shared_ptr<UiCommonLongButton> m_CreditButton;
    std::shared_ptr<UiCommonLongButton> m_RatingButton;
    std::shared_ptr<UiCommonSmallButton> m_AccountInfoButton;
    std::shared_ptr<UiCommonLongButton> m_CouponButton;
    std::shared_ptr<UiCommonLongButton> m_CafeButton;
    // Each toggle shows the inverse of its setting: state 0 while the sound is on.
    std::shared_ptr<UiCommonSliderButton> m_BgmButton;
    std::shared_ptr<UiCommonSliderButton> m_EffectButton;
};
