#pragma once

#include "engine/base/RefPtr.h"
#include "engine/render/RenderTexture.h"
#include "engine/transitions/TransitionScene.h"

namespace engine {

// TransitionFade darkens (or lightens) the outgoing scene into a colour for the first half and lifts
// the colour off the incoming scene in the second.
class TransitionFade : public TransitionScene {
public:
    static TransitionFade* create(float duration, Scene* incoming, const Color4B& colour);

protected:
    TransitionFade() = default;
    void drawTransition(Renderer& renderer, const Mat4& parent, float t) override;

private:
    Color4B _colour;
};

// TransitionCrossFade blends the incoming scene in over the outgoing one. The incoming scene is drawn
// into a picture of the screen's size that is shown with growing opacity; where no such picture can be
// made, the scenes swap at the midpoint.
class TransitionCrossFade : public TransitionScene {
public:
    static TransitionCrossFade* create(float duration, Scene* incoming);

protected:
    TransitionCrossFade() = default;
    void drawTransition(Renderer& renderer, const Mat4& parent, float t) override;

private:
    RefPtr<RenderTexture> _canvas;
    bool _canvasFailed = false;
};

} // namespace engine
