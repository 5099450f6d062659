#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Vec2.h"

#include <vector>

namespace engine {

// CardinalSplineTo moves its target through a row of points in its parent's space along a smooth
// curve that passes through every one of them, spending the same time on each stretch between two
// points. Tension 0 gives the rounded curve of evenly weighted neighbours; 1 gives straight lines.
class CardinalSplineTo : public ActionInterval {
public:
    // Needs at least two points.
    static CardinalSplineTo* create(float duration, const std::vector<Vec2>& points, float tension);

    void update(float t) override;

    // The curve's point at progress t (0 to 1).
    Vec2 pointAt(float t) const;

private:
    CardinalSplineTo() = default;

    std::vector<Vec2> _points;
    float _tension = 0.0f;
};

} // namespace engine
