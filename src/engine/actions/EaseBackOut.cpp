/*
 * Maps the inner action's progress through the stateless curve tween::backEaseOut.
 */
#include "engine/actions/EaseBackOut.h"

#include "engine/actions/Tween.h"

namespace engine {

float EaseBackOut::tween(float t) const {
    return tween::backEaseOut(t);
}

} // namespace engine
