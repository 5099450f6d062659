#pragma once

namespace Math {

struct matrix44;

// Four floats: the four-component variant value, and the storage of points and vectors in space.
struct float4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr float4() = default;
    constexpr float4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    friend constexpr bool operator==(const float4&, const float4&) = default;
    friend constexpr float4 operator+(const float4& a, const float4& b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
    }
    friend constexpr float4 operator-(const float4& a, const float4& b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
    }
    friend constexpr float4 operator*(const float4& a, float s) {
        return {a.x * s, a.y * s, a.z * s, a.w * s};
    }

    // Rows 1 and 2 of m against the first three components, into x and z; y and w are 0.
    static float4 transform(const float4& v, const matrix44& m);
    // Each component held between lo and hi.
    static float4 clamp(const float4& v, const float4& lo, const float4& hi);
};

// A position in space: w is 1.
struct point : float4 {
    constexpr point() : float4(0.0f, 0.0f, 0.0f, 1.0f) {}
    constexpr point(float x_, float y_, float z_) : float4(x_, y_, z_, 1.0f) {}
    constexpr explicit point(const float4& v) : float4(v) {}
};

// A direction in space: w is 0.
struct vector : float4 {
    constexpr vector() = default;
    constexpr vector(float x_, float y_, float z_) : float4(x_, y_, z_, 0.0f) {}
    constexpr explicit vector(const float4& v) : float4(v) {}
};

} // namespace Math
