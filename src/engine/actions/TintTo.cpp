/*
 * Blends each colour channel from the colour the target has at start to the requested one. The
 * starting colour is read again on each start, so a reused action continues from the current
 * colour.
 */
#include "engine/actions/TintTo.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

namespace {

uint8_t mix(uint8_t from, uint8_t to, float t) {
    // The difference is taken in float because it can be negative: from 200 to 100 at 0.25 gives
    // 175.
    return static_cast<uint8_t>(std::lround(from + (static_cast<float>(to) - static_cast<float>(from)) * t));
}

} // namespace

TintTo* TintTo::create(float duration, const Color3B& color) {
    auto* tint = new TintTo();
    tint->initWithDuration(duration);
    tint->_to = color;
    tint->autorelease();
    return tint;
}

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    return create(duration, Color3B(red, green, blue));
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _from = target->getColor();
}

void TintTo::update(float t) {
    if (_target != nullptr) {
        _target->setColor(Color3B(mix(_from.r, _to.r, t), mix(_from.g, _to.g, t), mix(_from.b, _to.b, t)));
    }
}

} // namespace engine
