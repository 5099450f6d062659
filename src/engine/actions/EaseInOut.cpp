/*
 * Maps progress through tween::easeInOut, using the rate stored at creation.
 */
#include "engine/actions/EaseInOut.h"

#include "engine/actions/Tween.h"

namespace engine {

EaseInOut* EaseInOut::create(ActionInterval* action, float rate) {
    auto* ease = createEase<EaseInOut>(action);
    // A null from createEase goes back to the caller.
    if (ease != nullptr) {
        ease->_rate = rate;
    }
    return ease;
}

float EaseInOut::tween(float t) const {
    return tween::easeInOut(t, _rate);
}

} // namespace engine
