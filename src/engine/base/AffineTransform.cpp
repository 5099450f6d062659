/*
 * Applies, combines and inverts 2D transforms; results are returned as new values and the operands
 * stay unchanged.
 */
#include "engine/base/AffineTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

const AffineTransform AffineTransform::IDENTITY{};

Vec2 AffineTransform::apply(const Vec2& p) const {
    return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
}

// All four corners are needed, because under rotation or skew any of them can become an extreme.
Rect AffineTransform::apply(const Rect& rect) const {
    const Vec2 corners[4] = {
        apply(Vec2(rect.getMinX(), rect.getMinY())), apply(Vec2(rect.getMaxX(), rect.getMinY())),
        apply(Vec2(rect.getMinX(), rect.getMaxY())), apply(Vec2(rect.getMaxX(), rect.getMaxY()))};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// Order matters: a move by 5 in x followed by a scale of 2 gives tx = 5 * 2 = 10.
AffineTransform AffineTransform::concat(const AffineTransform& t) const {
    return {a * t.a + b * t.c, a * t.b + b * t.d,          c * t.a + d * t.c,
            c * t.b + d * t.d, tx * t.a + ty * t.c + t.tx, tx * t.b + ty * t.d + t.ty};
}

AffineTransform AffineTransform::inverse() const {
    const float det = a * d - b * c;
    // The determinant is an area factor, so a uniform scale below about 1e-6 already counts as
    // singular.
    if (std::fabs(det) < 1e-12f) {
        return IDENTITY;
    }
    const float inv = 1.0f / det;
    return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
}

// The offset is in local space, applied before this transform: with a scale of 2, moving x by 5
// adds 10 to tx.
AffineTransform AffineTransform::translated(float x, float y) const {
    AffineTransform t = *this;
    t.tx += a * x + c * y;
    t.ty += b * x + d * y;
    return t;
}

} // namespace engine
