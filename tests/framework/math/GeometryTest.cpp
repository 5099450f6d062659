/*
 * Checks boxes, planes, lines and 4x4 matrices with small inputs whose results can be worked out
 * by hand. Exact comparison is used where the arithmetic has no rounding, and a tolerance
 * elsewhere. The matrix test checks an inverse by multiplying it with its source through the local
 * multiply and comparing the product with the identity, so it does not depend on the library's own
 * product.
 */
#include "MathTestUtil.h"

#include "framework/math/bbox.h"
#include "framework/math/float4.h"
#include "framework/math/line.h"
#include "framework/math/matrix44.h"
#include "framework/math/plane.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

using namespace Math;

TEST(Bbox, CornersAndOutOfRangeIndex) {
    const bbox box{point(-1, -2, -3), point(1, 2, 3)};
    // Corner 0 is the minimum and corner 4 the maximum. An index outside 0 to 7, on either side,
    // gives the same point as corner 7.
    EXPECT_EQ(box.corner_point(0), point(-1, -2, -3));
    EXPECT_EQ(box.corner_point(4), point(1, 2, 3));
    EXPECT_EQ(box.corner_point(7), point(1, -2, 3));
    EXPECT_EQ(box.corner_point(9), point(1, -2, 3));
    EXPECT_EQ(box.corner_point(-1), point(1, -2, 3));
    EXPECT_EQ(box.corner_point(2).w, 1.0f);
}

TEST(Float4, ClampAndTransform) {
    EXPECT_EQ(float4::clamp({-5, 0.5f, 9, 2}, {0, 0, 0, 0}, {1, 1, 1, 1}), float4(0, 0.5f, 1, 1));
    matrix44 m;
    // With each element equal to its index, a result shows which elements went into it.
    for (int i = 0; i < 16; ++i) {
        m.m[i] = static_cast<float>(i);
    }
    EXPECT_EQ(float4::transform({1, 2, 3, 7}, m), float4(4 + 10 + 18, 0, 8 + 18 + 30, 0));
}

TEST(Plane, ConstructionDistanceAndSides) {
    // The normal is the cross product of the two edges from the first point: x cross y gives +z,
    // so the order of the points decides which side is positive.
    const plane p({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    EXPECT_EQ(p.normal(), float3(0, 0, 1));
    EXPECT_FLOAT_EQ(p.getDistance({3, 4, -2}), -2);
    EXPECT_EQ(p.getSide({0, 0, 1}), plane::POSITIVE_SIDE);
    EXPECT_EQ(p.getSide({0, 0, -1}), plane::NEGATIVE_SIDE);
    EXPECT_EQ(p.getSide({5, 5, 0}), plane::NO_SIDE);
    // Taken as centre and half extents, this box runs from z = -0.5 to 1.5 and so crosses the
    // plane; the next two run from 1 to 3 and from -3 to -1.
    EXPECT_EQ(p.getSide({0, 0, 0.5f}, {1, 1, 1}), plane::BOTH_SIDE);
    EXPECT_EQ(p.getSide({0, 0, 2}, {1, 1, 1}), plane::POSITIVE_SIDE);
    EXPECT_EQ(p.getSide({0, 0, -2}, {1, 1, 1}), plane::NEGATIVE_SIDE);
    // Projection removes the part along the normal, here z = 3.
    EXPECT_EQ(p.projectVector({1, 2, 3}), float3(1, 2, 0));

    // The constant is stored negated, so that normal times point plus d is zero on the plane: at y
    // = 4 this gives 4 - 4 = 0.
    EXPECT_FLOAT_EQ(plane({0, 1, 0}, 4.0f).d, -4.0f);
    EXPECT_FLOAT_EQ(plane({0, 1, 0}, float3{0, 3, 0}).getDistance({0, 5, 0}), 2.0f);
}

TEST(Plane, CollinearPointsKeepAZeroNormal) {
    // The edges are parallel, so their cross product is zero and has no direction. Dividing by its
    // length would give NaN, which would fail both comparisons.
    const plane p({1, 1, 1}, {2, 2, 2}, {3, 3, 3});
    EXPECT_EQ(p.normal(), float3(0, 0, 0));
    EXPECT_EQ(p.d, 0.0f);
}

TEST(Plane, NormaliseScalesTheConstantToo) {
    plane p(0, 3, 4, 10);
    // Returns the length before scaling, sqrt(9 + 16) = 5. The constant is divided by it as well
    // (10 / 5 = 2), otherwise the plane would move.
    EXPECT_FLOAT_EQ(p.normalise(), 5.0f);
    EXPECT_FLOAT_EQ(p.b, 0.6f);
    EXPECT_FLOAT_EQ(p.d, 2.0f);
}

TEST(Line, ClosestPointsOfSkewLinesAndDegenerateCases) {
    const line a{point(0, 0, 0), float4(1, 0, 0, 0)};
    const line b{point(2, -1, 3), float4(0, 1, 0, 0)};
    point pa, pb;
    // The result is true although the lines do not meet: it means that a unique closest pair
    // exists. Here the points are 3 apart along z, with b reaching y = 0 one step from its start.
    ASSERT_TRUE(a.intersect(b, pa, pb));
    EXPECT_TRUE(mathtest::near({pa.x, pa.y, pa.z}, {2, 0, 0}, 1e-5f));
    EXPECT_TRUE(mathtest::near({pb.x, pb.y, pb.z}, {2, 0, 3}, 1e-5f));
    EXPECT_EQ(pa.w, 1.0f);

    // The direction has length 2, so the parallel check must hold for directions that are not unit
    // vectors.
    const line parallel{point(0, 1, 0), float4(2, 0, 0, 0)};
    EXPECT_FALSE(a.intersect(parallel, pa, pb));
    const line still{point(0, 1, 0), float4(0, 0, 0, 0)};
    // A zero direction defines no line; it is tried in both roles because either operand may be
    // the degenerate one.
    EXPECT_FALSE(a.intersect(still, pa, pb));
    EXPECT_FALSE(still.intersect(a, pa, pb));
}

namespace {

matrix44 multiply(const matrix44& a, const matrix44& b) {
    matrix44 out;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) {
                sum += a.at(r, k) * b.at(k, c);
            }
            out.at(r, c) = sum;
        }
    }
    return out;
}

::testing::AssertionResult nearIdentity(const matrix44& m, float tolerance) {
    const matrix44 id;
    for (int i = 0; i < 16; ++i) {
        // Written as a negated "less or equal" so that NaN, which fails the comparison, counts as
        // a mismatch.
        if (!(std::fabs(m.m[i] - id.m[i]) <= tolerance)) {
            return ::testing::AssertionFailure() << "element " << i << " is " << m.m[i];
        }
    }
    return ::testing::AssertionSuccess();
}

} // namespace

TEST(Matrix44, InverseDeterminantAndAffineInverse) {
    matrix44 general;
    const float values[16] = {2, 1, 0, 3, -1, 3, 2, 0, 0.5f, 0, 1, 1, 1, 2, 0, 4};
    std::copy(std::begin(values), std::end(values), general.m);
    EXPECT_TRUE(nearIdentity(multiply(general, general.inverse()), 1e-5f));
    EXPECT_NEAR(matrix44().determinant(), 1.0f, 0);

    matrix44 affine;
    const float rows[16] = {0, -2, 0, 5, 2, 0, 0, -1, 0, 0, 0.5f, 3, 0, 0, 0, 1};
    std::copy(std::begin(rows), std::end(rows), affine.m);
    // Undoing the linear part and then the translation puts (0.5, 2.5, -6) in the fourth column of
    // the inverse. The bottom row is expected to be exact, not merely close.
    const matrix44 inverse = affine.inverseAffine();
    EXPECT_TRUE(nearIdentity(multiply(affine, inverse), 1e-6f));
    EXPECT_EQ(inverse.at(3, 0), 0.0f);
    EXPECT_EQ(inverse.at(3, 3), 1.0f);
    // The translation sits in the fourth column: fourth, eighth and twelfth of the sixteen numbers.
    EXPECT_EQ(affine.at(0, 3), 5.0f);
    EXPECT_EQ(affine.at(1, 3), -1.0f);
    EXPECT_EQ(affine.at(2, 3), 3.0f);
}
