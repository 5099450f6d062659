/*
 * Maps progress through tween::elasticEaseInOut, using the period stored at creation.
 */
#include "engine/actions/EaseElasticInOut.h"

#include "engine/actions/Tween.h"

namespace engine {

EaseElasticInOut* EaseElasticInOut::create(ActionInterval* action, float period) {
    auto* ease = createEase<EaseElasticInOut>(action);
    // A null from createEase goes back to the caller.
    if (ease != nullptr) {
        ease->_period = period;
    }
    return ease;
}

float EaseElasticInOut::tween(float t) const {
    return tween::elasticEaseInOut(t, _period);
}

} // namespace engine
