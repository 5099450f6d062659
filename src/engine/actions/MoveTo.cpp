/*
 * Reuses MoveBy's motion, with the distance worked out at start.
 */
#include "engine/actions/MoveTo.h"

#include "engine/scene/Node.h"

namespace engine {

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    auto* move = new MoveTo();
    move->initWithDuration(duration);
    move->_endPosition = position;
    move->autorelease();
    return move;
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // Measured here rather than in create, so each start heads for the same end from the current
    // position.
    _delta = _endPosition - target->getPosition();
}

} // namespace engine
