/*
 * Sets up the inherited fade with 255 as its end opacity.
 */
#include "engine/actions/FadeIn.h"

namespace engine {

FadeIn* FadeIn::create(float duration) {
    auto* fade = new FadeIn();
    fade->initFade(duration, 255);
    fade->autorelease();
    return fade;
}

} // namespace engine
