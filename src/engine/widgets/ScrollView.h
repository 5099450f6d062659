#pragma once

#include "engine/input/EventListenerMouse.h"
#include "engine/widgets/Layout.h"

#include <functional>

namespace engine::ui {

// ScrollView is a clipped window onto a larger inner container, which the player drags, flicks (it
// glides on and slows down) or turns with the mouse wheel. Children added to the view go into the inner
// container, whose top-left corner shows first. Touches of the widgets inside pass through the view:
// once a finger has moved far enough to be a drag, the view takes it and the widget's click is
// cancelled. With bouncing on, the container can be pulled past its edges and springs back.
class ScrollView : public Layout {
public:
    enum class Direction { NONE = 0, VERTICAL = 1, HORIZONTAL = 2, BOTH = 3 };
    enum class EventType {
        SCROLL_TO_TOP = 0,
        SCROLL_TO_BOTTOM = 1,
        SCROLL_TO_LEFT = 2,
        SCROLL_TO_RIGHT = 3,
        SCROLLING = 4,
        BOUNCE_TOP = 5,
        BOUNCE_BOTTOM = 6,
        BOUNCE_LEFT = 7,
        BOUNCE_RIGHT = 8,
        CONTAINER_MOVED = 9,
        SCROLLING_BEGAN = 10,
        SCROLLING_ENDED = 11,
        AUTOSCROLL_ENDED = 12,
    };
    using ccScrollViewCallback = std::function<void(Ref*, EventType)>;

    // How far a finger moves, in design units, before its touch is a drag.
    static constexpr float kDragThreshold = 12.0f;
    // Design units a wheel notch scrolls.
    static constexpr float kWheelStep = 60.0f;

    static ScrollView* create();

    void setDirection(Direction direction) { _direction = direction; }
    Direction getDirection() const { return _direction; }
    Layout* getInnerContainer() const { return _inner; }
    // At least the view's own size.
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const;
    void setInnerContainerPosition(const Vec2& position);
    const Vec2& getInnerContainerPosition() const;

    void setBounceEnabled(bool enabled) { _bounce = enabled; }
    bool isBounceEnabled() const { return _bounce; }
    void setInertiaScrollEnabled(bool enabled) { _inertia = enabled; }
    bool isInertiaScrollEnabled() const { return _inertia; }
    // A thin bar along the right (and bottom) edge shows where the view is, when the container is larger.
    void setScrollBarEnabled(bool enabled) { _scrollBarEnabled = enabled; }
    bool isScrollBarEnabled() const { return _scrollBarEnabled; }
    void setScrollBarWidth(float width) { _scrollBarWidth = width; }
    float getScrollBarWidth() const { return _scrollBarWidth; }

    void jumpToTop();
    void jumpToBottom();
    void jumpToLeft();
    void jumpToRight();
    // 0 is the top (or left), 100 the bottom (or right).
    void jumpToPercentVertical(float percent);
    void jumpToPercentHorizontal(float percent);
    void scrollToTop(float seconds, bool attenuated);
    void scrollToBottom(float seconds, bool attenuated);
    void scrollToLeft(float seconds, bool attenuated);
    void scrollToRight(float seconds, bool attenuated);
    void scrollToPercentVertical(float percent, float seconds, bool attenuated);
    void scrollToPercentHorizontal(float percent, float seconds, bool attenuated);
    void stopAutoScroll();
    bool isScrolling() const { return _scrolling; }
    bool isAutoScrolling() const { return _autoScrolling || _gliding; }

    void addEventListener(ccScrollViewCallback callback) { _listener = std::move(callback); }

    void addChild(Node* child) override;
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    // Looks among the inner container's children, where addChild put them, then among the view's own.
    Node* getChildByTag(int tag) const override;
    void removeChildByName(std::string_view name, bool cleanup = true) override;
    // The children of the inner container.
    const std::vector<Node*>& getItemNodes() const;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;
    void interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) override;
    void setTouchEnabled(bool enabled) override;
    void visit(Renderer& renderer, const Mat4& parentTransform, uint32_t parentFlags) override;

protected:
    ScrollView() = default;
    bool init() override;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;
    void copyClonedWidgetChildren(const Widget* model) override;
    void onSizeChanged() override;
    // Called whenever the container has moved, by any means.
    virtual void onContainerMoved() {}
    // Called when a drag ends: by default the container glides on with the finger's speed.
    virtual void settleAfterDrag();
    // Called when a glide or a bounce has come to rest.
    virtual void onScrollSettled() {}
    const Vec2& getDragVelocity() const { return _velocity; }
    void report(EventType event);
    // The container's lowest and highest positions.
    Vec2 minPosition() const;
    Vec2 maxPosition() const { return Vec2::ZERO; }
    void moveInner(const Vec2& position);
    void startAutoScroll(const Vec2& target, float seconds, bool attenuated);

    Layout* _inner = nullptr;

private:
    void beginDrag(Touch* touch, Widget* sender);
    void followDrag(Touch* touch);
    void endDrag(Touch* touch);
    void tick(float dt);
    void onWheel(EventMouse* event);
    Vec2 restrict(const Vec2& delta) const;
    Vec2 clampToBounds(const Vec2& position) const;
    void reportEdges(const Vec2& before, const Vec2& after);
    void ensureTicking();
    void drawScrollBars(Renderer& renderer, const Mat4& parentTransform);

    Direction _direction = Direction::VERTICAL;
    ccScrollViewCallback _listener;
    RefPtr<EventListenerMouse> _wheelListener;
    RefPtr<Widget> _touchSender;
    int _touchId = -1;
    Vec2 _lastPoint;
    Vec2 _frameMovement;
    Vec2 _velocity;
    Vec2 _autoStart;
    Vec2 _autoTarget;
    float _autoTime = 0;
    float _autoLength = 0;
    bool _autoAttenuated = false;
    bool _autoScrolling = false;
    bool _gliding = false;
    bool _dragging = false;
    bool _scrolling = false;
    bool _bounce = false;
    bool _inertia = true;
    bool _scrollBarEnabled = false;
    float _scrollBarWidth = 4;
    bool _ticking = false;
    Mat4 _barTransform;
};

} // namespace engine::ui
