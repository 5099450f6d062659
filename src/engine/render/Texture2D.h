#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Size.h"

#include <cstdint>
#include <string>

namespace engine {

class Image;

// A picture uploaded to the GPU. The pixels are stored with premultiplied alpha, which is what every
// blend mode of the renderer expects, so transparent edges stay clean when scaled. Sizes are in texels;
// the texture is sampled linearly and clamped at its edges unless set to aliased sampling. Texel row 0
// is the picture's top row, so texture coordinate v = 0 is the top, as the renderer's vertices expect.
class Texture2D : public Ref {
public:
    Texture2D() = default;
    ~Texture2D() override;

    // From straight-alpha RGBA bytes, top row first (as Image holds them).
    bool initWithImage(const Image& image);
    // The same, premultiplying the image's own bytes rather than a copy of them; the image is spent.
    bool initWithImage(Image&& image);
    bool initWithRGBA(const uint8_t* rgba, int width, int height);
    // Premultiplied RGBA bytes, rows from the top.
    bool initWithPremultipliedRGBA(const uint8_t* rgba, int width, int height);
    // An empty texture, as a render target's colour buffer.
    bool initEmpty(int width, int height);
    // Replaces a region of the texels (premultiplied RGBA, rows from the top).
    void updateRegion(int x, int y, int width, int height, const uint8_t* premultipliedRgba);

    int getPixelsWide() const { return _width; }
    int getPixelsHigh() const { return _height; }
    Size getContentSize() const { return Size(float(_width), float(_height)); }
    unsigned getName() const { return _name; }
    // Every texel fully opaque (known for pictures made from straight-alpha bytes).
    bool isOpaque() const { return _opaque; }
    // Sampled linearly (smooth when scaled) or by nearest texel (crisp pixel art, no bleeding).
    void setAntiAliasTexParameters();
    void setAliasTexParameters();

    const std::string& getPath() const { return _path; }
    void setPath(const std::string& path) { _path = path; }

    // A 1x1 opaque white texture, for untextured shapes so that they batch with sprites.
    static Texture2D* getWhite();

private:
    bool upload(const uint8_t* premultipliedTopFirst, int width, int height);

    unsigned _name = 0;
    unsigned _generation = 0;
    int _width = 0;
    int _height = 0;
    bool _opaque = false;
    std::string _path;
};

} // namespace engine
