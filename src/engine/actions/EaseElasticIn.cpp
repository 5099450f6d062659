/*
 * Maps progress through tween::elasticEaseIn, using the period stored at creation.
 */
#include "engine/actions/EaseElasticIn.h"

#include "engine/actions/Tween.h"

namespace engine {

EaseElasticIn* EaseElasticIn::create(ActionInterval* action, float period) {
    auto* ease = createEase<EaseElasticIn>(action);
    // A null from createEase goes back to the caller.
    if (ease != nullptr) {
        ease->_period = period;
    }
    return ease;
}

float EaseElasticIn::tween(float t) const {
    return tween::elasticEaseIn(t, _period);
}

} // namespace engine
