// The driver's picture of a whole stage map: the map node with everything on it (ground, units, the fox)
// drawn at one scale and put together from window-sized pieces, so that a map can be looked at in one
// piece rather than through the camera's window. The HUD is not part of it. Pieces, because the tile
// layers draw only the cells that the window shows.
#include "drive/Driver.h"
#include "drive/NodeQuery.h"

#include "engine/base/Mat4.h"
#include "engine/platform/Application.h"
#include "engine/render/GLView.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/tilemap/TMXTiledMap.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace drive {

namespace {

// The picture's longer side stays within a size that a PNG viewer opens at once.
constexpr float kLongestSide = 8192.0f;
constexpr float kDefaultScale = 0.5f;

} // namespace

void Driver::doMapShot(const std::vector<std::string>& args) {
    engine::Node* running = scene();
    engine::GLView* view = _host.application()->getGLView();
    if (_renderer == nullptr || running == nullptr || view == nullptr) {
        fail("there is nothing to draw with");
    }
    engine::Node* holder = NodeQuery::findShown(running, "node_tilemap", false);
    const auto tiles = NodeQuery::findAll(running, "node_tilemap/tmx");
    auto* map = tiles.empty() ? nullptr : dynamic_cast<engine::TMXTiledMap*>(tiles.front());
    if (holder == nullptr || map == nullptr) {
        fail("no stage map is shown");
    }
    const engine::Size size(map->getMapSize().width * map->getTileSize().width,
                            map->getMapSize().height * map->getTileSize().height);
    float scale = kDefaultScale;
    if (args.size() > 1) {
        char* end = nullptr;
        scale = std::strtof(args[1].c_str(), &end);
        if (end != args[1].c_str() + args[1].size() || !(scale > 0.0f) || scale > 4.0f) {
            fail("the scale must be a number above 0 and at most 4, not " + args[1]);
        }
    }
    scale = std::min(scale, kLongestSide / std::max(size.width, size.height));
    const int wide = std::max(1, int(std::lround(size.width * scale)));
    const int high = std::max(1, int(std::lround(size.height * scale)));

    // A piece is the design area: its size in pixels is the viewport's, in design units the design size.
    const engine::Rect viewport = view->getViewportInPixels();
    const int pieceWide = int(std::lround(viewport.size.width));
    const int pieceHigh = int(std::lround(viewport.size.height));
    const engine::Size design = view->getDesignResolutionSize();
    if (pieceWide <= 0 || pieceHigh <= 0) {
        fail("the window has no drawing area");
    }
    const float zoomForPicture = scale * design.width / float(pieceWide);
    const float designHigh = size.height * zoomForPicture;
    const int left = int(std::lround(viewport.origin.x));
    const int top = view->getDrawableHeight() - int(std::lround(viewport.origin.y)) - pieceHigh;

    const engine::Vec2 position = holder->getPosition();
    const float zoom = holder->getScale();
    holder->setScale(zoomForPicture);
    std::vector<uint8_t> pixels(size_t(wide) * size_t(high) * 4, 0);
    for (int y = 0; y < high; y += pieceHigh) {
        for (int x = 0; x < wide; x += pieceWide) {
            // The piece whose top left is (x, y) of the picture fills the design area.
            const float pieceFromTop = float(y) / float(pieceHigh) * design.height;
            holder->setPosition(engine::Vec2(-float(x) / float(pieceWide) * design.width,
                                             design.height + pieceFromTop - designHigh));
            _renderer->beginFrame();
            holder->visit(*_renderer, engine::Mat4::IDENTITY, 0);
            _renderer->endFrame();
            const engine::Image piece = view->readPixels();
            if (piece.isEmpty()) {
                holder->setPosition(position);
                holder->setScale(zoom);
                fail("the picture could not be read back");
            }
            const int columns = std::min(pieceWide, wide - x);
            for (int row = 0; row < pieceHigh && y + row < high; ++row) {
                const uint8_t* from = piece.getData().data() +
                                      (size_t(top + row) * size_t(piece.getWidth()) + size_t(left)) * 4;
                std::memcpy(pixels.data() + (size_t(y + row) * size_t(wide) + size_t(x)) * 4, from,
                            size_t(columns) * 4);
            }
        }
    }
    holder->setPosition(position);
    holder->setScale(zoom);

    engine::Image image;
    image.initWithRawData(pixels.data(), wide, high);
    if (!image.saveToFile(args[0])) {
        fail("cannot write " + args[0] + ": " + image.getError());
    }
}

} // namespace drive
