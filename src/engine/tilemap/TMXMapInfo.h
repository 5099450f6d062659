#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Size.h"
#include "engine/base/Value.h"
#include "engine/base/Vec2.h"
#include "engine/tilemap/TMXObjectGroup.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Bits at the top of a GID that flip or turn its tile; the rest is the tile's number.
enum TMXTileFlags : uint32_t {
    kTMXTileHorizontalFlag = 0x80000000u,
    kTMXTileVerticalFlag = 0x40000000u,
    kTMXTileDiagonalFlag = 0x20000000u,
    kTMXFlippedAll = 0xE0000000u,
    kTMXFlippedMask = 0x1FFFFFFFu,
};

// One tile set: a picture cut into equal tiles whose numbers start at firstGid.
struct TMXTilesetInfo {
    std::string name;
    uint32_t firstGid = 1;
    Size tileSize;
    int spacing = 0;
    int margin = 0;
    int columns = 0;
    int tileCount = 0;
    Vec2 tileOffset;
    std::string sourceImage; // a resource name, or an absolute path for a map opened by path
    Size imageSize;

    // The tile's rectangle in the picture in pixels, from the picture's top-left corner.
    Rect getRectForGID(uint32_t gid) const;
};

// One tile layer: its size in tiles and a GID for every cell, row by row from the top.
struct TMXLayerInfo {
    std::string name;
    Size layerSize;
    std::vector<uint32_t> tiles;
    bool visible = true;
    float opacity = 1.0f;
    Vec2 offset;
    ValueMap properties;

    // The GID at a column and a row counted from the top, with its flip bits; 0 outside the layer.
    uint32_t getTileGIDAt(int column, int row) const;
};

// TMXMapInfo reads an orthogonal map as the Tiled editor saves it: tile layers in CSV or base64 (plain,
// zlib or gzip), tile sets inline or in ".tsx" files, layer, map and tile properties, and object groups.
// A file that cannot be read gives false and one error naming the file and the line. Names of tile
// sets and pictures are taken relative to the file that names them and may not climb out of the
// resource folder.
class TMXMapInfo {
public:
    static std::unique_ptr<TMXMapInfo> create(const std::string& tmxFile);
    // Parses map text as if it were the file tmxFile (whose folder anchors the tile set names).
    bool initWithXML(const std::string& xml, const std::string& tmxFile);
    bool initWithTMXFile(const std::string& tmxFile);
    const std::string& getError() const { return error_; }

    const std::string& getTMXFileName() const { return fileName_; }
    const Size& getMapSize() const { return mapSize_; }
    const Size& getTileSize() const { return tileSize_; }
    // Map size times tile size.
    Size getMapPixelSize() const;
    const std::vector<TMXLayerInfo>& getLayers() const { return layers_; }
    const TMXLayerInfo* getLayer(const std::string& layerName) const;
    const std::vector<TMXTilesetInfo>& getTilesets() const { return tilesets_; }
    // The tile set that holds a GID (flip bits ignored), or null.
    const TMXTilesetInfo* getTilesetForGID(uint32_t gid) const;
    const std::vector<TMXObjectGroup>& getObjectGroups() const { return objectGroups_; }
    const TMXObjectGroup* getObjectGroup(const std::string& groupName) const;
    const ValueMap& getProperties() const { return properties_; }
    // Properties of tiles by GID.
    const std::map<uint32_t, ValueMap>& getTileProperties() const { return tileProperties_; }

private:
    struct Parser;

    std::string fileName_;
    std::string error_;
    Size mapSize_;
    Size tileSize_;
    std::vector<TMXLayerInfo> layers_;
    std::vector<TMXTilesetInfo> tilesets_;
    std::vector<TMXObjectGroup> objectGroups_;
    ValueMap properties_;
    std::map<uint32_t, ValueMap> tileProperties_;
};

} // namespace engine
