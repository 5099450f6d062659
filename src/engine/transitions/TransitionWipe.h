#pragma once

#include "engine/transitions/TransitionScene.h"

#include <vector>

namespace engine {

// TransitionWipe uncovers the incoming scene through a growing shape over the outgoing one: a sweep
// around the centre from twelve o'clock, a bar from the left or from the bottom, a rectangle growing
// from the centre, or the outgoing scene shrinking into the centre so the new one shows from the edges.
class TransitionWipe : public TransitionScene {
public:
    enum class Shape {
        RADIAL_ANTICLOCKWISE = 0,
        RADIAL_CLOCKWISE = 1,
        HORIZONTAL = 2,
        VERTICAL = 3,
        CENTRE_OUT = 4,
        EDGES_IN = 5,
    };

    static TransitionWipe* create(Shape shape, float duration, Scene* incoming);

protected:
    TransitionWipe() = default;
    void drawTransition(Renderer& renderer, const Mat4& parent, float t) override;

private:
    void drawRadial(Renderer& renderer, const Mat4& parent, float t);

    Shape _shape = Shape::HORIZONTAL;
    std::vector<V2F_C4B_T2F> _fan;
};

} // namespace engine
