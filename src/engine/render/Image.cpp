/*
 * Decodes picture files into tightly packed RGBA bytes, four to a pixel, and writes such pixels
 * back as PNG. A file is read whole, decoded by SDL_image, converted if its format differs, and
 * copied row by row; raw pixels skip straight to the copy. Both ways end by blanking fully
 * transparent pixels and clearing the error, while a failed load leaves an empty picture and a
 * message.
 */
#include "engine/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>

namespace engine {

namespace {

// Frees a surface when its SurfacePtr ends, so the early returns below need no cleanup of their
// own.
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Decoders are loaded once; a format whose decoder is missing still fails cleanly later.
void initDecoders() {
    static const bool done = [] {
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        return true;
    }();
    (void)done;
}

} // namespace

// Drops any earlier picture too, so size and pixels stay in step. Returning false lets callers
// fail in one statement.
bool Image::fail(const std::string& message) {
    _width = _height = 0;
    _pixels.clear();
    _error = message;
    return false;
}

bool Image::initWithImageFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return fail("image \"" + path + "\": file not found");
    }
    // The extra parentheses keep this from being parsed as a function declaration. An empty file
    // gives size 0, which initWithImageData rejects.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return initWithImageData(bytes.data(), bytes.size(), path);
}

bool Image::initWithImageData(const uint8_t* data, size_t size, const std::string& name) {
    if (data == nullptr || size == 0) {
        return fail("image \"" + name + "\": empty file");
    }
    initDecoders();
    // Reads the caller's bytes in place, so they must last until the decoding is done.
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    // The 1 makes SDL_image close the stream, even when decoding fails.
    SurfacePtr decoded(rw ? IMG_Load_RW(rw, 1) : nullptr);
    if (!decoded) {
        return fail("image \"" + name + "\": cannot decode (" + SDL_GetError() + ")");
    }
    // A picture that decodes straight to RGBA is copied once; any other is converted first, and its
    // decoded surface let go before the copy, so that a large picture is held at most twice at once.
    SurfacePtr converted;
    SDL_Surface* rgba = decoded.get();
    if (decoded->format->format != SDL_PIXELFORMAT_RGBA32) {
        // RGBA32 means the bytes R, G, B, A in memory on any byte order. A failed conversion
        // leaves null, caught by the next check.
        converted.reset(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
        decoded.reset();
        rgba = converted.get();
    }
    if (rgba == nullptr || SDL_LockSurface(rgba) != 0) {
        return fail("image \"" + name + "\": cannot convert to RGBA (" + SDL_GetError() + ")");
    }
    const int w = rgba->w;
    const int h = rgba->h;
    if (w <= 0 || h <= 0) {
        SDL_UnlockSurface(rgba);
        return fail("image \"" + name + "\": has no pixels");
    }
    const size_t rowBytes = static_cast<size_t>(w) * 4;
    _pixels.resize(rowBytes * static_cast<size_t>(h));
    for (int row = 0; row < h; ++row) {
        // Surface rows may be padded, so they are copied one at a time. For width 3 and a pitch of
        // 16, row 2 starts at byte 32 there but at 24 here.
        std::memcpy(_pixels.data() + rowBytes * row,
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(row) * rgba->pitch,
                    rowBytes);
    }
    SDL_UnlockSurface(rgba);
    _width = w;
    _height = h;
    clearTransparent();
    _error.clear();
    return true;
}

bool Image::initWithRawData(const uint8_t* rgba, int width, int height) {
    if (rgba == nullptr || width <= 0 || height <= 0) {
        return fail("image: no pixels");
    }
    _width = width;
    _height = height;
    _pixels.assign(rgba, rgba + static_cast<size_t>(width) * height * 4);
    clearTransparent();
    _error.clear();
    return true;
}

// A pixel (200, 100, 50, 0) becomes (0, 0, 0, 0); with alpha 1 it stays as it is.
void Image::clearTransparent() {
    for (size_t i = 0; i < _pixels.size(); i += 4) {
        if (_pixels[i + 3] == 0) {
            std::memset(&_pixels[i], 0, 4);
        }
    }
}

// Packs red in the top byte and alpha in the lowest: opaque red is 0xFF0000FF. A point outside
// gives 0, the same as a transparent pixel.
uint32_t Image::getPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        return 0;
    }
    const uint8_t* p = &_pixels[(static_cast<size_t>(y) * _width + x) * 4];
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

bool Image::saveToFile(const std::string& path) const {
    if (isEmpty()) {
        // Sets the message directly instead of through fail(), so a failed save keeps the picture.
        _error = "image \"" + path + "\": nothing to save";
        return false;
    }
    // The surface only borrows the pixels: freeing it leaves them with the image. The cast is
    // there because SDL takes a non-const pointer.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(_pixels.data()), _width,
                                                          _height, 32, _width * 4, SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        _error = "image \"" + path + "\": cannot write (" + SDL_GetError() + ")";
        return false;
    }
    return true;
}

} // namespace engine
