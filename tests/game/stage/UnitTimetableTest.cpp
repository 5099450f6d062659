// The laser's beam switches, the turret's shots and the walk along a path.
#include "stage/UnitTimetable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using engine::Vec2;

namespace {
constexpr float kDt = 1.0f / 60.0f;
}

TEST(UnitTimetable, LaserBeamIsOnForTheFirstPeriodAfterItsDelay) {
    // Periods 1 and 2 after 0.5 s: on 0.5-1.5, off to 3.5, on to 4.5, off to 6.5.
    UnitTimetable::BeamClock clock;
    clock.startDelay = 0.5f;
    const std::vector<float> periods = {1.0f, 2.0f};
    std::vector<float> switches;
    for (int frame = 1; frame <= 7 * 60; ++frame) {
        if (UnitTimetable::advanceBeam(clock, periods, kDt)) {
            switches.push_back(frame * kDt);
            EXPECT_EQ(clock.beamOn, switches.size() % 2 == 1);
        }
    }
    const float expected[] = {0.5f, 1.5f, 3.5f, 4.5f, 6.5f};
    ASSERT_EQ(switches.size(), std::size(expected));
    for (size_t i = 0; i < switches.size(); ++i) {
        // Each period may run a frame long, as the clock restarts at the frame that passed zero.
        EXPECT_NEAR(switches[i], expected[i], (i + 2.5f) * kDt) << i;
    }
}

TEST(UnitTimetable, EmptyTimetablesDoNothing) {
    UnitTimetable::BeamClock beam;
    UnitTimetable::ShotClock shots = UnitTimetable::startShotClock(0.0f, {});
    for (int frame = 0; frame < 120; ++frame) {
        EXPECT_FALSE(UnitTimetable::advanceBeam(beam, {}, kDt));
        const UnitTimetable::ShotEvents events = UnitTimetable::advanceShots(shots, {}, 0.1f, kDt);
        EXPECT_FALSE(events.fireStarted || events.shellLaunched);
    }
    EXPECT_FALSE(beam.beamOn);
}

TEST(UnitTimetable, TurretFiresAfterEachPeriodInTurnAndLaunchesAFireDelayLater) {
    // Periods 2 and 1 after 0.5 s: fire at 2.5, then 1 s later, then 2 s later, alternating; each shell
    // leaves 9 frames after its fire starts and the first uses the shell at index 1.
    const std::vector<float> periods = {2.0f, 1.0f};
    const float fireDelay = 9.0f / 60.0f;
    UnitTimetable::ShotClock clock = UnitTimetable::startShotClock(0.5f, periods);
    std::vector<float> fires;
    std::vector<float> launches;
    std::vector<int> shells;
    for (int frame = 1; frame <= 8 * 60; ++frame) {
        const UnitTimetable::ShotEvents events = UnitTimetable::advanceShots(clock, periods, fireDelay, kDt);
        if (events.fireStarted) {
            fires.push_back(frame * kDt);
        }
        if (events.shellLaunched) {
            launches.push_back(frame * kDt);
            shells.push_back(clock.periodIndex);
        }
    }
    const float expected[] = {2.5f, 3.5f, 5.5f, 6.5f};
    ASSERT_EQ(fires.size(), std::size(expected));
    ASSERT_EQ(launches.size(), fires.size());
    for (size_t i = 0; i < fires.size(); ++i) {
        EXPECT_NEAR(fires[i], expected[i], (i + 2.5f) * kDt) << i;
        EXPECT_NEAR(launches[i] - fires[i], fireDelay, 1.5f * kDt) << i;
        EXPECT_EQ(shells[i], i % 2 == 0 ? 1 : 0);
    }
}

namespace {
// Walks a path for a number of frames and keeps every position.
std::vector<Vec2> walk(const std::vector<Vec2>& points, float pixelsPerSecond, int frames) {
    UnitTimetable::PathWalker walker;
    walker.position = points.front();
    std::vector<Vec2> trail;
    for (int i = 0; i < frames; ++i) {
        UnitTimetable::advanceOnPath(walker, points, pixelsPerSecond, kDt);
        trail.push_back(walker.position);
    }
    return trail;
}
} // namespace

TEST(UnitTimetable, OpenPathRestartsAtItsFirstPoint) {
    // a -> b -> c at 200 pixels a second (speed weight 2), then back at a heading for b.
    const std::vector<Vec2> path = {{0.0f, 0.0f}, {100.0f, 0.0f}, {100.0f, 100.0f}};
    const std::vector<Vec2> trail = walk(path, 200.0f, 90);
    // The first frame only picks the target; half a second later it is 100 pixels on.
    EXPECT_NEAR(trail[30].x, 100.0f, 4.0f);
    EXPECT_NEAR(trail[30].y, 0.0f, 1e-3f);
    bool reachedC = false;
    bool restarted = false;
    for (size_t i = 1; i < trail.size(); ++i) {
        reachedC = reachedC || trail[i].y >= 99.0f;
        if (reachedC && trail[i] == path[0]) {
            restarted = true;
            EXPECT_GT(trail[i + 2].x, 0.0f);
            EXPECT_EQ(trail[i + 2].y, 0.0f);
            break;
        }
    }
    EXPECT_TRUE(restarted);
}

TEST(UnitTimetable, ClosedPathLoopsWithoutAJump) {
    const std::vector<Vec2> path = {{0.0f, 0.0f}, {60.0f, 0.0f}, {60.0f, 60.0f}, {0.0f, 0.0f}};
    const std::vector<Vec2> trail = walk(path, 100.0f, 400);
    for (size_t i = 1; i < trail.size(); ++i) {
        EXPECT_LE(trail[i].distance(trail[i - 1]), 100.0f * kDt + 1e-3f) << i;
    }
}

TEST(UnitTimetable, RepeatedPointsAndShortPathsStandStill) {
    // A leg of no length is passed without moving and without a number that is not one.
    const std::vector<Vec2> repeated = {{0.0f, 0.0f}, {0.0f, 0.0f}, {50.0f, 0.0f}};
    const std::vector<Vec2> trail = walk(repeated, 100.0f, 20);
    for (const Vec2& p : trail) {
        EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.y));
        EXPECT_EQ(p.y, 0.0f);
    }
    EXPECT_GT(trail.back().x, 10.0f);

    for (const std::vector<Vec2>& path : {std::vector<Vec2>{{5.0f, 5.0f}}, std::vector<Vec2>{}}) {
        UnitTimetable::PathWalker walker;
        walker.position = Vec2(5.0f, 5.0f);
        for (int i = 0; i < 10; ++i) {
            EXPECT_FALSE(UnitTimetable::advanceOnPath(walker, path, 100.0f, kDt));
        }
        EXPECT_EQ(walker.position, Vec2(5.0f, 5.0f));
    }
}
