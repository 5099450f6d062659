#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {

// ClippingNode shows its children only where its stencil node draws (or only where it doesn't, when
// inverted). The stencil may be any node: a DrawNode outline, concave or not, or a sprite, whose clear
// pixels are left out when the alpha threshold is below 1. The stencil is drawn in the clipping node's
// own space and never shows. Clipping limits drawing only; touches reach the children as before.
class ClippingNode : public Node {
public:
    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);

    void setStencil(Node* stencil);
    Node* getStencil() const { return _stencil.get(); }
    void setInverted(bool inverted) { _inverted = inverted; }
    bool isInverted() const { return _inverted; }
    // Pixels of the stencil count when their alpha exceeds this; 1 counts every drawn pixel.
    void setAlphaThreshold(float threshold) { _alphaThreshold = threshold; }
    float getAlphaThreshold() const { return _alphaThreshold; }

    void visit(Renderer& renderer, const Mat4& parentTransform, uint32_t parentFlags) override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;

protected:
    ClippingNode() = default;

private:
    RefPtr<Node> _stencil;
    bool _inverted = false;
    float _alphaThreshold = 1;
};

} // namespace engine
