#pragma once

#include <optional>
#include <string_view>

namespace engine::layout {

// The easing curves a keyframe can ask for on its way to the next keyframe. Hold keeps the key's value
// until the next key, which is how visibility and picture changes always behave.

enum class Ease {
    Linear = 0,
    Hold = 1,
    SineIn = 2,
    SineOut = 3,
    SineInOut = 4,
    QuadIn = 5,
    QuadOut = 6,
    QuadInOut = 7,
    CubicIn = 8,
    CubicOut = 9,
    CubicInOut = 10,
    ExpoIn = 11,
    ExpoOut = 12,
    ExpoInOut = 13,
    BackIn = 14,
    BackOut = 15,
    BackInOut = 16,
    ElasticIn = 17,
    ElasticOut = 18,
    ElasticInOut = 19,
    BounceIn = 20,
    BounceOut = 21,
    BounceInOut = 22,
};

std::optional<Ease> easeFromName(std::string_view name);
// Progress t in [0, 1] mapped along the curve; 0 and 1 map to themselves.
float applyEase(Ease ease, float t);

} // namespace engine::layout
