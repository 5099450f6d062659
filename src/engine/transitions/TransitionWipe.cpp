/*
 * Reveals the incoming scene through a stencil region that depends on progress, cut by a rectangle
 * for the straight shapes and by a fan of triangles for the radial ones. Each shape draws one
 * scene whole and the other inside the mask on top. The masked scene is the incoming one except
 * for EDGES_IN, which swaps the roles.
 */
#include "engine/transitions/TransitionWipe.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

// Segments of a full sweep; a partial sweep uses its share of them.
constexpr int kSweepSegments = 72;

// Keeps the screen's proportions: 800 by 600 at share 0.5 gives a 400 by 300 rect at (200, 150).
Rect centred(const Size& size, float share) {
    const float w = size.width * share;
    const float h = size.height * share;
    return Rect((size.width - w) / 2, (size.height - h) / 2, w, h);
}

} // namespace

TransitionWipe* TransitionWipe::create(Shape shape, float duration, Scene* incoming) {
    auto* transition = new TransitionWipe();
    if (!transition->initWithDuration(duration, incoming)) {
        delete transition;
        return nullptr;
    }
    transition->_shape = shape;
    transition->autorelease();
    return transition;
}

void TransitionWipe::drawTransition(Renderer& renderer, const Mat4& parent, float t) {
    const Size size = winSize();
    switch (_shape) {
    case Shape::RADIAL_ANTICLOCKWISE:
    case Shape::RADIAL_CLOCKWISE:
        drawRadial(renderer, parent, t);
        return;
    case Shape::HORIZONTAL:
        drawScene(renderer, getOutScene(), parent);
        drawSceneInside(renderer, parent, getInScene(), {Rect(0, 0, size.width * t, size.height)});
        return;
    case Shape::VERTICAL:
        drawScene(renderer, getOutScene(), parent);
        drawSceneInside(renderer, parent, getInScene(), {Rect(0, 0, size.width, size.height * t)});
        return;
    case Shape::CENTRE_OUT:
        drawScene(renderer, getOutScene(), parent);
        drawSceneInside(renderer, parent, getInScene(), {centred(size, t)});
        return;
    case Shape::EDGES_IN:
        drawScene(renderer, getInScene(), parent);
        // The outgoing scene's rect shrinks to nothing at the centre, so the incoming scene
        // beneath shows from the edges first.
        drawSceneInside(renderer, parent, getOutScene(), {centred(size, 1 - t)});
        return;
    }
}

void TransitionWipe::drawRadial(Renderer& renderer, const Mat4& parent, float t) {
    drawScene(renderer, getOutScene(), parent);
    if (t <= 0) {
        return;
    }
    const Size size = winSize();
    const Vec2 centre(size.width / 2, size.height / 2);
    // Long enough to pass every corner.
    const float radius = std::hypot(size.width, size.height);
    const float direction = _shape == Shape::RADIAL_CLOCKWISE ? -1.0f : 1.0f;
    // Rounding up keeps each segment at 5 degrees or less: t = 0.1 gives 8 segments of 4.5
    // degrees.
    const int segments = std::max(1, int(std::ceil(kSweepSegments * t)));
    const Color4B white(255, 255, 255, 255);
    auto pointAt = [&](float share) {
        // Share 0 points straight up; clockwise subtracts, so share 0.25 points right.
        const float angle = std::numbers::pi_v<float> / 2 + direction * 2 * std::numbers::pi_v<float> * share;
        return Vec2(centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle));
    };
    _fan.clear();
    for (int i = 0; i < segments; ++i) {
        _fan.push_back({centre, white, Vec2()});
        _fan.push_back({pointAt(t * float(i) / float(segments)), white, Vec2()});
        // The end of one triangle is computed just as the start of the next, so no gap opens
        // between them.
        _fan.push_back({pointAt(t * float(i + 1) / float(segments)), white, Vec2()});
    }
    // Follows the order of drawSceneInside, with triangles as the mask in place of rects.
    renderer.pushStencil(false, 1.0f);
    TriangleBatch batch;
    batch.texture = 0;
    batch.transform = &parent;
    batch.vertices = _fan.data();
    batch.count = _fan.size();
    renderer.drawTriangles(batch);
    renderer.beginStencilContent();
    drawScene(renderer, getInScene(), parent);
    renderer.popStencil();
}

} // namespace engine
