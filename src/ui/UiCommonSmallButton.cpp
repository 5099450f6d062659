/*
 * Binds an inner icon button to a click callback through PressAnimation, and passes icon and touch
 * settings on to the layout's parts. The click is reported from onPlayEnded, whether that is
 * reached by the animation's end or straight from the press.
 */
#include "ui/UiCommonSmallButton.h"

#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "framework/util/StringUtil.h"
#include "ui/PressAnimation.h"

#include <utility>

std::shared_ptr<UiCommonSmallButton> UiCommonSmallButton::create(engine::Node* node) {
    std::shared_ptr<UiCommonSmallButton> button(new UiCommonSmallButton());
    button->loadCsb(node);
    button->m_Button = PressAnimation::bindInnerButton(node, "btn", [raw = button.get()] { raw->onPress(); });
    return button;
}

UiCommonSmallButton::~UiCommonSmallButton() {
    // Button and timeline callbacks point at this object without owning it, so they must be
    // unbound while it still exists.
    PressAnimation::unbind(m_Button, m_Timeline);
}

void UiCommonSmallButton::setClickCallback(LayerBase* owner, ClickCallback callback) {
    m_Owner = owner;
    m_ClickCallback = std::move(callback);
    PressAnimation::bindEnd(m_Timeline, [this] { onPlayEnded(); });
}

void UiCommonSmallButton::onPress() {
    // When press returns false, the end step is run directly so that the click is not left
    // waiting.
    if (!PressAnimation::press(m_Owner, m_Timeline)) {
        onPlayEnded();
    }
}

void UiCommonSmallButton::onPlayEnded() {
    PressAnimation::end(m_Owner, m_Button, m_ClickCallback);
}

void UiCommonSmallButton::setIconImage(const std::string& name) {
    // Looked up on each call; a layout without "img_icon" is left unchanged.
    if (auto* icon =
            m_Node != nullptr ? m_Node->getChildByName<engine::ui::ImageView>("img_icon") : nullptr) {
        icon->loadTexture(formatA("sprite/button_small_icons/%s", name.c_str()));
    }
}

void UiCommonSmallButton::setSwallowTouches(bool swallow) {
    // This and the two setters below rely on create having found the inner button.
    m_Button->setSwallowTouches(swallow);
}

void UiCommonSmallButton::setTouchEnabled(bool enabled) {
    m_Button->setTouchEnabled(enabled);
}

void UiCommonSmallButton::setButtonEnabled(bool enabled) {
    m_Button->setEnabled(enabled);
}
