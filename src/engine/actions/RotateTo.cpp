/*
 * Picks the shorter turn at start, then interpolates along it.
 */
#include "engine/actions/RotateTo.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

RotateTo* RotateTo::create(float duration, float angle) {
    auto* rotate = new RotateTo();
    rotate->initWithDuration(duration);
    rotate->_angle = angle;
    rotate->autorelease();
    return rotate;
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = std::fmod(target->getRotation(), 360.0f);
    // Both remainders keep the difference within one turn, so a single correction is enough: from
    // 350 to 10 gives -340, which becomes +20 instead of nearly a full turn back.
    _delta = std::fmod(_angle - _start, 360.0f);
    if (_delta > 180.0f) {
        _delta -= 360.0f;
    } else if (_delta < -180.0f) {
        _delta += 360.0f;
    }
}

void RotateTo::update(float t) {
    if (_target != nullptr) {
        _target->setRotation(_start + _delta * t);
    }
}

} // namespace engine
