/*
 * Turns absolute curve points into offsets at each start, then lets BezierBy do the moving.
 */
#include "engine/actions/BezierTo.h"

#include "engine/scene/Node.h"

namespace engine {

BezierTo* BezierTo::create(float duration, const BezierConfig& config) {
    auto* bezier = new BezierTo();
    bezier->initWithDuration(duration);
    bezier->_absolute = config;
    bezier->autorelease();
    return bezier;
}

void BezierTo::startWithTarget(Node* target) {
    BezierBy::startWithTarget(target);
    const Vec2 start = target->getPosition();
    // _absolute stays untouched, so a rerun from elsewhere converts afresh: start (10, 0) and end
    // (50, 0) give the offset (40, 0).
    _config.controlPoint_1 = _absolute.controlPoint_1 - start;
    _config.controlPoint_2 = _absolute.controlPoint_2 - start;
    _config.endPosition = _absolute.endPosition - start;
}

} // namespace engine
