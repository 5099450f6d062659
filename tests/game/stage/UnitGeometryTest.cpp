// The collision shapes, direction sectors and turning of units.
#include "stage/UnitGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using engine::Rect;
using engine::Vec2;

TEST(UnitGeometry, CircleHitsUpToTheSumOfRadiiAndNotBeyond) {
    struct Case {
        Vec2 p;
        bool hit = false;
    };
    const Vec2 center(100.0f, 100.0f);
    const Case cases[] = {
        {{130.0f, 100.0f}, true},   // exactly 10 + 20 away
        {{130.01f, 100.0f}, false}, // just beyond
        {{100.0f, 70.0f}, true},    // below, exactly on the reach
        {{125.0f, 125.0f}, false},  // inside the square test box, but 35 away
        {{131.0f, 131.0f}, false},  // outside the box
        {{100.0f, 100.0f}, true},   // on the centre
    };
    for (const Case& c : cases) {
        Rect box;
        EXPECT_EQ(UnitGeometry::circleHit(center, 10.0f, 20.0f, c.p, box), c.hit) << c.p.x << "," << c.p.y;
        EXPECT_EQ(box, Rect(70.0f, 70.0f, 60.0f, 60.0f));
    }
}

TEST(UnitGeometry, WidenedRectangleMeetsThePlayersCircleAtEdgesAndRoundedCorners) {
    struct Case {
        Vec2 p;
        bool hit = false;
    };
    const Rect rect(0.0f, 0.0f, 100.0f, 50.0f);
    const Case cases[] = {
        {{50.0f, 25.0f}, true},   // inside
        {{110.0f, 25.0f}, true},  // touching the right edge
        {{110.5f, 25.0f}, false}, // just off it
        {{50.0f, -10.0f}, true},  // touching the bottom edge
        {{107.0f, 57.0f}, true},  // 9.9 from the corner
        {{108.0f, 58.0f}, false}, // 11.3 from the corner, inside the grown box
        {{-8.0f, -8.0f}, false},  // the same at the opposite corner
    };
    for (const Case& c : cases) {
        Rect box;
        EXPECT_EQ(UnitGeometry::wideRectHit(rect, 10.0f, c.p, box), c.hit) << c.p.x << "," << c.p.y;
        EXPECT_EQ(box, Rect(-10.0f, -10.0f, 120.0f, 70.0f));
    }
}

TEST(UnitGeometry, SectorsRunCounterClockwiseFromEastAndAreNotSymmetric) {
    struct Case {
        double angle;
        enDirection sector;
    };
    const Case cases[] = {
        {0.0, DIRECTION_EAST},        {M_PI / 2, DIRECTION_NORTH},   {M_PI, DIRECTION_WEST},
        {-M_PI / 2, DIRECTION_SOUTH}, {-0.40, DIRECTION_EAST},       {0.40, DIRECTION_NORTH_EAST},
        {1.19, DIRECTION_NORTH},      {-1.19, DIRECTION_SOUTH_EAST}, {2.0, DIRECTION_NORTH_WEST},
        {-2.0, DIRECTION_SOUTH_WEST}, {2.76, DIRECTION_WEST},        {-2.76, DIRECTION_WEST},
        {-1.0, DIRECTION_SOUTH_EAST}, {0.8, DIRECTION_NORTH_EAST},
    };
    for (const Case& c : cases) {
        // The sector is that of the direction from the second point to the first.
        const Vec2 b(50.0f, -20.0f);
        const Vec2 a =
            b + Vec2(static_cast<float>(std::cos(c.angle)), static_cast<float>(std::sin(c.angle))) * 100.0f;
        EXPECT_EQ(UnitGeometry::nearestDirection(a, b), c.sector) << c.angle;
    }
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(UnitGeometry::nearestDirection(Vec2(nan, 0.0f), Vec2()), DIRECTION_NONE);
}

TEST(UnitGeometry, TurningTakesTheShortWayAndDamps) {
    // From 170 to -170 is 20 degrees clockwise, not 340 back.
    float step = 0.0f;
    float smoothed = 0.0f;
    const float first = UnitGeometry::turnShortWay(170.0f, -170.0f, step, smoothed);
    EXPECT_FLOAT_EQ(first, 172.0f);
    EXPECT_FLOAT_EQ(UnitGeometry::turnShortWay(first, -170.0f, step, smoothed),
                    172.0f + (3.6f + 2.0f) * 0.5f);

    float target = -170.0f;
    step = smoothed = 0.0f;
    EXPECT_FLOAT_EQ(UnitGeometry::turnTowards(170.0f, target, step, smoothed), 172.0f);
    EXPECT_FLOAT_EQ(target, 190.0f);

    // Repeated frames settle on the target.
    float rotation = 0.0f;
    target = 90.0f;
    step = smoothed = 0.0f;
    for (int i = 0; i < 200; ++i) {
        rotation = UnitGeometry::turnTowards(rotation, target, step, smoothed);
    }
    EXPECT_NEAR(rotation, 90.0f, 1e-3f);
}

TEST(UnitGeometry, RotationOfADirectionIsClockwiseFromEast) {
    EXPECT_NEAR(UnitGeometry::rotationOfDirection(Vec2(1.0f, 0.0f)), 0.0f, 1e-4f);
    EXPECT_NEAR(UnitGeometry::rotationOfDirection(Vec2(0.0f, 1.0f)), -90.0f, 1e-4f);
    EXPECT_NEAR(UnitGeometry::rotationOfDirection(Vec2(0.0f, -1.0f)), 90.0f, 1e-4f);
}
