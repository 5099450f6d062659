/*
 * Shows a percentage of a sprite's picture by building triangles in the picture's unit square and
 * mapping them onto the sprite's quad. The setters store their value and rebuild the whole list at
 * once, so drawing only hands over what is already there. A rebuild picks the bar or the radial
 * builder; both take white vertices from one interpolation helper, and the tint is applied to the
 * finished list. An empty list means that there is nothing to show.
 */
#include "engine/render/ProgressTimer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

struct ProgressTimerFactory : ProgressTimer {};

Vec2 lerp(const Vec2& a, const Vec2& b, float t) {
    return a + (b - a) * t;
}

} // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    auto* timer = new ProgressTimerFactory();
    if (!timer->init()) {
        delete timer;
        return nullptr;
    }
    timer->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    timer->setSprite(sprite);
    timer->autorelease();
    return timer;
}

void ProgressTimer::setSprite(Sprite* sprite) {
    _sprite = sprite;
    setContentSize(sprite ? sprite->getContentSize() : Size::ZERO);
    rebuild();
}

void ProgressTimer::setType(Type type) {
    _type = type;
    rebuild();
}

void ProgressTimer::setPercentage(float percentage) {
    _percentage = percentage >= 0 ? std::min(percentage, 100.0f) : 0.0f; // NaN counts as nothing
    rebuild();
}

void ProgressTimer::setReverseDirection(bool reverse) {
    _reverse = reverse;
    rebuild();
}

void ProgressTimer::setMidpoint(const Vec2& midpoint) {
    // A midpoint inside the unit square keeps the distances to the border in buildRadial from
    // going negative.
    _midpoint = Vec2(std::clamp(midpoint.x, 0.0f, 1.0f), std::clamp(midpoint.y, 0.0f, 1.0f));
    rebuild();
}

void ProgressTimer::setBarChangeRate(const Vec2& rate) {
    // Rates within 0..1 keep the shares ax and ay in buildBar within 0..1, so the bar can't leave
    // the picture.
    _barChangeRate = Vec2(std::clamp(rate.x, 0.0f, 1.0f), std::clamp(rate.y, 0.0f, 1.0f));
    rebuild();
}

// Interpolates along the bottom and top edges by unit.x, then between those two by unit.y.
// Position and texture coordinate use the same weights, so a cut edge shows the texel that the
// whole sprite has there. Needs a sprite; rebuild checks that before any builder runs.
V2F_C4B_T2F ProgressTimer::vertexAt(const Vec2& unit) const {
    const Quad& q = _sprite->getQuad();
    const Vec2 bottom = lerp(q.bl.position, q.br.position, unit.x);
    const Vec2 top = lerp(q.tl.position, q.tr.position, unit.x);
    const Vec2 texBottom = lerp(q.bl.texCoord, q.br.texCoord, unit.x);
    const Vec2 texTop = lerp(q.tl.texCoord, q.tr.texCoord, unit.x);
    // The sprite's quad sits in its own content box; the timer's box is the same size.
    return {lerp(bottom, top, unit.y), Color4B::WHITE, lerp(texBottom, texTop, unit.y)};
}

void ProgressTimer::buildBar() {
    const float alpha = _percentage / 100;
    Vec2 lo;
    Vec2 hi;
    // ax and ay are the shares of each axis that are shown. At 25 percent with rate (1, 0) and
    // midpoint (0.5, 0.5), ax is 0.25 and ay is 1, so x runs from 0.375 to 0.625 over the full
    // height. With midpoint x 0 it runs from 0 to 0.25, a bar growing from the left edge.
    const float ax = 1 - _barChangeRate.x * (1 - alpha);
    const float ay = 1 - _barChangeRate.y * (1 - alpha);
    lo.x = _midpoint.x * (1 - ax);
    hi.x = _midpoint.x + (1 - _midpoint.x) * ax;
    lo.y = _midpoint.y * (1 - ay);
    hi.y = _midpoint.y + (1 - _midpoint.y) * ay;
    // A percentage so tiny that 1 - alpha rounds to 1 gives a share of zero, and so no area to
    // draw.
    if (hi.x <= lo.x || hi.y <= lo.y) {
        return;
    }
    const V2F_C4B_T2F bl = vertexAt(lo);
    const V2F_C4B_T2F br = vertexAt(Vec2(hi.x, lo.y));
    const V2F_C4B_T2F tl = vertexAt(Vec2(lo.x, hi.y));
    const V2F_C4B_T2F tr = vertexAt(hi);
    _triangles = {bl, br, tr, bl, tr, tl};
}

// The sweep starts at the top edge above the midpoint and turns clockwise (anticlockwise reversed); its
// end ray is cut at the square's border. The shape is a fan from the midpoint through the corners passed.
void ProgressTimer::buildRadial() {
    const float sweep = _percentage / 100 * 2 * std::numbers::pi_v<float>;
    const float direction = _reverse ? -1.0f : 1.0f;
    // Angle measured clockwise from straight up.
    auto rayToBorder = [&](float angle) {
        const Vec2 d(std::sin(angle) * direction, std::cos(angle));
        // t becomes the distance to the nearest border line that the ray heads for. A component
        // close to zero is left out, as the ray runs almost parallel to those borders and the
        // division would blow up.
        float t = INFINITY;
        if (d.x > 1e-6f) {
            t = std::min(t, (1 - _midpoint.x) / d.x);
        } else if (d.x < -1e-6f) {
            t = std::min(t, -_midpoint.x / d.x);
        }
        if (d.y > 1e-6f) {
            t = std::min(t, (1 - _midpoint.y) / d.y);
        } else if (d.y < -1e-6f) {
            t = std::min(t, -_midpoint.y / d.y);
        }
        return _midpoint + d * (std::isfinite(t) ? t : 0.0f);
    };
    auto angleOf = [&](const Vec2& corner) {
        const Vec2 d = corner - _midpoint;
        // The swapped arguments measure from straight up instead of from the x axis, and the sign
        // of direction mirrors the angle when reversed. Negative results move up a full turn, so
        // that angles compare directly with sweep.
        float a = std::atan2(d.x * direction, d.y);
        if (a < 0) {
            a += 2 * std::numbers::pi_v<float>;
        }
        return a;
    };
    std::vector<std::pair<float, Vec2>> corners;
    for (const Vec2& c : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const float a = angleOf(c);
        // At 25 percent around the centre, sweep is a quarter turn: only the corner (1, 1), at an
        // eighth, is passed. The rim is then (0.5, 1), (1, 1), (1, 0.5), which makes two
        // triangles.
        if (a < sweep) {
            corners.emplace_back(a, c);
        }
    }
    // The fan joins neighbouring rim points, so the corners must follow in the order in which the
    // sweep meets them.
    std::sort(corners.begin(), corners.end(), [](const auto& l, const auto& r) { return l.first < r.first; });
    std::vector<Vec2> rim{rayToBorder(0)};
    for (const auto& corner : corners) {
        rim.push_back(corner.second);
    }
    rim.push_back(rayToBorder(sweep));
    const V2F_C4B_T2F centre = vertexAt(_midpoint);
    for (size_t i = 0; i + 1 < rim.size(); ++i) {
        _triangles.push_back(centre);
        _triangles.push_back(vertexAt(rim[i]));
        _triangles.push_back(vertexAt(rim[i + 1]));
    }
}

void ProgressTimer::rebuild() {
    // Clearing comes before the early return, so a removed sprite or a percentage of 0 leaves no
    // old triangles behind.
    _triangles.clear();
    if (!_sprite || !_sprite->getTexture() || _percentage <= 0) {
        return;
    }
    if (_type == Type::BAR) {
        buildBar();
    } else {
        buildRadial();
    }
    // The builders leave the vertices white, so the tint has to come after them.
    updateColor();
}

// Multiplies the node's displayed colour with the sprite's own, then by the combined alpha, as the
// colours are premultiplied. Red 255 on 128 at alpha 128 gives 128, then 64. Positions stay as
// they are, so a colour change needs no rebuild.
void ProgressTimer::updateColor() {
    if (!_sprite) {
        return;
    }
    const Color3B& own = getDisplayedColor();
    const Color3B& picture = _sprite->getColor();
    const unsigned a = getDisplayedOpacity() * _sprite->getOpacity() / 255;
    const Color4B color(uint8_t(own.r * picture.r / 255 * a / 255),
                        uint8_t(own.g * picture.g / 255 * a / 255),
                        uint8_t(own.b * picture.b / 255 * a / 255), uint8_t(a));
    for (auto& v : _triangles) {
        v.color = color;
    }
}

void ProgressTimer::draw(Renderer& renderer, const Mat4& transform, uint32_t flags) {
    if (_triangles.empty()) {
        return;
    }
    TriangleBatch batch;
    // Triangles exist only if the last rebuild found a sprite with a texture. The blend is read
    // from the sprite at each draw.
    batch.texture = _sprite->getTexture()->getName();
    batch.blend = _sprite->getBlendFunc();
    batch.transform = &transform;
    batch.vertices = _triangles.data();
    batch.count = _triangles.size();
    renderer.drawTriangles(batch);
}

} // namespace engine
