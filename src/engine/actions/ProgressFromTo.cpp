/*
 * Interpolates a percentage linearly between two values fixed at creation, without reading the
 * timer's own.
 */
#include "engine/actions/ProgressFromTo.h"

#include "engine/render/ProgressTimer.h"

namespace engine {

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercentage, float toPercentage) {
    auto* action = new ProgressFromTo();
    action->initWithDuration(duration);
    action->_from = fromPercentage;
    action->_to = toPercentage;
    action->autorelease();
    return action;
}

void ProgressFromTo::update(float t) {
    // The cast also yields null when there is no target, so one test covers both cases.
    if (auto* timer = dynamic_cast<ProgressTimer*>(_target)) {
        timer->setPercentage(_from + (_to - _from) * t);
    }
}

} // namespace engine
