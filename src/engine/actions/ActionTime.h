#pragma once

#include <algorithm>

namespace engine {

// Frame times summed over a run drift by a few ulps; an action within this margin of its end has
// ended, so that 60 frames of 1/60 s complete an action of one second.
inline constexpr float kActionTimeEpsilon = 1e-4f;

// Progress from 0 to 1 of elapsed seconds through duration.
inline float actionProgress(float elapsed, float duration) {
    if (duration <= 0.0f || elapsed + kActionTimeEpsilon >= duration) {
        return 1.0f;
    }
    return std::clamp(elapsed / duration, 0.0f, 1.0f);
}

} // namespace engine
