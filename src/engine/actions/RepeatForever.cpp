/*
 * Steps a retained inner action directly and restarts it on the same target when it is done.
 */
#include "engine/actions/RepeatForever.h"

#include "engine/actions/ActionTime.h"

namespace engine {

RepeatForever* RepeatForever::create(ActionInterval* action) {
    if (action == nullptr) {
        return nullptr;
    }
    auto* repeat = new RepeatForever();
    action->retain();
    repeat->_inner = action;
    repeat->autorelease();
    return repeat;
}

RepeatForever::~RepeatForever() {
    _inner->release();
}

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _inner->startWithTarget(target);
}

void RepeatForever::stop() {
    _inner->stop();
    ActionInterval::stop();
}

void RepeatForever::step(float dt) {
    _inner->step(dt);
    // The target is gone if the step stopped this action; restarting would then be wrong.
    if (_target == nullptr || !_inner->isDone()) {
        return;
    }
    // Read before the restart, while elapsed time still belongs to the finished round: 1.05 s
    // elapsed of 1.0 s carries 0.05 s into the next.
    const float overshoot = _inner->getElapsed() - _inner->getDuration();
    _inner->stop();
    _inner->startWithTarget(_target);
    // One restart a frame: an action of no duration would otherwise loop without end.
    if (overshoot > kActionTimeEpsilon && _inner->getDuration() > 0.0f) {
        _inner->step(overshoot);
    }
}

} // namespace engine
