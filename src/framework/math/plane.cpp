/*
 * Builds planes from a normal and a point or from three points, and classifies points and boxes by
 * the sign of n.p + d. That value is a true distance only when the normal has unit length, which
 * only the three-point form and normalise attempt.
 */
#include "framework/math/plane.h"

#include <cmath>

namespace Math {

namespace {

constexpr float kShortNormal = 1e-08f;

} // namespace

plane::plane(const float3& normal, float constant) : a(normal.x), b(normal.y), c(normal.z), d(-constant) {}

plane::plane(const float3& normal, const float3& p) {
    redefine(normal, p);
}

plane::plane(const float3& p0, const float3& p1, const float3& p2) {
    redefine(p0, p1, p2);
}

void plane::setSide(float a_, float b_, float c_, float d_) {
    a = a_;
    b = b_;
    c = c_;
    d = d_;
}

void plane::redefine(const float3& n, const float3& p) {
    a = n.x;
    b = n.y;
    c = n.z;
    d = -float3::dot(n, p);
}

void plane::redefine(const float3& p0, const float3& p1, const float3& p2) {
    // Swapping p1 and p2 flips the normal and so the two sides. Collinear points give a near-zero
    // normal, which is kept unscaled.
    float3 n = float3::cross(p1 - p0, p2 - p0);
    const float length = n.length();
    if (length > kShortNormal) {
        n = n * (1.0f / length);
    }
    redefine(n, p0);
}

float plane::getDistance(const float3& p) const {
    return a * p.x + b * p.y + c * p.z + d;
}

plane::Side plane::getSide(const float3& p) const {
    const float distance = getDistance(p);
    if (distance < 0.0f) {
        return NEGATIVE_SIDE;
    }
    if (distance > 0.0f) {
        return POSITIVE_SIDE;
    }
    // Reached only on an exact zero, as there is no tolerance, or when the distance is NaN.
    return NO_SIDE;
}

plane::Side plane::getSide(const float3& centre, const float3& halfSize) const {
    const float distance = getDistance(centre);
    // The box's half extent projected on the normal. For normal (0, 1, 0), d = -5 and centre y = 7
    // the distance is 2: half height 1 is positive, half height 2 touches and counts as both.
    const float reach = std::fabs(a * halfSize.x) + std::fabs(b * halfSize.y) + std::fabs(c * halfSize.z);
    if (distance < -reach) {
        return NEGATIVE_SIDE;
    }
    if (distance > reach) {
        return POSITIVE_SIDE;
    }
    return BOTH_SIDE;
}

float3 plane::projectVector(const float3& v) const {
    const float3 n = normal();
    // Needs a unit normal, since the part removed grows with its squared length.
    return v - n * float3::dot(n, v);
}

float plane::normalise() {
    const float length = normal().length();
    if (length > kShortNormal) {
        const float inv = 1.0f / length;
        a *= inv;
        b *= inv;
        c *= inv;
        d *= inv;
    }
    return length;
}

} // namespace Math
