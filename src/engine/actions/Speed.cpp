/*
 * Wraps a retained interval action and passes start, stop and the done test through to it, scaling
 * just the time step. With speed 2, a step of 0.1 seconds advances the inner action by 0.2.
 */
#include "engine/actions/Speed.h"

#include "engine/actions/ActionInterval.h"

namespace engine {

Speed* Speed::create(ActionInterval* action, float speed) {
    // The other methods use _inner unchecked, so create refuses null.
    if (action == nullptr) {
        return nullptr;
    }
    auto* result = new Speed();
    action->retain();
    result->_inner = action;
    result->_speed = speed;
    result->autorelease();
    return result;
}

Speed::~Speed() {
    _inner->release();
}

void Speed::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _inner->startWithTarget(target);
}

void Speed::stop() {
    _inner->stop();
    Action::stop();
}

void Speed::step(float dt) {
    _inner->step(dt * _speed);
}

bool Speed::isDone() const {
    return _inner->isDone();
}

} // namespace engine
