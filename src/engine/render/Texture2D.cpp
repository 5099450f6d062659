/*
 * Turns RGBA bytes into a GL texture with premultiplied alpha. The init methods prepare the bytes
 * and the opaque flag in their own ways, then meet in upload, which creates the GL name when
 * needed and sets storage, wrapping and filtering. A name belongs to the context generation it was
 * made in. The GL calls need a current context and change its bound 2D texture.
 */
#include "engine/render/Texture2D.h"

#include "engine/base/RefPtr.h"
#include "engine/render/GLView.h"
#include "engine/render/Image.h"

#include <GLES2/gl2.h>

#include <vector>

namespace engine {

Texture2D::~Texture2D() {
    // A name from an earlier context is not ours to delete in the current one.
    if (_name != 0 && _generation == GLView::getContextGeneration()) {
        glDeleteTextures(1, &_name);
    }
}

bool Texture2D::initWithImage(const Image& image) {
    if (image.isEmpty()) {
        return false;
    }
    return initWithRGBA(image.getData().data(), image.getWidth(), image.getHeight());
}

namespace {

bool allOpaque(const uint8_t* rgba, size_t bytes) {
    // Alpha is the fourth byte of a texel, and one value below 255 settles the answer.
    for (size_t i = 3; i < bytes; i += 4) {
        if (rgba[i] != 255) {
            return false;
        }
    }
    return true;
}

// Adding 127 before dividing rounds to the nearest value: 101 at alpha 128 is 50.7 and becomes 51.
// src and dst may be the same buffer, since each byte is read before it is overwritten.
void premultiply(const uint8_t* src, uint8_t* dst, size_t bytes) {
    for (size_t i = 0; i < bytes; i += 4) {
        const unsigned a = src[i + 3];
        dst[i + 0] = static_cast<uint8_t>((src[i + 0] * a + 127) / 255);
        dst[i + 1] = static_cast<uint8_t>((src[i + 1] * a + 127) / 255);
        dst[i + 2] = static_cast<uint8_t>((src[i + 2] * a + 127) / 255);
        dst[i + 3] = static_cast<uint8_t>(a);
    }
}

} // namespace

bool Texture2D::initWithImage(Image&& image) {
    if (image.isEmpty()) {
        return false;
    }
    std::vector<uint8_t>& bytes = image.getData();
    const bool opaque = allOpaque(bytes.data(), bytes.size());
    if (!opaque) {
        // The caller has given the image up, so its bytes are rewritten in place instead of
        // copied. They stay premultiplied even if the upload fails.
        premultiply(bytes.data(), bytes.data(), bytes.size());
    }
    if (!upload(bytes.data(), image.getWidth(), image.getHeight())) {
        return false;
    }
    _opaque = opaque;
    return true;
}

bool Texture2D::initWithRGBA(const uint8_t* rgba, int width, int height) {
    if (rgba == nullptr || width <= 0 || height <= 0) {
        return false;
    }
    // Opaque texels are their own premultiplied form and go up as they are.
    const size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
    const bool opaque = allOpaque(rgba, bytes);
    std::vector<uint8_t> texels;
    if (!opaque) {
        texels.resize(bytes);
        premultiply(rgba, texels.data(), bytes);
    }
    if (!upload(opaque ? rgba : texels.data(), width, height)) {
        return false;
    }
    _opaque = opaque;
    return true;
}

bool Texture2D::initWithPremultipliedRGBA(const uint8_t* rgba, int width, int height) {
    if (rgba == nullptr || width <= 0 || height <= 0) {
        return false;
    }
    // The alpha isn't scanned here, so even fully opaque texels leave the flag false.
    _opaque = false;
    return upload(rgba, width, height);
}

bool Texture2D::initEmpty(int width, int height) {
    if (width <= 0 || height <= 0) {
        return false;
    }
    _opaque = false;
    // Null makes GL allocate the storage with undefined contents, so texels must be written before
    // they are shown.
    return upload(nullptr, width, height);
}

bool Texture2D::upload(const uint8_t* premultipliedTopFirst, int width, int height) {
    // The upload is judged by the error flags, so flags left by earlier calls are cleared first; the
    // bound keeps a context that keeps reporting an error (a lost one) from holding the loop.
    constexpr int kMostStaleErrors = 16;
    for (int i = 0; i < kMostStaleErrors && glGetError() != GL_NO_ERROR; ++i) {
    }
    // A name from the current context is reused, so a second init replaces the picture under the
    // same name.
    if (_name == 0 || _generation != GLView::getContextGeneration()) {
        glGenTextures(1, &_name);
        _generation = GLView::getContextGeneration();
    }
    glBindTexture(GL_TEXTURE_2D, _name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 premultipliedTopFirst);
    // OpenGL ES 2.0 samples a texture whose sides aren't powers of two only with edge clamping and
    // a filter without mipmaps; otherwise it reads as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    _width = width;
    _height = height;
    setAntiAliasTexParameters();
    return glGetError() == GL_NO_ERROR;
}

// The region must lie within the size given at init, with rows tightly packed from the top and
// colours already premultiplied.
void Texture2D::updateRegion(int x, int y, int width, int height, const uint8_t* premultipliedRgba) {
    glBindTexture(GL_TEXTURE_2D, _name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, premultipliedRgba);
}

void Texture2D::setAntiAliasTexParameters() {
    glBindTexture(GL_TEXTURE_2D, _name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

// Call this after an init, because upload sets linear filtering again.
void Texture2D::setAliasTexParameters() {
    glBindTexture(GL_TEXTURE_2D, _name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

Texture2D* Texture2D::getWhite() {
    static RefPtr<Texture2D> white;
    static unsigned generation = 0;
    if (!white || generation != GLView::getContextGeneration()) {
        white = new Texture2D();
        // The new object starts with a reference of its own and the RefPtr adds another; releasing
        // the first leaves the RefPtr as sole owner.
        white->release();
        const uint8_t pixel[4] = {255, 255, 255, 255};
        white->initWithRGBA(pixel, 1, 1);
        generation = GLView::getContextGeneration();
    }
    return white.get();
}

} // namespace engine
