/*
 * Maps the inner action's progress through the stateless curve tween::expoEaseOut.
 */
#include "engine/actions/EaseExponentialOut.h"

#include "engine/actions/Tween.h"

namespace engine {

float EaseExponentialOut::tween(float t) const {
    return tween::expoEaseOut(t);
}

} // namespace engine
