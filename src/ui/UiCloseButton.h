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

// The close button of a popup: an embedded layout node whose inner button "btn_close" plays the click sound
// and the animation "play" behind the owner's "button" touch blocker, and reports the click when "play" ends.
class UiCloseButton final : public UiComponentBase {
public:
    using ClickCallback = std::function<void(engine::Ref* sender)>;

    static std::shared_ptr<UiCloseButton> create(engine::Node* node);
    ~UiCloseButton();

    // Called once, right after create.
    void setClickCallback(LayerBase* owner, ClickCallback callback);

private:
    UiCloseButton() = default;
    void onPress();
    void onPlayEnded();

    LayerBase* m_Owner = nullptr;
    engine::ui::Button* m_Button = nullptr;
    ClickCallback m_ClickCallback;
};
