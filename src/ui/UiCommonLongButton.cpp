/*
 * Ties an inner button and its animation to a click callback, and lets the caller change the text.
 * A press goes through PressAnimation, and the click is reported from onPlayEnded.
 */
#include "ui/UiCommonLongButton.h"

#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"
#include "ui/PressAnimation.h"

#include <utility>

std::shared_ptr<UiCommonLongButton> UiCommonLongButton::create(engine::Node* node) {
    std::shared_ptr<UiCommonLongButton> button(new UiCommonLongButton());
    button->loadCsb(node);
    button->m_Button =
        PressAnimation::bindInnerButton(node, "btn_play", [raw = button.get()] { raw->onPress(); });
    return button;
}

UiCommonLongButton::~UiCommonLongButton() {
    // The press and end callbacks hold a raw pointer to this object, so they are unbound before it
    // goes.
    PressAnimation::unbind(m_Button, m_Timeline);
}

void UiCommonLongButton::setClickCallback(LayerBase* owner, ClickCallback callback) {
    m_Owner = owner;
    m_ClickCallback = std::move(callback);
    PressAnimation::bindEnd(m_Timeline, [this] { onPlayEnded(); });
}

void UiCommonLongButton::onPress() {
    // A false result means no end callback is waited for, so the click is completed here.
    if (!PressAnimation::press(m_Owner, m_Timeline)) {
        onPlayEnded();
    }
}

void UiCommonLongButton::onPlayEnded() {
    PressAnimation::end(m_Owner, m_Button, m_ClickCallback);
}

void UiCommonLongButton::setButtonText(const std::string& text) {
    // Without a node or a "text" label the call does nothing.
    if (auto* label = m_Node != nullptr ? m_Node->getChildByName<engine::ui::Text>("text") : nullptr) {
        label->setString(text);
    }
}
