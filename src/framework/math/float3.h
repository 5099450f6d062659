/*
 * Gives a plain three-float value with componentwise arithmetic, dot and cross products and
 * length. The arithmetic returns new values and leaves its operands unchanged.
 */
#pragma once

#include <cmath>

namespace Math {

// Three floats: a direction or a point in space, the column and row operand of the 3 x 3 matrix.
struct float3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    static const float3 ZERO;

    constexpr float3() = default;
    constexpr float3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    // There is no range check: an index other than 0 or 1 gives z.
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

    friend constexpr bool operator==(const float3&, const float3&) = default;
    friend constexpr float3 operator+(const float3& a, const float3& b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z};
    }
    friend constexpr float3 operator-(const float3& a, const float3& b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z};
    }
    friend constexpr float3 operator-(const float3& a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr float3 operator*(const float3& a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr float3 operator*(float s, const float3& a) { return a * s; }

    static constexpr float dot(const float3& a, const float3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Right-handed: the cross product of the x and y axes is the z axis, and swapping the operands
    // flips the sign.
    static constexpr float3 cross(const float3& a, const float3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    float length() const { return std::sqrt(dot(*this, *this)); }
};

// Defined outside the struct because float3 is still incomplete inside it; inline lets several
// sources include the definition.
inline constexpr float3 float3::ZERO{};

} // namespace Math
