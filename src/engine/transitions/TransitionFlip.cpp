/*
 * Draws a flip with flat transforms, one scene at a time. drawTransition picks the scene by the
 * half of the progress and asks turned() for a matrix of narrowing, skew and optional zoom about
 * the screen's centre. That matrix stands to the right of parent, so the effect happens in design
 * units.
 */
#include "engine/transitions/TransitionFlip.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

// How far a scene leans, in degrees of skew, when it is edge-on.
constexpr float kLeanDegrees = 18;
constexpr float kAngularDegrees = 45;

} // namespace

TransitionFlip* TransitionFlip::create(Axis axis, bool secondOrientation, bool zoomed, float duration,
                                       Scene* incoming) {
    auto* transition = new TransitionFlip();
    if (!transition->initWithDuration(duration, incoming)) {
        delete transition;
        return nullptr;
    }
    transition->_axis = axis;
    transition->_second = secondOrientation;
    transition->_zoomed = zoomed;
    transition->autorelease();
    return transition;
}

Mat4 TransitionFlip::turned(float share, float lean) const {
    // The cosine gives the seen width of a turning card: share 0.5 leaves about 0.71, share 1
    // practically nothing.
    const float width = std::cos(share * std::numbers::pi_v<float> / 2);
    const float skewDegrees = lean * kLeanDegrees * share;
    Mat4 flat;
    switch (_axis) {
    case Axis::X:
        flat = scale(width, 1) * skew(0, skewDegrees);
        break;
    case Axis::Y:
        flat = scale(1, width) * skew(skewDegrees, 0);
        break;
    case Axis::ANGULAR: {
        const float turn = _second ? -kAngularDegrees : kAngularDegrees;
        // Read from the right: the diagonal is turned onto the straight axis, leaned and squashed
        // as for X, then turned back.
        flat = rotation(turn) * scale(width, 1) * skew(0, skewDegrees) * rotation(-turn);
        break;
    }
    }
    if (_zoomed) {
        const float zoom = 1 - 0.5f * share;
        flat = scale(zoom, zoom) * flat;
    }
    const Size size = winSize();
    return about(Vec2(size.width / 2, size.height / 2), flat);
}

void TransitionFlip::drawTransition(Renderer& renderer, const Mat4& parent, float t) {
    // The outgoing scene leans the way it turns; the incoming one arrives leaning from the other side.
    const float lean = _second ? -1.0f : 1.0f;
    if (t < 0.5f) {
        drawScene(renderer, getOutScene(), parent * turned(t * 2, lean));
    } else {
        // Share runs back from 1 to 0 here, so t = 0.75 draws the incoming scene half turned.
        drawScene(renderer, getInScene(), parent * turned((1 - t) * 2, -lean));
    }
}

} // namespace engine
