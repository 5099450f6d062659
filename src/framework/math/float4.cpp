/*
 * Holds the float4 operations that need the matrix layout or the standard algorithms.
 */
#include "framework/math/float4.h"

#include "framework/math/matrix44.h"

#include <algorithm>

namespace Math {

float4 float4::transform(const float4& v, const matrix44& m) {
    const float* e = m.m;
    return {v.x * e[4] + v.y * e[5] + v.z * e[6], 0.0f, v.x * e[8] + v.y * e[9] + v.z * e[10], 0.0f};
}

float4 float4::clamp(const float4& v, const float4& lo, const float4& hi) {
    // The upper bound is applied last, so it wins if the bounds cross: with lo 5 and hi 2 the
    // result is 2.
    auto one = [](float a, float l, float h) { return std::min(std::max(a, l), h); };
    return {one(v.x, lo.x, hi.x), one(v.y, lo.y, hi.y), one(v.z, lo.z, hi.z), one(v.w, lo.w, hi.w)};
}

} // namespace Math
