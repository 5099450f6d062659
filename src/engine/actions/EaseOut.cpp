/*
 * Maps progress through tween::easeOut, using the rate stored at creation.
 */
#include "engine/actions/EaseOut.h"

#include "engine/actions/Tween.h"

namespace engine {

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
    auto* ease = createEase<EaseOut>(action);
    // A null from createEase goes back to the caller.
    if (ease != nullptr) {
        ease->_rate = rate;
    }
    return ease;
}

float EaseOut::tween(float t) const {
    return tween::easeOut(t, _rate);
}

} // namespace engine
