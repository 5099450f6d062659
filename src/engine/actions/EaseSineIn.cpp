/*
 * Maps the inner action's progress through the stateless curve tween::sineEaseIn.
 */
#include "engine/actions/EaseSineIn.h"

#include "engine/actions/Tween.h"

namespace engine {

float EaseSineIn::tween(float t) const {
    return tween::sineEaseIn(t);
}

} // namespace engine
