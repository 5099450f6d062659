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

bool Texture2D::initWithRGBA(const uint8_t* rgba, int width, int height) {
    if (rgba == nullptr || width <= 0 || height <= 0) {
        return false;
    }
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> texels(rowBytes * height);
    bool opaque = true;
    for (int row = 0; row < height; ++row) {
        const uint8_t* src = rgba + rowBytes * row;
        uint8_t* dst = texels.data() + rowBytes * row;
        for (int x = 0; x < width * 4; x += 4) {
            const unsigned a = src[x + 3];
            dst[x + 0] = static_cast<uint8_t>((src[x + 0] * a + 127) / 255);
            dst[x + 1] = static_cast<uint8_t>((src[x + 1] * a + 127) / 255);
            dst[x + 2] = static_cast<uint8_t>((src[x + 2] * a + 127) / 255);
            dst[x + 3] = static_cast<uint8_t>(a);
            opaque = opaque && a == 255;
        }
    }
    if (!upload(texels.data(), width, height)) {
        return false;
    }
    _opaque = opaque;
    return true;
}

bool Texture2D::initWithPremultipliedRGBA(const uint8_t* rgba, int width, int height) {
    if (rgba == nullptr || width <= 0 || height <= 0) {
        return false;
    }
    _opaque = false;
    return upload(rgba, width, height);
}

bool Texture2D::initEmpty(int width, int height) {
    if (width <= 0 || height <= 0) {
        return false;
    }
    _opaque = false;
    return upload(nullptr, width, height);
}

bool Texture2D::upload(const uint8_t* premultipliedTopFirst, int width, int height) {
    if (_name == 0 || _generation != GLView::getContextGeneration()) {
        glGenTextures(1, &_name);
        _generation = GLView::getContextGeneration();
    }
    glBindTexture(GL_TEXTURE_2D, _name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 premultipliedTopFirst);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    _width = width;
    _height = height;
    setAntiAliasTexParameters();
    return glGetError() == GL_NO_ERROR;
}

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
        white->release();
        const uint8_t pixel[4] = {255, 255, 255, 255};
        white->initWithRGBA(pixel, 1, 1);
        generation = GLView::getContextGeneration();
    }
    return white.get();
}

} // namespace engine
