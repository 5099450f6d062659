#pragma once

#include "ui/UiComponentBase.h"
#include "ui/UiTypes.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace engine {
class Ref;
namespace ui {
class ImageView;
class Widget;
} // namespace ui
} // namespace engine

// An on/off toggle over an embedded layout node: each press plays the click sound, flips the state,
// shows the node of the new state and reports the press.
class UiCommonSliderButton final : public UiComponentBase {
public:
    using ClickCallback = std::function<void(engine::Ref* sender)>;

    static std::shared_ptr<UiCommonSliderButton> create(engine::Node* node);
    ~UiCommonSliderButton();

    // Both state icons show "sprite/button_small_icons/<name>".
    void setIconImage(const std::string& name);
    void setClickCallback(ClickCallback callback) { m_ClickCallback = std::move(callback); }
    void setSliderState(SliderButtonState state);
    SliderButtonState getSliderState() const { return m_State; }

private:
    UiCommonSliderButton() = default;
    void onPress();

    SliderButtonState m_State = SLIDER_BUTTON_STATE_ON;
    ClickCallback m_ClickCallback;
    engine::ui::Widget* m_TouchBox = nullptr;
    std::map<SliderButtonState, engine::Node*> m_StateNodes;
    std::map<SliderButtonState, engine::ui::ImageView*> m_StateIcons;
};
