/*
 * Maps the inner action's progress through the stateless curve tween::backEaseIn.
 */
#include "engine/actions/EaseBackIn.h"

#include "engine/actions/Tween.h"

namespace engine {

float EaseBackIn::tween(float t) const {
    return tween::backEaseIn(t);
}

} // namespace engine
