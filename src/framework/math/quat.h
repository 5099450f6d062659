#pragma once

#include "framework/math/float3.h"
#include "framework/math/matrix33.h"

namespace Math {

// A quaternion w + xi + yj + zk, w stored first. Unit quaternions are rotations; the interpolations
// (Slerp, nlerp, Squad) run between them.
struct quat {
    float w = 1.0f;
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    quat() = default;
    quat(float w_, float x_, float y_, float z_) : w(w_), x(x_), y(y_), z(z_) {}

    void FromRotationMatrix(const matrix33& rot);
    void ToRotationMatrix(matrix33& rot) const;
    void FromAngleAxis(float angle, const float3& axis);
    // Angle 0 about (1, 0, 0) when the vector part is zero.
    void ToAngleAxis(float& angle, float3& axis) const;
    void FromAxes(const float3* axes);
    void FromAxes(const float3& xAxis, const float3& yAxis, const float3& zAxis);
    void ToAxes(float3* axes) const;
    void ToAxes(float3& xAxis, float3& yAxis, float3& zAxis) const;
    float3 xAxis() const;
    float3 yAxis() const;
    float3 zAxis() const;

    friend quat operator+(const quat& a, const quat& b) {
        return {a.w + b.w, a.x + b.x, a.y + b.y, a.z + b.z};
    }
    friend quat operator-(const quat& a, const quat& b) {
        return {a.w - b.w, a.x - b.x, a.y - b.y, a.z - b.z};
    }
    friend quat operator-(const quat& a) { return {-a.w, -a.x, -a.y, -a.z}; }
    friend quat operator*(const quat& a, float s) { return {a.w * s, a.x * s, a.y * s, a.z * s}; }
    friend quat operator*(float s, const quat& a) { return a * s; }
    friend bool operator==(const quat&, const quat&) = default;
    // The Hamilton product.
    friend quat operator*(const quat& a, const quat& b);
    // v rotated by this (unit) quaternion.
    friend float3 operator*(const quat& q, const float3& v);

    float Dot(const quat& other) const { return w * other.w + x * other.x + y * other.y + z * other.z; }
    // The sum of the squares.
    float Norm() const { return Dot(*this); }
    // The conjugate divided by the norm; the zero quaternion when the norm is not positive.
    quat Inverse() const;
    // The conjugate: the inverse of a unit quaternion.
    quat UnitInverse() const { return {w, -x, -y, -z}; }
    quat Exp() const;
    quat Log() const;
    // True when the two describe the same rotation within tolerance (radians), q and -q included.
    bool equals(const quat& other, float tolerance) const;
    // Makes the quaternion unit length; returns the length it had.
    float normalise();

    float getRoll(bool reprojectAxis = true) const;
    float getPitch(bool reprojectAxis = true) const;
    float getYaw(bool reprojectAxis = true) const;

    static quat Slerp(float t, const quat& p, const quat& q, bool shortestPath = false);
    static quat SlerpExtraSpins(float t, const quat& p, const quat& q, int spins);
    static quat nlerp(float t, const quat& p, const quat& q, bool shortestPath = false);
    // The inner control points a and b of a spline through q0, q1, q2 at q1.
    static void Intermediate(const quat& q0, const quat& q1, const quat& q2, quat& a, quat& b);
    static quat Squad(float t, const quat& p, const quat& a, const quat& b, const quat& q,
                      bool shortestPath = false);
};

} // namespace Math
