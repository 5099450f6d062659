/*
 * Wraps an offscreen target in a scene node whose child sprite shows the target's texture. Drawing
 * is redirected through the renderer between begin and end, while clearing and reading go straight
 * to GL or the target. A flag keeps each push on the renderer paired with one pop.
 */
#include "engine/render/RenderTexture.h"

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <GLES2/gl2.h>

namespace engine {

namespace {
struct RenderTextureFactory : RenderTexture {};
} // namespace

RenderTexture* RenderTexture::create(int width, int height) {
    auto* node = new RenderTextureFactory();
    if (!node->initWithSize(width, height)) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool RenderTexture::initWithSize(int width, int height) {
    if (!Node::init()) {
        return false;
    }
    _target = std::make_unique<RenderTarget>();
    if (!_target->init(width, height)) {
        return false;
    }
    _sprite = Sprite::createWithTexture(_target->getTexture());
    _sprite->setFlippedY(true); // framebuffers hold their bottom row first
    addChild(_sprite);
    // The node is as many units wide and high as the target has pixels, and the sprite is placed
    // at the middle of that box.
    setContentSize(Size(float(width), float(height)));
    _sprite->setPosition(Vec2(float(width) / 2, float(height) / 2));
    return true;
}

void RenderTexture::begin(Renderer& renderer) {
    // A second begin is ignored rather than nested, since the single flag would let end pop only
    // one of two pushes.
    if (_begun) {
        log("RenderTexture: begin called twice without end");
        return;
    }
    _begun = true;
    renderer.pushRenderTarget(_target->getId(),
                              Size(float(_target->getPixelsWide()), float(_target->getPixelsHigh())));
}

void RenderTexture::beginWithClear(Renderer& renderer, float r, float g, float b, float a) {
    clear(r, g, b, a);
    begin(renderer);
}

void RenderTexture::end(Renderer& renderer) {
    // Without a begin there is nothing to pop, and popping would close a target that someone else
    // pushed.
    if (_begun) {
        _begun = false;
        renderer.popRenderTarget();
    }
}

// Works on GL directly and restores the framebuffer binding and the scissor test; the clear values
// and the stencil mask stay as set here. Red at alpha 0.5 is stored as (0.5, 0, 0, 0.5).
void RenderTexture::clear(float r, float g, float b, float a) {
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    // glClear obeys the scissor test and the stencil mask, so either could leave part of the
    // target uncleared.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, _target->getId());
    // Stored premultiplied, as everything drawn into it.
    glClearColor(r * a, g * a, b * a, a);
    glClearStencil(0);
    glStencilMask(0xFF);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
    if (scissor) {
        glEnable(GL_SCISSOR_TEST);
    }
}

Image RenderTexture::newImage() const {
    return _target->readPixels();
}

bool RenderTexture::saveToFile(const std::string& path) const {
    const Image image = newImage();
    if (!image.saveToFile(path)) {
        log("RenderTexture: %s", image.getError().c_str());
        return false;
    }
    return true;
}

} // namespace engine
