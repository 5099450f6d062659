#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"
#include "stage/StageTypes.h"

// The plane geometry that units share: the collision tests against the player's circle, the eight
// direction sectors, and the smoothed turning of a picture toward a target rotation.
namespace UnitGeometry {

// The circle of a unit against the player's centre p: a hit when their distance is at most the sum of
// the two radii. testBox receives the square around the unit that the cheap test uses first.
bool circleHit(const engine::Vec2& center, float radius, float playerRadius, const engine::Vec2& p,
               engine::Rect& testBox);
// A rectangle grown by the player's radius (testBox) as the cheap test, then whether the rectangle
// meets the player's circle; a corner is rounded.
bool wideRectHit(const engine::Rect& rect, float playerRadius, const engine::Vec2& p, engine::Rect& testBox);
// The rectangle grown by margin on every side.
engine::Rect grow(const engine::Rect& rect, float margin);

// The sector of the direction from b to a; the sectors are not quite symmetric about the x axis.
enDirection nearestDirection(const engine::Vec2& a, const engine::Vec2& b);
// The clockwise picture rotation, in degrees, that faces a direction vector (0 is east).
float rotationOfDirection(const engine::Vec2& direction);

// One frame of the player's turn: the difference is taken the short way round, then damped.
float turnShortWay(float current, float target, float& step, float& smoothedStep);
// One frame of an enemy's or shell's turn: the target is first moved to within half a turn of the
// current rotation (and kept so), then damped.
float turnTowards(float current, float& target, float& step, float& smoothedStep);

} // namespace UnitGeometry
