/*
 * Creates offscreen framebuffers that draw into a texture, keeps a table from framebuffer id to
 * target, and reads the pixels back as an image. Setting up releases whatever the object held
 * before, and a target enters the table only once its framebuffer is complete. Both setup and
 * reading put the caller's framebuffer binding back.
 */
#include "engine/render/RenderTarget.h"

#include "engine/base/Log.h"
#include "engine/render/GLView.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

namespace engine {

namespace {

std::map<uint32_t, RenderTarget*>& registry() {
    static std::map<uint32_t, RenderTarget*> targets;
    return targets;
}

} // namespace

RenderTarget::~RenderTarget() {
    destroy();
}

void RenderTarget::destroy() {
    if (_framebuffer != 0) {
        registry().erase(_framebuffer);
        // GL names belong to the context that made them. After a new context the same numbers may
        // name other objects, so they are only forgotten here, not deleted.
        if (_generation == GLView::getContextGeneration()) {
            glDeleteFramebuffers(1, &_framebuffer);
            glDeleteRenderbuffers(1, &_depthStencil);
        }
    }
    _framebuffer = _depthStencil = 0;
    _texture.reset();
}

bool RenderTarget::init(int pixelsWide, int pixelsHigh) {
    destroy();
    auto* texture = new Texture2D();
    _texture = texture;
    // _texture holds its own reference by now, so dropping the one from new leaves it as the owner
    // and the raw pointer stays valid below.
    texture->release();
    if (!texture->initEmpty(pixelsWide, pixelsHigh)) {
        _texture.reset();
        return false;
    }
    _width = pixelsWide;
    _height = pixelsHigh;
    _generation = GLView::getContextGeneration();
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture->getName(), 0);
    glGenRenderbuffers(1, &_depthStencil);
    glBindRenderbuffer(GL_RENDERBUFFER, _depthStencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8_OES, pixelsWide, pixelsHigh);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depthStencil);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depthStencil);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        // Without packed depth and stencil, a stencil buffer alone still lets clipping work.
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, 0);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, pixelsWide, pixelsHigh);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depthStencil);
    }
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glClearColor(0, 0, 0, 0);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    // The binding is restored before the failure check, so that destroy never deletes the
    // framebuffer while it is bound here.
    glBindFramebuffer(GL_FRAMEBUFFER, previous);
    if (!complete) {
        log("RenderTarget: cannot make a %dx%d framebuffer", pixelsWide, pixelsHigh);
        destroy();
        return false;
    }
    // The table holds a plain pointer to this object, which destroy takes out again.
    registry()[_framebuffer] = this;
    return true;
}

Image RenderTarget::readPixels() const {
    Image image;
    if (_framebuffer == 0) {
        return image;
    }
    // The cast makes the whole product size_t, so large targets don't overflow int.
    std::vector<uint8_t> bottomUp(static_cast<size_t>(_width) * _height * 4);
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    // Rows must be packed without padding to fit the buffer: with an alignment of 8, a width of 3
    // would take 16 bytes a row instead of 12.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
    const size_t rowBytes = static_cast<size_t>(_width) * 4;
    std::vector<uint8_t> topDown(bottomUp.size());
    for (int row = 0; row < _height; ++row) {
        uint8_t* dst = topDown.data() + rowBytes * row;
        // GL returns the bottom row first, so row 0 of the result is copied from the last row
        // read.
        std::memcpy(dst, bottomUp.data() + rowBytes * (_height - 1 - row), rowBytes);
        for (size_t x = 0; x < rowBytes; x += 4) {
            const unsigned a = dst[x + 3];
            // Undoes the premultiplication with rounding: 64 at alpha 128 becomes (16320 + 64) /
            // 128 = 128. Alpha 0 is skipped, as it can't be divided by. The cap at 255 catches
            // colours brighter than their alpha, such as 200 at alpha 100.
            for (int c = 0; c < 3 && a != 0; ++c) {
                dst[x + c] = static_cast<uint8_t>(std::min(255u, (dst[x + c] * 255u + a / 2) / a));
            }
        }
    }
    image.initWithRawData(topDown.data(), _width, _height);
    return image;
}

RenderTarget* RenderTarget::find(uint32_t id) {
    auto it = registry().find(id);
    return it == registry().end() ? nullptr : it->second;
}

} // namespace engine
