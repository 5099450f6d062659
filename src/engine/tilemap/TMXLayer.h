#pragma once

#include "engine/base/RefPtr.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"
#include "engine/tilemap/TMXMapInfo.h"

#include <vector>

namespace engine {

// TMXLayer draws one tile layer of a map. Each frame it works out which cells the screen shows and sends
// only those, one batch for each tile set. Tiles sample their picture half a texel inside their edges and
// neighbours share exact edges, so no seam opens between tiles at any scale or scroll position. Cell
// (0, 0) is the top-left tile; the layer's own origin is the map's bottom-left corner.
class TMXLayer : public Node {
public:
    // A layer of the given map; null when a tile set's picture cannot be loaded.
    static TMXLayer* create(const TMXMapInfo& map, const TMXLayerInfo& layer);

    const std::string& getLayerName() const { return _info.name; }
    const Size& getLayerSize() const { return _info.layerSize; }
    const Size& getMapTileSize() const { return _mapTileSize; }
    const ValueMap& getProperties() const { return _info.properties; }
    Value getProperty(const std::string& name) const;

    // The tile number at a cell (column, row from the top) without its flip bits, 0 for none or outside;
    // flags receives the flip bits when given.
    uint32_t getTileGIDAt(const Vec2& tileCoordinate, uint32_t* flags = nullptr) const;
    // Where a cell's bottom-left corner lies in the layer.
    Vec2 getPositionAt(const Vec2& tileCoordinate) const;

    void draw(Renderer& renderer, const Mat4& transform, uint32_t flags) override;
    // The cells drawn by the last draw (for tools and tests).
    size_t getDrawnTileCount() const { return _drawnTiles; }

private:
    struct Sheet {
        TMXTilesetInfo info;
        RefPtr<Texture2D> texture;
        std::vector<Quad> quads;
    };

    TMXLayer() = default;
    bool initWithMap(const TMXMapInfo& map, const TMXLayerInfo& layer);
    Sheet* sheetFor(uint32_t gid);
    void appendTile(Sheet& sheet, uint32_t gid, int column, int row, const Color4B& color);

    TMXLayerInfo _info;
    Size _mapTileSize;
    std::vector<Sheet> _sheets;
    size_t _drawnTiles = 0;
};

} // namespace engine
