#pragma once

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "stage/StageTypes.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class TMXTiledMap;
class TMXLayer;
class TMXMapInfo;
struct TMXLayerInfo;
} // namespace engine

class InGameObjectInfo;

using GameMode = int;

// The objects of a stage map by kind; equal kinds keep the order in which they were read.
using StageObjectMap = std::multimap<enObjectType, std::shared_ptr<InGameObjectInfo>>;

// What a loaded stage map gives stage play: its size, its tile map and background layer, and its
// objects by group (always group 0).
struct TmxInfo {
    int blockRows = 0;
    int blockColumns = 0;
    engine::TMXTiledMap* tiledMap = nullptr; // owned by the stage's layout node
    engine::TMXLayer* backgroundLayer = nullptr;
    // The parsed map behind the tile map, and its layer "background", which the tile lookup reads.
    const engine::TMXMapInfo* mapInfo = nullptr;
    const engine::TMXLayerInfo* backgroundInfo = nullptr;
    std::map<int, std::shared_ptr<StageObjectMap>> stageMap;
    engine::Size pixelSize;
};

// The stage-map service: tells the tile type under any point of the loaded stage and gives a record
// for every object placed on it. Tile types come from the tile set's colour-coded meta image, decoded
// once at start-up into a type per pixel, so that the per-frame query is a bounds test, one tile
// lookup and one array read. The environment owns the single instance.
class CTilemapInfo {
public:
    static constexpr int META_TILE_COUNT = 1024;
    static constexpr int META_TILE_SIZE = 64;

    CTilemapInfo();
    virtual ~CTilemapInfo();
    CTilemapInfo(const CTilemapInfo&) = delete;
    CTilemapInfo& operator=(const CTilemapInfo&) = delete;

    // Copies the environment's tile size and decodes the meta image of game mode 0.
    bool init();
    // Stops the game when the image is missing, has the wrong size or holds an unknown colour.
    void loadTileMetaInfo(GameMode mode);
    // Replaces the loaded stage with the given tile map and reads its objects.
    bool loadTmx(engine::TMXTiledMap* tiledMap);
    // The same from the parsed map alone (no nodes), which must outlive its use here.
    bool loadTmx(const engine::TMXMapInfo& mapInfo);
    void unloadTmx(const std::string& name);
    std::shared_ptr<TmxInfo> tmxInfo() const { return _tmxInfo; }

    // The tile type at a map point; outside the map or on an empty cell it is deadly.
    enTileType getTileType(const engine::Vec2& point) const;
    engine::Vec2 getTileCoord(const engine::Vec2& point) const;
    void calcRowCol(int x, int y, int rows, int& row, int& column) const;
    static enDirection getNearestDirection(double angle);
    static int getMoveType(enObjectType type);

private:
    void loadAllObjects();
    // Decodes one meta image into the grid; false after a stop of the game.
    bool decodeTileMetaImage(const std::vector<std::uint8_t>& rgba, int width);

    engine::Size _tileSize;
    std::shared_ptr<TmxInfo> _tmxInfo;
    // Meta-tile, then pixel column from the left, then pixel row from the bottom.
    std::vector<std::uint32_t> metaTileGrid;
};
