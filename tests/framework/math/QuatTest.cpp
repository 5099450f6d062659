/*
 * Checks quaternions against rotation matrices and against turns with known angles. The helper
 * about builds the inputs from an axis and an angle. Two comparisons are used on purpose: equals
 * accepts q and -q, which are the same rotation, while nearQuat compares the components and so
 * also fixes the sign.
 */
#include "MathTestUtil.h"

#include "framework/math/quat.h"

#include <gtest/gtest.h>

using Math::float3;
using Math::matrix33;
using Math::quat;
using namespace mathtest;

namespace {

// Swaps the arguments to axis first. The axis must have unit length for the result to be a unit
// quaternion.
quat about(const float3& axis, float angle) {
    quat q;
    q.FromAngleAxis(angle, axis);
    return q;
}

::testing::AssertionResult nearQuat(const quat& a, const quat& b, float tolerance) {
    // NaN fails these comparisons, so it is reported as a difference.
    if (std::fabs(a.w - b.w) <= tolerance && std::fabs(a.x - b.x) <= tolerance &&
        std::fabs(a.y - b.y) <= tolerance && std::fabs(a.z - b.z) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "(" << a.w << ", " << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.w << ", " << b.x
           << ", " << b.y << ", " << b.z << ")";
}

const float kS = 0.57735027f;
// The half turns have w close to 0 and a matrix trace close to -1, where the conversion back
// cannot divide by w. One turn about each coordinate axis makes a different diagonal element the
// largest.
const quat kRotations[] = {
    about({0, 0, 1}, 0.3f), about({kS, kS, kS}, 2.0f), about({1, 0, 0}, kPi),
    about({0, 1, 0}, kPi),  about({0, 0, 1}, kPi),     about({0, 0.6f, -0.8f}, 2.9f),
};

} // namespace

TEST(Quat, RotationMatrixRoundTripAndVectorRotation) {
    for (const quat& q : kRotations) {
        matrix33 rot;
        q.ToRotationMatrix(rot);
        EXPECT_TRUE(orthonormal(rot, 1e-5f));
        quat back;
        back.FromRotationMatrix(rot);
        // Compared as rotations, because the way back through the matrix may return -q.
        EXPECT_TRUE(back.equals(q, 1e-3f));
        const float3 v{0.3f, -1.2f, 2.0f};
        EXPECT_TRUE(near(q * v, rot * v, 1e-5f));
        EXPECT_TRUE(near(q.xAxis(), rot.GetColumn(0), 0));
    }
}

TEST(Quat, HamiltonProductComposesRotations) {
    const quat a = about({0, 0, 1}, 0.5f);
    const quat b = about({1, 0, 0}, -1.1f);
    matrix33 ra, rb;
    a.ToRotationMatrix(ra);
    b.ToRotationMatrix(rb);
    const float3 v{1, 2, 3};
    // The right-hand factor acts first, as it does with matrices.
    EXPECT_TRUE(near((a * b) * v, ra * (rb * v), 1e-5f));
}

TEST(Quat, EqualsComparesRotationsIncludingTheNegatedForm) {
    const quat q = about({0, 1, 0}, 0.8f);
    EXPECT_TRUE(q.equals(q, 1e-3f));
    EXPECT_TRUE(q.equals(-q, 1e-3f));
    // The angles differ by 0.0005, inside the tolerance of 0.001; the next line differs by 0.1.
    EXPECT_TRUE(q.equals(about({0, 1, 0}, 0.8005f), 1e-3f));
    EXPECT_FALSE(q.equals(about({0, 1, 0}, 0.9f), 1e-3f));
    EXPECT_TRUE(q.equals(-about({0, 1, 0}, 0.8005f), 1e-3f));
    EXPECT_FALSE(q.equals(-about({0, 1, 0}, 0.9f), 1e-3f));
}

TEST(Quat, InverseAndAngleAxis) {
    // Doubled so that it is no longer a unit quaternion: the inverse must then divide by the
    // squared length, and the conjugate alone would fail.
    const quat q = about({0, 0.6f, 0.8f}, 1.3f) * 2.0f;
    EXPECT_TRUE(nearQuat(q * q.Inverse(), quat(1, 0, 0, 0), 1e-6f));
    // Zero has no inverse and gives zero back, not a division by zero.
    EXPECT_EQ(quat(0, 0, 0, 0).Inverse(), quat(0, 0, 0, 0));

    float angle = 0;
    float3 axis;
    about({0, 0.6f, 0.8f}, 1.3f).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 1.3f, 1e-5f);
    EXPECT_TRUE(near(axis, {0, 0.6f, 0.8f}, 1e-5f));
    quat(1, 0, 0, 0).ToAngleAxis(angle, axis);
    EXPECT_EQ(angle, 0.0f);
    EXPECT_TRUE(near(axis, {1, 0, 0}, 0));
}

TEST(Quat, ExpUndoesLog) {
    const quat q = about({kS, -kS, kS}, 2.2f);
    EXPECT_TRUE(nearQuat(q.Log().Exp(), q, 1e-5f));
    // The logarithm of a unit quaternion has no real part; its vector is the axis times half the
    // angle, here 1.1.
    EXPECT_EQ(q.Log().w, 0.0f);
}

TEST(Quat, SlerpEndsMiddleAndLinearFallback) {
    const quat p = about({0, 0, 1}, 0.0f);
    const quat q = about({0, 0, 1}, 1.6f);
    EXPECT_TRUE(nearQuat(quat::Slerp(0, p, q), p, 1e-6f));
    EXPECT_TRUE(nearQuat(quat::Slerp(1, p, q), q, 1e-6f));
    EXPECT_TRUE(nearQuat(quat::Slerp(0.25f, p, q), about({0, 0, 1}, 0.4f), 1e-5f));
    // The long way round unless the shortest path is asked for.
    EXPECT_TRUE(quat::Slerp(0.5f, p, -q, true).equals(about({0, 0, 1}, 0.8f), 1e-3f));
    // -q is the same turn as q but lies farther from p. Halfway along the long arc is a turn of
    // about -2.34, not 0.8.
    EXPECT_FALSE(quat::Slerp(0.5f, p, -q, false).equals(about({0, 0, 1}, 0.8f), 1e-2f));

    // Dot product 0.9995: the normalised linear blend.
    const quat close(0.9995f, std::sqrt(1 - 0.9995f * 0.9995f), 0, 0);
    // p is the identity, so its dot product with close is simply the w of close.
    const quat blend = quat::Slerp(0.5f, p, close);
    quat expected = p * 0.5f + close * 0.5f;
    expected.normalise();
    EXPECT_TRUE(nearQuat(blend, expected, 1e-7f));
    EXPECT_NEAR(blend.Norm(), 1.0f, 1e-6f);

    EXPECT_TRUE(nearQuat(quat::nlerp(1, p, q), q, 1e-6f));
    // With no extra spins this is plain Slerp: half of 1.6 is 0.8.
    EXPECT_TRUE(nearQuat(quat::SlerpExtraSpins(0.5f, p, q, 0), about({0, 0, 1}, 0.8f), 1e-5f));
}

TEST(Quat, SquadPassesThroughItsEnds) {
    const quat q0 = about({0, 0, 1}, 0.0f);
    const quat q1 = about({0, 1, 0}, 0.7f);
    const quat q2 = about({1, 0, 0}, 1.2f);
    quat a, b;
    // Computes the inner control points a and b for the stretch from q1 to q2. They bend the
    // curve, but it still has to start at q1 and end at q2.
    quat::Intermediate(q0, q1, q2, a, b);
    EXPECT_NEAR(a.Norm(), 1.0f, 1e-5f);
    EXPECT_TRUE(nearQuat(quat::Squad(0, q1, a, b, q2), q1, 1e-6f));
    EXPECT_TRUE(nearQuat(quat::Squad(1, q1, a, b, q2), q2, 1e-6f));
}

TEST(Quat, RollPitchYawOfSingleAxisTurns) {
    // Roll is the turn about z, pitch about x and yaw about y. For a turn about a single axis,
    // passing false must give the same angle.
    EXPECT_NEAR(about({0, 0, 1}, 0.6f).getRoll(), 0.6f, 1e-5f);
    EXPECT_NEAR(about({1, 0, 0}, -0.4f).getPitch(), -0.4f, 1e-5f);
    EXPECT_NEAR(about({0, 1, 0}, 1.1f).getYaw(), 1.1f, 1e-5f);
    EXPECT_NEAR(about({0, 0, 1}, 0.6f).getRoll(false), 0.6f, 1e-5f);
    EXPECT_NEAR(about({1, 0, 0}, -0.4f).getPitch(false), -0.4f, 1e-5f);
    EXPECT_NEAR(about({0, 1, 0}, 1.1f).getYaw(false), 1.1f, 1e-5f);
}

TEST(Quat, StoresWFirst) {
    const quat q(1, 2, 3, 4);
    // Fixes the memory layout as w, x, y, z; code that hands the four floats on as an array
    // depends on this order.
    const float* raw = &q.w;
    EXPECT_EQ(raw[0], 1.0f);
    EXPECT_EQ(raw[3], 4.0f);
}
