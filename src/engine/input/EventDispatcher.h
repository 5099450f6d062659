#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Vec2.h"
#include "engine/input/EventKeyboard.h"
#include "engine/input/EventListener.h"

namespace engine {

class Event;
class EventCustom;
class EventListenerCustom;
class EventTouch;
class Node;
class Touch;

// EventDispatcher delivers input and custom events to listeners: fixed priorities below zero
// first, then the listeners of nodes topmost first (the reverse of drawing order), then the other
// fixed priorities. Listeners may be added and removed while an event is delivered; one added then
// gets nothing of that event, nor the rest of a touch it did not see begin. The window feeds it
// through the handle... entry points, in design units with y up.
class EventDispatcher {
public:
    EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    ~EventDispatcher();

    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
    EventListenerCustom* addCustomEventListener(const std::string& eventName,
                                                std::function<void(EventCustom*)> callback);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node, bool recursive = false);
    void removeCustomEventListeners(const std::string& eventName);
    void removeAllEventListeners();
    void pauseEventListenersForTarget(Node* node, bool recursive = false);
    void resumeEventListenersForTarget(Node* node, bool recursive = false);

    void dispatchEvent(Event* event);
    void dispatchCustomEvent(const std::string& eventName, void* userData = nullptr);
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }

    // The root whose nodes' listeners take part; the director sets the running scene.
    void setSceneRoot(Node* root) { _sceneRoot = root; }

    // Entry points of the window. ids and points pair up; ids the dispatcher does not know as down
    // (or knows as down, for a begin) are ignored.
    void handleTouchesBegin(const std::vector<int>& ids, const std::vector<Vec2>& points);
    void handleTouchesMove(const std::vector<int>& ids, const std::vector<Vec2>& points);
    void handleTouchesEnd(const std::vector<int>& ids, const std::vector<Vec2>& points);
    void handleTouchesCancel(const std::vector<int>& ids, const std::vector<Vec2>& points);
    void handleKey(EventKeyboard::KeyCode code, bool pressed);
    void handleMouseScroll(const Vec2& location, float scrollX, float scrollY);
    // Cancels every touch that is down (the window lost focus, the game went to the background).
    void cancelAllTouches();
    // The id a new finger gets: the lowest one not down. The mouse always uses 0.
    int getLowestFreeTouchId() const;
    bool isTouchDown(int id) const;

private:
    struct Scratch {
        std::vector<EventListener*> listeners;
        std::vector<EventListener*> secondary;
        std::vector<Touch*> remaining;
        std::vector<Touch*> filtered;
    };
    enum class TouchPhase { BEGIN, MOVE, END, CANCEL };

    void addListener(EventListener* listener);
    void registerListener(EventListener* listener);
    void unregisterListener(EventListener* listener);
    void applyPending();
    void collectListeners(EventListener::Type type, std::vector<EventListener*>& out);
    void collectSceneGraph(Node* node, EventListener::Type type, std::vector<EventListener*>& out);
    bool isActive(const EventListener* listener) const;
    Scratch& scratch();

    void deliver(Event& event);
    void dispatchTouchEvent(EventTouch& event);
    bool deliverOneByOne(EventListener* listener, Touch* touch, EventTouch& event);
    void deliverAllAtOnce(EventListener* listener, const std::vector<Touch*>& touches,
                          std::vector<Touch*>& filtered, EventTouch& event);
    void dispatchKeyboard(Event& event);
    void dispatchMouse(Event& event);
    void dispatchCustom(EventCustom& event);
    void handleTouches(TouchPhase phase, const std::vector<int>& ids, const std::vector<Vec2>& points);
    void forgetTouch(Touch* touch);

    std::vector<EventListener*> _fixedListeners;
    std::unordered_map<Node*, std::vector<EventListener*>> _nodeListeners;
    size_t _sceneGraphCount[5] = {};
    std::vector<EventListener*> _toAdd;
    std::vector<EventListener*> _toRelease;
    std::vector<std::unique_ptr<Scratch>> _scratch;
    int _depth = 0;
    bool _enabled = true;
    Node* _sceneRoot = nullptr;
    std::unordered_map<int, Touch*> _activeTouches;
};

} // namespace engine
