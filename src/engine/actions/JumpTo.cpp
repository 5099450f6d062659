/*
 * Reuses JumpBy's motion, with the distance worked out at start.
 */
#include "engine/actions/JumpTo.h"

#include "engine/scene/Node.h"

namespace engine {

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    auto* jump = new JumpTo();
    // The zero distance is a placeholder until startWithTarget replaces it, since the target's
    // position is not known yet.
    jump->initJump(duration, Vec2::ZERO, height, jumps);
    jump->_endPosition = position;
    jump->autorelease();
    return jump;
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    _delta = _endPosition - target->getPosition();
}

} // namespace engine
