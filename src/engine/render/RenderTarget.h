#pragma once

#include "engine/base/RefPtr.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"

#include <cstdint>

namespace engine {

// An offscreen framebuffer: a colour texture with a depth and stencil buffer, so that stencil clipping
// works inside it too. Its id is what the renderer's pushRenderTarget takes. The texture's row 0 is the
// bottom of what was drawn (framebuffers grow upwards), so a sprite showing it flips it vertically.
class RenderTarget {
public:
    RenderTarget() = default;
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    bool init(int pixelsWide, int pixelsHigh);
    uint32_t getId() const { return _framebuffer; }
    Texture2D* getTexture() const { return _texture.get(); }
    int getPixelsWide() const { return _width; }
    int getPixelsHigh() const { return _height; }
    // What the target holds, rows from the top, alpha no longer premultiplied.
    Image readPixels() const;

    // The live target of that id, or null.
    static RenderTarget* find(uint32_t id);

private:
    void destroy();

    uint32_t _framebuffer = 0;
    uint32_t _depthStencil = 0;
    unsigned _generation = 0;
    int _width = 0;
    int _height = 0;
    RefPtr<Texture2D> _texture;
};

} // namespace engine
