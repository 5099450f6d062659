#include "engine/transitions/TransitionPageTurn.h"

namespace engine {

namespace {

// Widths of the fold's light strip and of the shadow it casts, as shares of the screen's width.
constexpr float kFoldShare = 0.06f;
constexpr float kShadowShare = 0.1f;
constexpr uint8_t kShadowAlpha = 140;
constexpr uint8_t kFoldAlpha = 110;

// A horizontal gradient from x0 to x1, colours premultiplied.
Quad gradient(float x0, float x1, float height, const Color4B& from, const Color4B& to) {
    return {{Vec2(x0, 0), from, Vec2(0, 1)},
            {Vec2(x1, 0), to, Vec2(1, 1)},
            {Vec2(x0, height), from, Vec2(0, 0)},
            {Vec2(x1, height), to, Vec2(1, 0)}};
}

} // namespace

TransitionPageTurn* TransitionPageTurn::create(float duration, Scene* incoming, bool backwards) {
    auto* transition = new TransitionPageTurn();
    if (!transition->initWithDuration(duration, incoming)) {
        delete transition;
        return nullptr;
    }
    transition->_backwards = backwards;
    transition->autorelease();
    return transition;
}

void TransitionPageTurn::drawTransition(Renderer& renderer, const Mat4& parent, float t) {
    const Size size = winSize();
    // The page on top covers the screen left of its edge.
    const float edge = _backwards ? size.width * t : size.width * (1 - t);
    drawScene(renderer, _backwards ? getOutScene() : getInScene(), parent);
    drawSceneInside(renderer, parent, _backwards ? getInScene() : getOutScene(),
                    {Rect(0, 0, edge, size.height)});
    if (t > 0 && t < 1) {
        drawFold(renderer, parent, edge);
    }
}

void TransitionPageTurn::drawFold(Renderer& renderer, const Mat4& parent, float edgeX) {
    const Size size = winSize();
    const float fold = size.width * kFoldShare;
    const float shadow = size.width * kShadowShare;
    const Color4B clear(0, 0, 0, 0);
    _shade.clear();
    // The page's curled edge catches the light; beyond it the page beneath lies in its shadow.
    _shade.push_back(gradient(edgeX - fold, edgeX, size.height, clear,
                              Color4B(kFoldAlpha, kFoldAlpha, kFoldAlpha, kFoldAlpha)));
    _shade.push_back(gradient(edgeX, edgeX + shadow, size.height, Color4B(0, 0, 0, kShadowAlpha), clear));
    QuadBatch batch;
    batch.texture = 0;
    batch.transform = &parent;
    batch.quads = _shade.data();
    batch.count = _shade.size();
    renderer.drawQuads(batch);
}

} // namespace engine
