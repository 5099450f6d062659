#include "idle_battle/framework/PixelTest.h"

#include "engine/files/FileUtils.h"
#include "engine/render/Image.h"

namespace {

// x wrapped into 0 .. size - 1.
int wrap(int x, int size) {
    int r = x % size;
    return r < 0 ? r + size : r;
}

} // namespace

namespace PixelTest {

std::unique_ptr<engine::Image> loadImage(const std::string& path) {
    if (path.empty()) {
        return nullptr;
    }
    std::string full = engine::FileUtils::getInstance()->fullPathForFilename(path);
    auto image = std::make_unique<engine::Image>();
    if (full.empty() || !image->initWithImageFile(full) || image->isEmpty()) {
        return nullptr;
    }
    return image;
}

bool isTransparent(const engine::Image& image, const engine::Vec2& point) {
    int width = image.getWidth();
    int height = image.getHeight();
    if (width <= 0 || height <= 0) {
        return true;
    }
    int column = wrap(static_cast<int>(point.x), width);
    int row = wrap(static_cast<int>(static_cast<float>(height) - point.y), height);
    return image.getPixel(column, row) == 0;
}

} // namespace PixelTest
