/*
 * Divides its own progress into equal rounds and drives the retained inner action through them,
 * stopping and restarting it between rounds.
 */
#include "engine/actions/Repeat.h"

#include <algorithm>

#include "engine/actions/ActionTime.h"

namespace engine {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    if (action == nullptr) {
        return nullptr;
    }
    auto* repeat = new Repeat();
    action->retain();
    repeat->_inner = action;
    repeat->_times = times;
    repeat->initWithDuration(action->getDuration() * static_cast<float>(times));
    repeat->autorelease();
    return repeat;
}

Repeat::~Repeat() {
    _inner->release();
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _completed = 0;
    if (_times > 0) {
        _inner->startWithTarget(target);
    }
}

void Repeat::stop() {
    // After the last round update has already stopped the inner action, so it is not stopped
    // twice.
    if (_completed < _times) {
        _inner->stop();
    }
    ActionInterval::stop();
}

void Repeat::update(float t) {
    const float rounds = t >= 1.0f ? static_cast<float>(_times) : t * static_cast<float>(_times);
    // A long frame can finish several rounds: with 3 times, t = 0.7 gives 2.1, so two rounds
    // complete and the third gets 0.1. The epsilon absorbs rounding just below a boundary.
    while (_completed < _times && rounds + kActionTimeEpsilon >= static_cast<float>(_completed + 1)) {
        _inner->update(1.0f);
        // The inner update may have stopped this action, which leaves no target to restart on.
        if (_target == nullptr) {
            return;
        }
        _inner->stop();
        ++_completed;
        if (_completed < _times) {
            _inner->startWithTarget(_target);
        }
    }
    if (_completed < _times) {
        _inner->update(std::clamp(rounds - static_cast<float>(_completed), 0.0f, 1.0f));
    }
}

} // namespace engine
