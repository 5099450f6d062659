#pragma once

#include "engine/base/AffineTransform.h"
#include "engine/base/Vec2.h"
#include "engine/base/Vec3.h"

namespace engine {

// Mat4 is a 4x4 column-major matrix: the transform handed to the renderer with every draw, and the
// projection the renderer builds. m[12], m[13], m[14] hold the translation.
struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    Mat4() = default;
    explicit Mat4(const AffineTransform& t);

    bool operator==(const Mat4& other) const;
    Mat4 operator*(const Mat4& other) const;

    Vec3 transformPoint(const Vec3& point) const;
    Vec2 transformPoint(const Vec2& point) const;
    // The 2D part (x, y and translation) of this matrix.
    AffineTransform toAffine() const;
    // General inverse; a singular matrix inverts to the identity.
    Mat4 getInversed() const;
    bool isIdentity() const { return *this == IDENTITY; }

    static Mat4 createTranslation(float x, float y, float z);
    static Mat4 createScale(float x, float y, float z);
    // Rotation about z by angle radians, counter-clockwise positive.
    static Mat4 createRotationZ(float angle);
    static Mat4 createOrthographic(float left, float right, float bottom, float top, float zNear, float zFar);

    static const Mat4 IDENTITY;
};

} // namespace engine
