#pragma once

#include "engine/actions/FiniteTimeAction.h"

namespace engine {

// ActionInstant is an action that happens at once: its effect is in update(1), which its first
// step calls, after which it is done.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return _done; }

protected:
    ActionInstant() = default;

private:
    bool _done = false;
};

} // namespace engine
