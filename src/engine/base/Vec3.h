#pragma once

namespace engine {

// Vec3 is a point in space; the scene is flat, so it appears only where a 4x4 transform meets a
// point (z stays 0 for nodes).
struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vec3() = default;
    constexpr Vec3(float xValue, float yValue, float zValue) : x(xValue), y(yValue), z(zValue) {}

    constexpr Vec3 operator+(const Vec3& v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr Vec3 operator-(const Vec3& v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr float dot(const Vec3& v) const { return x * v.x + y * v.y + z * v.z; }
    float length() const;
    void normalize();

    static const Vec3 ZERO;
};

} // namespace engine
