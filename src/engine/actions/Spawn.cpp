/*
 * Starts all children on the same target and feeds each one progress measured against its own
 * duration. _finished runs parallel to _actions and marks children already stopped, so that
 * neither update nor stop touches them again until the next start clears the marks.
 */
#include "engine/actions/Spawn.h"

#include <algorithm>

#include "engine/actions/ActionTime.h"

namespace engine {

Spawn* Spawn::createWithList(const std::vector<FiniteTimeAction*>& actions) {
    auto* spawn = new Spawn();
    float longest = 0.0f;
    for (FiniteTimeAction* action : actions) {
        if (action != nullptr) {
            action->retain();
            spawn->_actions.push_back(action);
            longest = std::max(longest, action->getDuration());
        }
    }
    spawn->_finished.assign(spawn->_actions.size(), false);
    spawn->initWithDuration(longest);
    spawn->autorelease();
    return spawn;
}

Spawn::~Spawn() {
    for (FiniteTimeAction* action : _actions) {
        action->release();
    }
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    std::fill(_finished.begin(), _finished.end(), false);
    for (FiniteTimeAction* action : _actions) {
        action->startWithTarget(target);
    }
}

void Spawn::stop() {
    for (size_t i = 0; i < _actions.size(); ++i) {
        if (!_finished[i]) {
            _actions[i]->stop();
        }
    }
    ActionInterval::stop();
}

void Spawn::update(float t) {
    const float now = t * _duration;
    for (size_t i = 0; i < _actions.size() && _target != nullptr; ++i) {
        if (_finished[i]) {
            continue;
        }
        // At the end every unfinished child gets exactly 1, whatever rounding did to now.
        const float progress = t >= 1.0f ? 1.0f : actionProgress(now, _actions[i]->getDuration());
        _actions[i]->update(progress);
        // The child's update may have stopped this spawn, and stop has then already stopped the
        // child.
        if (progress >= 1.0f && _target != nullptr) {
            _finished[i] = true;
            _actions[i]->stop();
        }
    }
}

} // namespace engine
