/*
 * Scrolls by moving one inner container behind a clipped view. Touches, wheel turns, jumps and
 * timed scrolls all end in moveInner, which sets the position and sends the events. The scheduled
 * tick drives whatever needs time: it samples the finger's speed during a drag, then runs a timed
 * scroll or a glide, then springs the container back inside its bounds, and unschedules itself
 * once nothing is left to do. Positions run from minPosition, where the top or right edge shows,
 * up to zero, where the bottom or left edge shows. Listeners run in the middle of these steps, so
 * the longer paths hold a reference to the view until they finish.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerMouse.h"
#include "engine/input/EventMouse.h"
#include "engine/input/Touch.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/NodeCloner.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {

const std::string kTickKey = "scroll_view_tick";
// What is left of a glide's speed after one second.
constexpr float kGlideDecayPerSecond = 0.05f;
// Speed in units per second. A glide at 1000 has 50 left after one second and drops below this
// limit after about 1.4 seconds.
constexpr float kGlideStopSpeed = 15.0f;
constexpr float kBounceSeconds = 0.25f;
// Pulled past an edge, the container follows the finger at this fraction.
constexpr float kOverPull = 0.5f;

// Fast at first, slow at the end: halfway through the time, 1 - 0.5 cubed gives 0.875 of the way.
float easeOutCubic(float t) {
    return 1 - std::pow(1 - t, 3.0f);
}

} // namespace

ScrollView* ScrollView::create() {
    auto* view = new ScrollView();
    if (!view->init()) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool ScrollView::init() {
    if (!Layout::init()) {
        return false;
    }
    // The call is qualified because the view's own addChild passes children on to _inner; the
    // container itself has to become a child of the view.
    _inner = Layout::create();
    Layout::addChild(_inner, 1);
    setClippingEnabled(true);
    setTouchEnabled(true);
    return true;
}

Widget* ScrollView::createCloneInstance() const {
    return ScrollView::create();
}

// The order matters: the view's size comes first because setInnerContainerSize never goes below
// it, and the position comes last because both size calls can move the container. The position is
// set directly on _inner, so that step sends no events.
void ScrollView::copySpecialProperties(const Widget* model) {
    Layout::copySpecialProperties(model);
    if (const auto* view = dynamic_cast<const ScrollView*>(model)) {
        _direction = view->_direction;
        _bounce = view->_bounce;
        _inertia = view->_inertia;
        _scrollBarEnabled = view->_scrollBarEnabled;
        _scrollBarWidth = view->_scrollBarWidth;
        _listener = view->_listener;
        setContentSize(view->getContentSize());
        setInnerContainerSize(view->getInnerContainerSize());
        _inner->setPosition(view->getInnerContainerPosition());
    }
}

// Copies the items only. The clone's init has already made its own inner container, so cloning the
// model's container too would nest a second one. An item that cannot be cloned is left out.
void ScrollView::copyClonedWidgetChildren(const Widget* model) {
    const auto* view = dynamic_cast<const ScrollView*>(model);
    if (!view) {
        Layout::copyClonedWidgetChildren(model);
        return;
    }
    for (Node* child : view->getItemNodes()) {
        if (Node* copy = NodeCloner::clone(*child)) {
            addChild(copy, child->getLocalZOrder());
        }
    }
}

// Also switches the mouse wheel: the wheel listener exists just while touch is enabled. Enabling
// twice keeps the existing listener, so one wheel turn is not handled twice.
void ScrollView::setTouchEnabled(bool enabled) {
    Layout::setTouchEnabled(enabled);
    if (!enabled) {
        getEventDispatcher()->removeEventListener(_wheelListener.get());
        _wheelListener.reset();
        return;
    }
    if (!_wheelListener) {
        _wheelListener = EventListenerMouse::create();
        _wheelListener->onMouseScroll = [this](EventMouse* event) { onWheel(event); };
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(_wheelListener.get(), this);
    }
}

void ScrollView::addChild(Node* child) {
    _inner->addChild(child);
}
void ScrollView::addChild(Node* child, int localZOrder) {
    _inner->addChild(child, localZOrder);
}
void ScrollView::addChild(Node* child, int localZOrder, int tag) {
    _inner->addChild(child, localZOrder, tag);
}
void ScrollView::addChild(Node* child, int localZOrder, const std::string& name) {
    _inner->addChild(child, localZOrder, name);
}

// A node that is not a direct child of the container, null included, is left to the base class.
void ScrollView::removeChild(Node* child, bool cleanup) {
    if (child && child->getParent() == _inner) {
        _inner->removeChild(child, cleanup);
    } else {
        Layout::removeChild(child, cleanup);
    }
}

// Empties the container but keeps it as the view's child, since nearly every method here uses
// _inner without a null check.
void ScrollView::removeAllChildrenWithCleanup(bool cleanup) {
    _inner->removeAllChildrenWithCleanup(cleanup);
}

Node* ScrollView::getChildByTag(int tag) const {
    // Tolerates a lookup made before init has created the container.
    if (Node* item = _inner ? _inner->getChildByTag(tag) : nullptr) {
        return item;
    }
    return Layout::getChildByTag(tag);
}

void ScrollView::removeChildByName(std::string_view name, bool cleanup) {
    for (Node* item : _inner->getChildren()) {
        if (item->getName() == name) {
            // Removing changes the list this loop walks, so the method must return at once. Only
            // the first item of that name goes.
            _inner->removeChild(item, cleanup);
            return;
        }
    }
    Layout::removeChildByName(name, cleanup);
}

const std::vector<Node*>& ScrollView::getItemNodes() const {
    return _inner->getChildren();
}

void ScrollView::onSizeChanged() {
    Layout::onSizeChanged();
    // The size can change before init has created the container. Afterwards, passing the container
    // its present size again grows it to fill a larger view and clamps its position to the new
    // bounds.
    if (_inner) {
        setInnerContainerSize(_inner->getContentSize());
    }
}

// The origin is at the bottom left, so a container that grows in height must move down to keep its
// top rows still. With a view 400 high and a container 1000 high at y -500, 100 units lie hidden
// above; growing to 1200 gives 400 + 100 - 1200 = -700, again with 100 hidden above.
void ScrollView::setInnerContainerSize(const Size& size) {
    const Size& view = getContentSize();
    const Size old = _inner->getContentSize();
    const Size grown(std::max(size.width, view.width), std::max(size.height, view.height));
    // Keep the part of the container above the view's top where it was, so the same rows stay in sight.
    const float above = _inner->getPositionY() + old.height - view.height;
    _inner->setContentSize(grown);
    moveInner(clampToBounds(Vec2(_inner->getPositionX(), view.height + above - grown.height)));
}

const Size& ScrollView::getInnerContainerSize() const {
    return _inner->getContentSize();
}

// Not clamped: a position outside the bounds is accepted, and it stays until something starts the
// tick, which then springs it back.
void ScrollView::setInnerContainerPosition(const Vec2& position) {
    moveInner(position);
}

const Vec2& ScrollView::getInnerContainerPosition() const {
    return _inner->getPosition();
}

// For a view 400 high and a container 1000 high the lowest y is -600, which shows the top. The cap
// at zero covers a container no larger than the view, which then has nowhere to go, and keeps the
// lower limit from passing the upper one in clampToBounds.
Vec2 ScrollView::minPosition() const {
    const Size& view = getContentSize();
    const Size& inner = _inner->getContentSize();
    return Vec2(std::min(0.0f, view.width - inner.width), std::min(0.0f, view.height - inner.height));
}

Vec2 ScrollView::clampToBounds(const Vec2& position) const {
    const Vec2 low = minPosition();
    return Vec2(std::clamp(position.x, low.x, 0.0f), std::clamp(position.y, low.y, 0.0f));
}

// Drops the part of a movement that the direction does not allow. With NONE the result is zero, so
// a drag never reaches its threshold.
Vec2 ScrollView::restrict(const Vec2& delta) const {
    switch (_direction) {
    case Direction::VERTICAL:
        return Vec2(0, delta.y);
    case Direction::HORIZONTAL:
        return Vec2(delta.x, 0);
    case Direction::BOTH:
        return delta;
    case Direction::NONE:
        break;
    }
    return Vec2::ZERO;
}

// The single path for movement that has to be reported. An unchanged position sends nothing. The
// onContainerMoved hook runs before the listener, so a subclass has caught up by the time outside
// code hears of the move. The reference keeps the view alive if a listener lets go of it between
// two reports.
void ScrollView::moveInner(const Vec2& position) {
    const Vec2 before = _inner->getPosition();
    if (position == before) {
        return;
    }
    RefPtr<ScrollView> self(this);
    _inner->setPosition(position);
    onContainerMoved();
    report(EventType::SCROLLING);
    report(EventType::CONTAINER_MOVED);
    reportEdges(before, position);
}

// Reports an edge on arrival, not while resting there. Exact comparison works because
// clampToBounds returns the edge value itself. When the container is no taller than the view, top
// and bottom are both zero, and arriving there reports both.
void ScrollView::reportEdges(const Vec2& before, const Vec2& after) {
    const Vec2 low = minPosition();
    const auto reached = [](float from, float to, float edge) { return from != edge && to == edge; };
    if (reached(before.y, after.y, low.y)) {
        report(EventType::SCROLL_TO_TOP);
    }
    if (reached(before.y, after.y, 0)) {
        report(EventType::SCROLL_TO_BOTTOM);
    }
    if (reached(before.x, after.x, 0)) {
        report(EventType::SCROLL_TO_LEFT);
    }
    if (reached(before.x, after.x, low.x)) {
        report(EventType::SCROLL_TO_RIGHT);
    }
}

void ScrollView::report(EventType event) {
    // Calls a copy, so a listener that replaces itself through addEventListener does not destroy
    // the function that is still running.
    if (auto listener = _listener) {
        listener(this, event);
    }
}

void ScrollView::jumpToTop() {
    moveInner(Vec2(_inner->getPositionX(), minPosition().y));
}
void ScrollView::jumpToBottom() {
    moveInner(Vec2(_inner->getPositionX(), 0));
}
void ScrollView::jumpToLeft() {
    moveInner(Vec2(0, _inner->getPositionY()));
}
void ScrollView::jumpToRight() {
    moveInner(Vec2(minPosition().x, _inner->getPositionY()));
}

// Runs from the lowest position up to zero: with a lowest y of -600, 25 percent gives -600 + 150 =
// -450. Percentages outside 0 to 100 are clamped.
void ScrollView::jumpToPercentVertical(float percent) {
    const float low = minPosition().y;
    moveInner(Vec2(_inner->getPositionX(), low - low * std::clamp(percent, 0.0f, 100.0f) / 100));
}

// Starts from zero instead, because the left edge shows at x 0: with a lowest x of -600, 25
// percent gives -150.
void ScrollView::jumpToPercentHorizontal(float percent) {
    moveInner(Vec2(minPosition().x * std::clamp(percent, 0.0f, 100.0f) / 100, _inner->getPositionY()));
}

void ScrollView::scrollToTop(float seconds, bool attenuated) {
    startAutoScroll(Vec2(_inner->getPositionX(), minPosition().y), seconds, attenuated);
}

void ScrollView::scrollToBottom(float seconds, bool attenuated) {
    startAutoScroll(Vec2(_inner->getPositionX(), 0), seconds, attenuated);
}

void ScrollView::scrollToLeft(float seconds, bool attenuated) {
    startAutoScroll(Vec2(0, _inner->getPositionY()), seconds, attenuated);
}

void ScrollView::scrollToRight(float seconds, bool attenuated) {
    startAutoScroll(Vec2(minPosition().x, _inner->getPositionY()), seconds, attenuated);
}

void ScrollView::scrollToPercentVertical(float percent, float seconds, bool attenuated) {
    const float low = minPosition().y;
    startAutoScroll(Vec2(_inner->getPositionX(), low - low * std::clamp(percent, 0.0f, 100.0f) / 100),
                    seconds, attenuated);
}

void ScrollView::scrollToPercentHorizontal(float percent, float seconds, bool attenuated) {
    startAutoScroll(Vec2(minPosition().x * std::clamp(percent, 0.0f, 100.0f) / 100, _inner->getPositionY()),
                    seconds, attenuated);
}

// Replaces any glide or earlier timed scroll. A duration of zero or less moves at once and still
// reports the end, so a listener waiting for it is served either way; it also keeps tick from
// dividing by zero.
void ScrollView::startAutoScroll(const Vec2& target, float seconds, bool attenuated) {
    _gliding = false;
    if (seconds <= 0) {
        _autoScrolling = false;
        moveInner(target);
        report(EventType::AUTOSCROLL_ENDED);
        return;
    }
    _autoStart = _inner->getPosition();
    _autoTarget = target;
    _autoTime = 0;
    _autoLength = seconds;
    _autoAttenuated = attenuated;
    _autoScrolling = true;
    ensureTicking();
}

// Leaves the tick scheduled on purpose: its next run finds nothing moving, returns a container
// left outside its bounds and then unschedules itself.
void ScrollView::stopAutoScroll() {
    _autoScrolling = false;
    _gliding = false;
}

// May be called freely; the flag keeps a second tick from being scheduled under the same key.
void ScrollView::ensureTicking() {
    if (!_ticking) {
        _ticking = true;
        schedule([this](float dt) { tick(dt); }, kTickKey);
    }
}

void ScrollView::tick(float dt) {
    RefPtr<ScrollView> self(this);
    if (_dragging) {
        // The finger's speed, smoothed over the last frames, for the glide after it lifts.
        if (dt > 0) {
            // Half old speed, half new: a steady 500 units per second reads as 250 after the first
            // frame and 375 after the second. A finger resting before it lifts halves the speed
            // each frame, so a drag that pauses ends without a glide.
            _velocity = _velocity * 0.5f + (_frameMovement / dt) * 0.5f;
        }
        _frameMovement = Vec2::ZERO;
        return;
    }
    if (_autoScrolling) {
        _autoTime += dt;
        const float t = std::min(1.0f, _autoTime / _autoLength);
        const float eased = _autoAttenuated ? easeOutCubic(t) : t;
        moveInner(_autoStart.lerp(_autoTarget, eased));
        if (t >= 1) {
            _autoScrolling = false;
            report(EventType::AUTOSCROLL_ENDED);
        }
        // Returns even when the scroll has just ended; the next tick checks the bounds.
        return;
    }
    if (_gliding) {
        const Vec2 next = _inner->getPosition() + _velocity * dt;
        const Vec2 bounded = clampToBounds(next);
        // Raising the factor to the frame time makes the slowdown the same at any frame rate.
        _velocity = _velocity * std::pow(kGlideDecayPerSecond, dt);
        if (!(bounded == next)) {
            // An edge stops the glide; with bouncing the container overshoots a little and springs back.
            _gliding = false;
            moveInner(_bounce ? _inner->getPosition().lerp(next, kOverPull) : bounded);
        } else {
            moveInner(next);
            if (_velocity.length() < kGlideStopSpeed) {
                _gliding = false;
                report(EventType::AUTOSCROLL_ENDED);
            }
        }
        if (_gliding) {
            return;
        }
    }
    // Reached when nothing drives the container any more, including in the very tick in which a
    // glide ran into an edge.
    const Vec2 inside = clampToBounds(_inner->getPosition());
    if (!(inside == _inner->getPosition())) {
        const Vec2 at = _inner->getPosition();
        // Too low a y means the top was pulled past, as with -630 against a limit of -600. The
        // vertical axis is tested first, so a container outside on both axes reports only the
        // vertical bounce, though it springs back on both.
        report(at.y < inside.y   ? EventType::BOUNCE_TOP
               : at.y > inside.y ? EventType::BOUNCE_BOTTOM
               : at.x > inside.x ? EventType::BOUNCE_LEFT
                                 : EventType::BOUNCE_RIGHT);
        startAutoScroll(inside, kBounceSeconds, true);
        return;
    }
    // Cleared before onScrollSettled, so a scroll started from that hook schedules a new tick.
    _ticking = false;
    unschedule(kTickKey);
    onScrollSettled();
}

bool ScrollView::onTouchBegan(Touch* touch, Event* event) {
    if (_dragging && touch->getId() == _touchId) {
        // Already following this touch for a widget inside.
        return true;
    }
    // One finger at a time: a second touch is refused while the first is followed.
    if (_dragging || !Layout::onTouchBegan(touch, event)) {
        return false;
    }
    beginDrag(touch, nullptr);
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event* event) {
    if (_dragging && touch->getId() == _touchId) {
        followDrag(touch);
    }
}

void ScrollView::onTouchEnded(Touch* touch, Event* event) {
    _touchTaken = false;
    setHighlighted(false);
    if (_dragging && touch->getId() == _touchId) {
        endDrag(touch);
    }
}

// A cancelled touch ends like a lifted one, so the container can still glide on or spring back.
void ScrollView::onTouchCancelled(Touch* touch, Event* event) {
    onTouchEnded(touch, event);
}

// Receives the touches of widgets inside the view, so that a drag can start on top of one. The
// sender is remembered for followDrag, which cancels its touch once the finger has moved far
// enough.
void ScrollView::interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) {
    if (!isEnabled() || !isTouchEnabled()) {
        return;
    }
    switch (event) {
    case TouchEventType::BEGAN:
        if (!_dragging && isVisibleInTree()) {
            beginDrag(touch, sender);
        }
        break;
    case TouchEventType::MOVED:
        onTouchMoved(touch, nullptr);
        break;
    case TouchEventType::ENDED:
    case TouchEventType::CANCELED:
        if (_dragging && touch->getId() == _touchId) {
            endDrag(touch);
        }
        break;
    }
}

// Touching a moving container catches it. The tick must run from here on to measure the finger's
// speed, and while _dragging is set it does not pull the container back.
void ScrollView::beginDrag(Touch* touch, Widget* sender) {
    stopAutoScroll();
    _dragging = true;
    _scrolling = false;
    _touchId = touch->getId();
    _touchSender = sender;
    _lastPoint = touch->getLocation();
    _velocity = Vec2::ZERO;
    _frameMovement = Vec2::ZERO;
    ensureTicking();
}

void ScrollView::followDrag(Touch* touch) {
    RefPtr<ScrollView> self(this);
    const Vec2 point = touch->getLocation();
    if (!_scrolling) {
        // Only movement in the allowed direction counts: in a vertical view, 20 units sideways and
        // 5 up measure 5, so the widget inside keeps its touch.
        if (restrict(point - touch->getStartLocation()).length() < kDragThreshold) {
            return;
        }
        _scrolling = true;
        if (_touchSender) {
            _touchSender->cancelCurrentTouch();
        }
        report(EventType::SCROLLING_BEGAN);
    }
    // _lastPoint has not moved since the touch began, so the first step includes the distance
    // covered while waiting for the threshold.
    Vec2 delta = restrict(point - _lastPoint);
    _lastPoint = point;
    // Past an edge the container lags behind the finger, or stops when bouncing is off.
    const Vec2 wanted = _inner->getPosition() + delta;
    const Vec2 inside = clampToBounds(wanted);
    Vec2 next = wanted;
    if (!(inside == wanted)) {
        // The whole step is reduced, not just the part past the edge: at y -595 with a limit of
        // -600, a step of -20 leads to -605 with bouncing and to -600 without.
        next = _bounce ? _inner->getPosition() + delta * kOverPull : inside;
    }
    // Adds up what the container moved, not the finger, as several moves may arrive within one
    // frame.
    _frameMovement += next - _inner->getPosition();
    moveInner(next);
}

void ScrollView::endDrag(Touch* touch) {
    RefPtr<ScrollView> self(this);
    _dragging = false;
    _touchId = -1;
    _touchSender.reset();
    // A mere tap reports nothing. If it caught the container outside its bounds, the tick that is
    // still scheduled brings it back.
    if (!_scrolling) {
        return;
    }
    _scrolling = false;
    report(EventType::SCROLLING_ENDED);
    settleAfterDrag();
}

void ScrollView::settleAfterDrag() {
    // Gliding starts only above twice the stopping speed, 30 units per second, so it does not end
    // as soon as it begins. The tick is needed without a glide too, to spring back a container
    // pulled past its edge.
    _gliding = _inertia && _velocity.length() > kGlideStopSpeed * 2;
    ensureTicking();
}

void ScrollView::onWheel(EventMouse* event) {
    if (!isEnabled() || !isVisibleInTree() || _direction == Direction::NONE) {
        return;
    }
    if (!hitTest(event->getLocation()) || !isClippingParentContainsPoint(event->getLocation())) {
        return;
    }
    // Turning the wheel away brings back what lies above (or to the left).
    const float step = event->getScrollY() * kWheelStep;
    // A positive turn lowers y, towards the top: from -300, one notch of 60 leads to -360. BOTH
    // scrolls vertically.
    const Vec2 delta = _direction == Direction::HORIZONTAL ? Vec2(step, 0) : Vec2(0, -step);
    stopAutoScroll();
    // Clamped, so the wheel never overshoots or causes a bounce.
    moveInner(clampToBounds(_inner->getPosition() + delta));
    event->stopPropagation();
}

void ScrollView::visit(Renderer& renderer, const Mat4& parentTransform, uint32_t parentFlags) {
    // The bars are drawn after the content so that they lie over it.
    Layout::visit(renderer, parentTransform, parentFlags);
    if (isVisible() && _scrollBarEnabled && _scrollBarWidth > 0) {
        drawScrollBars(renderer, parentTransform);
    }
}

void ScrollView::drawScrollBars(Renderer& renderer, const Mat4& parentTransform) {
    const Size& view = getContentSize();
    const Size& inner = _inner->getContentSize();
    const Vec2 low = minPosition();
    const Vec2 at = _inner->getPosition();
    // Half opaque at most, fading with the view: opacity 255 gives 128.
    const uint8_t alpha = static_cast<uint8_t>(128 * getDisplayedOpacity() / 255);
    const Color4B colour(alpha, alpha, alpha, alpha);
    std::vector<Quad> quads;
    const auto bar = [&](float x, float y, float w, float h) {
        quads.push_back({{Vec2(x, y), colour, {}},
                         {Vec2(x + w, y), colour, {}},
                         {Vec2(x, y + h), colour, {}},
                         {Vec2(x + w, y + h), colour, {}}});
    };
    if (_direction != Direction::HORIZONTAL && inner.height > view.height && low.y < 0) {
        // The bar takes the share of the view that the view takes of the container: 400 of 1000
        // gives a length of 160. At the lowest y the share is 1, which puts the bar at the top,
        // 240 up. Clamping keeps it within the view while the container is pulled past an edge.
        const float length = view.height * view.height / inner.height;
        const float share = std::clamp(at.y / low.y, 0.0f, 1.0f);
        bar(view.width - _scrollBarWidth, (view.height - length) * share, _scrollBarWidth, length);
    }
    if (_direction != Direction::VERTICAL && inner.width > view.width && low.x < 0) {
        const float length = view.width * view.width / inner.width;
        const float share = std::clamp(at.x / low.x, 0.0f, 1.0f);
        bar((view.width - length) * share, 0, length, _scrollBarWidth);
    }
    if (quads.empty()) {
        return;
    }
    // The batch stores pointers. The transform lives in a member and outlasts this call, but the
    // quads are local, so drawQuads has to be finished with them when it returns.
    _barTransform = parentTransform * getNodeToParentTransform();
    QuadBatch batch;
    batch.transform = &_barTransform;
    batch.quads = quads.data();
    batch.count = quads.size();
    renderer.drawQuads(batch);
}

} // namespace engine::ui
