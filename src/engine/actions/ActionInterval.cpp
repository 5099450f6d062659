/*
 * Turns accumulated frame time into progress and reports the end with the same tolerance that
 * progress uses.
 */
#include "engine/actions/ActionInterval.h"

#include <algorithm>

#include "engine/actions/ActionTime.h"

namespace engine {

bool ActionInterval::initWithDuration(float duration) {
    _duration = std::max(0.0f, duration);
    _elapsed = 0.0f;
    _firstTick = true;
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    _elapsed = 0.0f;
    _firstTick = true;
}

void ActionInterval::step(float dt) {
    _firstTick = false;
    _elapsed += dt;
    update(actionProgress(_elapsed, _duration));
}

bool ActionInterval::isDone() const {
    // The first-tick flag makes even a zero-length action take one step, so update(1) runs before
    // it is done.
    return !_firstTick && _elapsed + kActionTimeEpsilon >= _duration;
}

} // namespace engine
