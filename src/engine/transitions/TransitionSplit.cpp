/*
 * Draws the incoming scene whole, then the outgoing scene once per part on top, each time through
 * a stencil cut to one band. The band and the scene's copy move by the same shift. At t = 1 each
 * band is a full screen away and the incoming scene stands alone.
 */
#include "engine/transitions/TransitionSplit.h"

namespace engine {

TransitionSplit* TransitionSplit::create(float duration, Scene* incoming, bool columns) {
    auto* transition = new TransitionSplit();
    if (!transition->initWithDuration(duration, incoming)) {
        delete transition;
        return nullptr;
    }
    transition->_columns = columns;
    transition->autorelease();
    return transition;
}

void TransitionSplit::drawTransition(Renderer& renderer, const Mat4& parent, float t) {
    const Size size = winSize();
    drawScene(renderer, getInScene(), parent);
    // Slow to start, then away.
    const float eased = t * t;
    for (int part = 0; part < PARTS; ++part) {
        // Parts 0 and 2 go right or up, part 1 left or down.
        const float sign = part % 2 == 0 ? 1.0f : -1.0f;
        Rect band;
        Vec2 shift;
        if (_columns) {
            const float w = size.width / PARTS;
            shift = Vec2(0, sign * size.height * eased);
            band = Rect(w * float(part), shift.y, w, size.height);
        } else {
            const float h = size.height / PARTS;
            shift = Vec2(sign * size.width * eased, 0);
            // The mask travels with the scene, so the band keeps showing the same slice; at t =
            // 0.5 and width 800 the shift is 200.
            band = Rect(shift.x, h * float(part), size.width, h);
        }
        renderer.pushStencil(false, 1.0f);
        drawRects(renderer, parent, {band}, Color4B(255, 255, 255, 255));
        renderer.beginStencilContent();
        drawScene(renderer, getOutScene(), parent * translation(shift.x, shift.y));
        renderer.popStencil();
    }
}

} // namespace engine
