#pragma once

#include "framework/math/float3.h"

namespace Math {

// A 3 x 3 matrix, nine floats by rows: element (r, c) is at 3r + c. Vectors are columns (M v); a
// float3 on the left is a row (v M). Besides the arithmetic it gives the standard decompositions
// (QDU, singular values, symmetric eigenvectors) and the conversions to and from axis-angle and the
// six orders of Euler angles. A default matrix is zero.
struct matrix33 {
    float m[9] = {};

    matrix33() = default;
    matrix33(float m00, float m01, float m02, float m10, float m11, float m12, float m20, float m21,
             float m22);
    static matrix33 identity();

    float& at(int row, int col) { return m[row * 3 + col]; }
    float at(int row, int col) const { return m[row * 3 + col]; }

    float3 GetColumn(int col) const;
    void SetColumn(int col, const float3& v);
    void FromAxes(const float3& x, const float3& y, const float3& z);

    friend bool operator==(const matrix33& a, const matrix33& b);
    friend matrix33 operator+(const matrix33& a, const matrix33& b);
    friend matrix33 operator-(const matrix33& a, const matrix33& b);
    friend matrix33 operator-(const matrix33& a);
    friend matrix33 operator*(const matrix33& a, const matrix33& b);
    friend matrix33 operator*(const matrix33& a, float s);
    friend matrix33 operator*(float s, const matrix33& a);
    friend float3 operator*(const matrix33& a, const float3& v);
    friend float3 operator*(const float3& v, const matrix33& a);

    matrix33 Transpose() const;
    float Determinant() const;
    // The adjugate divided by the determinant. False when |determinant| <= tolerance; out then holds
    // the adjugate.
    bool Inverse(matrix33& out, float tolerance = 1e-06f) const;
    // The inverse, or the zero matrix when the matrix is singular.
    matrix33 Inverse(float tolerance = 1e-06f) const;
    // Gram-Schmidt on the columns, column 0 first.
    void Orthonormalize();
    // M = Q diag(D) U: Q a proper rotation, D the scales, U unit upper triangular (the shears U01,
    // U02, U12).
    void QDUDecomposition(matrix33& q, float3& d, float3& u) const;
    // M = L diag(S) R with L and R orthogonal and S >= 0.
    void SingularValueDecomposition(matrix33& l, float3& s, matrix33& r) const;
    void SingularValueComposition(const matrix33& l, const float3& s, const matrix33& r);
    // The largest singular value.
    float SpectralNorm() const;

    void ToAxisAngle(float3& axis, float& angle) const;
    void FromAxisAngle(const float3& axis, float angle);

    // The angles of the rotation as the product of axis rotations in the named order, outputs in that
    // order. False when the middle angle is at a pole, where only the sum or difference of the outer
    // two is fixed: the last one is then 0.
    bool ToEulerAnglesXYZ(float& x, float& y, float& z) const;
    bool ToEulerAnglesXZY(float& x, float& z, float& y) const;
    bool ToEulerAnglesYXZ(float& y, float& x, float& z) const;
    bool ToEulerAnglesYZX(float& y, float& z, float& x) const;
    bool ToEulerAnglesZXY(float& z, float& x, float& y) const;
    bool ToEulerAnglesZYX(float& z, float& y, float& x) const;
    void FromEulerAnglesXYZ(float x, float y, float z);
    void FromEulerAnglesXZY(float x, float z, float y);
    void FromEulerAnglesYXZ(float y, float x, float z);
    void FromEulerAnglesYZX(float y, float z, float x);
    void FromEulerAnglesZXY(float z, float x, float y);
    void FromEulerAnglesZYX(float z, float y, float x);

    // Eigenvalues and unit eigenvectors of a symmetric matrix; the vectors form a right-handed set.
    void EigenSolveSymmetric(float values[3], float3 vectors[3]) const;
    static void TensorProduct(const float3& u, const float3& v, matrix33& out);

    // The steps of the decompositions, exposed for the decompositions' own tests.
    // a = L' b R' with b upper bidiagonal; a is replaced by b, l and r take the transforms.
    static void Bidiagonalize(matrix33& a, matrix33& l, matrix33& r);
    // One implicit-shift step on the upper bidiagonal a, keeping L a R unchanged.
    static void GolubKahanStep(matrix33& a, matrix33& l, matrix33& r);
    // The largest real root of x^3 + c2 x^2 + c1 x + c0, the coefficients c0, c1, c2 being m[0..2].
    static float MaxCubicRoot(const matrix33& coefficients);
    // Reduces the symmetric matrix to tridiagonal form: this becomes the orthogonal transform, diag and
    // subd the diagonal and the off-diagonal (subd[2] = 0).
    void Tridiagonal(float diag[3], float subd[3]);
    // Eigenvalues of the tridiagonal form by QL with implicit shifts, accumulating the eigenvectors in
    // the columns of this. False when an eigenvalue does not converge.
    bool QLAlgorithm(float diag[3], float subd[3]);
};

} // namespace Math
