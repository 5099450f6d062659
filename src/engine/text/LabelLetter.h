#pragma once

#include "engine/base/Color4B.h"
#include "engine/render/Sprite.h"

#include <vector>

namespace engine {

// One letter of a label, handed out by Label::getLetter so that the game can colour, fade, hide or move
// it alone. It shows the letter's glyph like a sprite and draws the label's shadow and outline of the
// same glyph beneath it, so that those follow the letter too. Its colour multiplies the label's text
// colour; the label keeps it in place when the text is laid out again.
class LabelLetter : public Sprite {
public:
    // A glyph image under the letter: a quad in the letter's own space, its texture and colour.
    struct Layer {
        uint32_t texture = 0;
        Quad quad;
        Color4B color;
    };

    static LabelLetter* create();

    void setTextColor(const Color4B& color);
    void setLayers(std::vector<Layer> layers);
    void draw(Renderer& renderer, const Mat4& transform, uint32_t flags) override;

protected:
    LabelLetter() = default;
    void updateColor() override;

private:
    Color4B _textColor = Color4B::WHITE;
    std::vector<Layer> _layers;
    std::vector<Quad> _drawn;
};

} // namespace engine
