/*
 * Converts rotations between quaternions, matrices, angle-axis pairs and axis triples, and
 * interpolates between them. The axis functions go through a matrix33, so FromRotationMatrix and
 * ToRotationMatrix set the convention: column n is the image of axis n. Log and Exp serve
 * Intermediate, whose control points are meant for Squad, itself three calls of Slerp. Most
 * formulas assume unit input and do not normalise it first.
 */
#include "framework/math/quat.h"

#include <algorithm>
#include <cmath>

namespace Math {

namespace {

constexpr float kPi = 3.14159265358979f;
// Exp and Log compare a sine with this, SlerpExtraSpins the angle itself; at such sizes the two
// are nearly equal.
constexpr float kSmallSine = 1e-03f;
// A cosine: 0.999 is about 0.045 radians between the two quaternions.
constexpr float kSlerpLinear = 0.999f;

} // namespace

void quat::FromRotationMatrix(const matrix33& rot) {
    const float trace = rot.at(0, 0) + rot.at(1, 1) + rot.at(2, 2);
    // For a rotation the trace is 4w² - 1, so a positive one means |w| > 0.5 and root is above 1,
    // well away from a division by zero. The identity has trace 3: root 2, w 1, s 0.25.
    if (trace > 0.0f) {
        const float root = std::sqrt(trace + 1.0f);
        w = 0.5f * root;
        const float s = 0.5f / root;
        x = (rot.at(2, 1) - rot.at(1, 2)) * s;
        y = (rot.at(0, 2) - rot.at(2, 0)) * s;
        z = (rot.at(1, 0) - rot.at(0, 1)) * s;
        return;
    }
    // With w small, the largest diagonal element picks the largest of x, y and z to divide by. A
    // half turn about x has diagonal (1, -1, -1): i is 0, root 2, x 1 and w 0.
    int i = 0;
    if (rot.at(1, 1) > rot.at(0, 0)) {
        i = 1;
    }
    if (rot.at(2, 2) > rot.at(i, i)) {
        i = 2;
    }
    // j and k follow i cyclically, which keeps the sign of w right: for i = 1 they are 2 and 0,
    // the same difference that gives y in the branch above.
    const int j = (i + 1) % 3;
    const int k = (j + 1) % 3;
    const float root = std::sqrt(rot.at(i, i) - rot.at(j, j) - rot.at(k, k) + 1.0f);
    float* v[3] = {&x, &y, &z};
    *v[i] = 0.5f * root;
    const float s = 0.5f / root;
    w = (rot.at(k, j) - rot.at(j, k)) * s;
    *v[j] = (rot.at(j, i) + rot.at(i, j)) * s;
    *v[k] = (rot.at(k, i) + rot.at(i, k)) * s;
}

void quat::ToRotationMatrix(matrix33& rot) const {
    const float tx = 2.0f * x, ty = 2.0f * y, tz = 2.0f * z;
    const float twx = tx * w, twy = ty * w, twz = tz * w;
    const float txx = tx * x, txy = ty * x, txz = tz * x;
    const float tyy = ty * y, tyz = tz * y, tzz = tz * z;
    // The diagonal uses w² + x² + y² + z² = 1, so a quaternion of another length does not give a
    // rotation here.
    rot = {1.0f - (tyy + tzz), txy - twz, txz + twy, txy + twz,         1.0f - (txx + tzz),
           tyz - twx,          txz - twy, tyz + twx, 1.0f - (txx + tyy)};
}

// The angle is in radians and the axis must have unit length, or the result is not a unit
// quaternion. A half turn about z gives w = 0, z = 1.
void quat::FromAngleAxis(float angle, const float3& axis) {
    const float half = 0.5f * angle;
    const float s = std::sin(half);
    w = std::cos(half);
    x = axis.x * s;
    y = axis.y * s;
    z = axis.z * s;
}

void quat::ToAngleAxis(float& angle, float3& axis) const {
    const float lengthSquared = x * x + y * y + z * z;
    if (lengthSquared > 0.0f) {
        // Rounding can push w slightly past 1, where acos gives NaN, hence the clamp. The angle
        // runs from 0 to 2 pi.
        angle = 2.0f * std::acos(std::min(1.0f, std::max(-1.0f, w)));
        const float inv = 1.0f / std::sqrt(lengthSquared);
        axis = {x * inv, y * inv, z * inv};
        return;
    }
    angle = 0.0f;
    axis = {1.0f, 0.0f, 0.0f};
}

void quat::FromAxes(const float3* axes) {
    FromAxes(axes[0], axes[1], axes[2]);
}

// The axes must be orthonormal, since FromRotationMatrix reads them as a rotation.
void quat::FromAxes(const float3& xAxis, const float3& yAxis, const float3& zAxis) {
    matrix33 rot;
    rot.FromAxes(xAxis, yAxis, zAxis);
    FromRotationMatrix(rot);
}

void quat::ToAxes(float3* axes) const {
    ToAxes(axes[0], axes[1], axes[2]);
}

void quat::ToAxes(float3& xAxis, float3& yAxis, float3& zAxis) const {
    matrix33 rot;
    ToRotationMatrix(rot);
    xAxis = rot.GetColumn(0);
    yAxis = rot.GetColumn(1);
    zAxis = rot.GetColumn(2);
}

float3 quat::xAxis() const {
    matrix33 rot;
    ToRotationMatrix(rot);
    return rot.GetColumn(0);
}

float3 quat::yAxis() const {
    matrix33 rot;
    ToRotationMatrix(rot);
    return rot.GetColumn(1);
}

float3 quat::zAxis() const {
    matrix33 rot;
    ToRotationMatrix(rot);
    return rot.GetColumn(2);
}

// The order matters: a * b turns a vector by b first and then by a.
quat operator*(const quat& a, const quat& b) {
    return {a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z, a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z, a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x};
}

// Expands q * v * conjugate(q) into two cross products. A quarter turn about z (w = z = 0.7071) on
// (1, 0, 0) has uv = (0, 0.7071, 0) and uuv = (-0.5, 0, 0), so the result is (0, 1, 0).
float3 operator*(const quat& q, const float3& v) {
    const float3 qv{q.x, q.y, q.z};
    const float3 uv = float3::cross(qv, v);
    const float3 uuv = float3::cross(qv, uv);
    return v + uv * (2.0f * q.w) + uuv * 2.0f;
}

quat quat::Inverse() const {
    const float norm = Norm();
    if (norm > 0.0f) {
        // Norm is the squared length, so (2, 0, 0, 0) gives (0.5, 0, 0, 0).
        const float inv = 1.0f / norm;
        return {w * inv, -x * inv, -y * inv, -z * inv};
    }
    return {0.0f, 0.0f, 0.0f, 0.0f};
}

// Takes the vector part as axis times half angle and ignores w, the form Log returns.
quat quat::Exp() const {
    const float angle = std::sqrt(x * x + y * y + z * z);
    const float s = std::sin(angle);
    quat out;
    out.w = std::cos(angle);
    // At angle zero the ratio would be 0 / 0; for tiny angles it is so near 1 that the vector part
    // is copied as it is.
    if (std::fabs(s) >= kSmallSine) {
        const float coefficient = s / angle;
        out.x = coefficient * x;
        out.y = coefficient * y;
        out.z = coefficient * z;
    } else {
        out.x = x;
        out.y = y;
        out.z = z;
    }
    return out;
}

quat quat::Log() const {
    quat out{0.0f, x, y, z};
    // acos is undefined beyond 1, and at 1 the sine is zero; the vector part then stays unscaled.
    // A quarter turn about z has w = 0.7071 and angle 0.7854, so z becomes 0.7854.
    if (std::fabs(w) < 1.0f) {
        const float angle = std::acos(w);
        const float s = std::sin(angle);
        if (std::fabs(s) >= kSmallSine) {
            const float coefficient = angle / s;
            out.x = coefficient * x;
            out.y = coefficient * y;
            out.z = coefficient * z;
        }
    }
    return out;
}

bool quat::equals(const quat& other, float tolerance) const {
    // q and -q are the same rotation: an angle near pi between them counts as equal as well.
    const float angle = std::acos(std::min(1.0f, std::max(-1.0f, Dot(other))));
    // This angle is half the one between the rotations: a tolerance of 0.1 accepts rotations 0.2
    // radians apart.
    return std::fabs(angle) <= tolerance || std::fabs(angle - kPi) <= tolerance;
}

float quat::normalise() {
    const float length = std::sqrt(Norm());
    // A zero quaternion has no direction, so it is left as it is and 0 is returned.
    if (length <= 0.0f) {
        return length;
    }
    const float inv = 1.0f / length;
    w *= inv;
    x *= inv;
    y *= inv;
    z *= inv;
    return length;
}

// Both forms measure where the x axis lands in the xy plane; for a unit quaternion the second
// arguments are equal.
float quat::getRoll(bool reprojectAxis) const {
    if (reprojectAxis) {
        return std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (y * y + z * z));
    }
    return std::atan2(2.0f * (w * z + x * y), w * w + x * x - y * y - z * z);
}

float quat::getPitch(bool reprojectAxis) const {
    if (reprojectAxis) {
        return std::atan2(2.0f * (y * z + w * x), 1.0f - 2.0f * (x * x + z * z));
    }
    // Without reprojection the second argument is matrix element (2, 2) in place of (1, 1), so the
    // two forms can differ.
    return std::atan2(2.0f * (w * x + y * z), w * w - x * x - y * y + z * z);
}

float quat::getYaw(bool reprojectAxis) const {
    if (reprojectAxis) {
        return std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
    }
    // The asin form stays within a quarter turn either way, while the atan2 form covers the full
    // circle. The clamp absorbs rounding past 1.
    return std::asin(std::min(1.0f, std::max(-1.0f, -2.0f * (x * z - w * y))));
}

quat quat::Slerp(float t, const quat& p, const quat& q, bool shortestPath) {
    float c = p.Dot(q);
    quat target = q;
    if (c < 0.0f && shortestPath) {
        // Negating q keeps its rotation but turns the long arc into the short one.
        c = -c;
        target = -q;
    }
    if (std::fabs(c) < kSlerpLinear) {
        const float s = std::sqrt(1.0f - c * c);
        const float angle = std::atan2(s, c);
        const float inv = 1.0f / s;
        // Below the threshold s is at least about 0.045, so inv stays bounded. At t = 0 the
        // weights are 1 and 0, at t = 1 they are 0 and 1.
        return (std::sin((1.0f - t) * angle) * inv) * p + (std::sin(t * angle) * inv) * target;
    }
    // Nearly the same rotation: the blend is linear, then made unit length again.
    quat out = (1.0f - t) * p + t * target;
    out.normalise();
    return out;
}

quat quat::SlerpExtraSpins(float t, const quat& p, const quat& q, int spins) {
    const float angle = std::acos(std::min(1.0f, std::max(-1.0f, p.Dot(q))));
    if (std::fabs(angle) < kSmallSine) {
        return p;
    }
    const float s = std::sin(angle);
    // Each spin adds pi to the quaternion angle, a full turn of the rotation. With one spin, t = 1
    // gives -q, the same rotation as q.
    const float phase = kPi * static_cast<float>(spins) * t;
    const float inv = 1.0f / s;
    return (std::sin((1.0f - t) * angle - phase) * inv) * p + (std::sin(t * angle + phase) * inv) * q;
}

quat quat::nlerp(float t, const quat& p, const quat& q, bool shortestPath) {
    const quat target = (p.Dot(q) < 0.0f && shortestPath) ? -q : q;
    quat out = p + (target - p) * t;
    // The straight blend cuts inside the unit sphere: halfway between perpendicular quaternions
    // its length is 0.7071.
    out.normalise();
    return out;
}

// l1 and l2 are the steps into and out of q1, in q1's own frame. Equal steps cancel and both a and
// b are q1. The inputs must be unit, because UnitInverse only conjugates.
void quat::Intermediate(const quat& q0, const quat& q1, const quat& q2, quat& a, quat& b) {
    const quat l1 = (q0.UnitInverse() * q1).Log();
    const quat l2 = (q1.UnitInverse() * q2).Log();
    a = q1 * ((l1 - l2) * 0.25f).Exp();
    b = q1 * ((l2 - l1) * 0.25f).Exp();
}

quat quat::Squad(float t, const quat& p, const quat& a, const quat& b, const quat& q, bool shortestPath) {
    const quat outer = Slerp(t, p, q, shortestPath);
    const quat inner = Slerp(t, a, b, false);
    // The inner weight is 0 at both ends and 0.5 at t = 0.5, so the curve meets the rotations p
    // and q but is only pulled towards a and b.
    return Slerp(2.0f * t * (1.0f - t), outer, inner, false);
}

} // namespace Math
