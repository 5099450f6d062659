/*
 * Implements the scene tree: a node retains its children, keeps a plain back pointer to its
 * parent, and passes life-cycle calls, colour, opacity and drawing down to them. Geometry setters
 * only mark the matrix dirty and it is rebuilt when next asked for; draw order is sorted on the
 * next visit, while displayed colour and opacity are pushed down at once. Timers and actions live
 * in the Director's shared scheduler and action manager under the node's address, paused while the
 * node is paused or not running. Overrides of the life-cycle methods need to call these versions,
 * or the children are not reached.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

namespace engine {

namespace {

// One counter serves all nodes, so no two arrivals are equal and siblings with the same z have a
// definite order.
uint64_t nextOrderOfArrival() {
    static uint64_t counter = 0;
    return ++counter;
}

// Multiplies two values where 255 stands for one. Adding 127 rounds to the nearest: 128 * 127 =
// 16256 gives 16383 / 255 = 64, where plain division would give 63. Multiplying by 255 leaves a
// value unchanged.
uint8_t multiply(uint8_t a, uint8_t b) {
    return static_cast<uint8_t>((a * b + 127) / 255);
}

float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180.0f;
}

// Runs fn on a retained copy of the children, so that a child that adds or removes nodes from its
// callback cannot make the walk skip or revisit a sibling.
template <class Fn> void forEachChild(const std::vector<Node*>& children, Fn fn) {
    // Leaves are common, and this spares them the snapshot.
    if (children.empty()) {
        return;
    }
    std::vector<RefPtr<Node>> snapshot(children.begin(), children.end());
    for (const RefPtr<Node>& child : snapshot) {
        fn(child.get());
    }
}

} // namespace

// The Director is never destroyed, so these pointers into it stay valid even in the destructor of
// a node that dies late.
Node::Node()
    : _scheduler(Director::getInstance()->getScheduler()),
      _actionManager(Director::getInstance()->getActionManager()),
      _eventDispatcher(Director::getInstance()->getEventDispatcher()) {}

Node* Node::create() {
    auto* node = new Node();
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    // The caller gets a borrowed node: unless it is retained or added to a parent, it goes when
    // the pool is cleared at the end of the frame.
    node->autorelease();
    return node;
}

bool Node::init() {
    return true;
}

// Scheduled callbacks capture this as a bare pointer, so the node has to leave the shared managers
// before its memory goes. Children that someone else still retains live on without a parent.
Node::~Node() {
    _actionManager->forgetTarget(this);
    _scheduler->unscheduleAllForTarget(this);
    _scheduler->forgetTarget(this);
    _eventDispatcher->removeEventListenersForTarget(this);
    for (Node* child : _children) {
        child->_parent = nullptr;
        child->release();
    }
}

// ---- Children ----

void Node::addChild(Node* child) {
    // The child's z is read here, before the helper can turn a null child away, hence the test.
    addChildHelper(child, child != nullptr ? child->_localZOrder : 0, INVALID_TAG, {});
}

void Node::addChild(Node* child, int localZOrder) {
    addChildHelper(child, localZOrder, INVALID_TAG, {});
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    addChildHelper(child, localZOrder, tag, {});
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    addChildHelper(child, localZOrder, INVALID_TAG, name);
}

// Links a parentless child into the tree; to move a node, remove it from its old parent first. The
// parent, order, tag, name and displayed colours are all in place before onEnter, so the child's
// callback sees its final state.
void Node::addChildHelper(Node* child, int localZOrder, int tag, const std::string& name) {
    if (child == nullptr || child == this) {
        log("Node::addChild: no child to add");
        return;
    }
    if (child->_parent != nullptr) {
        log("Node::addChild: \"%s\" already has a parent", child->_name.c_str());
        return;
    }
    child->retain();
    _children.push_back(child);
    _childrenOrderDirty = true;
    child->_parent = this;
    child->_localZOrder = localZOrder;
    // A fresh number on each add puts the child above siblings of the same z, even if it was a
    // child here before.
    child->_orderOfArrival = nextOrderOfArrival();
    if (tag != INVALID_TAG) {
        child->_tag = tag;
    }
    if (!name.empty()) {
        child->_name = name;
    }
    child->markTransformDirty();
    // A parent that does not cascade counts as 255, so the child then shows its own opacity.
    child->updateDisplayedOpacity(_cascadeOpacityEnabled ? _displayedOpacity : 255);
    child->updateDisplayedColor(_cascadeColorEnabled ? _displayedColor : Color3B::WHITE);
    // Under a parent that is not running, the child waits and enters together with it.
    if (_running) {
        child->onEnter();
        // If the parent's own transition is still going on, its onEnterTransitionDidFinish will
        // reach this child later.
        if (_transitionFinished) {
            child->onEnterTransitionDidFinish();
        }
    }
}

void Node::removeChild(Node* child, bool cleanup) {
    if (child == nullptr || child->_parent != this) {
        return;
    }
    detachChild(child, cleanup);
}

// Runs the exit callbacks and the cleanup while the child is still linked, so they can still use
// its parent, and unlinks it afterwards.
void Node::detachChild(Node* child, bool cleanup) {
    // The callbacks may drop the other references, and the child is still used below.
    RefPtr<Node> keep(child);
    if (_running && child->_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    // Without cleanup the child keeps its timers and actions, paused by onExit, and they go on if
    // it is added again.
    if (cleanup) {
        child->cleanup();
    }
    // The child's callbacks may already have taken it out.
    auto it = std::find(_children.begin(), _children.end(), child);
    if (it == _children.end()) {
        return;
    }
    _children.erase(it);
    _childrenOrderDirty = true;
    child->_parent = nullptr;
    child->release();
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // The list is read afresh on each pass because callbacks may change it; children they add are
    // removed as well.
    while (!_children.empty()) {
        detachChild(_children.back(), cleanup);
    }
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (_parent != nullptr) {
        // The parent may hold the last reference, so nothing may touch this node after the call.
        _parent->removeChild(this, cleanup);
    }
}

void Node::removeChildByTag(int tag, bool cleanup) {
    // A tag that matches nothing gives null, which removeChild ignores.
    removeChild(getChildByTag(tag), cleanup);
}

void Node::removeChildByName(std::string_view name, bool cleanup) {
    for (Node* child : _children) {
        if (child->_name == name) {
            removeChild(child, cleanup);
            // The removal changes the list being walked, so the loop must end here.
            return;
        }
    }
}

Node* Node::getChildByName(std::string_view name) const {
    if (name.empty()) {
        return nullptr;
    }
    return findDescendant(name);
}

// Looks at the direct children first, then searches each child's subtree in turn. With children A
// and B, a match at A/C/x is found before one at B/x, although it lies deeper.
Node* Node::findDescendant(std::string_view name) const {
    for (Node* child : _children) {
        if (child->_name == name) {
            return child;
        }
    }
    for (Node* child : _children) {
        if (Node* found = child->findDescendant(name)) {
            return found;
        }
    }
    return nullptr;
}

Node* Node::getChildByTag(int tag) const {
    if (tag == INVALID_TAG) {
        return nullptr;
    }
    for (Node* child : _children) {
        if (child->_tag == tag) {
            return child;
        }
    }
    return nullptr;
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (child != nullptr && child->_parent == this) {
        child->setLocalZOrder(localZOrder);
    }
}

// Builds the draw order in a second list and leaves _children in the order of adding. Children
// with z 0, -1, 0 that arrived as 1, 2, 3 are sorted as 2, 1, 3. The sorted list holds bare
// pointers, so whatever changes _children must set the dirty flag, as adding and detaching do.
void Node::sortAllChildren() {
    if (!_childrenOrderDirty && _sortedChildren.size() == _children.size()) {
        return;
    }
    // Insertion sort: stable, allocation-free, and fast for the nearly sorted lists of a scene.
    _sortedChildren.assign(_children.begin(), _children.end());
    for (size_t i = 1; i < _sortedChildren.size(); ++i) {
        Node* node = _sortedChildren[i];
        size_t j = i;
        while (j > 0 && (_sortedChildren[j - 1]->_localZOrder > node->_localZOrder ||
                         (_sortedChildren[j - 1]->_localZOrder == node->_localZOrder &&
                          _sortedChildren[j - 1]->_orderOfArrival > node->_orderOfArrival))) {
            _sortedChildren[j] = _sortedChildren[j - 1];
            --j;
        }
        _sortedChildren[j] = node;
    }
    _childrenOrderDirty = false;
}

// ---- Geometry ----

void Node::setPosition(const Vec2& position) {
    if (_position != position) {
        _position = position;
        markTransformDirty();
    }
}

void Node::setAnchorPoint(const Vec2& anchor) {
    if (_anchorPoint != anchor) {
        _anchorPoint = anchor;
        markTransformDirty();
    }
}

Vec2 Node::getAnchorPointInPoints() const {
    return {_anchorPoint.x * _contentSize.width, _anchorPoint.y * _contentSize.height};
}

void Node::setContentSize(const Size& size) {
    // The matrix depends on the size through the anchor point, so a new size makes both dirty.
    if (_contentSize != size) {
        _contentSize = size;
        _contentSizeDirty = true;
        markTransformDirty();
    }
}

void Node::setScale(float scale) {
    setScale(scale, scale);
}

void Node::setScale(float scaleX, float scaleY) {
    setScaleX(scaleX);
    setScaleY(scaleY);
}

void Node::setScaleX(float scaleX) {
    _scaleX = scaleX;
    markTransformDirty();
}

void Node::setScaleY(float scaleY) {
    _scaleY = scaleY;
    markTransformDirty();
}

void Node::setRotation(float degreesClockwise) {
    _rotation = degreesClockwise;
    markTransformDirty();
}

void Node::setSkewX(float degrees) {
    _skewX = degrees;
    markTransformDirty();
}

void Node::setSkewY(float degrees) {
    _skewY = degrees;
    markTransformDirty();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    _ignoreAnchorPointForPosition = ignore;
    markTransformDirty();
}

void Node::setVisible(bool visible) {
    if (visible && !_visible) {
        // Ancestors may have moved while this subtree was skipped.
        _transformUpdated = true;
    }
    _visible = visible;
}

bool Node::isVisibleInTree() const {
    for (const Node* node = this; node != nullptr; node = node->_parent) {
        if (!node->_visible) {
            return false;
        }
    }
    return true;
}

void Node::setLocalZOrder(int localZOrder) {
    // Setting the same z again keeps the arrival number, so it does not raise the node above its
    // equals.
    if (_localZOrder == localZOrder) {
        return;
    }
    _localZOrder = localZOrder;
    // A node that changes layer goes above the others already at its new z.
    _orderOfArrival = nextOrderOfArrival();
    if (_parent != nullptr) {
        _parent->_childrenOrderDirty = true;
    }
}

// ---- Colour and opacity ----

void Node::setOpacity(uint8_t opacity) {
    _realOpacity = opacity;
    const bool parentCascades = _parent != nullptr && _parent->_cascadeOpacityEnabled;
    updateDisplayedOpacity(parentCascades ? _parent->_displayedOpacity : 255);
}

// Recurses only while nodes cascade, so a node that does not cascade shields its descendants from
// fades above it.
void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    _displayedOpacity = multiply(_realOpacity, parentOpacity);
    updateColor();
    if (_cascadeOpacityEnabled) {
        propagateOpacityToChildren();
    }
}

void Node::propagateOpacityToChildren() {
    // After cascading is switched off, 255 gives the children back their own opacity.
    const uint8_t opacity = _cascadeOpacityEnabled ? _displayedOpacity : 255;
    for (Node* child : _children) {
        child->updateDisplayedOpacity(opacity);
    }
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    if (_cascadeOpacityEnabled != enabled) {
        _cascadeOpacityEnabled = enabled;
        // Called directly because updateDisplayedOpacity passes nothing on once the flag is off.
        propagateOpacityToChildren();
    }
}

// Works as setOpacity does, per channel, with white as the neutral parent colour.
void Node::setColor(const Color3B& color) {
    _realColor = color;
    const bool parentCascades = _parent != nullptr && _parent->_cascadeColorEnabled;
    updateDisplayedColor(parentCascades ? _parent->_displayedColor : Color3B::WHITE);
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
    _displayedColor = Color3B(multiply(_realColor.r, parentColor.r), multiply(_realColor.g, parentColor.g),
                              multiply(_realColor.b, parentColor.b));
    updateColor();
    if (_cascadeColorEnabled) {
        propagateColorToChildren();
    }
}

void Node::propagateColorToChildren() {
    const Color3B color = _cascadeColorEnabled ? _displayedColor : Color3B::WHITE;
    for (Node* child : _children) {
        child->updateDisplayedColor(color);
    }
}

void Node::setCascadeColorEnabled(bool enabled) {
    if (_cascadeColorEnabled != enabled) {
        _cascadeColorEnabled = enabled;
        propagateColorToChildren();
    }
}

// ---- Actions ----

Action* Node::runAction(Action* action) {
    if (action == nullptr) {
        return nullptr;
    }
    // An action given to a node that is not running starts paused, and onEnter sets it going.
    _actionManager->addAction(action, this, !_running || _paused);
    return action;
}

void Node::stopAction(Action* action) {
    _actionManager->removeAction(action);
}

void Node::stopAllActions() {
    _actionManager->removeAllActionsFromTarget(this);
}

void Node::stopActionByTag(int tag) {
    _actionManager->removeActionByTag(tag, this);
}

void Node::stopAllActionsByTag(int tag) {
    _actionManager->removeAllActionsByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return _actionManager->getActionByTag(tag, this);
}

size_t Node::getNumberOfRunningActions() const {
    return _actionManager->getNumberOfRunningActionsInTarget(this);
}

// ---- Timers ----

void Node::scheduleUpdate() {
    scheduleUpdateWithPriority(0);
}

void Node::scheduleUpdateWithPriority(int priority) {
    // The count held across the call lets update() remove and release this node safely.
    _scheduler->scheduleUpdate(
        [this](float dt) {
            RefPtr<Node> keep(this);
            update(dt); // NOLINT(clang-analyzer-core.CallAndMessage): a scheduled node is never null
        },
        this, priority, !_running || _paused);
}

void Node::unscheduleUpdate() {
    _scheduler->unscheduleUpdate(this);
}

void Node::update(float) {
    // A node that schedules its update overrides this.
}

void Node::schedule(std::function<void(float)> callback, const std::string& key) {
    schedule(std::move(callback), 0.0f, Scheduler::REPEAT_FOREVER, 0.0f, key);
}

void Node::schedule(std::function<void(float)> callback, float interval, const std::string& key) {
    schedule(std::move(callback), interval, Scheduler::REPEAT_FOREVER, 0.0f, key);
}

void Node::schedule(std::function<void(float)> callback, float interval, unsigned repeat, float delay,
                    const std::string& key) {
    // The closure captures a bare this, so a timer does not keep its node alive; the destructor
    // removes it. The reference inside lasts for one call, in case the callback drops the last
    // other one.
    auto guarded = [this, callback = std::move(callback)](float dt) {
        RefPtr<Node> keep(this);
        callback(dt);
    };
    _scheduler->schedule(std::move(guarded), this, interval, repeat, delay, !_running || _paused, key);
}

void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key) {
    // A repeat count of 0 means a single call, after the delay.
    schedule(std::move(callback), 0.0f, 0, delay, key);
}

void Node::unschedule(const std::string& key) {
    _scheduler->unschedule(key, this);
}

void Node::unscheduleAllCallbacks() {
    _scheduler->unscheduleAllForTarget(this);
}

bool Node::isScheduled(const std::string& key) const {
    return _scheduler->isScheduled(key, this);
}

// Affects this node only, not its children. The flag outlasts leaving and entering the scene, so
// onEnter does not wake a node that was paused on purpose.
void Node::pause() {
    _paused = true;
    _scheduler->pauseTarget(this);
    _actionManager->pauseTarget(this);
}

void Node::resume() {
    _paused = false;
    // Off the running scene only the flag is cleared, and the next onEnter resumes the timers and
    // actions.
    if (_running) {
        _scheduler->resumeTarget(this);
        _actionManager->resumeTarget(this);
    }
}

// ---- Life cycle ----

void Node::onEnter() {
    // Set before the walk, so a child added by a callback is entered at once by addChildHelper.
    _running = true;
    _transitionFinished = false;
    if (!_paused) {
        _scheduler->resumeTarget(this);
        _actionManager->resumeTarget(this);
    }
    forEachChild(_children, [this](Node* child) {
        // A sibling's callback may have removed this child since the snapshot was taken, or it may
        // already be running.
        if (child->_parent == this && !child->_running) {
            child->onEnter();
        }
    });
}

void Node::onEnterTransitionDidFinish() {
    // Set before the walk: a child added by a callback gets this call from addChildHelper and is
    // not in the snapshot, so it gets it once.
    _transitionFinished = true;
    forEachChild(_children, [this](Node* child) {
        if (child->_parent == this && child->_running) {
            child->onEnterTransitionDidFinish();
        }
    });
}

// Leaves _running and the timers alone; they stop in onExit, which comes after this.
void Node::onExitTransitionDidStart() {
    forEachChild(_children, [this](Node* child) {
        if (child->_parent == this) {
            child->onExitTransitionDidStart();
        }
    });
}

// Pauses timers and actions without removing them, so the node can enter again and carry on;
// cleanup is what drops them.
void Node::onExit() {
    _scheduler->pauseTarget(this);
    _actionManager->pauseTarget(this);
    _running = false;
    _transitionFinished = false;
    forEachChild(_children, [this](Node* child) {
        if (child->_parent == this && child->_running) {
            child->onExit();
        }
    });
}

// Removes the timers and actions of the whole subtree, running or not. The children stay attached
// and event listeners stay registered.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    forEachChild(_children, [](Node* child) { child->cleanup(); });
}

// ---- Transforms ----

const AffineTransform& Node::getNodeToParentAffineTransform() const {
    if (!_transformDirty) {
        return _transform;
    }
    // Scale, then skew, then rotate clockwise, all about the anchor point.
    const float sx = _scaleX;
    const float sy = _scaleY;
    // A skew is a shear: skewX of 45 degrees gives a factor of 1, so at scale 1 a point 10 units
    // up shifts 10 units to the right.
    const float kx = std::tan(radians(_skewX));
    const float ky = std::tan(radians(_skewY));
    const float c = std::cos(radians(_rotation));
    const float s = std::sin(radians(_rotation));
    // K * S = [[sx, kx*sy], [ky*sx, sy]]; R = [[c, s], [-s, c]].
    const float m00 = sx, m01 = kx * sy, m10 = ky * sx, m11 = sy;
    AffineTransform t;
    // Multiplies out R * (K * S). A plain rotation of 90 has c = 0 and s = 1, so a = 0, b = -1, c
    // = 1, d = 0, and the point (1, 0) goes to (0, -1), which is clockwise with y pointing up.
    t.a = c * m00 + s * m10;
    t.c = c * m01 + s * m11;
    t.b = -s * m00 + c * m10;
    t.d = -s * m01 + c * m11;
    const Vec2 anchor = getAnchorPointInPoints();
    // The point of the parent's space where the anchor lands. When the anchor is ignored, the
    // position names the lower-left corner of the unscaled, unrotated node instead.
    const Vec2 origin = _ignoreAnchorPointForPosition ? _position + anchor : _position;
    // Chosen so that the anchor maps exactly onto origin. A 100 x 40 node with a middle anchor at
    // (200, 100) and scale 2 gets tx = 200 - 2 * 50 = 100 and ty = 100 - 2 * 20 = 60, so it covers
    // (100, 60) to (300, 140).
    t.tx = origin.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = origin.y - (t.b * anchor.x + t.d * anchor.y);
    _transform = t;
    _transformDirty = false;
    return _transform;
}

// Climbs from the node to the root, applying the innermost matrix first. It does not use the
// matrix left by the last visit, so it is right for nodes moved since then or not drawn yet.
AffineTransform Node::getNodeToWorldAffineTransform() const {
    AffineTransform t = getNodeToParentAffineTransform();
    for (const Node* p = _parent; p != nullptr; p = p->_parent) {
        t = t.concat(p->getNodeToParentAffineTransform());
    }
    return t;
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeAffineTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldAffineTransform().apply(nodePoint);
}

// Measures from the anchor point instead of the lower-left corner: the centre of a 100 x 40 node
// with a middle anchor is (50, 20) in node space and (0, 0) here.
Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    return touch != nullptr ? convertToNodeSpace(touch->getLocation()) : Vec2::ZERO;
}

// The box is in the parent's space and covers only the node's own content size, not children that
// reach beyond it.
Rect Node::getBoundingBox() const {
    return getNodeToParentAffineTransform().apply(Rect(Vec2::ZERO, _contentSize));
}

// ---- Drawing ----

uint32_t Node::processParentFlags(const Mat4& parentTransform, uint32_t parentFlags) {
    uint32_t flags = parentFlags;
    if (_transformUpdated) {
        flags |= FLAGS_TRANSFORM_DIRTY;
        _transformUpdated = false;
    }
    if (_contentSizeDirty) {
        flags |= FLAGS_CONTENT_SIZE_DIRTY;
        _contentSizeDirty = false;
    }
    // Recomputed every visit: cheaper than tracking every way an ancestor can change unseen.
    _modelViewTransform = parentTransform * Mat4(getNodeToParentAffineTransform());
    return flags;
}

void Node::visit(Renderer& renderer, const Mat4& parentTransform, uint32_t parentFlags) {
    // Returns before the flags are consumed, so changes made while hidden are still reported on
    // the first visit after showing.
    if (!_visible) {
        return;
    }
    // The flags step also computes _modelViewTransform, which visitSubtree reads, so it has to
    // come first.
    visitSubtree(renderer, processParentFlags(parentTransform, parentFlags));
}

// Draws children with negative z beneath the node's own content and the rest above it: with z of
// -1, 0 and 5 the order is -1, the node, 0, 5. The index carries over from the first loop to the
// second, so no child is visited twice.
void Node::visitSubtree(Renderer& renderer, uint32_t flags) {
    sortAllChildren();
    size_t i = 0;
    for (; i < _sortedChildren.size() && _sortedChildren[i]->_localZOrder < 0; ++i) {
        _sortedChildren[i]->visit(renderer, _modelViewTransform, flags);
    }
    draw(renderer, _modelViewTransform, flags);
    for (; i < _sortedChildren.size(); ++i) {
        _sortedChildren[i]->visit(renderer, _modelViewTransform, flags);
    }
}

void Node::draw(Renderer&, const Mat4&, uint32_t) {
    // A plain node has nothing of its own to draw.
}

} // namespace engine
