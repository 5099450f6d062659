/*
 * Computes hits by testing a cheap box before the exact distance, and turns by moving a damped
 * share of the remaining angle. The functions keep no state: callers hold the step values and pass
 * them back each frame.
 */
#include "stage/UnitGeometry.h"

#include "stage/CTilemapInfo.h"

#include <algorithm>
#include <cmath>

namespace UnitGeometry {

namespace {
constexpr float kGain = 0.2f;
constexpr float kDamping = 0.5f;
constexpr double kRadToDeg = 180.0 / 3.1415926535;
} // namespace

engine::Rect grow(const engine::Rect& rect, float margin) {
    return engine::Rect(rect.origin.x - margin, rect.origin.y - margin, rect.size.width + 2.0f * margin,
                        rect.size.height + 2.0f * margin);
}

// The box alone is not enough: with a reach of 15, an offset of (12, 12) is inside it but about 17
// away, so it misses.
bool circleHit(const engine::Vec2& center, float radius, float playerRadius, const engine::Vec2& p,
               engine::Rect& testBox) {
    const float reach = radius + playerRadius;
    testBox = engine::Rect(center.x - reach, center.y - reach, 2.0f * reach, 2.0f * reach);
    if (!testBox.containsPoint(p)) {
        return false;
    }
    return center.distance(p) <= reach;
}

bool wideRectHit(const engine::Rect& rect, float playerRadius, const engine::Vec2& p, engine::Rect& testBox) {
    testBox = grow(rect, playerRadius);
    if (!testBox.containsPoint(p)) {
        return false;
    }
    // Clamping finds the rectangle's point nearest to p; a p inside gives distance 0 and hits.
    const float nearestX = std::clamp(p.x, rect.getMinX(), rect.getMaxX());
    const float nearestY = std::clamp(p.y, rect.getMinY(), rect.getMaxY());
    const float dx = p.x - nearestX;
    const float dy = p.y - nearestY;
    return dx * dx + dy * dy <= playerRadius * playerRadius;
}

enDirection nearestDirection(const engine::Vec2& a, const engine::Vec2& b) {
    const double angle = std::atan2(static_cast<double>(a.y - b.y), static_cast<double>(a.x - b.x));
    return CTilemapInfo::getNearestDirection(angle);
}

// Negating y makes the angle clockwise: straight up (0, 1) gives -90.
float rotationOfDirection(const engine::Vec2& direction) {
    return static_cast<float>(std::atan2(-direction.y, direction.x) * kRadToDeg);
}

float turnShortWay(float current, float target, float& step, float& smoothedStep) {
    // From 350 to 10 the difference is -340, corrected to 20. From rest, step is 4, smoothedStep 2
    // and the result 352. Results are not wrapped to 360.
    float difference = std::fmod(target - current, 360.0f);
    if (difference > 180.0f) {
        difference -= 360.0f;
    } else if (difference < -180.0f) {
        difference += 360.0f;
    }
    step = difference * kGain;
    smoothedStep = (step + smoothedStep) * kDamping;
    return current + smoothedStep;
}

float turnTowards(float current, float& target, float& step, float& smoothedStep) {
    if (target > current + 180.0f) {
        target -= 360.0f;
    } else if (target < current - 180.0f) {
        target += 360.0f;
    }
    float difference = target - current;
    // One shift of target may not suffice: from 0, a target of 800 becomes 440, and the difference
    // is cut to 80.
    if (difference > 360.0f) {
        difference -= 360.0f;
    } else if (difference < -360.0f) {
        difference += 360.0f;
    }
    step = difference * kGain;
    smoothedStep = (step + smoothedStep) * kDamping;
    return current + smoothedStep;
}

} // namespace UnitGeometry
