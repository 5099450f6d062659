#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/base/Color3B.h"
#include "engine/base/Mat4.h"
#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace engine {

class Action;
class ActionManager;
class EventDispatcher;
class Renderer;
class Scheduler;
class Touch;

// Node is an element of the scene graph: it has a place (position, anchor, size, scale, rotation
// clockwise in degrees, skew; y up), colour and opacity that can cascade to its children, a name
// and a tag, children drawn in order of local z (equal z in order of adding), and the actions and
// timers that run on it. Actions and timers run only while the node is in the running scene (hidden
// or not) and die with it. A node removed from one scene and kept retained works again when added
// to another.
class Node : public Ref {
public:
    static constexpr int INVALID_TAG = -1;
    // Bits of the flags handed down by visit.
    static constexpr uint32_t FLAGS_TRANSFORM_DIRTY = 1;
    static constexpr uint32_t FLAGS_CONTENT_SIZE_DIRTY = 2;

    static Node* create();
    virtual bool init();
    ~Node() override;

    // Children.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    virtual void removeChild(Node* child, bool cleanup = true);
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    void removeChildByTag(int tag, bool cleanup = true);
    // Removes the first direct child of that name.
    virtual void removeChildByName(std::string_view name, bool cleanup = true);
    // Searches the whole subtree: direct children first, then each child's subtree in order.
    Node* getChildByName(std::string_view name) const;
    template <class T> T* getChildByName(std::string_view name) const {
        return dynamic_cast<T*>(getChildByName(name));
    }
    // Direct children only. Virtual so that a node which keeps its children in an inner holder (a
    // scrolling view) finds them where they live, as getChildByName's deep search does.
    virtual Node* getChildByTag(int tag) const;
    // In order of adding; drawing order comes from local z.
    const std::vector<Node*>& getChildren() const { return _children; }
    size_t getChildrenCount() const { return _children.size(); }
    Node* getParent() const { return _parent; }
    virtual void reorderChild(Node* child, int localZOrder);
    // Orders children by local z, keeping the order of adding among equals. Called by visit.
    virtual void sortAllChildren();
    // The children in drawing order (valid after sortAllChildren).
    const std::vector<Node*>& getSortedChildren() const { return _sortedChildren; }

    // Geometry.
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return _position; }
    float getPositionX() const { return _position.x; }
    float getPositionY() const { return _position.y; }
    void setPositionX(float x) { setPosition(Vec2(x, _position.y)); }
    void setPositionY(float y) { setPosition(Vec2(_position.x, y)); }
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return _anchorPoint; }
    Vec2 getAnchorPointInPoints() const;
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return _contentSize; }
    virtual void setScale(float scale);
    void setScale(float scaleX, float scaleY);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    // The x scale; callers that scale unevenly read getScaleX and getScaleY.
    float getScale() const { return _scaleX; }
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }
    virtual void setRotation(float degreesClockwise);
    float getRotation() const { return _rotation; }
    virtual void setSkewX(float degrees);
    virtual void setSkewY(float degrees);
    float getSkewX() const { return _skewX; }
    float getSkewY() const { return _skewY; }
    // When set, the position places the bottom-left corner and the anchor is only the pivot of
    // scale and rotation (scenes and layers work this way).
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return _ignoreAnchorPointForPosition; }
    virtual void setVisible(bool visible);
    bool isVisible() const { return _visible; }
    // Whether this node and every ancestor are visible: what decides if a widget takes touches.
    bool isVisibleInTree() const;
    virtual void setLocalZOrder(int localZOrder);
    int getLocalZOrder() const { return _localZOrder; }

    // Colour and opacity. The displayed values multiply in the parent's displayed values when the
    // parent cascades; opacity cascades by default, colour does not.
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return _realOpacity; }
    uint8_t getDisplayedOpacity() const { return _displayedOpacity; }
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return _realColor; }
    const Color3B& getDisplayedColor() const { return _displayedColor; }
    void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return _cascadeOpacityEnabled; }
    void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return _cascadeColorEnabled; }
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);
    virtual void updateDisplayedColor(const Color3B& parentColor);

    // Identity.
    void setName(std::string name) { _name = std::move(name); }
    const std::string& getName() const { return _name; }
    void setTag(int tag) { _tag = tag; }
    int getTag() const { return _tag; }
    void setUserData(void* data) { _userData = data; }
    void* getUserData() const { return _userData; }

    // Actions.
    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopAllActions();
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // Timers. A callback scheduled under a key replaces the one scheduled before under that key.
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float dt);
    void schedule(std::function<void(float)> callback, const std::string& key);
    void schedule(std::function<void(float)> callback, float interval, const std::string& key);
    void schedule(std::function<void(float)> callback, float interval, unsigned repeat, float delay,
                  const std::string& key);
    void scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();
    bool isScheduled(const std::string& key) const;
    // Pauses this node's actions and timers (not its children's).
    void pause();
    void resume();

    // Life cycle. Overrides call the base.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops actions and timers of this node and its subtree.
    virtual void cleanup();
    bool isRunning() const { return _running; }

    // Transforms.
    const AffineTransform& getNodeToParentAffineTransform() const;
    Mat4 getNodeToParentTransform() const { return Mat4(getNodeToParentAffineTransform()); }
    AffineTransform getNodeToWorldAffineTransform() const;
    Mat4 getNodeToWorldTransform() const { return Mat4(getNodeToWorldAffineTransform()); }
    AffineTransform getWorldToNodeAffineTransform() const {
        return getNodeToWorldAffineTransform().inverse();
    }
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // Relative to the anchor point instead of the bottom-left corner.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    // The content rectangle in the parent's space.
    virtual Rect getBoundingBox() const;

    // Drawing. visit draws the subtree in z order: children below zero, this node, the rest. A
    // hidden node draws nothing and its children neither.
    virtual void visit(Renderer& renderer, const Mat4& parentTransform, uint32_t parentFlags);
    // Draws this node alone; a plain node draws nothing.
    virtual void draw(Renderer& renderer, const Mat4& transform, uint32_t flags);

    Scheduler* getScheduler() const { return _scheduler; }
    ActionManager* getActionManager() const { return _actionManager; }
    EventDispatcher* getEventDispatcher() const { return _eventDispatcher; }

protected:
    Node();
    // Called when the displayed colour or opacity changed, for nodes that keep coloured vertices.
    virtual void updateColor() {}
    // For visit overrides (clipping, offscreen drawing): computes this node's world transform from
    // the parent's and returns the flags to hand down; then visitSubtree draws the children below
    // zero, this node and the rest with that transform.
    uint32_t processParentFlags(const Mat4& parentTransform, uint32_t parentFlags);
    void visitSubtree(Renderer& renderer, uint32_t flags);
    const Mat4& getModelViewTransform() const { return _modelViewTransform; }
    void addChildHelper(Node* child, int localZOrder, int tag, const std::string& name);
    void detachChild(Node* child, bool cleanup);

    Scheduler* _scheduler;
    ActionManager* _actionManager;
    EventDispatcher* _eventDispatcher;

private:
    Node* findDescendant(std::string_view name) const;
    void markTransformDirty() {
        _transformDirty = true;
        _transformUpdated = true;
    }
    void propagateOpacityToChildren();
    void propagateColorToChildren();

    Node* _parent = nullptr;
    std::vector<Node*> _children;
    std::vector<Node*> _sortedChildren;
    bool _childrenOrderDirty = false;
    uint64_t _orderOfArrival = 0;

    Vec2 _position;
    Vec2 _anchorPoint;
    Size _contentSize;
    float _scaleX = 1.0f;
    float _scaleY = 1.0f;
    float _rotation = 0.0f;
    float _skewX = 0.0f;
    float _skewY = 0.0f;
    bool _ignoreAnchorPointForPosition = false;
    bool _visible = true;
    int _localZOrder = 0;
    mutable AffineTransform _transform;
    mutable bool _transformDirty = true;
    bool _transformUpdated = true;
    Mat4 _modelViewTransform;
    bool _contentSizeDirty = true;

    uint8_t _realOpacity = 255;
    uint8_t _displayedOpacity = 255;
    Color3B _realColor = Color3B::WHITE;
    Color3B _displayedColor = Color3B::WHITE;
    bool _cascadeOpacityEnabled = true;
    bool _cascadeColorEnabled = false;

    std::string _name;
    int _tag = INVALID_TAG;
    void* _userData = nullptr;

    bool _running = false;
    bool _transitionFinished = false;
    bool _paused = false;
};

} // namespace engine
