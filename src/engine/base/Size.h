/*
 * Does width and height arithmetic component by component. Conversions to and from Vec2 have to be
 * written out, so a point does not silently pass for a size.
 */
#pragma once

#include "engine/base/Vec2.h"

namespace engine {

// Size is a width and height in design units.
struct Size {
    float width = 0.0f;
    float height = 0.0f;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr explicit Size(const Vec2& v) : width(v.x), height(v.y) {}

    constexpr Size operator+(const Size& s) const { return {width + s.width, height + s.height}; }
    constexpr Size operator-(const Size& s) const { return {width - s.width, height - s.height}; }
    constexpr Size operator*(float s) const { return {width * s, height * s}; }
    constexpr Size operator/(float s) const { return {width / s, height / s}; }
    constexpr bool operator==(const Size&) const = default;
    constexpr explicit operator Vec2() const { return {width, height}; }
    // Exact float comparison, the same as ==: two sizes that differ only by rounding are not
    // equal.
    bool equals(const Size& s) const { return *this == s; }

    static const Size ZERO;
};

} // namespace engine
