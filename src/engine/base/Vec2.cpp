/*
 * Holds the Vec2 constants and the operations that change a vector or need the math library. In
 * the ANCHOR_ values 0 is the left or bottom edge and 1 the right or top, as y points up.
 */
#include "engine/base/Vec2.h"

#include <cmath>

namespace engine {

const Vec2 Vec2::ZERO{0.0f, 0.0f};
const Vec2 Vec2::ONE{1.0f, 1.0f};
const Vec2 Vec2::ANCHOR_MIDDLE{0.5f, 0.5f};
const Vec2 Vec2::ANCHOR_BOTTOM_LEFT{0.0f, 0.0f};
const Vec2 Vec2::ANCHOR_TOP_LEFT{0.0f, 1.0f};
const Vec2 Vec2::ANCHOR_BOTTOM_RIGHT{1.0f, 0.0f};
const Vec2 Vec2::ANCHOR_TOP_RIGHT{1.0f, 1.0f};
const Vec2 Vec2::ANCHOR_MIDDLE_LEFT{0.0f, 0.5f};
const Vec2 Vec2::ANCHOR_MIDDLE_RIGHT{1.0f, 0.5f};
const Vec2 Vec2::ANCHOR_MIDDLE_TOP{0.5f, 1.0f};
const Vec2 Vec2::ANCHOR_MIDDLE_BOTTOM{0.5f, 0.0f};

Vec2& Vec2::operator+=(const Vec2& v) {
    x += v.x;
    y += v.y;
    return *this;
}

Vec2& Vec2::operator-=(const Vec2& v) {
    x -= v.x;
    y -= v.y;
    return *this;
}

Vec2& Vec2::operator*=(float s) {
    x *= s;
    y *= s;
    return *this;
}

float Vec2::length() const {
    return std::sqrt(lengthSquared());
}

float Vec2::distance(const Vec2& v) const {
    return (*this - v).length();
}

void Vec2::normalize() {
    const float len = length();
    if (len > 0.0f) {
        x /= len;
        y /= len;
    }
}

Vec2 Vec2::getNormalized() const {
    Vec2 v = *this;
    v.normalize();
    return v;
}

float Vec2::getAngle() const {
    return std::atan2(y, x);
}

// Turns the offset from the pivot, then adds the pivot back: (2, 0) around (1, 0) by pi/2 has the
// offset (1, 0), which becomes about (0, 1), giving (1, 1).
Vec2 Vec2::rotateByAngle(const Vec2& pivot, float angle) const {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    const Vec2 d = *this - pivot;
    return pivot + Vec2(d.x * c - d.y * s, d.x * s + d.y * c);
}

// Each axis is checked alone: with variance 1, (0, 0) matches (1, 1) although they are 1.41 apart.
bool Vec2::fuzzyEquals(const Vec2& v, float variance) const {
    return std::fabs(x - v.x) <= variance && std::fabs(y - v.y) <= variance;
}

} // namespace engine
