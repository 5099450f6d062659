/*
 * Maps the inner action's progress through the stateless curve tween::expoEaseInOut.
 */
#include "engine/actions/EaseExponentialInOut.h"

#include "engine/actions/Tween.h"

namespace engine {

float EaseExponentialInOut::tween(float t) const {
    return tween::expoEaseInOut(t);
}

} // namespace engine
