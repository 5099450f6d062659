#pragma once

#include <cstdint>

#include "engine/base/Ref.h"

namespace engine {

class Node;

// Action is something that happens to a node over frames: the action manager starts it on its
// target, steps it once a frame with the frame's time until it is done, and then stops it. One
// action object runs on one target at a time; once it has finished (or been stopped) it can be run
// again, and it starts over from its beginning.
class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    virtual void startWithTarget(Node* target);
    // Ends the run; the target is forgotten.
    virtual void stop();
    virtual bool isDone() const;
    // Advances by dt seconds.
    virtual void step(float dt);
    // Applies progress t from 0 (start) to 1 (end).
    virtual void update(float t);

    Node* getTarget() const { return _target; }
    Node* getOriginalTarget() const { return _originalTarget; }
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }

protected:
    Action() = default;

    Node* _target = nullptr;
    Node* _originalTarget = nullptr;
    int _tag = INVALID_TAG;

private:
    friend class ActionManager;
    Node* _managedBy = nullptr;
    uint64_t _addedInPass = 0;
};

} // namespace engine
