/*
 * Collects shapes as a flat list of triangles and hands them to the renderer as one batch. The
 * public draw calls end in addTriangle(), most of them by way of lines, circles or the ear
 * clipper. Each vertex's straight colour is kept beside its position, and draw() derives a tinted,
 * premultiplied copy from both whenever the dirty flag is set. Shapes stay until clear(), so they
 * need adding only once.
 */
#include "engine/render/DrawNode.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// The DrawNode constructor is protected; this derived type lets create() call new.
struct DrawNodeFactory : DrawNode {};

// Shoelace sum, positive for counter-clockwise outlines with y upwards. The square (0,0), (1,0),
// (1,1), (0,1) sums to 2 and gives 1. With no points the start value of j wraps, but the loop
// never runs.
float signedArea(const std::vector<Vec2>& points) {
    float area = 0;
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        area += points[j].cross(points[i]);
    }
    return area / 2;
}

// Expects a, b, c counter-clockwise: p is then on the left of all three edges. A point exactly on
// an edge counts as inside, so it keeps an ear from being cut.
bool inside(const Vec2& p, const Vec2& a, const Vec2& b, const Vec2& c) {
    const float d1 = (b - a).cross(p - a);
    const float d2 = (c - b).cross(p - b);
    const float d3 = (a - c).cross(p - c);
    return d1 >= 0 && d2 >= 0 && d3 >= 0;
}

// Ear clipping of a simple polygon; triangles come out as index triples.
std::vector<size_t> triangulate(std::vector<Vec2> points) {
    std::vector<size_t> result;
    std::vector<size_t> order(points.size());
    for (size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    // The corner and inside tests assume counter-clockwise order. Only the index list is turned
    // round, so results still refer to the caller's points.
    if (signedArea(points) < 0) {
        std::reverse(order.begin(), order.end());
    }
    // A pass either removes one corner or leaves the loop, so n corners take at most n - 3 passes,
    // well below this limit.
    size_t guard = order.size() * order.size() + 8;
    while (order.size() > 3 && guard-- > 0) {
        bool clipped = false;
        for (size_t i = 0; i < order.size(); ++i) {
            const size_t ia = order[(i + order.size() - 1) % order.size()];
            const size_t ib = order[i];
            const size_t ic = order[(i + 1) % order.size()];
            const Vec2& a = points[ia];
            const Vec2& b = points[ib];
            const Vec2& c = points[ic];
            if ((b - a).cross(c - b) <= 0) {
                continue; // reflex or flat corner
            }
            bool empty = true;
            for (size_t k : order) {
                if (k != ia && k != ib && k != ic && inside(points[k], a, b, c)) {
                    empty = false;
                    break;
                }
            }
            // An ear holds no other remaining corner, so cutting it off leaves a simple polygon.
            // For a counter-clockwise square the first ear is {3, 0, 1}, and the corners left
            // over, {1, 2, 3}, form the last triangle.
            if (empty) {
                result.insert(result.end(), {ia, ib, ic});
                order.erase(order.begin() + ptrdiff_t(i));
                clipped = true;
                break;
            }
        }
        if (!clipped) {
            break; // not a simple polygon: what is left is dropped rather than drawn wrong
        }
    }
    if (order.size() == 3) {
        result.insert(result.end(), {order[0], order[1], order[2]});
    }
    return result;
}

} // namespace

DrawNode* DrawNode::create() {
    auto* node = new DrawNodeFactory();
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

// _triangles and _colors grow together, one entry per vertex, because draw() reads both with the
// same index. The white stored here is only a placeholder that draw() replaces in its copy.
void DrawNode::addTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color4F& color) {
    for (const Vec2& p : {a, b, c}) {
        _triangles.push_back({p, Color4B::WHITE, Vec2(0.5f, 0.5f)});
        _colors.push_back(color);
    }
    _colorsDirty = true;
}

// The normal is the line's direction turned a quarter to the left and scaled to halfWidth. From
// (0,0) to (10,0) with 0.5 it is (0, 0.5), so the quad spans y from -0.5 to 0.5.
void DrawNode::addQuadLine(const Vec2& from, const Vec2& to, float halfWidth, const Color4F& color) {
    const Vec2 along = (to - from).getNormalized();
    const Vec2 normal(-along.y * halfWidth, along.x * halfWidth);
    addTriangle(from - normal, to - normal, to + normal, color);
    addTriangle(from - normal, to + normal, from + normal, color);
}

void DrawNode::drawDot(const Vec2& centre, float radius, const Color4F& color) {
    drawSolidCircle(centre, radius, 0, 24, color);
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
    addQuadLine(from, to, radius, color);
    drawDot(from, radius, color);
    drawDot(to, radius, color);
}

void DrawNode::drawLine(const Vec2& from, const Vec2& to, const Color4F& color) {
    addQuadLine(from, to, 0.5f, color);
}

void DrawNode::drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    const Vec2 points[] = {origin, Vec2(destination.x, origin.y), destination, Vec2(origin.x, destination.y)};
    drawPoly(points, 4, true, color);
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    const Vec2 points[] = {origin, Vec2(destination.x, origin.y), destination, Vec2(origin.x, destination.y)};
    drawSolidPoly(points, 4, color);
}

void DrawNode::drawPoly(const Vec2* points, size_t count, bool closed, const Color4F& color) {
    // Written as i + 1 < count so that a count of 0 does not wrap round. Below, closing needs more
    // than two points, since with two it would repeat the only line.
    for (size_t i = 0; i + 1 < count; ++i) {
        drawLine(points[i], points[i + 1], color);
    }
    if (closed && count > 2) {
        drawLine(points[count - 1], points[0], color);
    }
}

void DrawNode::drawPolygon(const Vec2* points, size_t count, const Color4F& fillColor, float borderWidth,
                           const Color4F& borderColor) {
    if (points == nullptr || count < 3) {
        return;
    }
    // The fill goes in first so that the border lies over it. The border is centred on the
    // outline, half its width on either side, and its round ends fill the corners.
    if (fillColor.a > 0) {
        drawSolidPoly(points, count, fillColor);
    }
    if (borderWidth > 0 && borderColor.a > 0) {
        for (size_t i = 0; i < count; ++i) {
            drawSegment(points[i], points[(i + 1) % count], borderWidth / 2, borderColor);
        }
    }
}

void DrawNode::drawSolidPoly(const Vec2* points, size_t count, const Color4F& color) {
    if (points == nullptr || count < 3) {
        return;
    }
    const std::vector<Vec2> outline(points, points + count);
    const std::vector<size_t> triangles = triangulate(outline);
    // The triples index the outline, so each corner is looked up again here. An outline that could
    // not be cut completely yields fewer triangles.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        addTriangle(outline[triangles[i]], outline[triangles[i + 1]], outline[triangles[i + 2]], color);
    }
}

void DrawNode::drawTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color4F& color) {
    addTriangle(a, b, c, color);
}

void DrawNode::drawCircle(const Vec2& centre, float radius, float angle, unsigned segments,
                          bool drawLineToCenter, const Color4F& color) {
    // Fewer than three sides enclose no area, so 0, 1 and 2 become a triangle. With 4 segments and
    // angle 0 the points lie at 0, 90, 180 and 270 degrees.
    segments = std::max(3u, segments);
    std::vector<Vec2> points(segments);
    for (unsigned i = 0; i < segments; ++i) {
        const float a = angle + 2 * std::numbers::pi_v<float> * float(i) / float(segments);
        points[i] = centre + Vec2(std::cos(a), std::sin(a)) * radius;
    }
    drawPoly(points.data(), points.size(), true, color);
    if (drawLineToCenter) {
        drawLine(centre, points[0], color);
    }
}

void DrawNode::drawSolidCircle(const Vec2& centre, float radius, float angle, unsigned segments,
                               const Color4F& color) {
    segments = std::max(3u, segments);
    Vec2 previous = centre + Vec2(std::cos(angle), std::sin(angle)) * radius;
    // Builds a fan round the centre. The loop runs up to and including segments, so the last
    // triangle ends a full turn on, at the starting point, and closes the circle.
    for (unsigned i = 1; i <= segments; ++i) {
        const float a = angle + 2 * std::numbers::pi_v<float> * float(i) / float(segments);
        const Vec2 next = centre + Vec2(std::cos(a), std::sin(a)) * radius;
        addTriangle(centre, previous, next, color);
        previous = next;
    }
}

void DrawNode::clear() {
    _triangles.clear();
    _colors.clear();
    _drawn.clear();
    _colorsDirty = true;
}

// Only marks the copy as stale; several colour changes between two draws cost one rebuild.
void DrawNode::updateColor() {
    _colorsDirty = true;
}

void DrawNode::draw(Renderer& renderer, const Mat4& transform, uint32_t flags) {
    if (_triangles.empty()) {
        return;
    }
    if (_colorsDirty) {
        // The copy is always rebuilt from the untouched straight colours, so repeated fades do not
        // pile up rounding errors.
        _drawn = _triangles;
        const float opacity = getDisplayedOpacity() / 255.0f;
        const Color3B& tint = getDisplayedColor();
        for (size_t i = 0; i < _drawn.size(); ++i) {
            const Color4F& c = _colors[i];
            const float a = std::clamp(c.a * opacity, 0.0f, 1.0f);
            // t is already 0 to 255, which scales the product to a byte. Red 1 at alpha 0.5 under
            // a white tint gives 127.5, stored as 128, the same as the alpha byte: premultiplied,
            // as the default blend expects.
            auto channel = [a](float value, uint8_t t) { return uint8_t(std::lround(value * a * t)); };
            _drawn[i].color = Color4B(channel(c.r, tint.r), channel(c.g, tint.g), channel(c.b, tint.b),
                                      uint8_t(std::lround(a * 255)));
        }
        _colorsDirty = false;
    }
    TriangleBatch batch;
    batch.texture = 0;
    batch.blend = _blend;
    batch.transform = &transform;
    batch.vertices = _drawn.data();
    batch.count = _drawn.size();
    renderer.drawTriangles(batch);
}

} // namespace engine
