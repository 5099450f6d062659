/*
 * Shared comparison helpers for the math tests. They return an AssertionResult, so a failing
 * EXPECT_TRUE also prints the first differing element.
 */
#pragma once

#include "framework/math/matrix33.h"
#include "framework/math/quat.h"

#include <gtest/gtest.h>

#include <cmath>

namespace mathtest {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kHalfPi = 1.5707964f;

inline ::testing::AssertionResult near(const Math::matrix33& a, const Math::matrix33& b, float tolerance) {
    for (int i = 0; i < 9; ++i) {
        // The negated form rejects NaN too; a tolerance of 0 asks for equal values.
        if (!(std::fabs(a.m[i] - b.m[i]) <= tolerance)) {
            return ::testing::AssertionFailure() << "element " << i << ": " << a.m[i] << " vs " << b.m[i];
        }
    }
    return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult near(const Math::float3& a, const Math::float3& b, float tolerance) {
    for (int i = 0; i < 3; ++i) {
        if (!(std::fabs(a[i] - b[i]) <= tolerance)) {
            return ::testing::AssertionFailure() << "component " << i << ": " << a[i] << " vs " << b[i];
        }
    }
    return ::testing::AssertionSuccess();
}

// Tests that the columns are unit length and perpendicular. A reflection passes as well, so
// callers needing a proper rotation must check the determinant.
inline ::testing::AssertionResult orthonormal(const Math::matrix33& a, float tolerance) {
    return near(a.Transpose() * a, Math::matrix33::identity(), tolerance);
}

} // namespace mathtest
