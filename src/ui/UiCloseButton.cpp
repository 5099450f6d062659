/*
 * Connects the inner button and the end of its animation to the owner's click callback, with
 * PressAnimation doing the shared work.
 */
#include "ui/UiCloseButton.h"

#include "ui/PressAnimation.h"

#include <utility>

std::shared_ptr<UiCloseButton> UiCloseButton::create(engine::Node* node) {
    std::shared_ptr<UiCloseButton> button(new UiCloseButton());
    button->loadCsb(node);
    button->m_Button =
        PressAnimation::bindInnerButton(node, "btn_close", [raw = button.get()] { raw->onPress(); });
    return button;
}

UiCloseButton::~UiCloseButton() {
    // Both bindings capture this object as a raw pointer, so they are undone here.
    PressAnimation::unbind(m_Button, m_Timeline);
}

void UiCloseButton::setClickCallback(LayerBase* owner, ClickCallback callback) {
    m_Owner = owner;
    m_ClickCallback = std::move(callback);
    PressAnimation::bindEnd(m_Timeline, [this] { onPlayEnded(); });
}

void UiCloseButton::onPress() {
    if (!PressAnimation::press(m_Owner, m_Timeline)) {
        // No animation end is awaited when press returns false, so the click finishes at once.
        onPlayEnded();
    }
}

void UiCloseButton::onPlayEnded() {
    PressAnimation::end(m_Owner, m_Button, m_ClickCallback);
}
