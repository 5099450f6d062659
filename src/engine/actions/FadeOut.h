#pragma once

#include "engine/actions/FadeTo.h"

namespace engine {

// FadeOut fades its target to fully transparent over its duration.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
};

} // namespace engine
