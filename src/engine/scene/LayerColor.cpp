/*
 * Fills a rectangle with one colour by rebuilding a quad from the node's size, displayed colour
 * and displayed opacity at each draw. The create overloads narrow down to initWithColor, so
 * changes of colour, opacity or size made later need no extra step to show up.
 */
#include "engine/scene/LayerColor.h"

#include "engine/scene/Director.h"

namespace engine {

LayerColor* LayerColor::create() {
    return create(Color4B(0, 0, 0, 0));
}

LayerColor* LayerColor::create(const Color4B& color) {
    const Size size = Director::getInstance()->getWinSize();
    return create(color, size.width, size.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto* layer = new LayerColor();
    if (!layer->initWithColor(color, width, height)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    if (!Layer::init()) {
        return false;
    }
    setCascadeOpacityEnabled(false);
    setColor(Color3B(color));
    setOpacity(color.a);
    // Must follow Layer::init, which sets the design size and would otherwise overwrite this one.
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::draw(Renderer& renderer, const Mat4& transform, uint32_t) {
    const Size& size = getContentSize();
    // Premultiplied like every other node's colour, so that a layer drawn into a render texture leaves
    // the same alpha there as a sprite of that opacity would.
    const Color3B& c = getDisplayedColor();
    const unsigned a = getDisplayedOpacity();
    // The product is taken in unsigned before dividing, so it cannot overflow a byte: a channel of
    // 200 at opacity 128 gives 25600 / 255 = 100.
    const Color4B color(uint8_t(c.r * a / 255), uint8_t(c.g * a / 255), uint8_t(c.b * a / 255), uint8_t(a));
    // Texture v runs downwards while node y runs upwards, so the bottom corners take v = 1.
    _quad.bl = {Vec2(0.0f, 0.0f), color, Vec2(0.0f, 1.0f)};
    _quad.br = {Vec2(size.width, 0.0f), color, Vec2(1.0f, 1.0f)};
    _quad.tl = {Vec2(0.0f, size.height), color, Vec2(0.0f, 0.0f)};
    _quad.tr = {Vec2(size.width, size.height), color, Vec2(1.0f, 0.0f)};
    QuadBatch batch;
    batch.texture = 0;
    batch.blend = _blend;
    batch.transform = &transform;
    batch.quads = &_quad;
    batch.count = 1;
    renderer.drawQuads(batch);
}

} // namespace engine
