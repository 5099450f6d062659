#pragma once

#include "ui/UiComponentBase.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Ref;
namespace ui {
class Button;
}
} // namespace engine

class LayerBase;

// The small icon button of screens and list items: an embedded layout node whose inner button "btn" plays the
// click sound and the animation "play" behind the owner's "button" touch blocker, and reports the click when
// "play" ends.
class UiCommonSmallButton final : public UiComponentBase {
public:
    using ClickCallback = std::function<void(engine::Ref* sender)>;

    static std::shared_ptr<UiCommonSmallButton> create(engine::Node* node);
    ~UiCommonSmallButton();

    // Called once, right after create.
    void setClickCallback(LayerBase* owner, ClickCallback callback);

    // The image "img_icon" shows "sprite/button_small_icons/<name>".
    void setIconImage(const std::string& name);
    void setSwallowTouches(bool swallow);
    void setTouchEnabled(bool enabled);
    void setButtonEnabled(bool enabled);

private:
    UiCommonSmallButton() = default;
    void onPress();
    void onPlayEnded();

    LayerBase* m_Owner = nullptr;
    engine::ui::Button* m_Button = nullptr;
    ClickCallback m_ClickCallback;
};
