#pragma once

namespace engine {

class Node;

// Event is what the dispatcher hands to listeners. A listener may stop its propagation, after which
// no further listener receives it.
class Event {
public:
    enum class Type { TOUCH = 0, KEYBOARD = 1, MOUSE = 2, CUSTOM = 3 };

    explicit Event(Type type) : _type(type) {}
    virtual ~Event() = default;

    Type getType() const { return _type; }
    void stopPropagation() { _stopped = true; }
    bool isStopped() const { return _stopped; }
    // The node of the listener being called (null for fixed-priority listeners).
    Node* getCurrentTarget() const { return _currentTarget; }
    void setCurrentTarget(Node* target) { _currentTarget = target; }

private:
    Type _type;
    bool _stopped = false;
    Node* _currentTarget = nullptr;
};

} // namespace engine
