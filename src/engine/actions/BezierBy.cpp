/*
 * Evaluates a cubic curve from zero offset and adds it to a start position that shifts with
 * whatever else moves the node.
 */
#include "engine/actions/BezierBy.h"

#include "engine/scene/Node.h"

namespace engine {

namespace {

float cubic(float a, float b, float c, float d, float t) {
    const float u = 1.0f - t;
    return u * u * u * a + 3.0f * t * u * u * b + 3.0f * t * t * u * c + t * t * t * d;
}

} // namespace

BezierBy* BezierBy::create(float duration, const BezierConfig& config) {
    auto* bezier = new BezierBy();
    bezier->initWithDuration(duration);
    bezier->_config = config;
    bezier->autorelease();
    return bezier;
}

void BezierBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _startPosition = target->getPosition();
    _previousPosition = _startPosition;
}

void BezierBy::update(float t) {
    if (_target == nullptr) {
        return;
    }
    const Vec2 offset(
        cubic(0.0f, _config.controlPoint_1.x, _config.controlPoint_2.x, _config.endPosition.x, t),
        cubic(0.0f, _config.controlPoint_1.y, _config.controlPoint_2.y, _config.endPosition.y, t));
    // The start absorbs movement made by others since the last update: if this action left the
    // node at (10, 0) and it is now at (13, 0), the start moves 3 to the right and the curve
    // carries on from there.
    _startPosition += _target->getPosition() - _previousPosition;
    const Vec2 position = _startPosition + offset;
    _target->setPosition(position);
    _previousPosition = position;
}

} // namespace engine
