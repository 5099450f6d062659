#pragma once

#include "engine/transitions/TransitionScene.h"

namespace engine {

// TransitionSplit cuts the outgoing scene into three rows that leave sideways in alternate directions,
// or three columns that leave up and down, uncovering the incoming scene.
class TransitionSplit : public TransitionScene {
public:
    static constexpr int PARTS = 3;

    static TransitionSplit* create(float duration, Scene* incoming, bool columns);

protected:
    TransitionSplit() = default;
    void drawTransition(Renderer& renderer, const Mat4& parent, float t) override;

private:
    bool _columns = false;
};

} // namespace engine
