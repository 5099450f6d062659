#pragma once

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace engine {

// Rect is an axis-aligned rectangle from its bottom-left origin. It contains the points on its
// edges, so a touch exactly on a button's border hits the button.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}

    constexpr float getMinX() const { return origin.x; }
    constexpr float getMidX() const { return origin.x + size.width * 0.5f; }
    constexpr float getMaxX() const { return origin.x + size.width; }
    constexpr float getMinY() const { return origin.y; }
    constexpr float getMidY() const { return origin.y + size.height * 0.5f; }
    constexpr float getMaxY() const { return origin.y + size.height; }
    constexpr bool operator==(const Rect&) const = default;
    bool equals(const Rect& r) const { return *this == r; }

    bool containsPoint(const Vec2& point) const;
    bool intersectsRect(const Rect& r) const;
    Rect unionWithRect(const Rect& r) const;

    static const Rect ZERO;
};

} // namespace engine
