#pragma once

#include "engine/transitions/TransitionScene.h"

namespace engine {

// TransitionSlide brings the incoming scene in from one edge: moving in over the outgoing scene, or
// sliding in and pushing the outgoing scene out at the other edge.
class TransitionSlide : public TransitionScene {
public:
    enum class From { LEFT = 0, RIGHT = 1, TOP = 2, BOTTOM = 3 };

    static TransitionSlide* create(From from, bool pushesOut, float duration, Scene* incoming);

protected:
    TransitionSlide() = default;
    void drawTransition(Renderer& renderer, const Mat4& parent, float t) override;

private:
    From _from = From::LEFT;
    bool _pushesOut = false;
};

} // namespace engine
