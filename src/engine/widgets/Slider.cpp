/*
 * Turns a touch position into a whole percentage and lays out up to five pictures to show it.
 * Touch handlers pass the finger's position to setPercentFromTouch, which changes the value
 * through setPercent and then tells the listener; setPercent called from code moves the ball
 * silently. placeParts derives the layout from the size and the percentage, so it runs after a
 * change to either. The progress picture always spans the whole track, and draw cuts it off at the
 * ball.
 */
#include "engine/widgets/Slider.h"

#include "engine/input/Touch.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/Picture.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

Slider* Slider::create() {
    auto* slider = new Slider();
    if (!slider->init()) {
        delete slider;
        return nullptr;
    }
    slider->setTouchEnabled(true);
    slider->autorelease();
    return slider;
}

Slider* Slider::create(const std::string& bar, const std::string& ball) {
    Slider* slider = create();
    if (slider) {
        slider->loadBarTexture(bar);
        slider->loadSlidBallTextures(ball);
    }
    return slider;
}

Widget* Slider::createCloneInstance() const {
    return Slider::create();
}

// Pictures come first because loading the track resizes the slider to that picture; the model's
// size then overrides it. The maximum must precede setPercent, which clamps to it.
void Slider::copySpecialProperties(const Widget* model) {
    if (const auto* slider = dynamic_cast<const Slider*>(model)) {
        for (int part = BAR; part <= BALL_DISABLED; ++part) {
            load(part, slider->_files[part]);
        }
        setContentSize(slider->getContentSize());
        _maxPercent = slider->_maxPercent;
        _listener = slider->_listener;
        setPercent(slider->_percent);
    }
}

// Replaces one picture. An empty name just clears the slot, and a name that yields no picture
// leaves it null, so every use of _parts checks for that. Balls share order 2, above the track at
// 0 and the progress at 1.
void Slider::load(int part, const std::string& file) {
    if (_parts[part]) {
        removePart(_parts[part]);
        _parts[part] = nullptr;
    }
    _files[part] = file;
    if (!file.empty()) {
        _parts[part] = picture::create(file, false, {});
        if (_parts[part]) {
            addPart(_parts[part], part >= BALL ? 2 : part);
        }
    }
    if (part == BAR && _parts[BAR]) {
        // Holds back the layout that the size change would trigger, since placeParts follows below
        // anyway.
        _fitting = true;
        setContentSize(picture::naturalSize(*_parts[BAR]));
        _fitting = false;
    }
    placeParts();
    // A new ball picture must match the present state, with disabled taking precedence over
    // pressed.
    showBall(!isBright() ? BALL_DISABLED : isHighlighted() ? BALL_PRESSED : BALL);
}

void Slider::loadBarTexture(const std::string& file) {
    load(BAR, file);
}

void Slider::loadProgressBarTexture(const std::string& file) {
    load(PROGRESS, file);
}

void Slider::loadSlidBallTextures(const std::string& normal, const std::string& pressed,
                                  const std::string& disabled) {
    load(BALL, normal);
    load(BALL_PRESSED, pressed);
    load(BALL_DISABLED, disabled);
}

void Slider::setMaxPercent(int maxPercent) {
    // At least 1, because the layout divides by it. Lowering the maximum pulls the percentage down
    // with it: 80 becomes 50 when the maximum is set to 50.
    _maxPercent = std::max(1, maxPercent);
    setPercent(_percent);
}

void Slider::setPercent(int percent) {
    _percent = std::clamp(percent, 0, _maxPercent);
    placeParts();
}

void Slider::onSizeChanged() {
    if (!_fitting) {
        placeParts();
    }
}

void Slider::placeParts() {
    const Size& size = getContentSize();
    for (int part : {BAR, PROGRESS}) {
        if (_parts[part]) {
            picture::fit(*_parts[part], size);
        }
    }
    // A slider 200 wide at 25 of 100 puts the ball's centre at x 50.
    const float x = size.width * float(_percent) / float(_maxPercent);
    for (int part : {BALL, BALL_PRESSED, BALL_DISABLED}) {
        if (_parts[part]) {
            _parts[part]->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
            _parts[part]->setPosition(Vec2(x, size.height / 2));
        }
    }
}

void Slider::showBall(int look) {
    // Without a picture of its own, the pressed or disabled look falls back to the normal ball.
    const int shown = _parts[look] ? look : BALL;
    for (int part : {BALL, BALL_PRESSED, BALL_DISABLED}) {
        if (_parts[part]) {
            _parts[part]->setVisible(part == shown);
        }
    }
}

void Slider::onPressStateChangedToNormal() {
    showBall(BALL);
}
void Slider::onPressStateChangedToPressed() {
    showBall(BALL_PRESSED);
}
void Slider::onPressStateChangedToDisabled() {
    showBall(BALL_DISABLED);
}

// Accepts the track or the ball's box. At 0 percent a ball 40 wide reaches 20 units left of the
// track, and touches there count too. The normal ball's size is used whichever look is showing.
bool Slider::hitTest(const Vec2& worldPoint) const {
    if (Widget::hitTest(worldPoint)) {
        return true;
    }
    // The ball may stand out of the track.
    const Node* ball = _parts[BALL];
    if (!ball) {
        return false;
    }
    const Vec2 local = convertToNodeSpace(worldPoint);
    const Size ballSize = picture::naturalSize(*ball);
    const Vec2 centre = ball->getPosition();
    return std::abs(local.x - centre.x) <= ballSize.width / 2 &&
           std::abs(local.y - centre.y) <= ballSize.height / 2;
}

void Slider::setPercentFromTouch(const Vec2& worldPoint) {
    const float width = getContentSize().width;
    if (width <= 0) {
        return;
    }
    const float x = convertToNodeSpace(worldPoint).x;
    // Rounds to the nearest step: with width 200 and maximum 10, x 93 gives 4.65, so 5, and the
    // ball snaps to x 100. A finger beyond either end gives 0 or the maximum.
    const int percent = static_cast<int>(std::lround(std::clamp(x / width, 0.0f, 1.0f) * float(_maxPercent)));
    // Finger movement within one step changes nothing and reports nothing. The new value is set
    // before the report, so the listener can read it.
    if (percent != _percent) {
        setPercent(percent);
        report(EventType::ON_PERCENTAGE_CHANGED);
    }
}

void Slider::report(EventType event) {
    // A copy, so the listener may replace itself while it runs.
    if (auto listener = _listener) {
        listener(this, event);
    }
}

bool Slider::onTouchBegan(Touch* touch, Event* event) {
    if (!Widget::onTouchBegan(touch, event)) {
        return false;
    }
    RefPtr<Slider> self(this);
    // The press is reported before the percentage moves, so a listener can still read the old
    // value here.
    report(EventType::ON_SLIDEBALL_DOWN);
    setPercentFromTouch(touch->getLocation());
    return true;
}

void Slider::onTouchMoved(Touch* touch, Event* event) {
    if (!_touchTaken) {
        return;
    }
    RefPtr<Slider> self(this);
    Widget::onTouchMoved(touch, event);
    // Dragging keeps the ball pressed wherever the finger goes.
    setHighlighted(true);
    setPercentFromTouch(touch->getLocation());
}

// The percentage stays as the last move left it; the lift point is not read. A cancelled touch
// keeps it as well.
void Slider::onTouchEnded(Touch* touch, Event* event) {
    if (!_touchTaken) {
        return;
    }
    RefPtr<Slider> self(this);
    Widget::onTouchEnded(touch, event);
    report(EventType::ON_SLIDEBALL_UP);
}

void Slider::onTouchCancelled(Touch* touch, Event* event) {
    if (!_touchTaken) {
        return;
    }
    RefPtr<Slider> self(this);
    Widget::onTouchCancelled(touch, event);
    report(EventType::ON_SLIDEBALL_CANCEL);
}

void Slider::draw(Renderer& renderer, const Mat4& transform, uint32_t flags) {
    // The filled part shows up to the ball only; the rest draws whole.
    const Size& size = getContentSize();
    for (int part : {BAR}) {
        if (_parts[part]) {
            _parts[part]->visit(renderer, transform, flags);
        }
    }
    if (_parts[PROGRESS] && _percent > 0) {
        const float filled = size.width * float(_percent) / float(_maxPercent);
        // Reaches one height below and one above the slider, so only the width is cut: at 25
        // percent of 200, the first 50 units show.
        renderer.pushScissor(picture::worldRect(transform, Rect(0, -size.height, filled, size.height * 3)));
        _parts[PROGRESS]->visit(renderer, transform, flags);
        renderer.popScissor();
    }
    // Drawn after the scissor is popped, so the ball is not cut at its centre. Of the three,
    // showBall leaves one visible at most.
    for (int part : {BALL, BALL_PRESSED, BALL_DISABLED}) {
        if (_parts[part]) {
            _parts[part]->visit(renderer, transform, flags);
        }
    }
}

} // namespace engine::ui
