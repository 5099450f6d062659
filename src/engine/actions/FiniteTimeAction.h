#pragma once

#include "engine/actions/Action.h"

namespace engine {

// FiniteTimeAction is an action with a known duration in seconds (0 for instant ones), which is
// what sequences, spawns and repeats need to know of the actions they combine.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return _duration; }
    void setDuration(float duration) { _duration = duration; }

protected:
    FiniteTimeAction() = default;

    float _duration = 0.0f;
};

} // namespace engine
