/*
 * Maps progress through tween::easeIn, using the rate stored at creation.
 */
#include "engine/actions/EaseIn.h"

#include "engine/actions/Tween.h"

namespace engine {

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
    auto* ease = createEase<EaseIn>(action);
    // A null from createEase goes back to the caller.
    if (ease != nullptr) {
        ease->_rate = rate;
    }
    return ease;
}

float EaseIn::tween(float t) const {
    return tween::easeIn(t, _rate);
}

} // namespace engine
