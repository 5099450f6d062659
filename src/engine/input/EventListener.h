#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

// EventListener is a set of callbacks registered with the event dispatcher, either tied to a node
// (called in the order nodes are stacked on screen, topmost first, and only while the node is in
// the running scene, hidden or not) or with a fixed priority (negative before the scene's
// listeners, others after, lower first).
class EventListener : public Ref {
public:
    enum class Type { TOUCH_ONE_BY_ONE = 0, TOUCH_ALL_AT_ONCE = 1, KEYBOARD = 2, MOUSE = 3, CUSTOM = 4 };

    Type getType() const { return _type; }
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    bool isPaused() const { return _paused; }
    bool isRegistered() const { return _registered; }
    Node* getSceneGraphNode() const { return _node; }
    int getFixedPriority() const { return _fixedPriority; }

protected:
    explicit EventListener(Type type) : _type(type) {}

private:
    friend class EventDispatcher;

    Type _type;
    bool _enabled = true;
    bool _paused = false;
    bool _registered = false;
    Node* _node = nullptr;
    int _fixedPriority = 0;
};

} // namespace engine
