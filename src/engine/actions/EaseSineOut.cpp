/*
 * Maps the inner action's progress through the stateless curve tween::sineEaseOut.
 */
#include "engine/actions/EaseSineOut.h"

#include "engine/actions/Tween.h"

namespace engine {

float EaseSineOut::tween(float t) const {
    return tween::sineEaseOut(t);
}

} // namespace engine
