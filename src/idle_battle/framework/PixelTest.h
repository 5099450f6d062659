#pragma once

#include "engine/base/Vec2.h"

#include <memory>
#include <string>

namespace engine {
class Image;
}

// The per-pixel hit test of menus and drag objects: a point of a picture is over a transparent pixel
// when all four bytes of that pixel are zero. Points outside the image wrap around its width and
// height, so a picture drawn larger than its file still finds a pixel.
namespace PixelTest {

// The decoded picture of a resource file; null when it cannot be read.
std::unique_ptr<engine::Image> loadImage(const std::string& path);
// point is in the picture's own coordinates (y up); the image's rows count from the top.
bool isTransparent(const engine::Image& image, const engine::Vec2& point);

} // namespace PixelTest
