/*
 * Interpolates opacity between the value read at start and the one fixed at creation.
 */
#include "engine/actions/FadeTo.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    auto* fade = new FadeTo();
    fade->initFade(duration, opacity);
    fade->autorelease();
    return fade;
}

void FadeTo::initFade(float duration, uint8_t opacity) {
    initWithDuration(duration);
    _to = opacity;
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _from = target->getOpacity();
}

void FadeTo::update(float t) {
    if (_target != nullptr) {
        // Float arithmetic keeps the fraction until lround: from 255 to 0 at t = 0.25 gives
        // 191.25, set as 191.
        const float value =
            static_cast<float>(_from) + (static_cast<float>(_to) - static_cast<float>(_from)) * t;
        _target->setOpacity(static_cast<uint8_t>(std::lround(value)));
    }
}

} // namespace engine
