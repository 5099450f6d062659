#pragma once

#include "engine/base/Color4F.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

#include <vector>

namespace engine {

// DrawNode keeps a list of solid shapes in its own space and draws them as triangles of one batch:
// dots, segments and lines with a width, rectangles, circles, and polygons, filled or outlined. Filled
// polygons may be concave (they are cut into triangles by ear clipping), so the node also serves as a
// clipping mask of any simple outline. Colours are straight alpha; the node's opacity multiplies them.
class DrawNode : public Node {
public:
    static DrawNode* create();

    void drawDot(const Vec2& centre, float radius, const Color4F& color);
    // A line with round ends, radius half its width.
    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
    // A line of one design unit's width.
    void drawLine(const Vec2& from, const Vec2& to, const Color4F& color);
    void drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawPoly(const Vec2* points, size_t count, bool closed, const Color4F& color);
    void drawPolygon(const Vec2* points, size_t count, const Color4F& fillColor, float borderWidth,
                     const Color4F& borderColor);
    void drawSolidPoly(const Vec2* points, size_t count, const Color4F& color);
    void drawTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color4F& color);
    // angle turns the first segment (radians); segments is the number of sides.
    void drawCircle(const Vec2& centre, float radius, float angle, unsigned segments, bool drawLineToCenter,
                    const Color4F& color);
    void drawSolidCircle(const Vec2& centre, float radius, float angle, unsigned segments,
                         const Color4F& color);
    void clear();
    void setBlendFunc(const BlendFunc& blend) { _blend = blend; }
    size_t getVertexCount() const { return _triangles.size(); }

    void draw(Renderer& renderer, const Mat4& transform, uint32_t flags) override;

protected:
    DrawNode() = default;
    void updateColor() override;

private:
    void addTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color4F& color);
    void addQuadLine(const Vec2& from, const Vec2& to, float halfWidth, const Color4F& color);

    std::vector<V2F_C4B_T2F> _triangles;
    std::vector<Color4F> _colors; // straight colour of each vertex, before opacity
    std::vector<V2F_C4B_T2F> _drawn;
    bool _colorsDirty = true;
    BlendFunc _blend = BlendFunc::ALPHA_PREMULTIPLIED;
};

} // namespace engine
