#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"

namespace engine {

// AffineTransform is a 2D transform x' = a*x + c*y + tx, y' = b*x + d*y + ty. Nodes build their
// local transform in this form and convert to Mat4 only where the renderer needs it.
struct AffineTransform {
    float a = 1.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 1.0f;
    float tx = 0.0f;
    float ty = 0.0f;

    constexpr bool operator==(const AffineTransform&) const = default;

    Vec2 apply(const Vec2& point) const;
    // The axis-aligned box around the transformed rectangle.
    Rect apply(const Rect& rect) const;
    // This transform followed by then: (then * this) applied to a point.
    AffineTransform concat(const AffineTransform& then) const;
    // The inverse; a singular transform inverts to the identity so that callers never see NaNs.
    AffineTransform inverse() const;
    AffineTransform translated(float x, float y) const;

    static const AffineTransform IDENTITY;
};

} // namespace engine
