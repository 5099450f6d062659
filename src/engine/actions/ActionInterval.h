#pragma once

#include "engine/actions/FiniteTimeAction.h"

namespace engine {

// ActionInterval is an action that spreads over its duration: each step adds the frame's time and
// calls update with the progress, reaching exactly 1 on the frame its duration is used up. Game
// actions derive from it, call initWithDuration, and override startWithTarget (calling the base)
// and update.
class ActionInterval : public FiniteTimeAction {
public:
    bool initWithDuration(float duration);

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    float getElapsed() const { return _elapsed; }

protected:
    ActionInterval() = default;

    float _elapsed = 0.0f;
    bool _firstTick = true;
};

} // namespace engine
