/*
 * Maps the inner action's progress through the stateless curve tween::sineEaseInOut.
 */
#include "engine/actions/EaseSineInOut.h"

#include "engine/actions/Tween.h"

namespace engine {

float EaseSineInOut::tween(float t) const {
    return tween::sineEaseInOut(t);
}

} // namespace engine
