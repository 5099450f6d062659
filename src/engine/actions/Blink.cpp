/*
 * Toggles visibility from progress alone and restores the saved visibility when stopped.
 */
#include "engine/actions/Blink.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

Blink* Blink::create(float duration, int blinks) {
    auto* blink = new Blink();
    blink->initWithDuration(duration);
    // At least one blink, since update divides by the count.
    blink->_blinks = std::max(1, blinks);
    blink->autorelease();
    return blink;
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _originalVisible = target->isVisible();
}

void Blink::stop() {
    if (_target != nullptr) {
        _target->setVisible(_originalVisible);
    }
    ActionInterval::stop();
}

void Blink::update(float t) {
    if (_target == nullptr || t >= 1.0f) {
        return;
    }
    const float slice = 1.0f / static_cast<float>(_blinks);
    const float phase = std::fmod(t, slice);
    // With 2 blinks a slice is 0.5: progress 0.1 hides the node, 0.3 shows it, and 0.6 gives phase
    // 0.1 and hides it again.
    _target->setVisible(phase > slice / 2.0f);
}

} // namespace engine
