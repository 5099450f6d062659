#pragma once

#include "engine/actions/FadeTo.h"

namespace engine {

// FadeIn fades its target to fully opaque over its duration.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
};

} // namespace engine
