#pragma once

#include "framework/math/float3.h"

namespace Math {

// A plane n.p + d = 0 with normal n = (a, b, c); the signed distance of a point is n.p + d.
struct plane {
    // Which side of the plane a point or a box lies on.
    enum Side { NO_SIDE = 0, POSITIVE_SIDE = 1, NEGATIVE_SIDE = 2, BOTH_SIDE = 3 };

    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 0.0f;

    plane() = default;
    plane(float a_, float b_, float c_, float d_) : a(a_), b(b_), c(c_), d(d_) {}
    // The plane with this normal through the points where n.p equals constant.
    plane(const float3& normal, float constant);
    plane(const float3& normal, const float3& p);
    plane(const float3& p0, const float3& p1, const float3& p2);

    float3 normal() const { return {a, b, c}; }
    void setSide(float a_, float b_, float c_, float d_);
    void redefine(const float3& normal, const float3& p);
    // Through three points, normal (p1 - p0) x (p2 - p0) made unit length unless it is too short.
    void redefine(const float3& p0, const float3& p1, const float3& p2);

    float getDistance(const float3& p) const;
    Side getSide(const float3& p) const;
    // The side of the box with this centre and half extent; BOTH_SIDE when it straddles the plane.
    Side getSide(const float3& centre, const float3& halfSize) const;
    // The part of v that lies in the plane.
    float3 projectVector(const float3& v) const;
    // Makes the normal unit length, scaling d with it; returns the length it had.
    float normalise();
};

} // namespace Math
