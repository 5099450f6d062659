#pragma once

#include "engine/base/Vec2.h"
#include "stage/StageTypes.h"

#include <vector>

// The clocks of the units that act on a timetable or a path, free of pictures: a laser's beam switch,
// a turret's shots and the leg of a path that a moving enemy or a shell walks. An empty timetable or a
// path too short to walk leaves its unit doing nothing.
namespace UnitTimetable {

// A laser beam that switches after each period in turn, on first, once its start delay has run out.
struct BeamClock {
    float startDelay = 0.0f;
    float timeToNextSwitch = 0.0f;
    int periodIndex = 0;
    bool beamOn = false;
};

// Advances the clock by one frame; true when the beam switched in it.
bool advanceBeam(BeamClock& clock, const std::vector<float>& periods, float dt);

// A turret that starts a shot after each period in turn (the first after the first period, then from
// the second period on), once its first delay has run out; the shell leaves a fire delay later.
struct ShotClock {
    float firstDelay = 0.0f;
    float timeToNextShot = -1.0f;
    float timeToLaunch = -1.0f;
    int periodIndex = 0;
};

struct ShotEvents {
    bool fireStarted = false;   // the fire animation begins
    bool shellLaunched = false; // the shell at the clock's index leaves
};

// The clock at the turret's start: the first shot waits for the first period.
ShotClock startShotClock(float firstDelay, const std::vector<float>& periods);
ShotEvents advanceShots(ShotClock& clock, const std::vector<float>& periods, float fireDelay, float dt);

// One leg of a path: where it heads, the unit direction toward it and the sector in which the target
// lies; the target is passed once the sector changes.
struct PathLeg {
    engine::Vec2 target;
    engine::Vec2 direction;
    enDirection sector = DIRECTION_NONE;
};

// The leg from position toward target. A leg of no length has no direction and no sector, so that it
// counts as passed at the next look and the walker stands still for it.
PathLeg legToward(const engine::Vec2& position, const engine::Vec2& target);

// Picks the next point of a path after index: after the last point the walker jumps back to the first
// and heads for the second. Returns the new leg; position receives the jump. A path of fewer than two
// points gives no leg and leaves position alone.
PathLeg nextLeg(const std::vector<engine::Vec2>& points, int& index, engine::Vec2& position);

// Whether a target ahead is still ahead: the sector toward it has not changed.
bool isTargetAhead(const engine::Vec2& position, const PathLeg& leg);

// A walker on a path: each frame it moves toward its target while the target is ahead, and picks the
// next point (without moving) once it has passed it.
struct PathWalker {
    engine::Vec2 position;
    PathLeg leg;
    int index = 0;
    engine::Vec2 lastDirection; // the last non-zero direction, used on a leg without one
};

// One frame at the given speed in pixels per second; true when the walker moved.
bool advanceOnPath(PathWalker& walker, const std::vector<engine::Vec2>& points, float pixelsPerSecond,
                   float dt);

} // namespace UnitTimetable
