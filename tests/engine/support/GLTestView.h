#pragma once

#include "engine/render/GLRenderer.h"
#include "engine/render/GLView.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace enginetest {

// An offscreen window whose design area matches its pixels one to one, and a renderer drawing into it.
// A machine without offscreen OpenGL ES fails the test that asks for it, saying why.
struct GLTestView {
    engine::GLView* view = nullptr;
    engine::GLRenderer renderer;

    explicit GLTestView(int width = 64, int height = 64) {
        if (std::getenv("SDL_VIDEODRIVER") == nullptr) {
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
        }
        view = engine::GLView::createWithSize("test", width, height);
        if (view != nullptr) {
            view->setDesignResolutionSize(float(width), float(height), engine::ResolutionPolicy::SHOW_ALL);
            renderer.setView(view);
        }
    }
    ~GLTestView() {
        if (view != nullptr) {
            view->release();
        }
    }
    bool ok() const { return view != nullptr; }
    std::string error() const { return engine::GLView::getLastError(); }
    engine::Image pixels() { return view->readPixels(); }
    // One frame of a node tree, read back.
    engine::Image draw(engine::Node* root) {
        renderer.beginFrame();
        root->visit(renderer, engine::Mat4::IDENTITY, 0);
        renderer.endFrame();
        return pixels();
    }
    // A pixel at a design point (y up) of the last frame.
    static uint32_t at(const engine::Image& image, int x, int y) {
        return image.getPixel(x, image.getHeight() - 1 - y);
    }
};

// Writes straight-alpha RGBA pixels (rows from the top) as a PNG and returns its path.
inline std::string writePicture(const std::string& path, int width, int height,
                                const std::vector<uint8_t>& rgba) {
    engine::Image image;
    image.initWithRawData(rgba.data(), width, height);
    image.saveToFile(path);
    return path;
}

// A picture of solid blocks: colours[row][col] fills a block of block x block texels.
inline std::vector<uint8_t> blocks(const std::vector<std::vector<uint32_t>>& colours, int block) {
    const int rows = int(colours.size());
    const int cols = int(colours[0].size());
    std::vector<uint8_t> rgba(size_t(rows * block) * size_t(cols * block) * 4);
    for (int y = 0; y < rows * block; ++y) {
        for (int x = 0; x < cols * block; ++x) {
            const uint32_t c = colours[size_t(y / block)][size_t(x / block)];
            uint8_t* p = &rgba[(size_t(y) * size_t(cols * block) + size_t(x)) * 4];
            p[0] = uint8_t(c >> 24);
            p[1] = uint8_t(c >> 16);
            p[2] = uint8_t(c >> 8);
            p[3] = uint8_t(c);
        }
    }
    return rgba;
}

// Red, green, blue, alpha of one pixel (x from the left, y from the top).
struct Rgba {
    int r, g, b, a;
    bool operator==(const Rgba&) const = default;
};
inline Rgba pixelAt(const engine::Image& image, int x, int y) {
    const uint32_t p = image.getPixel(x, y);
    return {int(p >> 24), int((p >> 16) & 255), int((p >> 8) & 255), int(p & 255)};
}
inline bool near(const Rgba& a, const Rgba& b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}
inline std::ostream& operator<<(std::ostream& out, const Rgba& c) {
    return out << "(" << c.r << "," << c.g << "," << c.b << "," << c.a << ")";
}

} // namespace enginetest

#define REQUIRE_GL(fixture)                                                                                  \
    ASSERT_TRUE((fixture).ok()) << "offscreen OpenGL ES is unavailable: " << (fixture).error()
