/*
 * Draws the change of scene by colour or opacity alone, with neither scene moved. The first
 * transition swaps scenes beneath a coloured rectangle, while the second shows both at once
 * through an off-screen canvas. That canvas is made on the first draw and kept for later ones.
 */
#include "engine/transitions/TransitionFade.h"

#include "engine/render/Sprite.h"

#include <cmath>

namespace engine {

TransitionFade* TransitionFade::create(float duration, Scene* incoming, const Color4B& colour) {
    auto* transition = new TransitionFade();
    if (!transition->initWithDuration(duration, incoming)) {
        delete transition;
        return nullptr;
    }
    transition->_colour = colour;
    transition->autorelease();
    return transition;
}

void TransitionFade::drawTransition(Renderer& renderer, const Mat4& parent, float t) {
    const bool firstHalf = t < 0.5f;
    drawScene(renderer, firstHalf ? getOutScene() : getInScene(), parent);
    // The scenes swap where cover reaches 1; t = 0.25 and t = 0.75 both give 0.5, an alpha of 128.
    const float cover = firstHalf ? t * 2 : (1 - t) * 2;
    Color4B colour = _colour;
    colour.a = uint8_t(std::lround(255 * cover));
    drawRects(renderer, parent, {Rect(Vec2::ZERO, winSize())}, colour);
}

TransitionCrossFade* TransitionCrossFade::create(float duration, Scene* incoming) {
    auto* transition = new TransitionCrossFade();
    if (!transition->initWithDuration(duration, incoming)) {
        delete transition;
        return nullptr;
    }
    transition->autorelease();
    return transition;
}

void TransitionCrossFade::drawTransition(Renderer& renderer, const Mat4& parent, float t) {
    const Size size = winSize();
    // The flag stops a failed creation from being tried again on each frame.
    if (!_canvas && !_canvasFailed) {
        _canvas = RenderTexture::create(int(std::ceil(size.width)), int(std::ceil(size.height)));
        _canvasFailed = !_canvas;
    }
    if (!_canvas) {
        drawScene(renderer, t < 0.5f ? getOutScene() : getInScene(), parent);
        return;
    }
    drawScene(renderer, getOutScene(), parent);
    _canvas->beginWithClear(renderer, 0, 0, 0, 0);
    // Drawn without parent, because visiting the canvas applies parent to the whole picture.
    drawScene(renderer, getInScene(), Mat4::IDENTITY);
    _canvas->end(renderer);
    _canvas->getSprite()->setOpacity(uint8_t(std::lround(255 * t)));
    _canvas->visit(renderer, parent, 0);
}

} // namespace engine
