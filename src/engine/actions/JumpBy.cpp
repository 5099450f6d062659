/*
 * Places the target on a straight path plus a parabolic lift, rebasing the start on each update.
 */
#include "engine/actions/JumpBy.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    auto* jump = new JumpBy();
    jump->initJump(duration, delta, height, jumps);
    jump->autorelease();
    return jump;
}

void JumpBy::initJump(float duration, const Vec2& delta, float height, int jumps) {
    initWithDuration(duration);
    _delta = delta;
    _height = height;
    // At least one hop, so 0 or a negative count still jumps once.
    _jumps = std::max(1, jumps);
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _startPosition = target->getPosition();
    _previousPosition = _startPosition;
}

void JumpBy::update(float t) {
    if (_target == nullptr) {
        return;
    }
    // Fraction of the current hop; from t = 1 on it is 0, which lands the node without lift.
    const float hop = t >= 1.0f ? 0.0f : std::fmod(t * static_cast<float>(_jumps), 1.0f);
    // Peaks at the full height mid-hop: with 2 jumps, t = 0.25 gives hop 0.5 and lift = height.
    const float lift = _height * 4.0f * hop * (1.0f - hop);
    _startPosition += _target->getPosition() - _previousPosition;
    const Vec2 position = _startPosition + Vec2(_delta.x * t, _delta.y * t + lift);
    _target->setPosition(position);
    _previousPosition = position;
}

} // namespace engine
