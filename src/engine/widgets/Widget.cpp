#include "engine/widgets/Widget.h"

#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/NodeCloner.h"

#include <algorithm>

namespace engine::ui {

Widget* Widget::create() {
    auto* widget = new Widget();
    if (!widget->init()) {
        delete widget;
        return nullptr;
    }
    widget->autorelease();
    return widget;
}

bool Widget::init() {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setCascadeOpacityEnabled(true);
    return true;
}

Widget::~Widget() {
    if (_touchListener) {
        getEventDispatcher()->removeEventListener(_touchListener.get());
    }
}

void Widget::setEnabled(bool enabled) {
    _enabled = enabled;
    setBright(enabled);
}

void Widget::setBright(bool bright) {
    _bright = bright;
    if (_bright) {
        _brightStyle = BrightStyle::NONE;
        setBrightStyle(BrightStyle::NORMAL);
    } else {
        onPressStateChangedToDisabled();
    }
}

void Widget::setBrightStyle(BrightStyle style) {
    if (_brightStyle == style) {
        return;
    }
    _brightStyle = style;
    applyBrightLook();
}

void Widget::applyBrightLook() {
    if (_brightStyle == BrightStyle::HIGHLIGHT) {
        onPressStateChangedToPressed();
    } else {
        onPressStateChangedToNormal();
    }
}

void Widget::setHighlighted(bool highlighted) {
    if (highlighted == _highlighted) {
        return;
    }
    _highlighted = highlighted;
    if (!_bright) {
        onPressStateChangedToDisabled();
    } else {
        setBrightStyle(highlighted ? BrightStyle::HIGHLIGHT : BrightStyle::NORMAL);
    }
}

void Widget::setTouchEnabled(bool enabled) {
    if (enabled == _touchEnabled) {
        return;
    }
    _touchEnabled = enabled;
    if (!enabled) {
        getEventDispatcher()->removeEventListener(_touchListener.get());
        _touchListener.reset();
        return;
    }
    _touchListener = EventListenerTouchOneByOne::create();
    _touchListener->setSwallowTouches(_swallowTouches);
    _touchListener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    _touchListener->onTouchMoved = [this](Touch* touch, Event* event) { onTouchMoved(touch, event); };
    _touchListener->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
    _touchListener->onTouchCancelled = [this](Touch* touch, Event* event) { onTouchCancelled(touch, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(_touchListener.get(), this);
}

void Widget::setSwallowTouches(bool swallow) {
    _swallowTouches = swallow;
    if (_touchListener) {
        _touchListener->setSwallowTouches(swallow);
    }
}

bool Widget::hitTest(const Vec2& worldPoint) const {
    const Vec2 local = convertToNodeSpace(worldPoint);
    const Size& size = getContentSize();
    return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}

bool Widget::isClippingParentContainsPoint(const Vec2& worldPoint) const {
    for (Node* node = getParent(); node != nullptr; node = node->getParent()) {
        const auto* panel = dynamic_cast<const Layout*>(node);
        if (panel && panel->isClippingEnabled() && !panel->hitTest(worldPoint)) {
            return false;
        }
    }
    return true;
}

Widget* Widget::getWidgetParent() const {
    for (Node* node = getParent(); node != nullptr; node = node->getParent()) {
        if (auto* widget = dynamic_cast<Widget*>(node)) {
            return widget;
        }
    }
    return nullptr;
}

bool Widget::onTouchBegan(Touch* touch, Event* event) {
    _touchTaken = false;
    if (!_enabled || !_touchEnabled || !isVisibleInTree()) {
        return false;
    }
    _touchBeganPosition = touch->getLocation();
    if (!hitTest(_touchBeganPosition) || !isClippingParentContainsPoint(_touchBeganPosition)) {
        return false;
    }
    _touchTaken = true;
    _touchCancelled = false;
    RefPtr<Widget> self(this);
    setHighlighted(true);
    passUp(TouchEventType::BEGAN, this, touch);
    pushDownEvent();
    return true;
}

void Widget::onTouchMoved(Touch* touch, Event* event) {
    if (!_touchTaken) {
        return;
    }
    RefPtr<Widget> self(this);
    _touchMovePosition = touch->getLocation();
    setHighlighted(!_touchCancelled && hitTest(_touchMovePosition));
    passUp(TouchEventType::MOVED, this, touch);
    moveEvent();
}

void Widget::onTouchEnded(Touch* touch, Event* event) {
    if (!_touchTaken) {
        return;
    }
    _touchTaken = false;
    RefPtr<Widget> self(this);
    _touchEndPosition = touch->getLocation();
    passUp(TouchEventType::ENDED, this, touch);
    // Where the finger lifts decides, whatever the moves said.
    const bool inside = !_touchCancelled && hitTest(_touchEndPosition);
    setHighlighted(false);
    if (inside) {
        releaseUpEvent();
    } else {
        cancelUpEvent();
    }
}

void Widget::onTouchCancelled(Touch* touch, Event* event) {
    if (!_touchTaken) {
        return;
    }
    _touchTaken = false;
    RefPtr<Widget> self(this);
    passUp(TouchEventType::CANCELED, this, touch);
    setHighlighted(false);
    cancelUpEvent();
}

void Widget::interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) {
    passUp(event, sender, touch);
}

void Widget::passUp(TouchEventType event, Widget* sender, Touch* touch) {
    if (!_propagateTouchEvents) {
        return;
    }
    if (Widget* parent = getWidgetParent()) {
        parent->interceptTouchEvent(event, sender, touch);
    }
}

void Widget::cancelCurrentTouch() {
    if (_touchTaken) {
        _touchCancelled = true;
        setHighlighted(false);
    }
}

void Widget::pushDownEvent() {
    if (auto callback = _touchCallback) {
        callback(this, TouchEventType::BEGAN);
    }
}

void Widget::moveEvent() {
    if (auto callback = _touchCallback) {
        callback(this, TouchEventType::MOVED);
    }
}

void Widget::releaseUpEvent() {
    if (auto callback = _touchCallback) {
        callback(this, TouchEventType::ENDED);
    }
    if (auto callback = _clickCallback) {
        callback(this);
    }
}

void Widget::cancelUpEvent() {
    if (auto callback = _touchCallback) {
        callback(this, TouchEventType::CANCELED);
    }
}

void Widget::setContentSize(const Size& size) {
    Node::setContentSize(size);
    onSizeChanged();
}

void Widget::addPart(Node* part, int z) {
    if (part == nullptr) {
        return;
    }
    const auto at = std::upper_bound(_parts.begin(), _parts.end(), z,
                                     [](int value, const Part& p) { return value < p.z; });
    _parts.insert(at, Part{part, z});
    part->updateDisplayedOpacity(getDisplayedOpacity());
    part->updateDisplayedColor(getDisplayedColor());
}

void Widget::removePart(Node* part) {
    std::erase_if(_parts, [&](const Part& p) { return p.node.get() == part; });
}

void Widget::draw(Renderer& renderer, const Mat4& transform, uint32_t flags) {
    for (const auto& part : _parts) {
        part.node->visit(renderer, transform, flags);
    }
}

void Widget::updateDisplayedOpacity(uint8_t parentOpacity) {
    Node::updateDisplayedOpacity(parentOpacity);
    for (const auto& part : _parts) {
        part.node->updateDisplayedOpacity(getDisplayedOpacity());
    }
}

void Widget::updateDisplayedColor(const Color3B& parentColor) {
    Node::updateDisplayedColor(parentColor);
    for (const auto& part : _parts) {
        part.node->updateDisplayedColor(getDisplayedColor());
    }
}

Widget* Widget::createCloneInstance() const {
    return Widget::create();
}

Widget* Widget::clone() const {
    Widget* copy = createCloneInstance();
    copy->copyProperties(this);
    copy->copyClonedWidgetChildren(this);
    // After the children: the timeline finds the nodes it animates when it starts.
    NodeCloner::copyTimeline(*this, *copy);
    return copy;
}

void Widget::copyProperties(const Widget* model) {
    NodeCloner::copyNodeProperties(*model, *this);
    setTouchEnabled(model->_touchEnabled);
    setSwallowTouches(model->_swallowTouches);
    _propagateTouchEvents = model->_propagateTouchEvents;
    _callbackName = model->_callbackName;
    _userText = model->_userText;
    _touchCallback = model->_touchCallback;
    _clickCallback = model->_clickCallback;
    copySpecialProperties(model);
    setEnabled(model->_enabled);
    setBright(model->_bright);
}

void Widget::copyClonedWidgetChildren(const Widget* model) {
    for (Node* child : model->getChildren()) {
        if (Node* copy = NodeCloner::clone(*child)) {
            addChild(copy, child->getLocalZOrder());
        }
    }
}

} // namespace engine::ui
