#pragma once

#include "engine/base/RefPtr.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/Node.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Event;
class Touch;
} // namespace engine

namespace engine::ui {

// Widget is the base of every control: a node that can take touches and turn them into touch events
// and clicks. A widget takes a touch that begins inside its box while it, and every ancestor, is
// visible, whatever its opacity; a widget that does not swallow the touch still clicks. Lifting the
// finger outside the widget cancels the click, and so does a scrolling parent that takes the drag
// over. Subclasses change their look in the onPressStateChanged hooks and draw their pictures as
// parts: nodes the widget owns and draws beneath its children, which are not among its children, so
// that lookups, child counts and clones see only what the layout put there.
class Widget : public Node {
public:
    enum class TouchEventType { BEGAN = 0, MOVED = 1, ENDED = 2, CANCELED = 3 };
    enum class BrightStyle { NONE = -1, NORMAL = 0, HIGHLIGHT = 1 };
    using ccWidgetTouchCallback = std::function<void(Ref*, TouchEventType)>;
    using ccWidgetClickCallback = std::function<void(Ref*)>;

    static Widget* create();
    bool init() override;
    ~Widget() override;

    // A disabled widget takes no touches and shows its disabled look.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }
    // Not bright is the disabled look without disabling.
    void setBright(bool bright);
    bool isBright() const { return _bright; }
    void setBrightStyle(BrightStyle style);
    BrightStyle getBrightStyle() const { return _brightStyle; }
    // Highlighted is the pressed look.
    void setHighlighted(bool highlighted);
    bool isHighlighted() const { return _highlighted; }

    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return _touchEnabled; }
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return _swallowTouches; }
    // Whether the nearest widget above sees this widget's touches (a scroll view needs them to scroll).
    void setPropagateTouchEvents(bool propagate) { _propagateTouchEvents = propagate; }
    bool isPropagateTouchEvents() const { return _propagateTouchEvents; }

    void addTouchEventListener(ccWidgetTouchCallback callback) { _touchCallback = std::move(callback); }
    void addClickEventListener(ccWidgetClickCallback callback) { _clickCallback = std::move(callback); }
    void setCallbackName(const std::string& name) { _callbackName = name; }
    const std::string& getCallbackName() const { return _callbackName; }
    // Free text from the layout file.
    void setUserText(const std::string& text) { _userText = text; }
    const std::string& getUserText() const { return _userText; }

    // Whether a point in world space lies in the widget's box (edges included).
    virtual bool hitTest(const Vec2& worldPoint) const;
    // Whether every clipping ancestor panel shows the point: a child scrolled out of sight takes no touch.
    bool isClippingParentContainsPoint(const Vec2& worldPoint) const;
    const Vec2& getTouchBeganPosition() const { return _touchBeganPosition; }
    const Vec2& getTouchMovePosition() const { return _touchMovePosition; }
    const Vec2& getTouchEndPosition() const { return _touchEndPosition; }

    // A deep copy: children (widgets or not), names, properties, callbacks, embedded timelines.
    Widget* clone() const;

    // The touch listener's handlers.
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
    // A touch of a widget below, passed up while propagation is on. A scrolling widget takes drags here.
    virtual void interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch);
    // Ends the touch this widget follows as cancelled when it lifts, whatever happens meanwhile.
    void cancelCurrentTouch();
    // The nearest widget among the ancestors.
    Widget* getWidgetParent() const;

    void setContentSize(const Size& size) override;
    void draw(Renderer& renderer, const Mat4& transform, uint32_t flags) override;
    void updateDisplayedOpacity(uint8_t parentOpacity) override;
    void updateDisplayedColor(const Color3B& parentColor) override;

protected:
    Widget() = default;

    // The press look: normal, pressed (highlighted) and disabled.
    virtual void onPressStateChangedToNormal() {}
    virtual void onPressStateChangedToPressed() {}
    virtual void onPressStateChangedToDisabled() {}
    virtual void onSizeChanged() {}

    virtual Widget* createCloneInstance() const;
    virtual void copySpecialProperties(const Widget* model) {}
    virtual void copyClonedWidgetChildren(const Widget* model);
    void copyProperties(const Widget* model);

    void addPart(Node* part, int z = 0);
    void removePart(Node* part);
    virtual void pushDownEvent();
    virtual void moveEvent();
    virtual void releaseUpEvent();
    virtual void cancelUpEvent();
    // Hands a touch of the sender on to the nearest widget above.
    void passUp(TouchEventType event, Widget* sender, Touch* touch);

    bool _touchTaken = false;

private:
    void applyBrightLook();

    struct Part {
        RefPtr<Node> node;
        int z;
    };
    std::vector<Part> _parts;
    RefPtr<EventListenerTouchOneByOne> _touchListener;
    ccWidgetTouchCallback _touchCallback;
    ccWidgetClickCallback _clickCallback;
    std::string _callbackName;
    std::string _userText;
    Vec2 _touchBeganPosition;
    Vec2 _touchMovePosition;
    Vec2 _touchEndPosition;
    BrightStyle _brightStyle = BrightStyle::NONE;
    bool _enabled = true;
    bool _bright = true;
    bool _highlighted = false;
    bool _touchEnabled = false;
    bool _swallowTouches = true;
    bool _propagateTouchEvents = true;
    bool _touchCancelled = false;
};

} // namespace engine::ui
