/*
 * Steps plain clock and walker structs by a frame's dt and tells the caller what happened in that
 * frame, so the caller decides what to draw or play. All state lives in the structs passed by
 * reference; the functions keep none. A ShotClock has to come from startShotClock(), which loads
 * the first period, while a default BeamClock or PathWalker is ready as it is. For paths,
 * advanceOnPath() asks isTargetAhead() and, once the answer is no, takes a new leg from nextLeg().
 */
#include "stage/UnitTimetable.h"

#include "stage/UnitGeometry.h"

namespace UnitTimetable {

bool advanceBeam(BeamClock& clock, const std::vector<float>& periods, float dt) {
    if (periods.empty()) {
        return false;
    }
    if (clock.startDelay > 0.0f) {
        clock.startDelay -= dt;
        return false;
    }
    clock.timeToNextSwitch -= dt;
    if (clock.timeToNextSwitch > 0.0f) {
        return false;
    }
    clock.beamOn = !clock.beamOn;
    // The period is read before the index moves on. With periods {2, 3} the beam is on for 2 s,
    // then off for 3 s; with an odd number of periods the on and off roles swap each round.
    clock.timeToNextSwitch = periods[clock.periodIndex];
    clock.periodIndex = (clock.periodIndex + 1) % static_cast<int>(periods.size());
    return true;
}

ShotClock startShotClock(float firstDelay, const std::vector<float>& periods) {
    ShotClock clock;
    clock.firstDelay = firstDelay;
    if (!periods.empty()) {
        clock.timeToNextShot = periods.front();
    }
    return clock;
}

ShotEvents advanceShots(ShotClock& clock, const std::vector<float>& periods, float fireDelay, float dt) {
    ShotEvents events;
    if (periods.empty()) {
        return events;
    }
    if (clock.firstDelay > 0.0f) {
        clock.firstDelay -= dt;
        return events;
    }
    clock.timeToNextShot -= dt;
    if (clock.timeToNextShot <= 0.0f) {
        // The index moves first because startShotClock() has already used the first period. With
        // periods {2, 3} shots start at about 2, 5 and 7 s.
        clock.periodIndex = (clock.periodIndex + 1) % static_cast<int>(periods.size());
        clock.timeToNextShot = periods[clock.periodIndex];
        clock.timeToLaunch = fireDelay;
        events.fireStarted = true;
    }
    // A negative value means that no shell is pending. A fire delay of 0 passes this test, so the
    // shell then leaves in the same frame as the fire start.
    if (clock.timeToLaunch >= 0.0f) {
        clock.timeToLaunch -= dt;
        if (clock.timeToLaunch <= 0.0f) {
            clock.timeToLaunch = -1.0f;
            events.shellLaunched = true;
        }
    }
    return events;
}

PathLeg legToward(const engine::Vec2& position, const engine::Vec2& target) {
    PathLeg leg;
    leg.target = target;
    const float distance = position.distance(target);
    if (distance == 0.0f) {
        return leg;
    }
    leg.direction = (target - position) / distance;
    leg.sector = UnitGeometry::nearestDirection(position, target);
    return leg;
}

PathLeg nextLeg(const std::vector<engine::Vec2>& points, int& index, engine::Vec2& position) {
    const int count = static_cast<int>(points.size());
    if (count < 2) {
        return {};
    }
    index = (index + 1) % count;
    // With three points, index 2 wraps to 0: the walker is put on point 0 and heads for point 1.
    if (index == 0) {
        position = points.front();
        index = 1;
    }
    return legToward(position, points[index]);
}

bool isTargetAhead(const engine::Vec2& position, const PathLeg& leg) {
    return leg.sector != DIRECTION_NONE && UnitGeometry::nearestDirection(position, leg.target) == leg.sector;
}

bool advanceOnPath(PathWalker& walker, const std::vector<engine::Vec2>& points, float pixelsPerSecond,
                   float dt) {
    // A new walker's leg has no sector, so its first frame only picks the leg to point 1.
    if (!isTargetAhead(walker.position, walker.leg)) {
        walker.leg = nextLeg(points, walker.index, walker.position);
        return false;
    }
    engine::Vec2 direction = walker.leg.direction;
    if (direction.isZero()) {
        direction = walker.lastDirection;
    } else {
        walker.lastDirection = direction;
    }
    // The step isn't clamped to the target, so a walker can overshoot a point; the next leg is
    // then measured from where it really stands.
    walker.position += direction * (pixelsPerSecond * dt);
    return true;
}

} // namespace UnitTimetable
