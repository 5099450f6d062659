/*
 * Turns a layer's grid of tile numbers into textured quads. Initialisation copies the layer's data
 * and loads a picture for each tile set in use; drawing then finds the visible cells, sorts their
 * quads into the sheet of their tile set and submits one batch per sheet that has any. Rows count
 * down from the top while y grows upwards, so getPositionAt and the row range in draw both flip
 * the row and must agree. A stored tile number carries flip bits, which are masked off before a
 * sheet is looked up but kept for the texture coordinates.
 */
#include "engine/tilemap/TMXLayer.h"

#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

#include <algorithm>
#include <cmath>

namespace engine {

TMXLayer* TMXLayer::create(const TMXMapInfo& map, const TMXLayerInfo& layer) {
    auto* node = new TMXLayer();
    // A failed start may leave some sheets already filled; deleting the node releases them too.
    if (!node->initWithMap(map, layer)) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool TMXLayer::initWithMap(const TMXMapInfo& map, const TMXLayerInfo& layer) {
    if (!Node::init()) {
        return false;
    }
    _info = layer;
    _mapTileSize = map.getTileSize();
    // Only the tile sets that this layer uses need their pictures.
    for (const TMXTilesetInfo& tileset : map.getTilesets()) {
        // Tile sets are matched by address, so the loop variable has to stay a reference into the
        // map; a copy would never match.
        const bool used = std::any_of(layer.tiles.begin(), layer.tiles.end(),
                                      [&](uint32_t gid) { return map.getTilesetForGID(gid) == &tileset; });
        if (!used) {
            continue;
        }
        Texture2D* texture = TextureCache::getInstance()->addImage(tileset.sourceImage);
        if (!texture) {
            log("TMXLayer: layer \"%s\" of %s: cannot load the tile picture %s", layer.name.c_str(),
                map.getTMXFileName().c_str(), tileset.sourceImage.c_str());
            return false;
        }
        // The sheet holds its own copy of the tile set and a reference to the texture, so drawing
        // doesn't need the map.
        _sheets.push_back(Sheet{tileset, RefPtr<Texture2D>(texture), {}});
    }
    setName(layer.name);
    setVisible(layer.visible);
    // Clamping comes before the narrowing to a byte, where a value beyond 255 would wrap. An
    // opacity of 0.5 gives 127.5, rounded to 128.
    setOpacity(uint8_t(std::lround(std::clamp(layer.opacity, 0.0f, 1.0f) * 255)));
    // The file's offset points down and the node's y points up, hence the sign; tileOffset is
    // negated in appendTile likewise.
    setPosition(Vec2(layer.offset.x, -layer.offset.y));
    setContentSize(
        Size(layer.layerSize.width * _mapTileSize.width, layer.layerSize.height * _mapTileSize.height));
    return true;
}

Value TMXLayer::getProperty(const std::string& name) const {
    const auto it = _info.properties.find(name);
    return it == _info.properties.end() ? Value() : it->second;
}

uint32_t TMXLayer::getTileGIDAt(const Vec2& tileCoordinate, uint32_t* flags) const {
    const uint32_t gid = _info.getTileGIDAt(int(tileCoordinate.x), int(tileCoordinate.y));
    if (flags) {
        *flags = gid & kTMXFlippedAll;
    }
    return gid & kTMXFlippedMask;
}

// With 10 rows of height 32, row 0 lies at y 288 and row 9 at y 0.
Vec2 TMXLayer::getPositionAt(const Vec2& tileCoordinate) const {
    return Vec2(tileCoordinate.x * _mapTileSize.width,
                (_info.layerSize.height - 1 - tileCoordinate.y) * _mapTileSize.height);
}

// Picks the highest firstGid not above gid, so the order of the sheets doesn't matter: with 1 and
// 101, tile 150 belongs to 101. The gid must come without flip bits, which would upset the
// comparison. Null when every sheet starts above it.
TMXLayer::Sheet* TMXLayer::sheetFor(uint32_t gid) {
    Sheet* found = nullptr;
    for (Sheet& sheet : _sheets) {
        if (gid >= sheet.info.firstGid && (!found || sheet.info.firstGid > found->info.firstGid)) {
            found = &sheet;
        }
    }
    return found;
}

void TMXLayer::appendTile(Sheet& sheet, uint32_t gid, int column, int row, const Color4B& color) {
    const Rect source = sheet.info.getRectForGID(gid);
    const float width = float(sheet.texture->getPixelsWide());
    const float height = float(sheet.texture->getPixelsHigh());
    // Half a texel in from each edge: linear sampling then never reaches the neighbouring tile.
    const float u0 = (source.getMinX() + 0.5f) / width;
    // A 32-texel tile at x 32 in a picture 256 wide spans 32.5 / 256 to 63.5 / 256.
    const float u1 = (source.getMaxX() - 0.5f) / width;
    const float v0 = (source.getMinY() + 0.5f) / height;
    const float v1 = (source.getMaxY() - 0.5f) / height;

    // Texture coordinate for a corner of the cell given as (right, down) in 0/1: the flips of the file
    // are undone first (horizontal, vertical), then the diagonal swaps the axes.
    auto texCoord = [&](int right, int down) {
        if (gid & kTMXTileHorizontalFlag) {
            right = 1 - right;
        }
        if (gid & kTMXTileVerticalFlag) {
            down = 1 - down;
        }
        // The swap has to follow the two flips. With the horizontal and diagonal flags, the
        // top-left corner (0, 0) becomes (1, 0), then (0, 1): it shows the picture's bottom-left,
        // a quarter turn clockwise.
        if (gid & kTMXTileDiagonalFlag) {
            std::swap(right, down);
        }
        return Vec2(right ? u1 : u0, down ? v1 : v0);
    };

    const Vec2 origin = getPositionAt(Vec2(float(column), float(row))) +
                        Vec2(sheet.info.tileOffset.x, -sheet.info.tileOffset.y);
    // The quad takes the tile's own size, not the grid's, so a larger tile extends up and right
    // from its cell's bottom-left corner.
    const float w = source.size.width;
    const float h = source.size.height;
    Quad quad;
    quad.bl = {origin, color, texCoord(0, 1)};
    quad.br = {origin + Vec2(w, 0), color, texCoord(1, 1)};
    quad.tl = {origin + Vec2(0, h), color, texCoord(0, 0)};
    quad.tr = {origin + Vec2(w, h), color, texCoord(1, 0)};
    sheet.quads.push_back(quad);
}

void TMXLayer::draw(Renderer& renderer, const Mat4& transform, uint32_t flags) {
    _drawnTiles = 0;
    const int columns = int(_info.layerSize.width);
    const int rows = int(_info.layerSize.height);
    if (_sheets.empty() || columns <= 0 || rows <= 0) {
        return;
    }
    // The screen's corners in the layer's own space give the range of cells in view.
    const Director* director = Director::getInstance();
    const Vec2 origin = director->getVisibleOrigin();
    const Size size = director->getVisibleSize();
    const Mat4 toLocal = transform.getInversed();
    float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    // All four corners are needed because under a rotated layer any of them may hold an extreme.
    for (const Vec2& corner : {origin, origin + Vec2(size.width, 0), origin + Vec2(0, size.height),
                               origin + Vec2(size.width, size.height)}) {
        const Vec2 local = toLocal.transformPoint(corner);
        minX = std::min(minX, local.x);
        maxX = std::max(maxX, local.x);
        minY = std::min(minY, local.y);
        maxY = std::max(maxY, local.y);
    }
    // One cell of margin covers tile offsets and tiles larger than the map's grid.
    const int firstColumn = std::max(0, int(std::floor(minX / _mapTileSize.width)) - 1);
    const int lastColumn = std::min(columns - 1, int(std::floor(maxX / _mapTileSize.width)) + 1);
    // The top of the view gives the first row. With 10 rows of height 32 and a view from y 100 to
    // 200, the rows run from 9 - 6 - 1 = 2 to 9 - 3 + 1 = 7. A layer wholly out of view ends up
    // with first above last, and the loops do nothing.
    const int firstRow = std::max(0, rows - 1 - int(std::floor(maxY / _mapTileSize.height)) - 1);
    const int lastRow = std::min(rows - 1, rows - 1 - int(std::floor(minY / _mapTileSize.height)) + 1);

    const Color3B& c = getDisplayedColor();
    const unsigned a = getDisplayedOpacity();
    // Colour is premultiplied by opacity: a channel of 200 at opacity 128 becomes 100.
    const Color4B color(uint8_t(c.r * a / 255), uint8_t(c.g * a / 255), uint8_t(c.b * a / 255), uint8_t(a));
    for (Sheet& sheet : _sheets) {
        // Quads are rebuilt on each draw; clear keeps the vector's capacity, so later frames can
        // reuse the memory.
        sheet.quads.clear();
    }
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const uint32_t gid = _info.tiles[size_t(row) * size_t(columns) + size_t(column)];
            // Zero without the flip bits means an empty cell.
            Sheet* sheet = (gid & kTMXFlippedMask) ? sheetFor(gid & kTMXFlippedMask) : nullptr;
            if (sheet) {
                appendTile(*sheet, gid, column, row, color);
                ++_drawnTiles;
            }
        }
    }
    // Batches go out in sheet order, not cell order, so where tiles of different sets overlap, the
    // order of the tile sets decides and not the row.
    for (const Sheet& sheet : _sheets) {
        if (sheet.quads.empty()) {
            continue;
        }
        QuadBatch batch;
        batch.texture = sheet.texture->getName();
        batch.transform = &transform;
        batch.quads = sheet.quads.data();
        batch.count = sheet.quads.size();
        renderer.drawQuads(batch);
    }
}

} // namespace engine
