/*
 * Maps progress through tween::elasticEaseOut, using the period stored at creation.
 */
#include "engine/actions/EaseElasticOut.h"

#include "engine/actions/Tween.h"

namespace engine {

EaseElasticOut* EaseElasticOut::create(ActionInterval* action, float period) {
    auto* ease = createEase<EaseElasticOut>(action);
    // A null from createEase goes back to the caller.
    if (ease != nullptr) {
        ease->_period = period;
    }
    return ease;
}

float EaseElasticOut::tween(float t) const {
    return tween::elasticEaseOut(t, _period);
}

} // namespace engine
