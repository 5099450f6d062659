/*
 * Computes the player's movement from its arguments and the tuning values of CPlayerUnit, keeping
 * no state of its own. For a turn on ice, turningCircle() picks the circle once, then turnStep()
 * advances along it frame by frame until it reports the target heading as reached.
 */
#include "stage/PlayerMotion.h"

#include "stage/CPlayerUnit.h"

#include <cmath>

namespace PlayerMotion {

namespace {
constexpr float kTwoPi = 2.0f * 3.14159265358979f;
} // namespace

// The sign of the cross product tells the side of the target. From p (0,0) heading (1,0), a target
// at (0,-10) gives side 10: it lies to the right, so the turn is clockwise about a centre below p.
// A target straight ahead or behind gives 0 and turns counter-clockwise.
TurningCircle turningCircle(const engine::Vec2& p, const engine::Vec2& direction, const engine::Vec2& target,
                            float speedWeight) {
    const float radius = CPlayerUnit::_radiusOfRotationCircle;
    const float side = (p.y - target.y) * direction.x - (p.x - target.x) * direction.y;
    TurningCircle circle;
    // One full turn takes the circle's circumference divided by the speed.
    const float factor = kTwoPi / (kTwoPi * radius / speedWeight);
    if (side > 0.0f) {
        circle.orientation = ROTATION_ORIENTATION_CLOCKWISE;
        circle.center = p + engine::Vec2(direction.y, -direction.x) * radius;
        // The factor reduces to speed over radius: speed 100 on radius 50 gives 2 radians per
        // second. Clockwise angles are negative.
        circle.angularStepFactor = -factor;
    } else {
        circle.orientation = ROTATION_ORIENTATION_COUNTER_CLOCKWISE;
        circle.center = p + engine::Vec2(-direction.y, direction.x) * radius;
        circle.angularStepFactor = factor;
    }
    return circle;
}

TurnStep turnStep(const engine::Vec2& p, const engine::Vec2& direction, const engine::Vec2& targetVector,
                  const TurningCircle& circle, float angularSpeed, float zoom, float dt) {
    const engine::Vec2 next =
        p.rotateByAngle(circle.center, circle.angularStepFactor * angularSpeed * zoom * dt);
    // The sign flips the radius for counter-clockwise turns, so that one quarter-turn formula
    // gives the heading for both orientations.
    const float sign = circle.orientation == ROTATION_ORIENTATION_CLOCKWISE ? 1.0f : -1.0f;
    const engine::Vec2 radial = (next - circle.center) * sign;
    const float heading = std::atan2(-radial.x, radial.y);
    const engine::Vec2 tangent(std::cos(heading), std::sin(heading));

    // The target is reached when it lies between the old and the new heading, since both are then
    // no further from it than from one another. Going from 80 to 100 degrees passes a target of
    // 90; going from 60 to 80 does not. The vectors must have unit length for this.
    const float turnLength = (tangent - direction).length();
    const bool reached =
        (tangent - targetVector).length() <= turnLength && (direction - targetVector).length() <= turnLength;
    if (reached) {
        return {p, direction, true};
    }
    return {next, tangent, false};
}

float slideSpeed(enTileType tile) {
    return tile == TILE_TYPE_ICE_FAST ? CPlayerUnit::_speedWeightOnSlideFast
                                      : CPlayerUnit::_speedWeightOnSlide;
}

// On fast ice a slide factor of 1.4 becomes 2.0 before the booster multiplies it.
float turnAngularSpeed(float slideFactor, enTileType tile, float boosterMultiplier) {
    float speed = slideFactor;
    if (tile == TILE_TYPE_ICE_FAST) {
        speed = speed * 200.0f / 140.0f;
    }
    return speed * boosterMultiplier;
}

engine::Vec2 straightStep(const engine::Vec2& p, const engine::Vec2& direction, float speedWeight, float dt,
                          float factor, float boosterMultiplier, float zoom) {
    const float step = speedWeight * dt * factor * boosterMultiplier * zoom;
    return p + direction * step;
}

enPlayerState stateFromTile(enTileType tile, enPlayerState current) {
    switch (tile) {
    case TILE_TYPE_DEADLY:
        return PLAYER_STATE_HIT;
    case TILE_TYPE_FLOOR:
        return PLAYER_STATE_WALKING;
    case TILE_TYPE_ICE:
    case TILE_TYPE_ICE_NO_INPUT:
    case TILE_TYPE_ICE_FAST:
    case TILE_TYPE_ICE_REVERSED:
        return PLAYER_STATE_SLIDING;
    case TILE_TYPE_NONE:
        break;
    }
    return current;
}

} // namespace PlayerMotion
