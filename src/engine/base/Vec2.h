#pragma once

namespace engine {

// Vec2 is a point or a direction in the plane, in design units with y pointing up. Normalising a
// zero vector leaves it zero rather than producing NaNs.
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float xValue, float yValue) : x(xValue), y(yValue) {}

    constexpr Vec2 operator+(const Vec2& v) const { return {x + v.x, y + v.y}; }
    constexpr Vec2 operator-(const Vec2& v) const { return {x - v.x, y - v.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(const Vec2& v);
    Vec2& operator-=(const Vec2& v);
    Vec2& operator*=(float s);
    constexpr bool operator==(const Vec2&) const = default;

    float length() const;
    constexpr float lengthSquared() const { return x * x + y * y; }
    float distance(const Vec2& v) const;
    constexpr float distanceSquared(const Vec2& v) const { return (*this - v).lengthSquared(); }
    constexpr float dot(const Vec2& v) const { return x * v.x + y * v.y; }
    constexpr float cross(const Vec2& v) const { return x * v.y - y * v.x; }
    void normalize();
    Vec2 getNormalized() const;
    // Angle from the x axis in radians, counter-clockwise positive.
    float getAngle() const;
    // Rotated counter-clockwise by angle radians around pivot.
    Vec2 rotateByAngle(const Vec2& pivot, float angle) const;
    constexpr Vec2 lerp(const Vec2& to, float alpha) const { return *this * (1.0f - alpha) + to * alpha; }
    bool fuzzyEquals(const Vec2& v, float variance) const;
    constexpr bool isZero() const { return x == 0.0f && y == 0.0f; }

    static const Vec2 ZERO;
    static const Vec2 ONE;
    static const Vec2 ANCHOR_MIDDLE;
    static const Vec2 ANCHOR_BOTTOM_LEFT;
    static const Vec2 ANCHOR_TOP_LEFT;
    static const Vec2 ANCHOR_BOTTOM_RIGHT;
    static const Vec2 ANCHOR_TOP_RIGHT;
    static const Vec2 ANCHOR_MIDDLE_LEFT;
    static const Vec2 ANCHOR_MIDDLE_RIGHT;
    static const Vec2 ANCHOR_MIDDLE_TOP;
    static const Vec2 ANCHOR_MIDDLE_BOTTOM;
};

constexpr Vec2 operator*(float s, const Vec2& v) {
    return v * s;
}

} // namespace engine
