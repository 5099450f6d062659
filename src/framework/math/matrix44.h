#pragma once

#include "framework/math/plane.h"

namespace Math {

// A 4 x 4 matrix, four rows of four floats. Vectors are columns (p' = M p); an affine matrix keeps its
// translation in the fourth column and (0, 0, 0, 1) in the fourth row.
// A default matrix is the identity.
struct matrix44 {
    float m[16] = {1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f,
                   0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f};

    static matrix44 identity() { return {}; }

    float& at(int row, int col) { return m[row * 4 + col]; }
    float at(int row, int col) const { return m[row * 4 + col]; }

    friend bool operator==(const matrix44&, const matrix44&) = default;

    // The transpose of the matrix of cofactors.
    matrix44 adjoint() const;
    float determinant() const;
    // The adjoint divided by the determinant; the caller makes sure the matrix is not singular.
    matrix44 inverse() const;
    // The inverse of a rotation-and-scale block followed by a translation.
    matrix44 inverseAffine() const;
    // Planes are not carried through matrices here: always the zero plane.
    static plane transform(const plane& p, const matrix44& matrix);
};

} // namespace Math
