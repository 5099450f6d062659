/*
 * Maps the inner action's progress through the stateless curve tween::expoEaseIn.
 */
#include "engine/actions/EaseExponentialIn.h"

#include "engine/actions/Tween.h"

namespace engine {

float EaseExponentialIn::tween(float t) const {
    return tween::expoEaseIn(t);
}

} // namespace engine
