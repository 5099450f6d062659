/*
 * Plays an opening and a closing animation around a static layout, with a touch blocker named
 * after each, and hides the popup once the closing one has ended.
 */
#include "screens/LayerCreditPopup.h"

#include "ui/UiCloseButton.h"

LayerCreditPopup* LayerCreditPopup::create() {
    return createAndInit<LayerCreditPopup>();
}

LayerCreditPopup::LayerCreditPopup() {
    m_CsbPath = "setting/credit_popup.csb";
    m_HasTimeline = true;
}

void LayerCreditPopup::SetupLayoutScene() {
    if (engine::Node* node = getChildByName("csb_close_button")) {
        m_CloseButton = UiCloseButton::create(node);
        m_CloseButton->setClickCallback(
            this, [this](engine::Ref* sender) { OnBtnClick(sender, "close", engine::Value()); });
    }
    SetAnimationEndCallFunc("show", this, "");
    SetAnimationEndCallFunc("close", this, "");
}

void LayerCreditPopup::OnEnter() {
    // onButtonClose raises this blocker and the end of the animation does not lower it, so one
    // left from an earlier closing is cleared before the popup is shown again.
    SetTouchBlockerVisible(false, "close");
    SetTouchBlockerVisible(true, "show");
    Play("show", false);
}

bool LayerCreditPopup::OnBtnClick(engine::Ref* sender, const std::string& callbackName,
                                  const engine::Value& value) {
    if (LayerBase::OnBtnClick(sender, callbackName, value)) {
        return true;
    }
    if (callbackName == "close") {
        onButtonClose();
    }
    return false;
}

// Only starts the animation; the popup is hidden in OnAniEnded, so that the closing is seen in
// full.
void LayerCreditPopup::onButtonClose() {
    SetTouchBlockerVisible(true, "close");
    Play("close", false);
}

void LayerCreditPopup::OnAniEnded(const std::string& name) {
    if (name == "show") {
        SetTouchBlockerVisible(false, "show");
    } else if (name == "close") {
        HidePopup(this, true);
    }
}
