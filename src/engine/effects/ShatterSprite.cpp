#include "engine/effects/ShatterSprite.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

using engine::Color4B;
using engine::Quad;
using engine::V2F_C4B_T2F;
using engine::Vec2;

namespace ens {

namespace {

// The look of a shatter. Fragments burst out fast and slow down (the speed decays at the rate DRAG),
// sinking a little as they go; distances are in the sprite's own units.
constexpr uint32_t SEED = 7919;
constexpr float MIN_SPEED = 90;
constexpr float MAX_SPEED = 330;
constexpr float DRAG = 1.6f;
constexpr float SINK = 30;
constexpr float MAX_TURN = 0.5f;
constexpr float MIN_SPIN = 90;
constexpr float MAX_SPIN = 360;
// Each fragment starts fading somewhere in the first stretch of the shatter and is gone somewhere in
// the second half, the last of them exactly at its end.
constexpr float FADE_START_FROM = 0.05f, FADE_START_TO = 0.3f;
constexpr float FADE_END_FROM = 0.45f, FADE_END_TO = 1.0f;

V2F_C4B_T2F between(const Quad& q, float u, float v) {
    const Vec2 bottom = q.bl.position.lerp(q.br.position, u);
    const Vec2 top = q.tl.position.lerp(q.tr.position, u);
    const Vec2 bottomUv = q.bl.texCoord.lerp(q.br.texCoord, u);
    const Vec2 topUv = q.tl.texCoord.lerp(q.tr.texCoord, u);
    return {bottom.lerp(top, v), q.bl.color, bottomUv.lerp(topUv, v)};
}

int fragmentsAlong(float texels) {
    return std::clamp(int(std::ceil(texels / ShatterSprite::FRAGMENT_SIZE)), 1,
                      ShatterSprite::MAX_FRAGMENTS_PER_SIDE);
}

Color4B faded(const Color4B& c, float alpha) {
    auto scale = [alpha](uint8_t channel) { return uint8_t(std::lround(float(channel) * alpha)); };
    return Color4B(scale(c.r), scale(c.g), scale(c.b), scale(c.a));
}

} // namespace

ShatterSprite* ShatterSprite::create(const std::string& fileOrFrameName) {
    auto* sprite = new ShatterSprite();
    if (!sprite->initWithFile(fileOrFrameName)) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

void ShatterSprite::resetShatter() {
    _progress = 0;
}

void ShatterSprite::updateShatter(float progress, float duration) {
    _progress = std::clamp(progress, 0.0f, 1.0f);
    _duration = std::max(0.0f, duration);
}

void ShatterSprite::makeFragments(int columns, int rows) {
    _columns = columns;
    _rows = rows;
    std::mt19937 random(SEED);
    auto pick = [&random](float from, float to) {
        return std::uniform_real_distribution<float>(from, to)(random);
    };
    _fragments.assign(size_t(columns) * size_t(rows), Fragment{});
    for (Fragment& f : _fragments) {
        f.speed = pick(MIN_SPEED, MAX_SPEED);
        f.turn = pick(-MAX_TURN, MAX_TURN);
        f.spin = pick(MIN_SPIN, MAX_SPIN) * (pick(0, 1) < 0.5f ? -1.0f : 1.0f);
        f.fadeStart = pick(FADE_START_FROM, FADE_START_TO);
        f.fadeEnd = pick(FADE_END_FROM, FADE_END_TO);
    }
    // One fragment lasts the whole shatter, so that it ends on its last frame and not before.
    _fragments.back().fadeEnd = FADE_END_TO;
}

Quad ShatterSprite::restingQuad(int i, int j) const {
    // Neighbours compute their shared edge from the same fraction, so they meet without a gap.
    const float u0 = float(i) / float(_columns), u1 = float(i + 1) / float(_columns);
    const float v0 = float(j) / float(_rows), v1 = float(j + 1) / float(_rows);
    return {between(_quad, u0, v0), between(_quad, u1, v0), between(_quad, u0, v1), between(_quad, u1, v1)};
}

Quad ShatterSprite::flyingQuad(const Quad& rest, const Fragment& f) const {
    const Vec2 centre = (rest.bl.position + rest.tr.position) * 0.5f;
    const Vec2 out = centre - (_quad.bl.position + _quad.tr.position) * 0.5f;
    const float heading = (out.x == 0 && out.y == 0 ? 0.0f : std::atan2(out.y, out.x)) + f.turn;
    const float time = _progress * _duration;
    // The distance covered at a speed that decays exponentially at the rate DRAG.
    const float travel = (1.0f - std::exp(-DRAG * time)) / DRAG;
    const Vec2 moved = centre + Vec2(std::cos(heading), std::sin(heading)) * (f.speed * travel) +
                       Vec2(0, -SINK * time * time / 2);
    const float turn = f.spin * travel * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(turn), s = std::sin(turn);
    auto place = [&](const V2F_C4B_T2F& corner) {
        const Vec2 d = corner.position - centre;
        // Clockwise, with y up.
        return V2F_C4B_T2F{moved + Vec2(d.x * c + d.y * s, -d.x * s + d.y * c), corner.color,
                           corner.texCoord};
    };
    return {place(rest.bl), place(rest.br), place(rest.tl), place(rest.tr)};
}

float ShatterSprite::alphaOf(const Fragment& f) const {
    if (_progress <= f.fadeStart) {
        return 1;
    }
    if (_progress >= f.fadeEnd) {
        return 0;
    }
    return 1 - (_progress - f.fadeStart) / (f.fadeEnd - f.fadeStart);
}

void ShatterSprite::draw(engine::Renderer& renderer, const engine::Mat4& transform, uint32_t) {
    if (!_texture || _rect.size.width <= 0 || _rect.size.height <= 0 || getDisplayedOpacity() == 0) {
        return;
    }
    const int columns = fragmentsAlong(_rect.size.width);
    const int rows = fragmentsAlong(_rect.size.height);
    if (columns != _columns || rows != _rows) {
        makeFragments(columns, rows);
    }
    _drawn.clear();
    for (int j = 0; j < rows; ++j) {
        for (int i = 0; i < columns; ++i) {
            const Fragment& f = _fragments[size_t(j) * size_t(columns) + size_t(i)];
            const Quad rest = restingQuad(i, j);
            if (_progress <= 0) {
                _drawn.push_back(rest); // exactly in place, not turned by a rounding error
                continue;
            }
            const float alpha = alphaOf(f);
            if (alpha <= 0) {
                continue;
            }
            Quad q = flyingQuad(rest, f);
            q.bl.color = q.br.color = q.tl.color = q.tr.color = faded(rest.bl.color, alpha);
            _drawn.push_back(q);
        }
    }
    if (_drawn.empty()) {
        return;
    }
    engine::QuadBatch batch;
    batch.texture = _texture->getName();
    batch.blend = _blend;
    batch.transform = &transform;
    batch.quads = _drawn.data();
    batch.count = _drawn.size();
    batch.program = _program;
    renderer.drawQuads(batch);
}

} // namespace ens
