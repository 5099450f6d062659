/*
 * Adds a growing share of the angle to the rotation read at start.
 */
#include "engine/actions/RotateBy.h"

#include "engine/scene/Node.h"

namespace engine {

RotateBy* RotateBy::create(float duration, float deltaAngle) {
    auto* rotate = new RotateBy();
    rotate->initWithDuration(duration);
    rotate->_delta = deltaAngle;
    rotate->autorelease();
    return rotate;
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getRotation();
}

void RotateBy::update(float t) {
    if (_target != nullptr) {
        // Computed from the start, not the current rotation, so rotation set by others meanwhile
        // is overwritten.
        _target->setRotation(_start + _delta * t);
    }
}

} // namespace engine
