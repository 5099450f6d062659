/*
 * Maps progress to a stretch between two neighbouring points and blends four points into a
 * position on it; update places the target there.
 */
#include "engine/actions/CardinalSplineTo.h"

#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

CardinalSplineTo* CardinalSplineTo::create(float duration, const std::vector<Vec2>& points, float tension) {
    if (points.size() < 2) {
        return nullptr;
    }
    auto* spline = new CardinalSplineTo();
    spline->initWithDuration(duration);
    spline->_points = points;
    spline->_tension = tension;
    spline->autorelease();
    return spline;
}

Vec2 CardinalSplineTo::pointAt(float t) const {
    const int last = static_cast<int>(_points.size()) - 1;
    const float progress = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(last);
    // The cap makes full progress the end of the final stretch, not the start of one past it: with
    // 4 points, t = 0.5 gives progress 1.5, so segment 1 and u 0.5, while t = 1 gives segment 2
    // and u 1.
    const int segment = std::min(static_cast<int>(progress), last - 1);
    const float u = progress - static_cast<float>(segment);
    // Clamping lets the end points stand in for their own missing neighbours on the first and last
    // stretch.
    auto at = [this, last](int index) { return _points[std::clamp(index, 0, last)]; };
    const Vec2 p0 = at(segment - 1);
    const Vec2 p1 = at(segment);
    const Vec2 p2 = at(segment + 1);
    const Vec2 p3 = at(segment + 2);
    // Hermite blending with tangents (p2 - p0) and (p3 - p1) scaled by (1 - tension) / 2.
    const float s = (1.0f - _tension) / 2.0f;
    const float u2 = u * u;
    const float u3 = u2 * u;
    const float b1 = s * (-u3 + 2.0f * u2 - u);
    const float b2 = s * (-u3 + u2) + (2.0f * u3 - 3.0f * u2 + 1.0f);
    const float b3 = s * (u3 - 2.0f * u2 + u) + (-2.0f * u3 + 3.0f * u2);
    const float b4 = s * (u3 - u2);
    return p0 * b1 + p1 * b2 + p2 * b3 + p3 * b4;
}

void CardinalSplineTo::update(float t) {
    if (_target != nullptr) {
        _target->setPosition(pointAt(t));
    }
}

} // namespace engine
