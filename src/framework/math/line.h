#pragma once

#include "framework/math/float4.h"

namespace Math {

// A line through b along m; the point at parameter t is b + m t.
struct line {
    point b;
    float4 m;

    point pointAt(float t) const { return point(b + m * t); }
    // The closest points of this line and other, measured along both from b to parameter 10. False
    // when either line or their relation is degenerate (zero direction, parallel lines).
    bool intersect(const line& other, point& pa, point& pb) const;
};

} // namespace Math
