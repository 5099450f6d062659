/*
 * Draws one letter as a stack of quads: the layers first, in the order given, then the sprite's
 * own glyph on top. Setters store unmodified colours and quads, and updateColor derives from them
 * the premultiplied copies that draw submits. Both setters therefore end in updateColor.
 */
#include "engine/text/LabelLetter.h"

#include "engine/text/FontCache.h"

#include <cmath>

namespace engine {

namespace {

// Opacity scales alpha first, then the tinted channels are multiplied by that alpha. White at
// alpha 128 and opacity 128 gives 128 * 128 / 255 = 64 in all four channels.
Color4B premultiplied(const Color4B& color, const Color3B& tint, unsigned opacity) {
    const unsigned a = color.a * opacity / 255;
    return Color4B(uint8_t(color.r * tint.r / 255 * a / 255), uint8_t(color.g * tint.g / 255 * a / 255),
                   uint8_t(color.b * tint.b / 255 * a / 255), uint8_t(a));
}

struct LabelLetterFactory : LabelLetter {};

} // namespace

LabelLetter* LabelLetter::create() {
    auto* letter = new LabelLetterFactory();
    if (!letter->init()) {
        delete letter;
        return nullptr;
    }
    letter->autorelease();
    return letter;
}

void LabelLetter::setTextColor(const Color4B& color) {
    _textColor = color;
    updateColor();
}

void LabelLetter::setLayers(std::vector<Layer> layers) {
    _layers = std::move(layers);
    updateColor();
}

void LabelLetter::updateColor() {
    const Color4B fill = premultiplied(_textColor, getDisplayedColor(), getDisplayedOpacity());
    _quad.bl.color = _quad.br.color = _quad.tl.color = _quad.tr.color = fill;
    // The letter's own colour tints just the fill; layers below get white as tint, so they follow
    // its opacity but keep their colour.
    _drawn.resize(_layers.size());
    for (size_t i = 0; i < _layers.size(); ++i) {
        const Color4B c = premultiplied(_layers[i].color, Color3B::WHITE, getDisplayedOpacity());
        _drawn[i] = _layers[i].quad;
        _drawn[i].bl.color = _drawn[i].br.color = _drawn[i].tl.color = _drawn[i].tr.color = c;
    }
}

void LabelLetter::draw(Renderer& renderer, const Mat4& transform, uint32_t flags) {
    // Like its label, an unscaled, unturned letter puts its glyph's corner on a whole pixel.
    Mat4 placed = transform;
    const float pixel = 1.0f / FontCache::getContentScale();
    // With scale 2 a pixel is 0.5 units: a translation of 10.3 and a corner at 1.5 sum to 11.8,
    // which rounds to 12, so the translation becomes 10.5.
    if (transform.m[0] == 1 && transform.m[5] == 1 && transform.m[1] == 0 && transform.m[4] == 0) {
        const Vec2 corner = _quad.bl.position;
        placed.m[12] = std::round((transform.m[12] + corner.x) / pixel) * pixel - corner.x;
        placed.m[13] = std::round((transform.m[13] + corner.y) / pixel) * pixel - corner.y;
    }
    for (size_t i = 0; i < _drawn.size(); ++i) {
        QuadBatch batch;
        batch.texture = _layers[i].texture;
        batch.blend = _blend;
        batch.transform = &placed;
        batch.quads = &_drawn[i];
        batch.count = 1;
        renderer.drawQuads(batch);
    }
    Sprite::draw(renderer, placed, flags);
}

} // namespace engine
