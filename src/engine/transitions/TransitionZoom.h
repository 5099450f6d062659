#pragma once

#include "engine/transitions/TransitionScene.h"

namespace engine {

// TransitionZoom changes scenes by scaling them: the outgoing scene shrinks and hops off to the left
// while the incoming one hops in from the right and grows (jump zoom); the outgoing scene shrinks
// towards the right while the incoming one grows from the left (shrink and grow); or the outgoing
// scene spins away to nothing and the incoming one spins back up (rotate and zoom).
class TransitionZoom : public TransitionScene {
public:
    enum class Style { JUMP_ZOOM = 0, SHRINK_GROW = 1, ROTATE_ZOOM = 2 };

    static TransitionZoom* create(Style style, float duration, Scene* incoming);

protected:
    TransitionZoom() = default;
    void drawTransition(Renderer& renderer, const Mat4& parent, float t) override;

private:
    void drawJumpZoom(Renderer& renderer, const Mat4& parent, float t);
    void drawShrinkGrow(Renderer& renderer, const Mat4& parent, float t);
    void drawRotateZoom(Renderer& renderer, const Mat4& parent, float t);

    Style _style = Style::JUMP_ZOOM;
};

} // namespace engine
