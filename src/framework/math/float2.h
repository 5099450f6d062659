#pragma once

namespace Math {

// A pair of floats: positions and sizes in the plane, and the two-component variant value.
struct float2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr float2() = default;
    constexpr float2(float x_, float y_) : x(x_), y(y_) {}

    friend constexpr bool operator==(const float2&, const float2&) = default;
};

} // namespace Math
