#pragma once

#include "engine/transitions/TransitionScene.h"

namespace engine {

// TransitionPageTurn turns the outgoing scene away like a page, its edge sweeping from right to left
// with a shaded fold and a shadow on the page beneath; turning backwards lays the incoming scene down
// over the outgoing one from the left.
class TransitionPageTurn : public TransitionScene {
public:
    static TransitionPageTurn* create(float duration, Scene* incoming, bool backwards);

protected:
    TransitionPageTurn() = default;
    void drawTransition(Renderer& renderer, const Mat4& parent, float t) override;

private:
    void drawFold(Renderer& renderer, const Mat4& parent, float edgeX);

    bool _backwards = false;
    std::vector<Quad> _shade;
};

} // namespace engine
