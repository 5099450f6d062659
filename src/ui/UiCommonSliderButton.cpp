/*
 * Keeps a two-state switch in step with its layout: one child node per state, of which the current
 * state's is visible. create collects the nodes and icons by state and applies the starting state;
 * afterwards both presses and outside calls change it through setSliderState.
 */
#include "ui/UiCommonSliderButton.h"

#include "app/CEnv.h"
#include "app/CSoundManager.h"
#include "engine/scene/Node.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Widget.h"
#include "framework/util/StringUtil.h"
#include "ui/UiAssert.h"

namespace {

const char* const kClickSound = "global_btn_effect.mp3";

void playClickSound() {
    // Without a sound manager the press is simply silent.
    if (CSoundManager* sound = CSingletonBase<CEnv>::getInstance()->getSoundManager()) {
        sound->playEffect(kClickSound, false, 1.0f);
    }
}

} // namespace

std::shared_ptr<UiCommonSliderButton> UiCommonSliderButton::create(engine::Node* node) {
    std::shared_ptr<UiCommonSliderButton> button(new UiCommonSliderButton());
    button->m_Node = node;
    button->m_TouchBox = node->getChildByName<engine::ui::Widget>("img_touch_box");
    UI_ASSERT(button->m_TouchBox != nullptr, "toggle without \"img_touch_box\"");
    if (button->m_TouchBox != nullptr) {
        button->m_TouchBox->setTouchEnabled(true);
        // Touches also reach whatever lies beneath the toggle.
        button->m_TouchBox->setSwallowTouches(false);
        button->m_TouchBox->addClickEventListener([raw = button.get()](engine::Ref*) { raw->onPress(); });
    }
    const std::pair<SliderButtonState, const char*> states[] = {{SLIDER_BUTTON_STATE_OFF, "node_turn_off"},
                                                                {SLIDER_BUTTON_STATE_ON, "node_turn_on"}};
    for (const auto& [state, name] : states) {
        engine::Node* stateNode = node->getChildByName(name);
        // A missing node or icon is stored as null, so later loops test each entry before using
        // it.
        button->m_StateNodes[state] = stateNode;
        button->m_StateIcons[state] =
            stateNode != nullptr ? stateNode->getChildByName<engine::ui::ImageView>("img_icon") : nullptr;
    }
    // Applied at once so that the layout's own visibility settings do not show through; the toggle
    // starts on.
    button->setSliderState(button->m_State);
    return button;
}

UiCommonSliderButton::~UiCommonSliderButton() {
    // The touch area outlives this object in the layer's tree: it must not call back into it.
    if (m_TouchBox != nullptr) {
        m_TouchBox->addClickEventListener(nullptr);
    }
}

void UiCommonSliderButton::setIconImage(const std::string& name) {
    for (auto& [state, icon] : m_StateIcons) {
        // The hidden state's icon is changed as well, so the picture stays the same after a flip.
        if (icon != nullptr) {
            icon->loadTexture(formatA("sprite/button_small_icons/%s", name.c_str()));
        }
    }
}

void UiCommonSliderButton::setSliderState(SliderButtonState state) {
    m_State = state;
    if (state != SLIDER_BUTTON_STATE_ON && state != SLIDER_BUTTON_STATE_OFF) {
        UI_ASSERT(false, "unknown toggle state");
        return;
    }
    for (auto& [shown, stateNode] : m_StateNodes) {
        if (stateNode != nullptr) {
            // Going from on to off hides "node_turn_on" and shows "node_turn_off" in the same
            // pass. No sound or callback comes from here, so code can set the state without it
            // counting as a press.
            stateNode->setVisible(shown == state);
        }
    }
}

void UiCommonSliderButton::onPress() {
    playClickSound();
    if (m_State == SLIDER_BUTTON_STATE_ON) {
        setSliderState(SLIDER_BUTTON_STATE_OFF);
    } else if (m_State == SLIDER_BUTTON_STATE_OFF) {
        setSliderState(SLIDER_BUTTON_STATE_ON);
    } else {
        UI_ASSERT(false, "unknown toggle state");
    }
    // Called after the flip, so getSliderState inside the callback gives the new state.
    if (m_ClickCallback) {
        m_ClickCallback(m_TouchBox);
    }
}
