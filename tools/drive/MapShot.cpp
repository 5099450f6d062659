// The driver's picture of a whole stage map: the map node with everything on it (ground, units, the fox)
// drawn at one scale into an offscreen picture of the map's own shape, so that a map can be looked at in
// one piece rather than through the camera's window. The HUD is not part of it.
#include "drive/Driver.h"
#include "drive/NodeQuery.h"

#include "engine/base/Mat4.h"
#include "engine/base/RefPtr.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/tilemap/TMXTiledMap.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace drive {

namespace {

// The picture's longer side stays within what every GL ES driver can hold as a texture.
constexpr float kLongestSide = 4096.0f;
constexpr float kDefaultScale = 0.5f;

} // namespace

void Driver::doMapShot(const std::vector<std::string>& args) {
    engine::Node* running = scene();
    if (_renderer == nullptr || running == nullptr) {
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
    engine::RefPtr<engine::RenderTexture> target(engine::RenderTexture::create(wide, high));
    if (target == nullptr) {
        fail("no offscreen picture of " + std::to_string(wide) + " x " + std::to_string(high) + " px");
    }

    // The map is drawn from its own corner at the picture's scale, whatever the camera shows, and then
    // put back where the camera had it.
    const engine::Vec2 position = holder->getPosition();
    const float zoom = holder->getScale();
    holder->setPosition(engine::Vec2(0, 0));
    holder->setScale(float(wide) / size.width);
    _renderer->beginFrame();
    target->beginWithClear(*_renderer, 0, 0, 0, 1);
    holder->visit(*_renderer, engine::Mat4::IDENTITY, 0);
    target->end(*_renderer);
    _renderer->endFrame();
    holder->setPosition(position);
    holder->setScale(zoom);

    engine::Image image = target->newImage();
    // What the picture holds in alpha is not part of the map.
    std::vector<uint8_t>& pixels = image.getData();
    for (size_t i = 3; i < pixels.size(); i += 4) {
        pixels[i] = 255;
    }
    if (image.isEmpty()) {
        fail("the picture could not be read back");
    }
    if (!image.saveToFile(args[0])) {
        fail("cannot write " + args[0] + ": " + image.getError());
    }
}

} // namespace drive
