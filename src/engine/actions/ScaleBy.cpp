/*
 * Reuses ScaleTo's interpolation, treating its arguments as factors.
 */
#include "engine/actions/ScaleBy.h"

#include "engine/scene/Node.h"

namespace engine {

ScaleBy* ScaleBy::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY) {
    auto* scale = new ScaleBy();
    scale->initScale(duration, scaleX, scaleY);
    scale->autorelease();
    return scale;
}

void ScaleBy::startWithTarget(Node* target) {
    // Must run first, because it reads the start scale and sets the ends replaced below: start 2
    // with factor 1.5 ends at 3.
    ScaleTo::startWithTarget(target);
    _endX = _startX * _argumentX;
    _endY = _startY * _argumentY;
}

} // namespace engine
