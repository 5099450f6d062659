/*
 * Checks the 3x3 matrix: Euler and axis-angle conversion, inverses, products and decompositions.
 * Most tests take a matrix apart, rebuild it from the parts and compare the two, because angles,
 * axes and factors are often not unique while the matrix is. Properties that the rebuilt matrix
 * cannot show, such as orthonormal factors or the sign of a determinant, are checked separately.
 */
#include "MathTestUtil.h"

#include "framework/math/matrix33.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include <string>
#include <vector>

using Math::float3;
using Math::matrix33;
using namespace mathtest;

namespace {

// Pairs the two conversions of one axis order as member pointers, so a single loop can run them
// all; the name is there for the failure trace.
struct EulerOrder {
    const char* name;
    void (matrix33::*from)(float, float, float);
    bool (matrix33::*to)(float&, float&, float&) const;
};

const EulerOrder kOrders[] = {
    {"XYZ", &matrix33::FromEulerAnglesXYZ, &matrix33::ToEulerAnglesXYZ},
    {"XZY", &matrix33::FromEulerAnglesXZY, &matrix33::ToEulerAnglesXZY},
    {"YXZ", &matrix33::FromEulerAnglesYXZ, &matrix33::ToEulerAnglesYXZ},
    {"YZX", &matrix33::FromEulerAnglesYZX, &matrix33::ToEulerAnglesYZX},
    {"ZXY", &matrix33::FromEulerAnglesZXY, &matrix33::ToEulerAnglesZXY},
    {"ZYX", &matrix33::FromEulerAnglesZYX, &matrix33::ToEulerAnglesZYX},
};

// Angles are listed by position in the order, not by axis: "middle" is Y for XYZ but X for YXZ.
// The flag is false where the middle angle is a quarter turn either way, since the outer two axes
// then line up.
struct Angles {
    float first, middle, last;
    bool unique;
};

// Ordinary rotations and both poles of the middle angle, with the outer angles on every side.
const Angles kRotations[] = {
    {0.0f, 0.0f, 0.0f, true},       {0.3f, 0.2f, 0.1f, true},      {-2.5f, 1.2f, 2.9f, true},
    {1.0f, -1.4f, -0.6f, true},     {3.0f, 0.9f, -3.0f, true},     {0.7f, kHalfPi, 0.0f, false},
    {0.7f, kHalfPi, 0.4f, false},   {-2.2f, kHalfPi, 1.3f, false}, {0.7f, -kHalfPi, 0.0f, false},
    {0.7f, -kHalfPi, -0.4f, false}, {2.8f, -kHalfPi, 2.5f, false}, {-0.5f, -kHalfPi, -2.9f, false},
};

} // namespace

TEST(Matrix33Euler, EveryOrderRecomposesItsOwnAnglesIncludingPoles) {
    for (const EulerOrder& order : kOrders) {
        for (const Angles& a : kRotations) {
            // Names the order and the angles in a failure message, which the loops would otherwise
            // hide.
            SCOPED_TRACE(std::string(order.name) + " " + std::to_string(a.first) + " " +
                         std::to_string(a.middle) + " " + std::to_string(a.last));
            matrix33 rotation;
            (rotation.*order.from)(a.first, a.middle, a.last);
            float first = 0, middle = 0, last = 0;
            const bool unique = (rotation.*order.to)(first, middle, last);
            EXPECT_EQ(unique, a.unique);
            // The matrices are compared, not the angles: at a pole many triples describe the same
            // rotation.
            matrix33 again;
            (again.*order.from)(first, middle, last);
            EXPECT_TRUE(near(again, rotation, 2e-5f));
            // At a pole the outer turns merge into one, which is given wholly to the first angle.
            // For XYZ with (0.7, half pi, 0.4) the result is about (1.1, half pi, 0).
            if (!unique) {
                EXPECT_EQ(last, 0.0f);
            }
        }
    }
}

TEST(Matrix33Euler, XyzAtThePoleReportsNotUniqueWithZeroLastAngle) {
    const matrix33 pole(0, 0, 1, 0, 1, 0, -1, 0, 0);
    // Starting values that are not valid answers, so an output left unwritten shows up.
    float x = 9, y = 9, z = 9;
    EXPECT_FALSE(pole.ToEulerAnglesXYZ(x, y, z));
    EXPECT_EQ(z, 0.0f);
    EXPECT_FLOAT_EQ(y, kHalfPi);
}

TEST(Matrix33Euler, FromEulerIsTheProductInTheNamedOrder) {
    matrix33 x, y, z, xyz;
    x.FromAxisAngle({1, 0, 0}, 0.4f);
    y.FromAxisAngle({0, 1, 0}, -0.7f);
    z.FromAxisAngle({0, 0, 1}, 1.1f);
    xyz.FromEulerAnglesXYZ(0.4f, -0.7f, 1.1f);
    // In this product the Z turn reaches a column vector first and the X turn last.
    EXPECT_TRUE(near(xyz, x * y * z, 1e-6f));
    matrix33 zyx;
    // The arguments follow the named order too, so the Z angle comes first here.
    zyx.FromEulerAnglesZYX(1.1f, -0.7f, 0.4f);
    EXPECT_TRUE(near(zyx, z * y * x, 1e-6f));
}

TEST(Matrix33AxisAngle, RoundTripsOrdinaryHalfAndZeroTurns) {
    struct Case {
        float3 axis;
        float angle = 0.0f;
    };
    // Makes (s, s, -s) a unit vector, since its squares then add up to 1.
    const float s = 1.0f / std::sqrt(3.0f);
    const Case cases[] = {
        {{0, 0, 1}, 0.5f}, {{s, s, -s}, 2.0f}, {{1, 0, 0}, kPi}, {{0, 0.6f, 0.8f}, kPi}, {{0, -1, 0}, 3.0f}};
    for (const Case& c : cases) {
        matrix33 rotation;
        rotation.FromAxisAngle(c.axis, c.angle);
        float3 axis;
        float angle = 0;
        rotation.ToAxisAngle(axis, angle);
        matrix33 again;
        again.FromAxisAngle(axis, angle);
        // Rotations are compared because at a half turn an axis and its negative describe the same
        // one. Half turns are the hard case: the sine is close to zero, so the off-diagonal
        // differences no longer give the axis.
        EXPECT_TRUE(near(again, rotation, 1e-3f)) << c.angle;
        EXPECT_NEAR(angle, c.angle, 1e-3f);
    }
    float3 axis;
    float angle = 1;
    // With no turn every axis would fit; the x axis is the agreed answer.
    matrix33::identity().ToAxisAngle(axis, angle);
    EXPECT_EQ(angle, 0.0f);
    EXPECT_TRUE(near(axis, {1, 0, 0}, 0));
}

TEST(Matrix33, InverseOfRegularAndSingularMatrices) {
    const matrix33 regular(2, 1, 0, -1, 3, 2, 0.5f, 0, 1);
    matrix33 inverse;
    ASSERT_TRUE(regular.Inverse(inverse));
    EXPECT_TRUE(near(regular * inverse, matrix33::identity(), 1e-5f));

    // The second row is twice the first, so the determinant is 0.
    const matrix33 singular(1, 2, 3, 2, 4, 6, 0, 1, 1);
    matrix33 adjugate;
    // On failure the output still receives the adjugate, undivided. It is not zero here, because
    // two of the rows are independent.
    EXPECT_FALSE(singular.Inverse(adjugate));
    EXPECT_TRUE(near(singular * adjugate, matrix33(), 1e-5f)); // M adj(M) = det(M) I = 0
    EXPECT_NE(adjugate, matrix33());
    // This overload reports failure through its result, a zero matrix, when the determinant is
    // within the tolerance of zero.
    EXPECT_EQ(singular.Inverse(1e-6f), matrix33());
    // Expansion along the first row: 6 + 2 + 0 = 8.
    EXPECT_FLOAT_EQ(regular.Determinant(), 2 * 3 - 1 * (-1 - 1) + 0);
}

TEST(Matrix33, RowAndColumnProductsDiffer) {
    const matrix33 a(1, 2, 3, 4, 5, 6, 7, 8, 9);
    const float3 v{1, 0, -1};
    // Matrix times vector uses rows: 1*1 + 2*0 + 3*(-1) = -2. Vector times matrix uses columns:
    // 1*1 + 4*0 + 7*(-1) = -6.
    EXPECT_TRUE(near(a * v, {-2, -2, -2}, 0));
    EXPECT_TRUE(near(v * a, {-6, -6, -6}, 0));
    EXPECT_TRUE(near(a.GetColumn(1), {2, 5, 8}, 0));
}

namespace {

const matrix33 kGeneral[] = {
    {2, 1, 0, -1, 3, 2, 0.5f, 0, 1},      {1, 2, 3, 2, 4, 6, 0, 1, 1}, // singular
    {3, 0, 0, 0, -5, 0, 0, 0, 1},         {1, 1, 1, 1, 1, 1, 1, 1, 1}, // rank one
    {0.2f, -4, 1, 7, 0.1f, -2, 3, 3, -3}, {0, 0, 0, 0, 0, 0, 0, 0, 0}, // zero
    {1, 1000, 0, 0, 1, 0, 0, 0, 1},       {0, 1, 0, 0, 0, 1, 0, 0, 0}, // nilpotent
};

} // namespace

TEST(Matrix33Decomposition, SingularValuesRecomposeWithOrthogonalFactors) {
    for (const matrix33& m : kGeneral) {
        matrix33 l, r;
        float3 s;
        m.SingularValueDecomposition(l, s, r);
        matrix33 again;
        again.SingularValueComposition(l, s, r);
        // Makes the tolerance relative to the largest element, but not below that for size 1, so
        // the zero matrix still has a usable bound. The shear with 1000 is allowed an error of 1.
        float scale = 1.0f;
        for (float e : m.m) {
            scale = std::max(scale, std::fabs(e));
        }
        EXPECT_TRUE(near(again, m, 1e-3f * scale));
        EXPECT_TRUE(orthonormal(l, 1e-4f));
        EXPECT_TRUE(orthonormal(r, 1e-4f));
        EXPECT_GE(s.x, 0.0f);
        EXPECT_GE(s.y, 0.0f);
        EXPECT_GE(s.z, 0.0f);
        // The maximum is searched for because the order of the singular values is not assumed. The
        // spectral norm must equal it.
        const float largest = std::max({s.x, s.y, s.z});
        EXPECT_NEAR(m.SpectralNorm(), largest, 1e-3f * scale);
    }
}

TEST(Matrix33Decomposition, SpectralNormOfADiagonalIsItsLargestMagnitude) {
    // The norm takes the magnitude, so the element -5 counts as 5.
    EXPECT_NEAR(matrix33(3, 0, 0, 0, -5, 0, 0, 0, 1).SpectralNorm(), 5.0f, 1e-4f);
    EXPECT_NEAR((matrix33::identity() * 2.0f).SpectralNorm(), 2.0f, 1e-4f);
}

TEST(Matrix33Decomposition, QduRecomposesWithAProperRotation) {
    // The third matrix is a reflection with determinant -1. As q must have determinant +1, the
    // negative sign has to end up in d.
    const matrix33 cases[] = {
        {2, 1, 0, -1, 3, 2, 0.5f, 0, 1}, {0.2f, -4, 1, 7, 0.1f, -2, 3, 3, -3}, {-1, 0, 0, 0, 1, 0, 0, 0, 1}};
    for (const matrix33& m : cases) {
        matrix33 q;
        float3 d, u;
        m.QDUDecomposition(q, d, u);
        const matrix33 diag(d.x, 0, 0, 0, d.y, 0, 0, 0, d.z);
        // u holds the part above the diagonal, in the order row 0 column 1, row 0 column 2, row 1
        // column 2.
        const matrix33 shear(1, u.x, u.y, 0, 1, u.z, 0, 0, 1);
        EXPECT_TRUE(near(q * diag * shear, m, 1e-4f));
        EXPECT_TRUE(orthonormal(q, 1e-5f));
        EXPECT_NEAR(q.Determinant(), 1.0f, 1e-5f);
    }
}

TEST(Matrix33Decomposition, OrthonormalizeKeepsTheFirstColumnsDirection) {
    matrix33 m(2, 1, 0, 0, 1, 1, 0, 0.3f, 2);
    m.Orthonormalize();
    EXPECT_TRUE(orthonormal(m, 1e-6f));
    // The first column, (2, 0, 0), is merely scaled to unit length; the later ones lose their
    // parts along those before them.
    EXPECT_TRUE(near(m.GetColumn(0), {1, 0, 0}, 1e-6f));
}

TEST(Matrix33Decomposition, SymmetricEigenvectorsAreRightHandedAndSolve) {
    // The last matrix has the values 1, -5 and -5. With repeated values the vectors can be chosen
    // freely within a plane, so the loop checks the defining equation and not fixed vectors.
    const matrix33 cases[] = {
        {4, 1, 2, 1, 3, 0.5f, 2, 0.5f, 5}, // full: a reflection first
        {2, 1, 0, 1, 2, 0, 0, 0, 7},       // already tridiagonal
        {1, 0, 0, 0, 1, 0, 0, 0, 1},       // repeated values
        {-3, 2, 2, 2, -3, 2, 2, 2, -3},
    };
    for (const matrix33& a : cases) {
        float values[3];
        float3 vectors[3];
        a.EigenSolveSymmetric(values, vectors);
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(near(a * vectors[i], vectors[i] * values[i], 1e-4f)) << i;
            EXPECT_NEAR(vectors[i].length(), 1.0f, 1e-5f);
        }
        // The triple product of three perpendicular unit vectors is +1 or -1; near +1 means
        // right-handed.
        EXPECT_GT(float3::dot(float3::cross(vectors[0], vectors[1]), vectors[2]), 0.99f);
    }
}

TEST(Matrix33Decomposition, MaxCubicRoot) {
    // (x - 0.2)(x - 0.5)(x - 3): negative at 1, so Newton starts above every root.
    matrix33 c;
    // Elements 0, 1 and 2 hold the constant, linear and quadratic coefficients of a cubic whose
    // leading coefficient is 1. Here 0.2 * 0.5 * 3 = 0.3 gives the constant -0.3, and the sum 3.7
    // gives the quadratic term -3.7.
    c.m[0] = -0.3f;
    c.m[1] = 2.2f;
    c.m[2] = -3.7f;
    EXPECT_NEAR(matrix33::MaxCubicRoot(c), 3.0f, 1e-4f);
    // (x - 0.1)(x - 0.3)(x - 0.6): every root below 1, where Newton starts.
    c.m[0] = -0.018f;
    c.m[1] = 0.27f;
    c.m[2] = -1.0f;
    EXPECT_NEAR(matrix33::MaxCubicRoot(c), 0.6f, 1e-4f);
    // (x - 2)^3: a triple root, taken directly.
    c.m[0] = -8;
    c.m[1] = 12;
    c.m[2] = -6;
    // At a triple root the slope is zero as well, which Newton steps would divide by; the root
    // follows from the quadratic term as 6 / 3 = 2.
    EXPECT_FLOAT_EQ(matrix33::MaxCubicRoot(c), 2.0f);
}

TEST(Matrix33, TensorProduct) {
    matrix33 out;
    matrix33::TensorProduct({1, 2, 3}, {4, 5, 6}, out);
    // Element (r, c) is the first vector's r times the second's c, so the second row is 2 * (4, 5,
    // 6).
    EXPECT_EQ(out, matrix33(4, 5, 6, 8, 10, 12, 12, 15, 18));
}
