/*
 * Maps the inner action's progress through the stateless curve tween::bounceEaseOut.
 */
#include "engine/actions/EaseBounceOut.h"

#include "engine/actions/Tween.h"

namespace engine {

float EaseBounceOut::tween(float t) const {
    return tween::bounceEaseOut(t);
}

} // namespace engine
