// The player's walking, sliding and turning on ice.
#include "stage/PlayerMotion.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::Vec2;

namespace {
// One frame of 1/60 s; the frame counts below are worked out from it, and sixty straight steps of
// it make one second.
constexpr float kDt = 1.0f / 60.0f;

// Where a turn stood when it was stopped: frames counts the steps that were applied, so the step
// that reports the target reached is not among them.
struct TurnRun {
    int frames = 0;
    Vec2 position;
    Vec2 direction;
    float largestRadiusError = 0.0f;
};

// Turns on the circle toward the target vector until the heading has come round.
TurnRun turnUntilReached(Vec2 p, Vec2 direction, Vec2 targetVector, float speed) {
    // turningCircle takes a point to head for rather than a direction, so the target is set 10000
    // pixels out along the vector. The circle is fixed once from the starting pose and reused for
    // the whole turn.
    const PlayerMotion::TurningCircle circle =
        PlayerMotion::turningCircle(p, direction, p + targetVector * 10000.0f, speed);
    TurnRun run;
    // The cap of 600 frames, ten seconds, ends a turn that never comes round; the frame count then
    // fails its check instead of the test hanging.
    for (; run.frames < 600; ++run.frames) {
        const PlayerMotion::TurnStep step =
            PlayerMotion::turnStep(p, direction, targetVector, circle, 1.0f, 1.0f, kDt);
        // The reaching step is left out, so the end position may lie up to about a frame's travel,
        // 140 / 60 = 2.33 pixels, before the full quarter.
        if (step.reachedTarget) {
            break;
        }
        p = step.position;
        direction = step.direction;
        run.largestRadiusError =
            std::max(run.largestRadiusError, std::fabs(p.distance(circle.center) - 30.0f));
    }
    run.position = p;
    run.direction = direction;
    return run;
}
} // namespace

// The player stands at the origin and the target lies at a right angle to the heading. The centre
// is then 30 pixels from the player on the target's side.
TEST(PlayerMotion, TurningCircleLiesOnTheSideOfTheTarget) {
    struct Case {
        Vec2 direction;
        Vec2 toward;
        enRotationOrientation orientation{};
        Vec2 center;
    };
    const Case cases[] = {
        {{1.0f, 0.0f}, {0.0f, 1.0f}, ROTATION_ORIENTATION_COUNTER_CLOCKWISE, {0.0f, 30.0f}},
        {{1.0f, 0.0f}, {0.0f, -1.0f}, ROTATION_ORIENTATION_CLOCKWISE, {0.0f, -30.0f}},
        {{0.0f, 1.0f}, {1.0f, 0.0f}, ROTATION_ORIENTATION_CLOCKWISE, {30.0f, 0.0f}},
        {{0.0f, 1.0f}, {-1.0f, 0.0f}, ROTATION_ORIENTATION_COUNTER_CLOCKWISE, {-30.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        const PlayerMotion::TurningCircle circle =
            PlayerMotion::turningCircle(Vec2(), c.direction, c.toward * 10000.0f, 140.0f);
        EXPECT_EQ(circle.orientation, c.orientation);
        EXPECT_NEAR(circle.center.x, c.center.x, 1e-4f);
        EXPECT_NEAR(circle.center.y, c.center.y, 1e-4f);
        const float expected = 140.0f / 30.0f;
        // The factor is speed over radius, 140 / 30 = 4.67 radians a second, and its sign carries
        // the turning sense: negative for clockwise.
        EXPECT_NEAR(circle.angularStepFactor,
                    c.orientation == ROTATION_ORIENTATION_CLOCKWISE ? -expected : expected, 1e-4f);
    }
}

TEST(PlayerMotion, AQuarterTurnAt140FollowsAQuarterCircleOfRadius30) {
    // Heading east, the joystick turned to north: a quarter of a circle of 30 around (0, 30).
    const TurnRun left = turnUntilReached(Vec2(), Vec2(1.0f, 0.0f), Vec2(0.0f, 1.0f), 140.0f);
    EXPECT_LT(left.largestRadiusError, 0.01f);
    // A quarter of the circumference at 140 pixels a second takes about 20 frames.
    EXPECT_NEAR(left.frames, (3.14159265f / 2.0f * 30.0f / 140.0f) / kDt, 1.5f);
    EXPECT_NEAR(left.position.x, 30.0f, 1.0f);
    // At the end of this turn the player moves almost straight along y, so stopping a frame early
    // shows there and needs the wider tolerance, while x hardly changes.
    EXPECT_NEAR(left.position.y, 30.0f, 2.5f);
    EXPECT_NEAR(left.direction.x, 0.0f, 0.1f);
    EXPECT_NEAR(left.direction.y, 1.0f, 0.01f);

    // Heading north, turned to east: clockwise around (30, 0).
    const TurnRun right = turnUntilReached(Vec2(), Vec2(0.0f, 1.0f), Vec2(1.0f, 0.0f), 140.0f);
    EXPECT_LT(right.largestRadiusError, 0.01f);
    // The two turns are mirror images, so they must take equally many frames; the position
    // tolerances swap axes with them.
    EXPECT_EQ(right.frames, left.frames);
    EXPECT_NEAR(right.position.x, 30.0f, 2.5f);
    EXPECT_NEAR(right.position.y, 30.0f, 1.0f);
}

TEST(PlayerMotion, EachIceKindSlidesAtItsSpeed) {
    struct Case {
        enTileType tile;
        float pixelsPerSecond;
        float turnSpeed;
    };
    const Case cases[] = {
        {TILE_TYPE_ICE, 140.0f, 1.0f},
        {TILE_TYPE_ICE_NO_INPUT, 140.0f, 1.0f},
        {TILE_TYPE_ICE_FAST, 200.0f, 200.0f / 140.0f},
        {TILE_TYPE_ICE_REVERSED, 140.0f, 1.0f},
    };
    for (const Case& c : cases) {
        Vec2 p;
        for (int i = 0; i < 60; ++i) {
            // The sixty steps add up to one second, so the distance covered equals the speed in
            // pixels a second, negative because the heading is (0, -1).
            p = PlayerMotion::straightStep(p, Vec2(0.0f, -1.0f), PlayerMotion::slideSpeed(c.tile), kDt, 1.0f,
                                           1.0f, 1.0f);
        }
        EXPECT_NEAR(p.y, -c.pixelsPerSecond, 0.01f) << c.tile;
        EXPECT_EQ(PlayerMotion::stateFromTile(c.tile, PLAYER_STATE_WALKING), PLAYER_STATE_SLIDING);
        EXPECT_FLOAT_EQ(PlayerMotion::turnAngularSpeed(1.0f, c.tile, 1.0f), c.turnSpeed);
    }
    // Factor, booster and zoom all scale a step.
    const Vec2 step = PlayerMotion::straightStep(Vec2(), Vec2(1.0f, 0.0f), 100.0f, 0.5f, 1.2f, 1.5f, 2.0f);
    EXPECT_NEAR(step.x, 180.0f, 1e-3f);
    EXPECT_FLOAT_EQ(PlayerMotion::turnAngularSpeed(2.0f, TILE_TYPE_ICE_FAST, 1.5f),
                    2.0f * 200.0f / 140.0f * 1.5f);
}
