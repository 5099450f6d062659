#pragma once

#include "engine/widgets/Widget.h"

#include <functional>
#include <string>

namespace engine::ui {

// Slider is a track with a filled part and a ball that the player drags, or taps anywhere on the
// track to move it there. The percentage is a whole number from 0 to the maximum (100 unless set);
// the listener hears when the ball is pressed, lifted or cancelled, and each time the percentage
// actually changes.
class Slider : public Widget {
public:
    enum class EventType {
        ON_PERCENTAGE_CHANGED = 0,
        ON_SLIDEBALL_DOWN = 1,
        ON_SLIDEBALL_UP = 2,
        ON_SLIDEBALL_CANCEL = 3
    };
    using ccSliderCallback = std::function<void(Ref*, EventType)>;

    static Slider* create();
    static Slider* create(const std::string& bar, const std::string& ball);

    void loadBarTexture(const std::string& file);
    void loadProgressBarTexture(const std::string& file);
    void loadSlidBallTextures(const std::string& normal, const std::string& pressed = {},
                              const std::string& disabled = {});
    void setPercent(int percent);
    int getPercent() const { return _percent; }
    void setMaxPercent(int maxPercent);
    int getMaxPercent() const { return _maxPercent; }
    void addEventListener(ccSliderCallback callback) { _listener = std::move(callback); }

    bool hitTest(const Vec2& worldPoint) const override;
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;
    void draw(Renderer& renderer, const Mat4& transform, uint32_t flags) override;

protected:
    Slider() = default;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;
    void onSizeChanged() override;
    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;
    void onPressStateChangedToDisabled() override;

private:
    enum Part { BAR = 0, PROGRESS = 1, BALL = 2, BALL_PRESSED = 3, BALL_DISABLED = 4 };

    void load(int part, const std::string& file);
    void placeParts();
    void showBall(int look);
    void setPercentFromTouch(const Vec2& worldPoint);
    void report(EventType event);

    std::string _files[5];
    Node* _parts[5] = {};
    ccSliderCallback _listener;
    int _percent = 0;
    int _maxPercent = 100;
    bool _fitting = false;
};

} // namespace engine::ui
