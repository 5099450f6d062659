/*
 * Interpolates both scale axes from the values read at start to the ends set there.
 */
#include "engine/actions/ScaleTo.h"

#include "engine/scene/Node.h"

namespace engine {

ScaleTo* ScaleTo::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    auto* scale = new ScaleTo();
    scale->initScale(duration, scaleX, scaleY);
    scale->autorelease();
    return scale;
}

void ScaleTo::initScale(float duration, float scaleX, float scaleY) {
    initWithDuration(duration);
    // The arguments stay apart from the end values, so every start can derive the ends afresh;
    // ScaleBy relies on this to multiply instead.
    _argumentX = scaleX;
    _argumentY = scaleY;
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _startX = target->getScaleX();
    _startY = target->getScaleY();
    _endX = _argumentX;
    _endY = _argumentY;
}

void ScaleTo::update(float t) {
    if (_target != nullptr) {
        // At t = 0.5, going from 1 to 3 sets 2.
        _target->setScale(_startX + (_endX - _startX) * t, _startY + (_endY - _startY) * t);
    }
}

} // namespace engine
