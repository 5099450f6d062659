/*
 * Finds where two lines in space come closest, by solving for the two parameters at which the
 * connecting segment is perpendicular to both.
 */
#include "framework/math/line.h"

#include <cmath>

namespace Math {

namespace {

constexpr float kDegenerate = 2.22e-16f;
constexpr float kReach = 10.0f;

float dot3(const float4& a, const float4& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

} // namespace

bool line::intersect(const line& other, point& pa, point& pb) const {
    const float4 s = b - other.b;
    const float4 u = pointAt(kReach) - b;
    const float4 v = other.pointAt(kReach) - other.b;
    const float vv = dot3(v, v);
    const float uu = dot3(u, u);
    // On a false return pa and pb are left untouched.
    if (vv < kDegenerate || uu < kDegenerate) {
        return false;
    }
    const float uv = dot3(u, v);
    const float denominator = uu * vv - uv * uv;
    if (std::fabs(denominator) < kDegenerate) {
        return false;
    }
    const float sv = dot3(s, v);
    // Setting the derivatives of |s + u ta - v tb|^2 to zero gives two linear equations; ta is
    // solved first and tb follows from it. Neither is limited to 0..1.
    const float ta = (sv * uv - dot3(s, u) * vv) / denominator;
    const float tb = (sv + uv * ta) / vv;
    pa = point(b + u * ta);
    pb = point(other.b + v * tb);
    pa.w = 1.0f;
    pb.w = 1.0f;
    return true;
}

} // namespace Math
