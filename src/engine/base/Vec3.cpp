/*
 * Computes length and normalises in place; a zero vector is left alone, since dividing by its
 * length would give NaNs.
 */
#include "engine/base/Vec3.h"

#include <cmath>

namespace engine {

const Vec3 Vec3::ZERO{0.0f, 0.0f, 0.0f};

float Vec3::length() const {
    return std::sqrt(dot(*this));
}

void Vec3::normalize() {
    const float len = length();
    if (len > 0.0f) {
        x /= len;
        y /= len;
        z /= len;
    }
}

} // namespace engine
