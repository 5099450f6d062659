/*
 * Implements a 3 x 3 matrix stored row by row, with element (r, c) at m[3 r + c], and used with
 * column vectors in its rotations. Beside the arithmetic it converts rotations to and from
 * axis-angle and six Euler orders. The larger algorithms work in two stages: a direct reduction to
 * bidiagonal or tridiagonal form, then an iteration that shrinks the remaining off-diagonal
 * elements. In both, every rotation of the working matrix is also taken into the accumulated
 * factors, so the product stays equal to the input up to rounding.
 */
#include "framework/math/matrix33.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace Math {

namespace {

constexpr float kPi = 3.14159265358979f;
// The largest float below pi / 2 rounds to this; asin of +-1 gives it exactly.
constexpr float kHalfPi = 1.5707964f;
constexpr float kShortAxis = 1e-08f;
constexpr int kSvdMaxIterations = 32;
constexpr float kSvdEpsilon = 1e-04f;
constexpr int kQlMaxIterations = 32;
constexpr float kTridiagonalSkip = 1e-06f;
constexpr float kCubicFlat = 1e-06f;
constexpr int kCubicMaxSteps = 16;
constexpr float kCubicTolerance = 1e-06f;

// Rounding can push a sine or cosine slightly past 1, where asin and acos would return NaN.
float clampUnit(float v) {
    return std::min(1.0f, std::max(-1.0f, v));
}

// Rotation in the plane of rows (or columns) i and j: new i = c i + s j, new j = -s i + c j.
void rotateRows(matrix33& a, int i, int j, float c, float s) {
    for (int k = 0; k < 3; ++k) {
        const float ai = a.at(i, k);
        const float aj = a.at(j, k);
        a.at(i, k) = c * ai + s * aj;
        a.at(j, k) = -s * ai + c * aj;
    }
}

void rotateCols(matrix33& a, int i, int j, float c, float s) {
    for (int k = 0; k < 3; ++k) {
        const float ai = a.at(k, i);
        const float aj = a.at(k, j);
        a.at(k, i) = c * ai + s * aj;
        a.at(k, j) = -s * ai + c * aj;
    }
}

// The rotation (c, s) that turns (y, z) into (r, 0).
bool givens(float y, float z, float& c, float& s) {
    const float r = std::hypot(y, z);
    // A zero pair has no direction and needs no turn; callers then skip the rotation.
    if (r == 0.0f) {
        return false;
    }
    c = y / r;
    s = z / r;
    return true;
}

// A left rotation of a (rows i, j) with its inverse taken into l, so that l a stays the same.
void leftRotate(matrix33& a, matrix33& l, int i, int j, float c, float s) {
    rotateRows(a, i, j, c, s);
    rotateCols(l, i, j, c, s);
}

// A right rotation of a (columns i, j) with its inverse taken into r, so that a r stays the same.
void rightRotate(matrix33& a, matrix33& r, int i, int j, float c, float s) {
    rotateCols(a, i, j, c, s);
    rotateRows(r, i, j, c, s);
}

// The Householder vector v (over indices first..2) that maps x onto a multiple of its first axis.
bool householder(const float x[3], int first, float v[3]) {
    float norm = 0.0f;
    for (int i = first; i < 3; ++i) {
        norm += x[i] * x[i];
    }
    norm = std::sqrt(norm);
    // A zero vector would make v zero and the reflection divide by v^T v = 0. False tells the
    // caller that there is nothing to clear.
    if (norm == 0.0f) {
        return false;
    }
    for (int i = 0; i < 3; ++i) {
        v[i] = i < first ? 0.0f : x[i];
    }
    // The norm takes the sign of x[first], so the two add up and nothing cancels. For x = (3, 4,
    // 0) the norm is 5, v is (8, 4, 0), and the reflection gives (-5, 0, 0).
    v[first] += x[first] < 0.0f ? -norm : norm;
    return true;
}

// h = I - 2 v v^T / (v^T v), applied as h a (rows) or a h (columns).
void reflectRows(matrix33& a, const float v[3]) {
    const float vv = v[0] * v[0] + v[1] * v[1] + v[2] * v[2];
    for (int c = 0; c < 3; ++c) {
        const float t = 2.0f * (v[0] * a.at(0, c) + v[1] * a.at(1, c) + v[2] * a.at(2, c)) / vv;
        for (int r = 0; r < 3; ++r) {
            a.at(r, c) -= t * v[r];
        }
    }
}

void reflectCols(matrix33& a, const float v[3]) {
    const float vv = v[0] * v[0] + v[1] * v[1] + v[2] * v[2];
    for (int r = 0; r < 3; ++r) {
        const float t = 2.0f * (a.at(r, 0) * v[0] + a.at(r, 1) * v[1] + a.at(r, 2) * v[2]) / vv;
        for (int c = 0; c < 3; ++c) {
            a.at(r, c) -= t * v[c];
        }
    }
}

// One implicit-shift step on the rows and columns lo..hi of the upper bidiagonal a.
void golubKahan(matrix33& a, matrix33& l, matrix33& r, int lo, int hi) {
    const float dm = a.at(hi - 1, hi - 1);
    const float em = a.at(hi - 1, hi);
    const float en = hi - 2 >= lo ? a.at(hi - 2, hi - 1) : 0.0f;
    const float dn = a.at(hi, hi);
    // The eigenvalue of the trailing 2 x 2 block of b^T b nearer its last diagonal element.
    const float t11 = dm * dm + en * en;
    const float t12 = dm * em;
    const float t22 = dn * dn + em * em;
    const float half = 0.5f * (t11 - t22);
    const float root = std::sqrt(half * half + t12 * t12);
    // Example: t11 = 5, t12 = 2 and t22 = 2 give half 1.5 and root 2.5, so mu = 2 - 4 / 4 = 1; the
    // eigenvalues are 6 and 1, and 1 is nearer to t22. Giving root the sign of half avoids
    // cancellation. A root of 0 means that half and t12 are 0 too, and the added 1 prevents 0 / 0.
    const float mu = t22 - t12 * t12 / (half + (half >= 0.0f ? root : -root) + (root == 0.0f ? 1.0f : 0.0f));

    // The first column of b^T b - mu I, of which only two elements are nonzero; it fixes the first
    // rotation without forming the product.
    float y = a.at(lo, lo) * a.at(lo, lo) - mu;
    float z = a.at(lo, lo) * a.at(lo, lo + 1);
    // Each right rotation leaves a stray element below the diagonal, and the left rotation that
    // removes it creates one to the right of the superdiagonal. The next pass rotates that one
    // away, until it drops out at hi. The explicit zeros remove what rounding leaves behind.
    for (int k = lo; k < hi; ++k) {
        float c = 1.0f;
        float s = 0.0f;
        if (givens(y, z, c, s)) {
            rightRotate(a, r, k, k + 1, c, s);
        }
        if (k > lo) {
            a.at(k - 1, k + 1) = 0.0f;
        }
        if (givens(a.at(k, k), a.at(k + 1, k), c, s)) {
            leftRotate(a, l, k, k + 1, c, s);
        }
        a.at(k + 1, k) = 0.0f;
        if (k + 1 < hi) {
            y = a.at(k, k + 1);
            z = a.at(k, k + 2);
        }
    }
}

// With a zero on the diagonal the step cannot converge: the neighbouring off-diagonal element is
// rotated away first. Returns true when it found one.
bool clearZeroDiagonal(matrix33& a, matrix33& l, matrix33& r, int lo, int hi, float tiny) {
    // With a zero at (k, k), left rotations of row k against the rows below clear the rest of that
    // row. Each one moves the element one column to the right until it leaves the block, which
    // splits the problem at k.
    for (int k = lo; k < hi; ++k) {
        if (std::fabs(a.at(k, k)) > tiny) {
            continue;
        }
        a.at(k, k) = 0.0f;
        for (int j = k + 1; j <= hi; ++j) {
            float c = 1.0f;
            float s = 0.0f;
            if (givens(a.at(j, j), a.at(k, j), c, s)) {
                leftRotate(a, l, j, k, c, s);
            }
            a.at(k, j) = 0.0f;
        }
        return true;
    }
    if (std::fabs(a.at(hi, hi)) > tiny) {
        return false;
    }
    // The last diagonal element has no row to its right to clear, so here column hi is emptied
    // from the bottom up with right rotations.
    a.at(hi, hi) = 0.0f;
    for (int j = hi - 1; j >= lo; --j) {
        float c = 1.0f;
        float s = 0.0f;
        if (givens(a.at(j, j), a.at(j, hi), c, s)) {
            rightRotate(a, r, j, hi, c, s);
        }
        a.at(j, hi) = 0.0f;
    }
    return true;
}

} // namespace

matrix33::matrix33(float m00, float m01, float m02, float m10, float m11, float m12, float m20, float m21,
                   float m22)
    : m{m00, m01, m02, m10, m11, m12, m20, m21, m22} {}

matrix33 matrix33::identity() {
    return {1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f};
}

float3 matrix33::GetColumn(int col) const {
    return {m[col], m[3 + col], m[6 + col]};
}

void matrix33::SetColumn(int col, const float3& v) {
    m[col] = v.x;
    m[3 + col] = v.y;
    m[6 + col] = v.z;
}

void matrix33::FromAxes(const float3& x, const float3& y, const float3& z) {
    SetColumn(0, x);
    SetColumn(1, y);
    SetColumn(2, z);
}

// Compares exactly, without a tolerance; results that differ by rounding are unequal.
bool operator==(const matrix33& a, const matrix33& b) {
    return std::equal(std::begin(a.m), std::end(a.m), std::begin(b.m));
}

matrix33 operator+(const matrix33& a, const matrix33& b) {
    matrix33 out;
    for (int i = 0; i < 9; ++i) {
        out.m[i] = a.m[i] + b.m[i];
    }
    return out;
}

matrix33 operator-(const matrix33& a, const matrix33& b) {
    matrix33 out;
    for (int i = 0; i < 9; ++i) {
        out.m[i] = a.m[i] - b.m[i];
    }
    return out;
}

matrix33 operator-(const matrix33& a) {
    return a * -1.0f;
}

matrix33 operator*(const matrix33& a, const matrix33& b) {
    matrix33 out;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            out.at(r, c) = a.at(r, 0) * b.at(0, c) + a.at(r, 1) * b.at(1, c) + a.at(r, 2) * b.at(2, c);
        }
    }
    return out;
}

matrix33 operator*(const matrix33& a, float s) {
    matrix33 out;
    for (int i = 0; i < 9; ++i) {
        out.m[i] = a.m[i] * s;
    }
    return out;
}

matrix33 operator*(float s, const matrix33& a) {
    return a * s;
}

float3 operator*(const matrix33& a, const float3& v) {
    return {a.m[0] * v.x + a.m[1] * v.y + a.m[2] * v.z, a.m[3] * v.x + a.m[4] * v.y + a.m[5] * v.z,
            a.m[6] * v.x + a.m[7] * v.y + a.m[8] * v.z};
}

// Treats v as a row vector, which gives the same as Transpose() * v.
float3 operator*(const float3& v, const matrix33& a) {
    return {v.x * a.m[0] + v.y * a.m[3] + v.z * a.m[6], v.x * a.m[1] + v.y * a.m[4] + v.z * a.m[7],
            v.x * a.m[2] + v.y * a.m[5] + v.z * a.m[8]};
}

matrix33 matrix33::Transpose() const {
    return {m[0], m[3], m[6], m[1], m[4], m[7], m[2], m[5], m[8]};
}

float matrix33::Determinant() const {
    const float c00 = m[4] * m[8] - m[5] * m[7];
    const float c01 = m[5] * m[6] - m[3] * m[8];
    const float c02 = m[3] * m[7] - m[4] * m[6];
    return m[0] * c00 + m[1] * c01 + m[2] * c02;
}

// Fills out with the adjugate and divides it by the determinant, which is expanded along the first
// row from elements already computed. out must be a different matrix from this one, since the
// determinant still reads the source after out is written. When the determinant is within
// tolerance of zero, the result is false and out holds the undivided adjugate.
bool matrix33::Inverse(matrix33& out, float tolerance) const {
    out = {m[4] * m[8] - m[5] * m[7], m[2] * m[7] - m[1] * m[8], m[1] * m[5] - m[2] * m[4],
           m[5] * m[6] - m[3] * m[8], m[0] * m[8] - m[2] * m[6], m[2] * m[3] - m[0] * m[5],
           m[3] * m[7] - m[4] * m[6], m[1] * m[6] - m[0] * m[7], m[0] * m[4] - m[1] * m[3]};
    const float det = m[0] * out.m[0] + m[1] * out.m[3] + m[2] * out.m[6];
    if (std::fabs(det) <= tolerance) {
        return false;
    }
    out = out * (1.0f / det);
    return true;
}

matrix33 matrix33::Inverse(float tolerance) const {
    matrix33 out;
    if (!Inverse(out, tolerance)) {
        // Failure can't be told from the returned matrix alone; a caller that has to know uses the
        // overload with the bool result.
        return matrix33();
    }
    return out;
}

// Gram-Schmidt on the columns: the first keeps its direction, and each later one loses its parts
// along those before it. The columns must be linearly independent, since a zero remainder would be
// divided by its length 0. A mirrored matrix stays mirrored.
void matrix33::Orthonormalize() {
    auto unit = [](const float3& v) { return v * (1.0f / v.length()); };
    const float3 c0 = unit(GetColumn(0));
    float3 c1 = GetColumn(1);
    c1 = unit(c1 - c0 * float3::dot(c0, c1));
    float3 c2 = GetColumn(2);
    c2 = unit(c2 - c0 * float3::dot(c0, c2) - c1 * float3::dot(c1, c2));
    FromAxes(c0, c1, c2);
}

void matrix33::QDUDecomposition(matrix33& q, float3& d, float3& u) const {
    auto unit = [](const float3& v) { return v * (1.0f / v.length()); };
    const float3 m0 = GetColumn(0);
    const float3 m1 = GetColumn(1);
    const float3 m2 = GetColumn(2);
    const float3 q0 = unit(m0);
    const float3 q1 = unit(m1 - q0 * float3::dot(q0, m1));
    const float3 q2 = unit(m2 - q0 * float3::dot(q0, m2) - q1 * float3::dot(q1, m2));
    q.FromAxes(q0, q1, q2);
    // In three dimensions negating the whole matrix flips the determinant's sign, so q becomes a
    // proper rotation. The mirroring moves into d, whose three scales then come out negative.
    if (q.Determinant() < 0.0f) {
        q = -q;
    }

    // R = Q^T M is upper triangular; its diagonal holds the scales and the rest the shears.
    const float3 c0 = q.GetColumn(0);
    const float3 c1 = q.GetColumn(1);
    const float3 c2 = q.GetColumn(2);
    const float r00 = float3::dot(c0, m0);
    const float r01 = float3::dot(c0, m1);
    const float r02 = float3::dot(c0, m2);
    const float r11 = float3::dot(c1, m1);
    const float r12 = float3::dot(c1, m2);
    const float r22 = float3::dot(c2, m2);
    d = {r00, r11, r22};
    // Dividing each row by its scale leaves a unit upper triangle, so M = Q D U. For columns (2,
    // 0, 0), (1, 3, 0) and (0, 0, 4), q is the identity, d = (2, 3, 4) and u = (0.5, 0, 0). A zero
    // scale has no such factors, so the columns must be independent.
    u = {r01 / r00, r02 / r00, r12 / r11};
}

// Reflections clear column 0 below the diagonal, then element (0, 2), then (2, 1), in an order
// that does not disturb earlier zeros. Since a reflection is its own inverse, applying it to l or
// r as well keeps l a r equal to the input.
void matrix33::Bidiagonalize(matrix33& a, matrix33& l, matrix33& r) {
    l = identity();
    r = identity();
    float v[3];
    const float col0[3] = {a.at(0, 0), a.at(1, 0), a.at(2, 0)};
    if (householder(col0, 0, v)) {
        reflectRows(a, v);
        reflectCols(l, v);
    }
    const float row0[3] = {a.at(0, 0), a.at(0, 1), a.at(0, 2)};
    if (householder(row0, 1, v)) {
        reflectCols(a, v);
        reflectRows(r, v);
    }
    const float col1[3] = {a.at(0, 1), a.at(1, 1), a.at(2, 1)};
    if (householder(col1, 1, v)) {
        reflectRows(a, v);
        reflectCols(l, v);
    }
    // These elements are zero up to rounding; later steps take them as exact zeros.
    a.at(1, 0) = 0.0f;
    a.at(2, 0) = 0.0f;
    a.at(2, 1) = 0.0f;
    a.at(0, 2) = 0.0f;
}

void matrix33::GolubKahanStep(matrix33& a, matrix33& l, matrix33& r) {
    golubKahan(a, l, r, 0, 2);
}

// Gives this = l diag(s) r, where r is already the transposed right factor. The values are not
// negative but are not sorted either. The loop stops when the superdiagonal is zero, or after
// kSvdMaxIterations passes with whatever has been reached.
void matrix33::SingularValueDecomposition(matrix33& l, float3& s, matrix33& r) const {
    matrix33 a = *this;
    Bidiagonalize(a, l, r);
    float scale = 0.0f;
    for (float e : a.m) {
        scale = std::max(scale, std::fabs(e));
    }
    const float tiny = scale * 1e-06f;

    for (int iteration = 0; iteration < kSvdMaxIterations; ++iteration) {
        for (int i = 0; i < 2; ++i) {
            // The bound is relative to the neighbouring diagonal: elements 3 and 1 let an
            // off-diagonal value up to 0.0004 count as zero.
            const float bound = kSvdEpsilon * (std::fabs(a.at(i, i)) + std::fabs(a.at(i + 1, i + 1)));
            if (std::fabs(a.at(i, i + 1)) <= bound) {
                a.at(i, i + 1) = 0.0f;
            }
        }
        // hi moves up past values that are finished, and lo then reaches back to the start of the
        // block without a zero on its superdiagonal. The step works on that block alone.
        int hi = 2;
        while (hi > 0 && a.at(hi - 1, hi) == 0.0f) {
            --hi;
        }
        if (hi == 0) {
            break;
        }
        int lo = hi - 1;
        while (lo > 0 && a.at(lo - 1, lo) != 0.0f) {
            --lo;
        }
        if (!clearZeroDiagonal(a, l, r, lo, hi, tiny)) {
            golubKahan(a, l, r, lo, hi);
        }
    }

    s = {a.at(0, 0), a.at(1, 1), a.at(2, 2)};
    // A negative value changes sign together with its row of r, which leaves the product the same.
    for (int i = 0; i < 3; ++i) {
        if (s[i] < 0.0f) {
            s[i] = -s[i];
            for (int c = 0; c < 3; ++c) {
                r.at(i, c) = -r.at(i, c);
            }
        }
    }
}

// Inverts the decomposition: scaling the rows of r by s is the product diag(s) r without building
// the diagonal matrix.
void matrix33::SingularValueComposition(const matrix33& l, const float3& s, const matrix33& r) {
    matrix33 scaled;
    for (int row = 0; row < 3; ++row) {
        for (int c = 0; c < 3; ++c) {
            scaled.at(row, c) = s[row] * r.at(row, c);
        }
    }
    *this = l * scaled;
}

// Reads the polynomial x^3 + c2 x^2 + c1 x + c0 from the first three elements; the others are
// ignored. When c2^2 - 3 c1 is about zero, real roots must coincide and -c2 / 3 is the answer: (x
// - 2)^3 has c2 = -6 and c1 = 12, giving 2.
float matrix33::MaxCubicRoot(const matrix33& coefficients) {
    const float c0 = coefficients.m[0];
    const float c1 = coefficients.m[1];
    const float c2 = coefficients.m[2];
    if (c2 * c2 - 3.0f * c1 <= kCubicFlat) {
        return -c2 / 3.0f;
    }
    auto poly = [&](float x) { return ((x + c2) * x + c1) * x + c0; };
    float x = 1.0f;
    // A negative value at 1 means a root lies above it. The start then moves to a bound that no
    // root exceeds; from there, with real roots, Newton's steps descend onto the largest one.
    if (poly(x) < 0.0f) {
        x = std::max({std::fabs(c2) + 1.0f, std::fabs(c1) + 1.0f, std::fabs(c0)});
    }
    for (int step = 0; step < kCubicMaxSteps; ++step) {
        const float p = poly(x);
        if (std::fabs(p) <= kCubicTolerance) {
            break;
        }
        const float slope = (3.0f * x + 2.0f * c2) * x + c1;
        if (slope == 0.0f) {
            break;
        }
        x -= p / slope;
    }
    return x;
}

// The norm is the square root of the largest eigenvalue of M^T M. Scaling by the largest element
// keeps the cubic's coefficients moderate, and the factor returns under the square root. For
// diag(3, 1, 1) the product is diag(9, 1, 1), the scaled root is 1, and the result is sqrt(1 * 9)
// = 3.
float matrix33::SpectralNorm() const {
    matrix33 p = Transpose() * *this;
    float largest = 0.0f;
    for (float e : p.m) {
        largest = std::max(largest, std::fabs(e));
    }
    if (largest == 0.0f) {
        return 0.0f;
    }
    p = p * (1.0f / largest);
    // Characteristic polynomial of p: x^3 - trace x^2 + (sum of principal minors) x - det.
    matrix33 coefficients;
    coefficients.m[0] = -p.Determinant();
    coefficients.m[1] = p.at(0, 0) * p.at(1, 1) - p.at(0, 1) * p.at(1, 0) + p.at(0, 0) * p.at(2, 2) -
                        p.at(0, 2) * p.at(2, 0) + p.at(1, 1) * p.at(2, 2) - p.at(1, 2) * p.at(2, 1);
    coefficients.m[2] = -(p.at(0, 0) + p.at(1, 1) + p.at(2, 2));
    const float root = MaxCubicRoot(coefficients);
    return std::sqrt(std::max(0.0f, root) * largest);
}

// The trace of a rotation is 1 + 2 cos(angle), and the antisymmetric part is the axis times 2
// sin(angle). At angle 0 any axis would do and x is chosen; at a half turn the antisymmetric part
// vanishes, which needs the separate path below. The angle lies between 0 and pi.
void matrix33::ToAxisAngle(float3& axis, float& angle) const {
    const float trace = m[0] + m[4] + m[8];
    angle = std::acos(clampUnit(0.5f * (trace - 1.0f)));
    if (angle <= 0.0f) {
        axis = {1.0f, 0.0f, 0.0f};
        return;
    }
    if (angle < kPi) {
        axis = {at(2, 1) - at(1, 2), at(0, 2) - at(2, 0), at(1, 0) - at(0, 1)};
        const float length = axis.length();
        // Close to a half turn the difference can be too short to divide by; the axis is then left
        // unscaled.
        if (length > kShortAxis) {
            axis = axis * (1.0f / length);
        }
        return;
    }
    // A half turn: the matrix is symmetric, 2 a a^T - I, so the axis comes from the diagonal.
    int i = 0;
    if (at(1, 1) > at(i, i)) {
        i = 1;
    }
    if (at(2, 2) > at(i, i)) {
        i = 2;
    }
    const int j = (i + 1) % 3;
    const int k = (j + 1) % 3;
    // Starting from the largest diagonal element keeps ai well away from 0 in the divisions below.
    // For a half turn about z the diagonal is (-1, -1, 1), so i = 2 and ai = 0.5 * sqrt(4) = 1.
    const float ai = 0.5f * std::sqrt(std::max(0.0f, at(i, i) - at(j, j) - at(k, k) + 1.0f));
    axis[i] = ai;
    axis[j] = at(i, j) / (2.0f * ai);
    axis[k] = at(i, k) / (2.0f * ai);
}

// Expects an axis of length 1; another length gives a matrix that is no rotation. A quarter turn
// about z takes (1, 0, 0) to (0, 1, 0).
void matrix33::FromAxisAngle(const float3& axis, float angle) {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    const float t = 1.0f - c;
    const float x = axis.x, y = axis.y, z = axis.z;
    *this = {c + t * x * x,     t * x * y - s * z, t * x * z + s * y, t * x * y + s * z, c + t * y * y,
             t * y * z - s * x, t * x * z - s * y, t * y * z + s * x, c + t * z * z};
}

namespace {

matrix33 rotX(float a) {
    const float c = std::cos(a), s = std::sin(a);
    return {1.0f, 0.0f, 0.0f, 0.0f, c, -s, 0.0f, s, c};
}

matrix33 rotY(float a) {
    const float c = std::cos(a), s = std::sin(a);
    return {c, 0.0f, s, 0.0f, 1.0f, 0.0f, -s, 0.0f, c};
}

matrix33 rotZ(float a) {
    const float c = std::cos(a), s = std::sin(a);
    return {c, -s, 0.0f, s, c, 0.0f, 0.0f, 0.0f, 1.0f};
}

// The common shape of the six decompositions. At a pole the outer two angles share one degree of
// freedom: the last is set to 0 and the first is +g or -g, g read from the elements that then hold
// the first angle alone.
bool eulerAngles(float middleSine, float firstY, float firstX, float lastY, float lastX, float gY, float gX,
                 float& first, float& middle, float& last) {
    middle = std::asin(clampUnit(middleSine));
    if (middle < kHalfPi && middle > -kHalfPi) {
        first = std::atan2(firstY, firstX);
        last = std::atan2(lastY, lastX);
        return true;
    }
    const float g = std::atan2(gY, gX);
    first = middle >= kHalfPi ? g : -g;
    last = 0.0f;
    return false;
}

} // namespace

// Undoes rotX(x) * rotY(y) * rotZ(z): element (0, 2) is sin y, while -(1, 2) and (2, 2) are sin x
// and cos x, both times cos y, a factor atan2 cancels because it is positive. At y = 90 degrees,
// elements (1, 0) and (1, 1) are the sine and cosine of x + z. The other five orders follow the
// same scheme with their own elements and signs, and each returns false at its pole.
bool matrix33::ToEulerAnglesXYZ(float& x, float& y, float& z) const {
    return eulerAngles(at(0, 2), -at(1, 2), at(2, 2), -at(0, 1), at(0, 0), at(1, 0), at(1, 1), x, y, z);
}

bool matrix33::ToEulerAnglesXZY(float& x, float& z, float& y) const {
    return eulerAngles(-at(0, 1), at(2, 1), at(1, 1), at(0, 2), at(0, 0), at(2, 0), at(2, 2), x, z, y);
}

bool matrix33::ToEulerAnglesYXZ(float& y, float& x, float& z) const {
    return eulerAngles(-at(1, 2), at(0, 2), at(2, 2), at(1, 0), at(1, 1), at(0, 1), at(0, 0), y, x, z);
}

bool matrix33::ToEulerAnglesYZX(float& y, float& z, float& x) const {
    return eulerAngles(at(1, 0), -at(2, 0), at(0, 0), -at(1, 2), at(1, 1), at(2, 1), at(2, 2), y, z, x);
}

bool matrix33::ToEulerAnglesZXY(float& z, float& x, float& y) const {
    return eulerAngles(at(2, 1), -at(0, 1), at(1, 1), -at(2, 0), at(2, 2), at(0, 2), at(0, 0), z, x, y);
}

bool matrix33::ToEulerAnglesZYX(float& z, float& y, float& x) const {
    return eulerAngles(-at(2, 0), at(1, 0), at(0, 0), at(2, 1), at(2, 2), at(1, 2), at(1, 1), z, y, x);
}

// The factors stand in the order of the name, so on a column vector the rotation about z acts
// first and the one about x last.
void matrix33::FromEulerAnglesXYZ(float x, float y, float z) {
    *this = rotX(x) * rotY(y) * rotZ(z);
}

void matrix33::FromEulerAnglesXZY(float x, float z, float y) {
    *this = rotX(x) * rotZ(z) * rotY(y);
}

void matrix33::FromEulerAnglesYXZ(float y, float x, float z) {
    *this = rotY(y) * rotX(x) * rotZ(z);
}

void matrix33::FromEulerAnglesYZX(float y, float z, float x) {
    *this = rotY(y) * rotZ(z) * rotX(x);
}

void matrix33::FromEulerAnglesZXY(float z, float x, float y) {
    *this = rotZ(z) * rotX(x) * rotY(y);
}

void matrix33::FromEulerAnglesZYX(float z, float y, float x) {
    *this = rotZ(z) * rotY(y) * rotX(x);
}

// Reduces a symmetric matrix to the diagonal diag and the off-diagonal subd, reading just the
// upper triangle. The matrix itself is replaced by the orthogonal change of basis, which
// QLAlgorithm then turns further, so its original contents are lost.
void matrix33::Tridiagonal(float diag[3], float subd[3]) {
    const float a = m[0], d = m[4], f = m[8];
    float b = m[1], c = m[2];
    const float e = m[5];
    diag[0] = a;
    // Only two off-diagonal elements exist; the third slot is working space that QLAlgorithm
    // writes to.
    subd[2] = 0.0f;
    if (std::fabs(c) < kTridiagonalSkip) {
        diag[1] = d;
        diag[2] = f;
        subd[0] = b;
        subd[1] = e;
        *this = identity();
        return;
    }
    // A reflection in the plane of axes 1 and 2 that clears element (0, 2).
    const float length = std::sqrt(b * b + c * c);
    b /= length;
    c /= length;
    const float q = 2.0f * b * e + c * (f - d);
    diag[1] = d + c * q;
    diag[2] = f - c * q;
    subd[0] = length;
    subd[1] = e - b * q;
    *this = {1.0f, 0.0f, 0.0f, 0.0f, b, c, 0.0f, c, -b};
}

// Expects diag, subd and the basis left by Tridiagonal. For each l it repeats implicit-shift steps
// until subd[l] is negligible. On success diag holds the eigenvalues and the columns of this
// matrix the eigenvectors. False means that one value took more than kQlMaxIterations steps, with
// the arrays left partly reduced.
bool matrix33::QLAlgorithm(float diag[3], float subd[3]) {
    for (int l = 0; l < 3; ++l) {
        int iterations = 0;
        while (true) {
            int k = l;
            for (; k < 2; ++k) {
                const float sum = std::fabs(diag[k]) + std::fabs(diag[k + 1]);
                // True when subd[k] is too small to change the sum in float arithmetic, so the
                // test adapts to the size of the matrix without a fixed threshold.
                if (std::fabs(subd[k]) + sum == sum) {
                    break;
                }
            }
            if (k == l) {
                break;
            }
            if (++iterations > kQlMaxIterations) {
                return false;
            }
            // subd[l] can't be 0 here: the search above would have stopped at l, and the loop
            // would have ended.
            float g = (diag[l + 1] - diag[l]) / (2.0f * subd[l]);
            float r = std::hypot(g, 1.0f);
            g = diag[k] - diag[l] + subd[l] / (g + (g < 0.0f ? -r : r));
            float s = 1.0f;
            float c = 1.0f;
            float p = 0.0f;
            bool underflow = false;
            for (int i = k - 1; i >= l; --i) {
                const float f = s * subd[i];
                const float b = c * subd[i];
                r = std::hypot(f, g);
                subd[i + 1] = r;
                // Both f and g are zero, so no rotation is defined. The shift gathered in p is
                // settled, the block is cut at k, and the search starts over.
                if (r == 0.0f) {
                    diag[i + 1] -= p;
                    subd[k] = 0.0f;
                    underflow = true;
                    break;
                }
                s = f / r;
                c = g / r;
                g = diag[i + 1] - p;
                r = (diag[i] - g) * s + 2.0f * c * b;
                p = s * r;
                diag[i + 1] = g + p;
                g = c * r - b;
                // Applies the same plane rotation to columns i and i + 1 of the basis, so column i
                // keeps belonging to diag[i].
                for (int row = 0; row < 3; ++row) {
                    const float t = at(row, i + 1);
                    at(row, i + 1) = s * at(row, i) + c * t;
                    at(row, i) = c * at(row, i) - s * t;
                }
            }
            if (underflow) {
                continue;
            }
            diag[l] -= p;
            subd[l] = g;
            subd[k] = 0.0f;
        }
    }
    return true;
}

// vectors[i] belongs to values[i], in the order the iteration leaves them, which is not sorted.
// The matrix must be symmetric, as the lower triangle is not read.
void matrix33::EigenSolveSymmetric(float values[3], float3 vectors[3]) const {
    matrix33 transform = *this;
    float subd[3];
    transform.Tridiagonal(values, subd);
    transform.QLAlgorithm(values, subd);
    for (int i = 0; i < 3; ++i) {
        vectors[i] = transform.GetColumn(i);
    }
    // A negated eigenvector is still one for the same value, so flipping the third makes the three
    // a right-handed basis.
    if (float3::dot(float3::cross(vectors[0], vectors[1]), vectors[2]) < 0.0f) {
        vectors[2] = -vectors[2];
    }
}

// Row r is v scaled by u[r]: u = (1, 2, 3) and v = (4, 5, 6) give 8, 10, 12 as row 1.
void matrix33::TensorProduct(const float3& u, const float3& v, matrix33& out) {
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            out.at(r, c) = u[r] * v[c];
        }
    }
}

} // namespace Math
