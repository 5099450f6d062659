/*
 * Turns the progress t of a scene change into a matrix and draws one or both scenes with it.
 * drawTransition() hands each frame to the method for the chosen style. Nothing is kept between
 * frames except that style, so a frame depends only on t and the window size.
 */
#include "engine/transitions/TransitionZoom.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kJumpScale = 0.5f;
constexpr float kSpinTurns = 2;

// The share of a phase from begin to end that t has covered.
float phase(float t, float begin, float end) {
    // The clamp holds a phase at 0 before it begins and at 1 after it ends, so phases can be
    // chained: phase(0.375, 0.25, 0.5) is 0.5. begin and end must differ.
    return std::clamp((t - begin) / (end - begin), 0.0f, 1.0f);
}

} // namespace

TransitionZoom* TransitionZoom::create(Style style, float duration, Scene* incoming) {
    auto* transition = new TransitionZoom();
    if (!transition->initWithDuration(duration, incoming)) {
        delete transition;
        return nullptr;
    }
    transition->_style = style;
    transition->autorelease();
    return transition;
}

void TransitionZoom::drawTransition(Renderer& renderer, const Mat4& parent, float t) {
    switch (_style) {
    case Style::JUMP_ZOOM:
        drawJumpZoom(renderer, parent, t);
        return;
    case Style::SHRINK_GROW:
        drawShrinkGrow(renderer, parent, t);
        return;
    case Style::ROTATE_ZOOM:
        drawRotateZoom(renderer, parent, t);
        return;
    }
}

void TransitionZoom::drawJumpZoom(Renderer& renderer, const Mat4& parent, float t) {
    const Size size = winSize();
    const Vec2 centre(size.width / 2, size.height / 2);
    const float hop = size.height / 4;
    // Quarters: the old scene shrinks, hops out; the new one hops in, grows.
    if (t < 0.5f) {
        // At t = 0.125 the phase is 0.5 and the scale 0.75; from t = 0.25 it stays at 0.5 during
        // the hop.
        const float shrink = 1 - (1 - kJumpScale) * phase(t, 0, 0.25f);
        const float away = phase(t, 0.25f, 0.5f);
        const float x = -size.width * away;
        // Half a sine wave lifts the scene to a quarter of the height midway and back to 0 at the
        // end.
        const float y = hop * std::sin(away * std::numbers::pi_v<float>);
        drawScene(renderer, getOutScene(), parent * translation(x, y) * about(centre, scale(shrink, shrink)));
    } else {
        const float in = phase(t, 0.5f, 0.75f);
        const float grow = kJumpScale + (1 - kJumpScale) * phase(t, 0.75f, 1);
        const float x = size.width * (1 - in);
        const float y = hop * std::sin(in * std::numbers::pi_v<float>);
        drawScene(renderer, getInScene(), parent * translation(x, y) * about(centre, scale(grow, grow)));
    }
}

void TransitionZoom::drawShrinkGrow(Renderer& renderer, const Mat4& parent, float t) {
    const Size size = winSize();
    // Fast at first, then slowing: t = 0.5 gives 0.75, which leaves the old scene at 0.25.
    const float eased = 1 - (1 - t) * (1 - t);
    const float shrink = 1 - eased;
    drawScene(renderer, getOutScene(),
              parent * about(Vec2(size.width * 2 / 3, size.height / 2), scale(shrink, shrink)));
    drawScene(renderer, getInScene(),
              parent * about(Vec2(size.width / 3, size.height / 2), scale(eased, eased)));
}

void TransitionZoom::drawRotateZoom(Renderer& renderer, const Mat4& parent, float t) {
    const Size size = winSize();
    const Vec2 centre(size.width / 2, size.height / 2);
    const bool firstHalf = t < 0.5f;
    // Rises to 1 at t = 0.5 and falls back, so the scenes change places when the scale is 0. At t
    // = 0.25 the scale is 0.5 after one full turn.
    const float away = firstHalf ? t * 2 : (1 - t) * 2;
    const float factor = 1 - away;
    const Mat4 spin = about(centre, rotation(360 * kSpinTurns * away) * scale(factor, factor));
    drawScene(renderer, firstHalf ? getOutScene() : getInScene(), parent * spin);
}

} // namespace engine
