/*
 * Maps the inner action's progress through the stateless curve tween::bounceEaseIn.
 */
#include "engine/actions/EaseBounceIn.h"

#include "engine/actions/Tween.h"

namespace engine {

float EaseBounceIn::tween(float t) const {
    return tween::bounceEaseIn(t);
}

} // namespace engine
