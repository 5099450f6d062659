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

// The long text button of popups and screens: an embedded layout node whose inner button "btn_play" plays the
// click sound and the animation "play" behind the owner's "button" touch blocker, and reports the click when
// "play" ends.
class UiCommonLongButton final : public UiComponentBase {
public:
    using ClickCallback = std::function<void(engine::Ref* sender)>;

    static std::shared_ptr<UiCommonLongButton> create(engine::Node* node);
    ~UiCommonLongButton();

    // Called once, right after create.
    void setClickCallback(LayerBase* owner, ClickCallback callback);

    // The label "text" of the embedded node.
    void setButtonText(const std::string& text);
    engine::ui::Button* getButton() const { return m_Button; }

private:
    UiCommonLongButton() = default;
    void onPress();
    void onPlayEnded();

    LayerBase* m_Owner = nullptr;
    engine::ui::Button* m_Button = nullptr;
    ClickCallback m_ClickCallback;
};
