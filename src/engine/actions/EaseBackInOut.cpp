/*
 * Maps the inner action's progress through the stateless curve tween::backEaseInOut.
 */
#include "engine/actions/EaseBackInOut.h"

#include "engine/actions/Tween.h"

namespace engine {

float EaseBackInOut::tween(float t) const {
    return tween::backEaseInOut(t);
}

} // namespace engine
