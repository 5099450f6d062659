/*
 * Carries touches, keys, mouse moves and custom events from the window or the game to the
 * listeners registered for them. Each delivery collects the listeners of one kind into a list in
 * priority order, then calls them one after another, checking before each call that the listener
 * is still active. Listeners may add or remove listeners and send further events from inside a
 * callback: a depth counter marks that a delivery is running, and changes to the lists wait until
 * the outermost one ends. Touches are held here from their beginning to their end, so a listener
 * sees the same Touch object throughout. Listeners and touches are reference counted, and the
 * dispatcher keeps its own reference to each one it holds.
 */
#include "engine/input/EventDispatcher.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/input/EventCustom.h"
#include "engine/input/EventListenerCustom.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerMouse.h"
#include "engine/input/EventListenerTouchAllAtOnce.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/EventMouse.h"
#include "engine/input/EventTouch.h"
#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

bool contains(const std::vector<Touch*>& touches, const Touch* touch) {
    return std::find(touches.begin(), touches.end(), touch) != touches.end();
}

// The number of the type is the slot in _sceneGraphCount, so that array needs a place for each
// listener type.
size_t typeIndex(EventListener::Type type) {
    return static_cast<size_t>(type);
}

} // namespace

EventDispatcher::EventDispatcher() = default;

// Listeners go first, which clears their records of touches, and then the references taken when
// the touches began are given back.
EventDispatcher::~EventDispatcher() {
    removeAllEventListeners();
    for (auto& [id, touch] : _activeTouches) {
        touch->release();
    }
}

// ---- Registration ----

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (listener == nullptr || node == nullptr) {
        return;
    }
    // _registered is still false for a listener that waits in _toAdd, so the waiting list has to
    // be searched as well.
    if (listener->_registered || std::find(_toAdd.begin(), _toAdd.end(), listener) != _toAdd.end()) {
        log("EventDispatcher: a listener can be added only once");
        return;
    }
    listener->_node = node;
    listener->_fixedPriority = 0;
    addListener(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority) {
    if (listener == nullptr) {
        return;
    }
    if (listener->_registered || std::find(_toAdd.begin(), _toAdd.end(), listener) != _toAdd.end()) {
        log("EventDispatcher: a listener can be added only once");
        return;
    }
    listener->_node = nullptr;
    listener->_fixedPriority = fixedPriority;
    addListener(listener);
}

// Priority 1 places the listener after those bound to nodes. The returned pointer can be handed to
// removeEventListener to end the subscription.
EventListenerCustom* EventDispatcher::addCustomEventListener(const std::string& eventName,
                                                             std::function<void(EventCustom*)> callback) {
    auto* listener = EventListenerCustom::create(eventName, std::move(callback));
    addEventListenerWithFixedPriority(listener, 1);
    return listener;
}

void EventDispatcher::addListener(EventListener* listener) {
    // This is the dispatcher's own reference, taken for waiting listeners too; each path that
    // takes a listener out gives it back with release.
    listener->retain();
    listener->_paused = false;
    // During a delivery the listener waits in _toAdd, so it gets neither the current event nor
    // those sent from inside it.
    if (_depth > 0) {
        _toAdd.push_back(listener);
    } else {
        registerListener(listener);
    }
}

void EventDispatcher::registerListener(EventListener* listener) {
    listener->_registered = true;
    if (listener->_node != nullptr) {
        _nodeListeners[listener->_node].push_back(listener);
        ++_sceneGraphCount[typeIndex(listener->_type)];
        return;
    }
    // upper_bound inserts after equal priorities, so those are called in the order they were
    // added: a new 1 in the list -1, 1, 5 goes just before the 5. collectListeners relies on this
    // list being sorted.
    const auto after =
        std::upper_bound(_fixedListeners.begin(), _fixedListeners.end(), listener->_fixedPriority,
                         [](int priority, const EventListener* l) { return priority < l->_fixedPriority; });
    _fixedListeners.insert(after, listener);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (listener == nullptr) {
        return;
    }
    // A listener that is still waiting is in no list and no count yet, so dropping the entry and
    // the reference is enough.
    const auto pending = std::find(_toAdd.begin(), _toAdd.end(), listener);
    if (pending != _toAdd.end()) {
        _toAdd.erase(pending);
        listener->release();
        return;
    }
    if (listener->_registered) {
        unregisterListener(listener);
    }
}

void EventDispatcher::unregisterListener(EventListener* listener) {
    // Cleared before anything else, because isActive tests it: a listener removed in the middle of
    // a delivery gets no further calls, though its pointer is still in the lists.
    listener->_registered = false;
    // The records hold plain Touch pointers, which must not outlive the registration.
    if (auto* oneByOne = dynamic_cast<EventListenerTouchOneByOne*>(listener)) {
        oneByOne->_claimedTouches.clear();
    } else if (auto* allAtOnce = dynamic_cast<EventListenerTouchAllAtOnce*>(listener)) {
        allAtOnce->_seenTouches.clear();
    }
    // The count drops at once even when the list entry has to wait, so it covers registered
    // listeners and not leftover pointers.
    if (listener->_node != nullptr) {
        --_sceneGraphCount[typeIndex(listener->_type)];
    }
    if (_depth > 0) {
        // Lists being walked keep the pointer; it is taken out when the outermost delivery ends.
        _toRelease.push_back(listener);
        return;
    }
    if (listener->_node != nullptr) {
        auto it = _nodeListeners.find(listener->_node);
        if (it != _nodeListeners.end()) {
            std::erase(it->second, listener);
            // Dropping the empty entry keeps the map from holding on to nodes that have no
            // listeners left.
            if (it->second.empty()) {
                _nodeListeners.erase(it);
            }
        }
    } else {
        std::erase(_fixedListeners, listener);
    }
    listener->release();
}

// Catches up on the changes put off during delivery. It must run at depth 0, when no walk is using
// the lists, since it erases from them and releases listeners.
void EventDispatcher::applyPending() {
    for (EventListener* listener : _toRelease) {
        if (listener->_node != nullptr) {
            auto it = _nodeListeners.find(listener->_node);
            if (it != _nodeListeners.end()) {
                std::erase(it->second, listener);
                if (it->second.empty()) {
                    _nodeListeners.erase(it);
                }
            }
        } else {
            std::erase(_fixedListeners, listener);
        }
        listener->release();
    }
    _toRelease.clear();
    // The waiting list is emptied before its listeners are registered, so none of them is in both
    // states afterwards.
    std::vector<EventListener*> adding;
    adding.swap(_toAdd);
    for (EventListener* listener : adding) {
        registerListener(listener);
    }
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
    if (node == nullptr) {
        return;
    }
    // Waiting listeners of the node are dropped as well, or they would be registered for it once
    // the delivery ends.
    std::erase_if(_toAdd, [node](EventListener* l) {
        if (l->_node == node) {
            l->release();
            return true;
        }
        return false;
    });
    auto it = _nodeListeners.find(node);
    if (it != _nodeListeners.end()) {
        // A copy is walked because, outside a delivery, unregisterListener erases from this very
        // list and removes the map entry with the last listener.
        const std::vector<EventListener*> listeners = it->second;
        for (EventListener* listener : listeners) {
            // An entry removed earlier in the same delivery is still listed; skipping it avoids a
            // second release.
            if (listener->_registered) {
                unregisterListener(listener);
            }
        }
    }
    if (recursive) {
        for (Node* child : node->getChildren()) {
            removeEventListenersForTarget(child, true);
        }
    }
}

void EventDispatcher::removeCustomEventListeners(const std::string& eventName) {
    // Walks a copy, since unregisterListener erases from _fixedListeners when no delivery is
    // running.
    const std::vector<EventListener*> listeners = _fixedListeners;
    for (EventListener* listener : listeners) {
        auto* custom = dynamic_cast<EventListenerCustom*>(listener);
        if (custom != nullptr && custom->_registered && custom->getEventName() == eventName) {
            unregisterListener(custom);
        }
    }
}

void EventDispatcher::removeAllEventListeners() {
    for (EventListener* listener : _toAdd) {
        listener->release();
    }
    _toAdd.clear();
    // All pointers are gathered into one list first, so that unregistering can change both
    // containers without upsetting the loop.
    std::vector<EventListener*> all = _fixedListeners;
    for (auto& [node, listeners] : _nodeListeners) {
        all.insert(all.end(), listeners.begin(), listeners.end());
    }
    for (EventListener* listener : all) {
        if (listener->_registered) {
            unregisterListener(listener);
        }
    }
}

void EventDispatcher::pauseEventListenersForTarget(Node* node, bool recursive) {
    if (node == nullptr) {
        return;
    }
    // Waiting listeners are marked too. The flag was reset when they were queued and registering
    // them does not touch it, so the pause holds once they go live.
    for (EventListener* l : _toAdd) {
        if (l->_node == node) {
            l->_paused = true;
        }
    }
    auto it = _nodeListeners.find(node);
    if (it != _nodeListeners.end()) {
        for (EventListener* l : it->second) {
            l->_paused = true;
        }
    }
    if (recursive) {
        for (Node* child : node->getChildren()) {
            pauseEventListenersForTarget(child, true);
        }
    }
}

// Undoes a pause for the same node. The pause is a flag and not a count, so one resume ends any
// number of pauses.
void EventDispatcher::resumeEventListenersForTarget(Node* node, bool recursive) {
    if (node == nullptr) {
        return;
    }
    for (EventListener* l : _toAdd) {
        if (l->_node == node) {
            l->_paused = false;
        }
    }
    auto it = _nodeListeners.find(node);
    if (it != _nodeListeners.end()) {
        for (EventListener* l : it->second) {
            l->_paused = false;
        }
    }
    if (recursive) {
        for (Node* child : node->getChildren()) {
            resumeEventListenersForTarget(child, true);
        }
    }
}

// ---- Ordering ----

bool EventDispatcher::isActive(const EventListener* listener) const {
    // Asked again before each call and not just when collecting, because an earlier callback may
    // have removed, disabled or paused this listener, or stopped its node.
    if (!listener->_registered || !listener->_enabled || listener->_paused) {
        return false;
    }
    return listener->_node == nullptr || listener->_node->isRunning();
}

// Gives the working lists for the current nesting level, so that an event sent from inside a
// callback does not overwrite the lists the outer delivery is still walking. Depth 1 uses the
// first set, so this must be called after dispatchEvent has raised _depth.
EventDispatcher::Scratch& EventDispatcher::scratch() {
    const auto level = static_cast<size_t>(_depth);
    while (_scratch.size() < level) {
        // Each set is allocated on its own, so references held by outer deliveries stay valid when
        // the vector grows.
        _scratch.push_back(std::make_unique<Scratch>());
    }
    Scratch& s = *_scratch[level - 1];
    // Clearing keeps the memory of the vectors, so repeated events at one level need few new
    // allocations.
    s.listeners.clear();
    s.secondary.clear();
    s.remaining.clear();
    s.filtered.clear();
    return s;
}

// Builds the calling order: fixed priorities below zero, then listeners on nodes, then fixed
// priorities from zero up. With fixed listeners at -1, 0 and 2, the one at -1 comes before the
// nodes and the other two after them. One iterator runs through both loops, which works because
// the list is sorted.
void EventDispatcher::collectListeners(EventListener::Type type, std::vector<EventListener*>& out) {
    auto fixed = _fixedListeners.begin();
    for (; fixed != _fixedListeners.end() && (*fixed)->_fixedPriority < 0; ++fixed) {
        if ((*fixed)->_type == type) {
            out.push_back(*fixed);
        }
    }
    // The count saves a walk over the whole tree when no node has a listener of this type.
    if (_sceneRoot != nullptr && _sceneGraphCount[typeIndex(type)] > 0) {
        collectSceneGraph(_sceneRoot, type, out);
    }
    for (; fixed != _fixedListeners.end(); ++fixed) {
        if ((*fixed)->_type == type) {
            out.push_back(*fixed);
        }
    }
}

void EventDispatcher::collectSceneGraph(Node* node, EventListener::Type type,
                                        std::vector<EventListener*>& out) {
    // Reverse drawing order: children at or above zero from the last drawn, the node, then the
    // children below it.
    node->sortAllChildren();
    const std::vector<Node*>& children = node->getSortedChildren();
    // For children sorted as -1, 0 and 2, the first loop visits 2 and 0 and stops with i at 1; the
    // node's own listeners follow, and the last loop visits the child at -1.
    size_t i = children.size();
    while (i > 0 && children[i - 1]->getLocalZOrder() >= 0) {
        collectSceneGraph(children[--i], type, out);
    }
    const auto it = _nodeListeners.find(node);
    if (it != _nodeListeners.end()) {
        for (EventListener* listener : it->second) {
            if (listener->_type == type) {
                out.push_back(listener);
            }
        }
    }
    while (i > 0) {
        collectSceneGraph(children[--i], type, out);
    }
}

// ---- Delivery ----

void EventDispatcher::dispatchEvent(Event* event) {
    if (!_enabled || event == nullptr) {
        return;
    }
    ++_depth;
    try {
        deliver(*event);
    } catch (...) {
        // A listener that throws (a stop of the game under a test's stop handler) must not leave the
        // dispatcher believing it is still delivering, or every later change would wait forever.
        --_depth;
        // The depth is right again, but changes put off so far stay queued until an outermost
        // delivery ends normally.
        throw;
    }
    // Nested deliveries leave the queues alone, since an outer one is still walking its lists.
    if (--_depth == 0) {
        applyPending();
    }
}

// The casts trust the type tag, so an event that says TOUCH must really be an EventTouch, and
// likewise for the other kinds.
void EventDispatcher::deliver(Event& event) {
    switch (event.getType()) {
    case Event::Type::TOUCH:
        dispatchTouchEvent(static_cast<EventTouch&>(event));
        break;
    case Event::Type::KEYBOARD:
        dispatchKeyboard(event);
        break;
    case Event::Type::MOUSE:
        dispatchMouse(event);
        break;
    case Event::Type::CUSTOM:
        dispatchCustom(static_cast<EventCustom&>(event));
        break;
    }
}

void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* userData) {
    // The event lives on the stack for this one call, so a listener must not keep the pointer to
    // it.
    EventCustom event(eventName);
    event.setUserData(userData);
    dispatchEvent(&event);
}

// Runs in two stages. Each touch is first offered along the whole list of one-by-one listeners
// before the next touch is looked at; the touches that were not swallowed then go as a group to
// the all-at-once listeners.
void EventDispatcher::dispatchTouchEvent(EventTouch& event) {
    Scratch& s = scratch();
    collectListeners(EventListener::Type::TOUCH_ONE_BY_ONE, s.listeners);
    collectListeners(EventListener::Type::TOUCH_ALL_AT_ONCE, s.secondary);
    s.remaining = event.getTouches();
    for (Touch* touch : event.getTouches()) {
        for (EventListener* listener : s.listeners) {
            if (!isActive(listener)) {
                continue;
            }
            const bool taken = deliverOneByOne(listener, touch, event);
            if (event.isStopped()) {
                // A stop ends everything: the other touches of this event and the all-at-once
                // stage are skipped too.
                return;
            }
            // When a swallowing listener takes the first of two touches, the listeners after it
            // are not offered that touch and the second stage gets just the other one. Later
            // phases count as taken while the claim lasts, so the touch stays swallowed as it
            // moves and ends.
            if (taken && static_cast<EventListenerTouchOneByOne*>(listener)->isSwallowTouches()) {
                std::erase(s.remaining, touch);
                break;
            }
        }
    }
    for (EventListener* listener : s.secondary) {
        if (s.remaining.empty() || event.isStopped()) {
            break;
        }
        if (isActive(listener)) {
            deliverAllAtOnce(listener, s.remaining, s.filtered, event);
        }
    }
}

// Returns whether the listener took the touch. At the beginning its callback decides; from then on
// the claim recorded at that time does, whether or not it has a callback for the phase.
bool EventDispatcher::deliverOneByOne(EventListener* base, Touch* touch, EventTouch& event) {
    auto* listener = static_cast<EventListenerTouchOneByOne*>(base);
    event.setCurrentTarget(listener->_node);
    if (event.getEventCode() == EventTouch::EventCode::BEGAN) {
        if (!listener->onTouchBegan || !listener->onTouchBegan(touch, &event)) {
            return false;
        }
        // The callback may have removed its own listener, which cleared its claims; recording one
        // now would leave a pointer that nobody removes.
        if (listener->_registered) {
            listener->_claimedTouches.push_back(touch);
        }
        return true;
    }
    if (!listener->hasClaimed(touch)) {
        return false;
    }
    switch (event.getEventCode()) {
    case EventTouch::EventCode::MOVED:
        if (listener->onTouchMoved) {
            listener->onTouchMoved(touch, &event);
        }
        break;
    case EventTouch::EventCode::ENDED:
        // The claim ends before the callback runs, so an event sent from inside it finds the touch
        // already given up.
        std::erase(listener->_claimedTouches, touch);
        if (listener->onTouchEnded) {
            listener->onTouchEnded(touch, &event);
        }
        break;
    // What is left here is a cancelled touch, as the beginning was dealt with above.
    default:
        std::erase(listener->_claimedTouches, touch);
        if (listener->onTouchCancelled) {
            listener->onTouchCancelled(touch, &event);
        }
        break;
    }
    return true;
}

// Narrows the touches to those this listener saw begin, so one added while a finger is down gets
// no move or end without a beginning. If it saw touch 1 but not touch 2, a move of both reaches it
// as touch 1 alone.
void EventDispatcher::deliverAllAtOnce(EventListener* base, const std::vector<Touch*>& touches,
                                       std::vector<Touch*>& filtered, EventTouch& event) {
    auto* listener = static_cast<EventListenerTouchAllAtOnce*>(base);
    const EventTouch::EventCode code = event.getEventCode();
    filtered.clear();
    for (Touch* touch : touches) {
        if (code == EventTouch::EventCode::BEGAN) {
            // Recorded even when there is no onTouchesBegan, so a listener that sets just the move
            // or end callback still gets its calls.
            listener->_seenTouches.push_back(touch);
            filtered.push_back(touch);
        } else if (contains(listener->_seenTouches, touch)) {
            filtered.push_back(touch);
            // The end or cancel is the last phase of a touch, so its record goes now; the touch is
            // still in filtered for this call.
            if (code != EventTouch::EventCode::MOVED) {
                std::erase(listener->_seenTouches, touch);
            }
        }
    }
    if (filtered.empty()) {
        return;
    }
    event.setCurrentTarget(listener->_node);
    const EventListenerTouchAllAtOnce::Callback* callback = nullptr;
    switch (code) {
    case EventTouch::EventCode::BEGAN:
        callback = &listener->onTouchesBegan;
        break;
    case EventTouch::EventCode::MOVED:
        callback = &listener->onTouchesMoved;
        break;
    case EventTouch::EventCode::ENDED:
        callback = &listener->onTouchesEnded;
        break;
    case EventTouch::EventCode::CANCELLED:
        callback = &listener->onTouchesCancelled;
        break;
    }
    if (*callback) {
        (*callback)(filtered, &event);
    }
}

void EventDispatcher::dispatchKeyboard(Event& event) {
    auto& keyEvent = static_cast<EventKeyboard&>(event);
    Scratch& s = scratch();
    collectListeners(EventListener::Type::KEYBOARD, s.listeners);
    for (EventListener* base : s.listeners) {
        if (event.isStopped()) {
            break;
        }
        if (!isActive(base)) {
            continue;
        }
        auto* listener = static_cast<EventListenerKeyboard*>(base);
        event.setCurrentTarget(listener->getSceneGraphNode());
        // Nothing records which listener saw the press, so a release goes to whichever listeners
        // are active at that moment.
        const auto& callback = keyEvent.isPressed() ? listener->onKeyPressed : listener->onKeyReleased;
        if (callback) {
            callback(keyEvent.getKeyCode(), &event);
        }
    }
}

void EventDispatcher::dispatchMouse(Event& event) {
    auto& mouseEvent = static_cast<EventMouse&>(event);
    Scratch& s = scratch();
    collectListeners(EventListener::Type::MOUSE, s.listeners);
    for (EventListener* base : s.listeners) {
        if (event.isStopped()) {
            break;
        }
        if (!isActive(base)) {
            continue;
        }
        auto* listener = static_cast<EventListenerMouse*>(base);
        event.setCurrentTarget(listener->getSceneGraphNode());
        // Scroll is the starting choice, which is why its case below has nothing to do; the
        // pointer avoids copying the callback.
        const EventListenerMouse::Callback* callback = &listener->onMouseScroll;
        switch (mouseEvent.getMouseEventType()) {
        case EventMouse::MouseEventType::DOWN:
            callback = &listener->onMouseDown;
            break;
        case EventMouse::MouseEventType::UP:
            callback = &listener->onMouseUp;
            break;
        case EventMouse::MouseEventType::MOVE:
            callback = &listener->onMouseMove;
            break;
        case EventMouse::MouseEventType::SCROLL:
            break;
        }
        if (*callback) {
            (*callback)(&mouseEvent);
        }
    }
}

void EventDispatcher::dispatchCustom(EventCustom& event) {
    Scratch& s = scratch();
    collectListeners(EventListener::Type::CUSTOM, s.listeners);
    for (EventListener* base : s.listeners) {
        if (event.isStopped()) {
            break;
        }
        auto* listener = static_cast<EventListenerCustom*>(base);
        // Custom listeners of all names are collected together, so the name is compared here for
        // each of them.
        if (isActive(listener) && listener->getEventName() == event.getEventName()) {
            event.setCurrentTarget(listener->getSceneGraphNode());
            listener->invoke(&event);
        }
    }
}

// ---- Window entry points ----

void EventDispatcher::handleTouchesBegin(const std::vector<int>& ids, const std::vector<Vec2>& points) {
    handleTouches(TouchPhase::BEGIN, ids, points);
}

void EventDispatcher::handleTouchesMove(const std::vector<int>& ids, const std::vector<Vec2>& points) {
    handleTouches(TouchPhase::MOVE, ids, points);
}

void EventDispatcher::handleTouchesEnd(const std::vector<int>& ids, const std::vector<Vec2>& points) {
    handleTouches(TouchPhase::END, ids, points);
}

void EventDispatcher::handleTouchesCancel(const std::vector<int>& ids, const std::vector<Vec2>& points) {
    handleTouches(TouchPhase::CANCEL, ids, points);
}

// The common path for all four phases: matches ids to Touch objects, sends one event for the whole
// group, and drops the touches once they have ended. Ids or points beyond the shorter of the two
// lists are ignored.
void EventDispatcher::handleTouches(TouchPhase phase, const std::vector<int>& ids,
                                    const std::vector<Vec2>& points) {
    std::vector<Touch*> touches;
    const size_t count = std::min(ids.size(), points.size());
    for (size_t i = 0; i < count; ++i) {
        const auto it = _activeTouches.find(ids[i]);
        if (phase == TouchPhase::BEGIN) {
            // A second beginning for an id that is still down is ignored, as are negative ids, so
            // each id has at most one touch.
            if (it == _activeTouches.end() && ids[i] >= 0) {
                Touch* touch = Touch::create(ids[i], points[i]);
                // Keeps the touch alive between window events, until the release after its end or
                // cancel.
                touch->retain();
                _activeTouches[ids[i]] = touch;
                touches.push_back(touch);
            }
        } else if (it != _activeTouches.end()) {
            it->second->moveTo(points[i]);
            touches.push_back(it->second);
        }
    }
    if (touches.empty()) {
        return;
    }
    // Indexed by the number of the phase, so the order must match TouchPhase.
    static constexpr EventTouch::EventCode codes[] = {
        EventTouch::EventCode::BEGAN, EventTouch::EventCode::MOVED, EventTouch::EventCode::ENDED,
        EventTouch::EventCode::CANCELLED};
    EventTouch event;
    event.setEventCode(codes[static_cast<int>(phase)]);
    event.setTouches(touches);
    dispatchEvent(&event);
    if (phase == TouchPhase::END || phase == TouchPhase::CANCEL) {
        for (Touch* touch : touches) {
            // Done after the delivery, so isTouchDown still says true for an ending touch while
            // listeners handle its end. The id must be read before the release, which may destroy
            // the touch.
            _activeTouches.erase(touch->getId());
            forgetTouch(touch);
            touch->release();
        }
    }
}

void EventDispatcher::forgetTouch(Touch* touch) {
    // A listener that took the touch but was not reached at its end must not keep it: a later
    // touch could be created at the same address.
    const auto scrub = [touch](EventListener* listener) {
        if (auto* oneByOne = dynamic_cast<EventListenerTouchOneByOne*>(listener)) {
            std::erase(oneByOne->_claimedTouches, touch);
        } else if (auto* allAtOnce = dynamic_cast<EventListenerTouchAllAtOnce*>(listener)) {
            std::erase(allAtOnce->_seenTouches, touch);
        }
    };
    // Waiting listeners need no visit, as they have not been handed any touch yet.
    for (EventListener* listener : _fixedListeners) {
        scrub(listener);
    }
    for (auto& [node, listeners] : _nodeListeners) {
        for (EventListener* listener : listeners) {
            scrub(listener);
        }
    }
}

void EventDispatcher::handleKey(EventKeyboard::KeyCode code, bool pressed) {
    EventKeyboard event(code, pressed);
    dispatchEvent(&event);
}

void EventDispatcher::handleMouseScroll(const Vec2& location, float scrollX, float scrollY) {
    EventMouse event(EventMouse::MouseEventType::SCROLL);
    event.setLocation(location);
    event.setScrollData(scrollX, scrollY);
    dispatchEvent(&event);
}

void EventDispatcher::cancelAllTouches() {
    // The ids are copied out first because handling the cancel erases from _activeTouches.
    std::vector<int> ids;
    for (const auto& [id, touch] : _activeTouches) {
        ids.push_back(id);
    }
    // Sorting gives the touches in the event a fixed order by id, whatever order the map yields.
    std::sort(ids.begin(), ids.end());
    std::vector<Vec2> points;
    points.reserve(ids.size());
    for (int id : ids) {
        // Each touch is cancelled where it last was, so it does not seem to jump. With no touch
        // down both lists are empty and no event goes out.
        points.push_back(_activeTouches[id]->getLocation());
    }
    handleTouchesCancel(ids, points);
}

// Fills gaps before going higher: with 0, 1 and 3 down it gives 2. The id is not reserved, so it
// counts as taken only once a touch begins with it.
int EventDispatcher::getLowestFreeTouchId() const {
    int id = 0;
    while (_activeTouches.count(id) != 0) {
        ++id;
    }
    return id;
}

bool EventDispatcher::isTouchDown(int id) const {
    return _activeTouches.count(id) != 0;
}

} // namespace engine
