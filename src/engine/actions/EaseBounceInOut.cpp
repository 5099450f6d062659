/*
 * Maps the inner action's progress through the stateless curve tween::bounceEaseInOut.
 */
#include "engine/actions/EaseBounceInOut.h"

#include "engine/actions/Tween.h"

namespace engine {

float EaseBounceInOut::tween(float t) const {
    return tween::bounceEaseInOut(t);
}

} // namespace engine
