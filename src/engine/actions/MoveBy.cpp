/*
 * Moves the target along a line from a start point that shifts with outside movement.
 */
#include "engine/actions/MoveBy.h"

#include "engine/scene/Node.h"

namespace engine {

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    auto* move = new MoveBy();
    move->initWithDuration(duration);
    move->_delta = delta;
    move->autorelease();
    return move;
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _startPosition = target->getPosition();
    _previousPosition = _startPosition;
}

void MoveBy::update(float t) {
    if (_target == nullptr) {
        return;
    }
    // Whatever moved the node since the last update shifts the start too: if another action added
    // 5, this path continues 5 further on.
    _startPosition += _target->getPosition() - _previousPosition;
    const Vec2 position = _startPosition + _delta * t;
    _target->setPosition(position);
    _previousPosition = position;
}

} // namespace engine
