/*
 * Computes the determinant, adjoint and inverse of a 4 x 4 matrix by cofactor expansion, with a
 * shorter inverse for affine matrices. The general path builds each result from signed 3 x 3
 * minors, while the affine one works on the upper-left block and then the translation. Neither
 * inverse tests for a zero determinant, so that check belongs to the caller.
 */
#include "framework/math/matrix44.h"

namespace Math {

namespace {

// The determinant of the 3 x 3 matrix left when row r and column c are struck out.
float minor3(const matrix44& a, int r, int c) {
    // The indices that survive the strike-out, in ascending order: r = 1 gives rows {0, 2, 3}.
    int rows[3];
    int cols[3];
    for (int i = 0, n = 0; i < 4; ++i) {
        if (i != r) {
            rows[n++] = i;
        }
    }
    for (int i = 0, n = 0; i < 4; ++i) {
        if (i != c) {
            cols[n++] = i;
        }
    }
    auto e = [&](int i, int j) { return a.at(rows[i], cols[j]); };
    return e(0, 0) * (e(1, 1) * e(2, 2) - e(1, 2) * e(2, 1)) -
           e(0, 1) * (e(1, 0) * e(2, 2) - e(1, 2) * e(2, 0)) +
           e(0, 2) * (e(1, 0) * e(2, 1) - e(1, 1) * e(2, 0));
}

float cofactor(const matrix44& a, int r, int c) {
    const float sign = ((r + c) % 2 == 0) ? 1.0f : -1.0f;
    return sign * minor3(a, r, c);
}

} // namespace

matrix44 matrix44::adjoint() const {
    matrix44 out;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            // Swapping the indices on the write does the transpose, so no second pass is needed.
            out.at(c, r) = cofactor(*this, r, c);
        }
    }
    return out;
}

float matrix44::determinant() const {
    float sum = 0.0f;
    for (int c = 0; c < 4; ++c) {
        sum += at(0, c) * cofactor(*this, 0, c);
    }
    return sum;
}

matrix44 matrix44::inverse() const {
    matrix44 out = adjoint();
    // The determinant comes from this matrix, not from out, which still holds the unscaled
    // adjoint.
    const float inv = 1.0f / determinant();
    for (float& e : out.m) {
        e *= inv;
    }
    return out;
}

matrix44 matrix44::inverseAffine() const {
    const float m00 = at(0, 0), m01 = at(0, 1), m02 = at(0, 2);
    const float m10 = at(1, 0), m11 = at(1, 1), m12 = at(1, 2);
    const float m20 = at(2, 0), m21 = at(2, 1), m22 = at(2, 2);
    // Cofactors of the block's row 0, used twice: as column 0 of the inverse and for the
    // determinant. The fourth row is never read, so it must be (0, 0, 0, 1) for the result to be
    // the inverse.
    const float t00 = m22 * m11 - m21 * m12;
    const float t10 = m20 * m12 - m22 * m10;
    const float t20 = m21 * m10 - m20 * m11;
    const float invDet = 1.0f / (m00 * t00 + m01 * t10 + m02 * t20);

    matrix44 out;
    out.at(0, 0) = t00 * invDet;
    out.at(1, 0) = t10 * invDet;
    out.at(2, 0) = t20 * invDet;
    out.at(0, 1) = (m02 * m21 - m01 * m22) * invDet;
    out.at(1, 1) = (m00 * m22 - m02 * m20) * invDet;
    out.at(2, 1) = (m01 * m20 - m00 * m21) * invDet;
    out.at(0, 2) = (m01 * m12 - m02 * m11) * invDet;
    out.at(1, 2) = (m02 * m10 - m00 * m12) * invDet;
    out.at(2, 2) = (m00 * m11 - m01 * m10) * invDet;

    const float tx = at(0, 3), ty = at(1, 3), tz = at(2, 3);
    for (int r = 0; r < 3; ++r) {
        // From p' = A p + t follows p = A^-1 p' - A^-1 t, so the inverted block must be complete
        // before this runs. With scale 2 and tx = 6, the new x translation is -3.
        out.at(r, 3) = -(out.at(r, 0) * tx + out.at(r, 1) * ty + out.at(r, 2) * tz);
    }
    out.at(3, 0) = 0.0f;
    out.at(3, 1) = 0.0f;
    out.at(3, 2) = 0.0f;
    out.at(3, 3) = 1.0f;
    return out;
}

plane matrix44::transform(const plane&, const matrix44&) {
    return plane();
}

} // namespace Math
