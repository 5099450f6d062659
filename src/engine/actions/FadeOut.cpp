/*
 * Sets up the inherited fade with 0 as its end opacity.
 */
#include "engine/actions/FadeOut.h"

namespace engine {

FadeOut* FadeOut::create(float duration) {
    auto* fade = new FadeOut();
    fade->initFade(duration, 0);
    fade->autorelease();
    return fade;
}

} // namespace engine
