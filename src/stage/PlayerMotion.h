#pragma once

#include "engine/base/Vec2.h"
#include "stage/StageTypes.h"

// The player's movement formulas, free of pictures: walking and sliding steps, the turning circle that
// ice forces on every change of direction, and one step along that circle.
namespace PlayerMotion {

// The circle on which a sliding player at p heading along direction turns toward target: its side, its
// centre one turning radius off to that side, and the signed angle per second per unit of speed.
struct TurningCircle {
    enRotationOrientation orientation = ROTATION_ORIENTATION_NONE;
    engine::Vec2 center;
    float angularStepFactor = 0.0f;
};

TurningCircle turningCircle(const engine::Vec2& p, const engine::Vec2& direction, const engine::Vec2& target,
                            float speedWeight);

// One frame along the turning circle.
struct TurnStep {
    engine::Vec2 position;
    engine::Vec2 direction;
    bool reachedTarget = false; // the heading has come round to the target vector: the turn is over
};

// angularSpeed already holds the slide factor, the fast-ice and booster multipliers; zoom is the map
// zoom. On reaching, position and direction are those the player had.
TurnStep turnStep(const engine::Vec2& p, const engine::Vec2& direction, const engine::Vec2& targetVector,
                  const TurningCircle& circle, float angularSpeed, float zoom, float dt);

// The straight slide's speed weight on a tile: fast ice or ordinary ice.
float slideSpeed(enTileType tile);
// The angular speed of a turn: the slide factor, faster on fast ice, times the booster multiplier.
float turnAngularSpeed(float slideFactor, enTileType tile, float boosterMultiplier);
// A straight step: speed weight x dt x character factor x booster multiplier x zoom along direction.
engine::Vec2 straightStep(const engine::Vec2& p, const engine::Vec2& direction, float speedWeight, float dt,
                          float factor, float boosterMultiplier, float zoom);

// The player's state on a tile: deadly ground hits, floor walks, every ice slides; NONE keeps current.
enPlayerState stateFromTile(enTileType tile, enPlayerState current);

} // namespace PlayerMotion
