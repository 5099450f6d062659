#pragma once

#include "engine/base/Color4B.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Layer.h"

namespace engine {

// LayerColor is a layer filled with one colour, drawn as a single untextured quad over its content
// size. Its opacity is the fill's alpha; it does not pass that on to its children, so a dimming
// backdrop does not dim the popup placed on it.
class LayerColor : public Layer {
public:
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    bool initWithColor(const Color4B& color, float width, float height);

    void setBlendFunc(const BlendFunc& blend) { _blend = blend; }
    const BlendFunc& getBlendFunc() const { return _blend; }
    void changeWidthAndHeight(float width, float height) { setContentSize(Size(width, height)); }

    void draw(Renderer& renderer, const Mat4& transform, uint32_t flags) override;

protected:
    LayerColor() = default;

private:
    BlendFunc _blend = BlendFunc::ALPHA_PREMULTIPLIED;
    Quad _quad;
};

} // namespace engine
