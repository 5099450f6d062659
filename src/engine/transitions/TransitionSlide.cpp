/*
 * Draws both scenes whole on each frame, placed by translations. One start offset, chosen from
 * _from, drives both. The incoming scene is drawn last, so without pushing it covers the outgoing
 * one, which then stays still.
 */
#include "engine/transitions/TransitionSlide.h"

namespace engine {

TransitionSlide* TransitionSlide::create(From from, bool pushesOut, float duration, Scene* incoming) {
    auto* transition = new TransitionSlide();
    if (!transition->initWithDuration(duration, incoming)) {
        delete transition;
        return nullptr;
    }
    transition->_from = from;
    transition->_pushesOut = pushesOut;
    transition->autorelease();
    return transition;
}

void TransitionSlide::drawTransition(Renderer& renderer, const Mat4& parent, float t) {
    const Size size = winSize();
    // Where the incoming scene starts, one screen away at its edge.
    Vec2 start;
    switch (_from) {
    case From::LEFT:
        start = Vec2(-size.width, 0);
        break;
    case From::RIGHT:
        start = Vec2(size.width, 0);
        break;
    case From::TOP:
        start = Vec2(0, size.height);
        break;
    case From::BOTTOM:
        start = Vec2(0, -size.height);
        break;
    }
    // Quick at first, settling at the end.
    const float eased = 1 - (1 - t) * (1 - t);
    // With width 800 from the left, t = 0.5 gives eased 0.75: the incoming scene stands at -200
    // and a pushed one at 600, so their edges meet.
    const float left = 1 - eased;
    const Mat4 outShift = _pushesOut ? translation(-start.x * eased, -start.y * eased) : Mat4::IDENTITY;
    drawScene(renderer, getOutScene(), parent * outShift);
    drawScene(renderer, getInScene(), parent * translation(start.x * left, start.y * left));
}

} // namespace engine
