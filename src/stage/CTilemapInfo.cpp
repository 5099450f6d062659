/*
 * Decodes a colour-coded image into a per-pixel table of tile types and turns the objects of a
 * stage map into records. init fills the table and copies the tile size; loadTmx then builds a
 * fresh TmxInfo and has loadAllObjects fill its group 0. getTileType joins the two: the background
 * layer names the tile under a point, and the table gives the type of the pixel inside that tile.
 * Without a loaded stage or a table it answers deadly. Map points count y upward from the bottom,
 * while image rows, layer rows and shape offsets count downward, so several steps here flip y.
 */
#include "stage/CTilemapInfo.h"

#include "app/CEnv.h"
#include "app/GameStop.h"
#include "app/UsefulFunction.h"
#include "engine/base/Value.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/tilemap/TMXMapInfo.h"
#include "engine/tilemap/TMXTiledMap.h"
#include "framework/core/Log.h"
#include "stage/InGameObjectInfo.h"
#include "ui/UiUtil.h"

#include <cmath>
#include <cstring>

namespace {

// These sizes depend on each other: 32 tiles of 64 pixels fill a row of 2048, and 32 such rows
// give the 1024 of META_TILE_COUNT. Change them together.
constexpr int kMetaImageSize = 2048;
constexpr int kMetaTilesPerRow = 32;
constexpr int kMetaTile = CTilemapInfo::META_TILE_SIZE;

// The meta image's colours (RGBA), in tile-type order.
constexpr std::uint32_t kTileColours[7] = {
    0x00000000u, 0xFFAEC9FFu, 0xB5E61DFFu, 0x99D9EAFFu, 0xC3C3C3FFu, 0x00A2E8FFu, 0xA349A4FFu,
};

// Object names of the stage maps, indexed by enObjectType.
const char* const kObjectNames[] = {
    "player",       "start_point", "clear_point",  "item",   "fixed_portal", "jump_point",     "patrol_enemy",
    "moving_enemy", "fixed_enemy", "weapon_enemy", "button", "laser_enemy",  "neutral_object",
};

// A macro and not a function, so that __func__ and __LINE__ name the place of use.
#define STAGE_ASSERT_RECORD(what) g_error("%s function:%s line:%d %s\n", __FILE__, __func__, __LINE__, what)

// Compares whole names, case included, in table order. The loop takes the enum values from player
// to neutral object as consecutive indexes, so a new type needs its name at the matching place in
// the table.
enObjectType objectTypeByName(const std::string& name) {
    for (int type = OBJECT_TYPE_PLAYER; type <= OBJECT_TYPE_NEUTRAL_OBJECT; ++type) {
        if (name == kObjectNames[type]) {
            return static_cast<enObjectType>(type);
        }
    }
    return OBJECT_TYPE_NONE;
}

// Gives null for a missing key instead of inserting one. The pointer refers into the map and lasts
// only as long as that entry does.
const engine::Value* findValue(const engine::ValueMap& object, const char* key) {
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &found->second;
}

// The optional properties, each read only when the object has it.
void readOptionalProperties(const engine::ValueMap& object, InGameObjectInfo& record) {
    // Tested for presence and not for value, so a missing property leaves the record's default
    // while an explicit 0 overwrites it.
    if (const engine::Value* value = findValue(object, "res_type")) {
        record.resType = value->asInt();
    }
    if (const engine::Value* value = findValue(object, "btn_key")) {
        record.buttonKey = value->asInt();
    }
    if (const engine::Value* value = findValue(object, "trigger")) {
        record.triggerKey = value->asString();
    }
    if (const engine::Value* value = findValue(object, "action_delay")) {
        record.actionDelay = value->asFloat();
    }
    if (const engine::Value* value = findValue(object, "weapon_period")) {
        __UsefulFunction::extractFloatNumbersFromString(value->asString(), record.weaponPeriods);
    }
    if (const engine::Value* value = findValue(object, "speed_weight")) {
        record.speedWeight = value->asFloat();
    }
    if (const engine::Value* value = findValue(object, "width")) {
        record.width = value->asFloat();
    }
    if (const engine::Value* value = findValue(object, "height")) {
        record.height = value->asFloat();
    }
    if (const engine::Value* value = findValue(object, "no_sfx")) {
        record.noSfx = value->asInt() != 0;
    }
}

// A polyline's or polygon's points, given as offsets with y downward, turned into map points.
void appendShapePoints(const engine::ValueVector& shape, int x, int y, std::vector<engine::Vec2>& points) {
    // Offsets are relative to the object's own position. With the object at (100, 200), an offset
    // of (30, 40) becomes the map point (130, 160). A missing coordinate counts as 0.
    for (const engine::Value& point : shape) {
        const engine::ValueMap& offset = point.asValueMap();
        const engine::Value* px = findValue(offset, "x");
        const engine::Value* py = findValue(offset, "y");
        const int dx = px ? px->asInt() : 0;
        const int dy = py ? py->asInt() : 0;
        points.emplace_back(static_cast<float>(x + dx), static_cast<float>(y - dy));
    }
}

// Reads both type and isMoving, so the loader must set them first. The four listed types need a
// path even when they stand still; any other type needs one only when it moves.
bool needsPath(const InGameObjectInfo& record) {
    switch (record.type) {
    case OBJECT_TYPE_FIXED_PORTAL:
    case OBJECT_TYPE_JUMP_POINT:
    case OBJECT_TYPE_WEAPON_ENEMY:
    case OBJECT_TYPE_LASER_ENEMY:
        return true;
    default:
        return record.isMoving == 1;
    }
}

// The path of a moving, portal, jump, weapon or laser object; false when it has none.
bool readPath(const engine::ValueMap& object, int x, int y, InGameObjectInfo& record) {
    // A polyline wins when an object carries both kinds of shape.
    if (const engine::Value* line = findValue(object, "polylinePoints")) {
        appendShapePoints(line->asValueVector(), x, y, record.points);
    } else if (const engine::Value* polygon = findValue(object, "points")) {
        appendShapePoints(polygon->asValueVector(), x, y, record.points);
        // Closes the polygon by repeating its first point, so corners A, B, C become A, B, C, A.
        // An empty shape has no front element and is left empty.
        if (!record.points.empty()) {
            record.points.push_back(record.points.front());
        }
    } else {
        return false;
    }
    // Points A, B, C become A, B, C, B, A; the turning point is not doubled. The size is cast to
    // int before 2 is taken off, so that one point or none gives a negative start and skips the
    // loop instead of wrapping round. From here on the record is an ordinary moving enemy, and
    // since this happens before it is stored, it is also filed under that type.
    if (record.type == OBJECT_TYPE_PATROL_ENEMY) {
        // A patrol walks its line there and back.
        for (int i = static_cast<int>(record.points.size()) - 2; i >= 0; --i) {
            record.points.push_back(record.points[static_cast<size_t>(i)]);
        }
        record.type = OBJECT_TYPE_MOVING_ENEMY;
    }
    return true;
}

// Unlike readPath this cannot fail: without a polyline the object's own position becomes the
// single point.
void readFixedPoints(const engine::ValueMap& object, int x, int y, InGameObjectInfo& record) {
    if (const engine::Value* rotation = findValue(object, "rotation")) {
        record.rotation = rotation->asFloat();
    }
    if (const engine::Value* line = findValue(object, "polylinePoints")) {
        appendShapePoints(line->asValueVector(), x, y, record.points);
    } else {
        record.points.emplace_back(static_cast<float>(x), static_cast<float>(y));
    }
}

// Gives a separate record, so that the callers can change the type, points or delay of the copy
// without touching the source.
std::shared_ptr<InGameObjectInfo> copyOf(const InGameObjectInfo& source) {
    auto copy = std::make_shared<InGameObjectInfo>();
    source.copyTo(copy);
    return copy;
}

// The records that an object brings along: the hidden partner of a rescue portal, the player on the
// start point, and the evenly delayed copies of a moving enemy.
void insertDerivedRecords(const engine::ValueMap& object, const std::shared_ptr<InGameObjectInfo>& source,
                          StageObjectMap& objects) {
    // Relies on pointCount, which the loader sets after reading the points and before calling this
    // function.
    if (source->type == OBJECT_TYPE_FIXED_PORTAL && source->resType == PORTAL_TYPE_SPELL) {
        if (source->pointCount != 2) {
            STAGE_ASSERT_RECORD("a rescue portal without two points");
        }
        auto partner = copyOf(*source);
        partner->resType = PORTAL_TYPE_TUTORIAL;
        // The partner gets two points at the origin in place of the source's points.
        partner->points.assign(2, engine::Vec2::ZERO);
        partner->pointCount = 2;
        objects.emplace(partner->type, partner);
    }
    // The player's record comes from here: it is a copy of the start point's record filed under
    // the player type. A map object named as a player is reported by the loader.
    if (source->type == OBJECT_TYPE_START_POINT) {
        auto player = copyOf(*source);
        player->type = OBJECT_TYPE_PLAYER;
        objects.emplace(player->type, player);
    }
    const engine::Value* copies = findValue(object, "copy");
    if (source->isMoving != 1 || copies == nullptr) {
        return;
    }
    std::vector<int> numbers;
    __UsefulFunction::extractNumbersFromString(copies->asString(), numbers);
    // Needs a total and a count, and a count below 2 asks for no extra copies, because the source
    // itself is the first of them.
    if (numbers.size() < 2 || numbers[1] < 2) {
        return;
    }
    const float total = static_cast<float>(numbers[0]);
    const int count = numbers[1];
    for (int j = 1; j < count; ++j) {
        auto copy = copyOf(*source);
        // The total is in milliseconds and the delay in seconds. With 6000 and 3, the source keeps
        // its delay and the two copies get 2 and 4 seconds more, so the three are spaced evenly
        // over the 6 seconds.
        copy->actionDelay += total / static_cast<float>(count) / 1000.0f * static_cast<float>(j);
        objects.emplace(copy->type, copy);
    }
}

} // namespace

CTilemapInfo::CTilemapInfo() = default;

CTilemapInfo::~CTilemapInfo() = default;

bool CTilemapInfo::init() {
    // A copy that only calcRowCol uses; loadTmx asks the environment again for its block counts.
    _tileSize = CEnv::getInstance()->getTileSize();
    loadTileMetaInfo(0);
    return true;
}

void CTilemapInfo::loadTileMetaInfo(GameMode mode) {
    const std::string name = UiUtil::getTileMetaInfoPath(mode);
    engine::Image image;
    if (name.empty() ||
        !image.initWithImageFile(engine::FileUtils::getInstance()->fullPathForFilename(name))) {
        GameStop::Stop("tile meta info: cannot load \"" + name + "\"");
        return;
    }
    const int width = image.getWidth();
    const int height = image.getHeight();
    // 4096 is the number of pixels in a 64 x 64 tile, so 2048 x 2048 gives exactly 1024 tiles. The
    // byte count is checked as well, because decodeTileMetaImage indexes four bytes per pixel
    // without testing bounds.
    if (width != kMetaImageSize || height != kMetaImageSize || width * height / 4096 != META_TILE_COUNT ||
        image.getData().size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        GameStop::Stop("tile meta info: \"" + name + "\" is " + std::to_string(width) + " x " +
                       std::to_string(height) + ", not 2048 x 2048 RGBA");
        return;
    }
    decodeTileMetaImage(image.getData(), width);
}

bool CTilemapInfo::decodeTileMetaImage(const std::vector<std::uint8_t>& rgba, int width) {
    // Sizes the table in full before it is written by index: 1024 x 64 x 64 entries of four bytes,
    // which is 16 MiB.
    metaTileGrid.assign(static_cast<size_t>(META_TILE_COUNT) * kMetaTile * kMetaTile, TILE_TYPE_NONE);
    for (int tile = 0; tile < META_TILE_COUNT; ++tile) {
        // Tiles are numbered from left to right and then downward. Tile 33 is in column 1 of row
        // 1, so its top left pixel is (64, 64).
        const int left = (tile % kMetaTilesPerRow) * kMetaTile;
        const int top = (tile / kMetaTilesPerRow) * kMetaTile;
        for (int y = 0; y < kMetaTile; ++y) {
            // Flips the rows inside the tile so that y counts from the bottom, as map points do.
            // For a tile with top 64, y = 0 reads image row 127 and y = 63 reads row 64.
            const int imageRow = top + kMetaTile - 1 - y;
            for (int x = 0; x < kMetaTile; ++x) {
                const std::uint8_t* pixel = &rgba[(static_cast<size_t>(imageRow) * width + left + x) * 4];
                // Puts the bytes together by shifts, red highest, so the value matches the written
                // form of kTileColours on any byte order.
                const std::uint32_t colour = (std::uint32_t{pixel[0]} << 24) |
                                             (std::uint32_t{pixel[1]} << 16) |
                                             (std::uint32_t{pixel[2]} << 8) | std::uint32_t{pixel[3]};
                int type = 0;
                // The match must be exact in all four channels, alpha included; a slightly
                // different shade runs to 7 and counts as unknown.
                while (type < 7 && kTileColours[type] != colour) {
                    ++type;
                }
                if (type == 7) {
                    char text[96];
                    std::snprintf(text, sizeof text, "tile meta info: unknown colour %08X in tile %d", colour,
                                  tile);
                    GameStop::Stop(text);
                    return false;
                }
                // Tile first, then x, then y. getTileType computes the same index, so the two must
                // change together.
                metaTileGrid[(static_cast<size_t>(tile) * kMetaTile + x) * kMetaTile + y] =
                    static_cast<std::uint32_t>(type);
            }
        }
    }
    return true;
}

bool CTilemapInfo::loadTmx(engine::TMXTiledMap* tiledMap) {
    if (tiledMap == nullptr) {
        STAGE_ASSERT_RECORD("no tile map");
        // Leaves a stage loaded earlier in place.
        return false;
    }
    // Must come before the two assignments below, since it replaces _tmxInfo with a new object and
    // they belong in that one.
    const bool loaded = loadTmx(tiledMap->getMapInfo());
    _tmxInfo->tiledMap = tiledMap;
    _tmxInfo->backgroundLayer = tiledMap->getLayer("background");
    return loaded;
}

bool CTilemapInfo::loadTmx(const engine::TMXMapInfo& mapInfo) {
    auto info = std::make_shared<TmxInfo>();
    // Only a pointer is kept; the lookups go on reading the parsed map after loading.
    info->mapInfo = &mapInfo;
    info->backgroundInfo = mapInfo.getLayer("background");
    info->pixelSize = engine::Size(mapInfo.getMapSize().width * mapInfo.getTileSize().width,
                                   mapInfo.getMapSize().height * mapInfo.getTileSize().height);
    const engine::Size& envTile = CEnv::getInstance()->getTileSize();
    // Counts whole environment tiles and drops a remainder: 640 pixels at 64 give 10 rows, and so
    // do 670. The test for a positive size avoids a division by zero.
    info->blockRows = envTile.height > 0.0f ? static_cast<int>(info->pixelSize.height / envTile.height) : 0;
    info->blockColumns = envTile.width > 0.0f ? static_cast<int>(info->pixelSize.width / envTile.width) : 0;
    info->stageMap[0] = std::make_shared<StageObjectMap>();
    // Has to be in place before loadAllObjects, which works on the member. Anyone still holding
    // the earlier TmxInfo keeps it alive.
    _tmxInfo = std::move(info);
    loadAllObjects();
    return true;
}

void CTilemapInfo::unloadTmx(const std::string& name) {
    // The name is not used, as just one stage is held at a time. Afterwards getTileType answers
    // deadly and getTileCoord zero.
    _tmxInfo.reset();
}

void CTilemapInfo::loadAllObjects() {
    const engine::TMXObjectGroup* group = _tmxInfo->mapInfo->getObjectGroup("object");
    if (group == nullptr) {
        STAGE_ASSERT_RECORD("no object group \"object\"");
        return;
    }
    StageObjectMap& objects = *_tmxInfo->stageMap[0];
    for (const engine::Value& entry : group->getObjects()) {
        const engine::ValueMap& object = entry.asValueMap();
        const engine::Value* name = findValue(object, "name");
        if (name == nullptr || name->asString().empty()) {
            STAGE_ASSERT_RECORD("an object without a name");
            // A nameless object is skipped and reading goes on, whereas a missing path below stops
            // the game and ends the reading.
            continue;
        }
        auto record = std::make_shared<InGameObjectInfo>();
        record->type = objectTypeByName(name->asString());
        if (record->type == OBJECT_TYPE_PATROL_ENEMY || record->type == OBJECT_TYPE_MOVING_ENEMY) {
            record->isMoving = 1;
        } else if (record->type == OBJECT_TYPE_PLAYER || record->type == OBJECT_TYPE_NONE) {
            STAGE_ASSERT_RECORD(name->asString().c_str());
        }
        readOptionalProperties(object, *record);
        const engine::Value* xValue = findValue(object, "x");
        const engine::Value* yValue = findValue(object, "y");
        const int x = xValue ? xValue->asInt() : 0;
        const int y = yValue ? yValue->asInt() : 0;
        if (needsPath(*record)) {
            if (!readPath(object, x, y, *record)) {
                GameStop::Stop("stage map: the object \"" + name->asString() + "\" has no points");
                return;
            }
        } else {
            readFixedPoints(object, x, y, *record);
        }
        // Set once the path is final, with a polygon's closing point and a patrol's way back
        // counted in.
        record->pointCount = static_cast<int>(record->points.size());
        // The source goes in before its derived records, so among equal types it precedes its own
        // copies.
        objects.emplace(record->type, record);
        insertDerivedRecords(object, record, objects);
    }
}

enTileType CTilemapInfo::getTileType(const engine::Vec2& point) const {
    if (!_tmxInfo || _tmxInfo->backgroundInfo == nullptr || metaTileGrid.empty()) {
        return TILE_TYPE_DEADLY;
    }
    const engine::Size& tile = _tmxInfo->mapInfo->getTileSize();
    const float columns = _tmxInfo->mapInfo->getMapSize().width;
    const float rows = _tmxInfo->mapInfo->getMapSize().height;
    // Written so that a point that is no number also falls outside.
    const bool inside =
        point.x >= 0.0f && point.x < columns * tile.width && point.y >= 0.0f && point.y < rows * tile.height;
    if (!inside) {
        return TILE_TYPE_DEADLY;
    }
    const engine::Vec2 cell = getTileCoord(point);
    const std::uint32_t gid =
        _tmxInfo->backgroundInfo->getTileGIDAt(static_cast<int>(cell.x), static_cast<int>(cell.y)) &
        engine::kTMXFlippedMask;
    // Global tile ids start at 1, and 0 marks an empty cell; ids above 1024 have no entry in the
    // table.
    if (gid < 1 || gid > static_cast<std::uint32_t>(META_TILE_COUNT)) {
        return TILE_TYPE_DEADLY;
    }
    const int x = static_cast<int>(point.x) % kMetaTile;
    const int y = static_cast<int>(point.y) % kMetaTile;
    // For point (70, 130) on a map of 10 rows of 64-pixel tiles, the cell is column 1, row 7, and
    // the pixel inside it is (6, 2). With id 5 the index is ((5 - 1) * 64 + 6) * 64 + 2 = 16770.
    return static_cast<enTileType>(
        metaTileGrid[((gid - 1) * kMetaTile + static_cast<size_t>(x)) * kMetaTile + static_cast<size_t>(y)]);
}

// Gives column and row as the layer stores them, with row 0 at the top. It does not check the
// point against the map; getTileType does that beforehand.
engine::Vec2 CTilemapInfo::getTileCoord(const engine::Vec2& point) const {
    if (!_tmxInfo || _tmxInfo->mapInfo == nullptr) {
        return engine::Vec2::ZERO;
    }
    const engine::Size& tile = _tmxInfo->mapInfo->getTileSize();
    const float rows = _tmxInfo->mapInfo->getMapSize().height;
    const int column = static_cast<int>(point.x / tile.width);
    // A point on a row boundary belongs to the row above it.
    float fromTop = (rows * tile.height - point.y) / tile.height;
    // With 10 rows of 64 pixels, y = 128 gives exactly 8, and 7.9 truncates to row 7, whose lowest
    // pixel line is y = 128. Without this step y = 0 would give row 10, one past the last.
    if (fromTop == std::trunc(fromTop)) {
        fromTop -= 0.1f;
    }
    return engine::Vec2(static_cast<float>(column), static_cast<float>(static_cast<int>(fromTop)));
}

void CTilemapInfo::calcRowCol(int x, int y, int rows, int& row, int& column) const {
    const int width = static_cast<int>(_tileSize.width);
    const int height = static_cast<int>(_tileSize.height);
    if (width <= 0 || height <= 0) {
        row = 0;
        column = 0;
        return;
    }
    column = x / width;
    // Turns a row counted from the bottom into one counted from the top. With 64-pixel tiles and
    // 10 rows, (130, 70) gives column 2 and row 10 - 1 - 1 = 8.
    row = rows - y / height - 1;
}

// Takes radians from -pi to pi, with 0 to the east and positive angles to the north. Each sector
// is about pi / 4 wide, and its lower bound belongs to it: 0.395 is already north-east.
enDirection CTilemapInfo::getNearestDirection(double angle) {
    if (angle >= -0.41 && angle < 0.395) {
        return DIRECTION_EAST;
    }
    if (angle >= 0.395 && angle < 1.18) {
        return DIRECTION_NORTH_EAST;
    }
    if (angle >= 1.18 && angle < 1.965) {
        return DIRECTION_NORTH;
    }
    if (angle >= 1.965 && angle < 2.75) {
        return DIRECTION_NORTH_WEST;
    }
    // West lies across the jump from pi to -pi, hence the "or" in place of a closed range.
    if (angle >= 2.75 || angle < -2.75) {
        return DIRECTION_WEST;
    }
    if (angle >= -2.75 && angle < -1.965) {
        return DIRECTION_SOUTH_WEST;
    }
    if (angle >= -1.965 && angle < -1.195) {
        return DIRECTION_SOUTH;
    }
    if (angle >= -1.195 && angle < -0.41) {
        return DIRECTION_SOUTH_EAST;
    }
    // The ranges above leave no gap, so only an angle that is no number gets here.
    return DIRECTION_NONE;
}

int CTilemapInfo::getMoveType(enObjectType type) {
    return type == OBJECT_TYPE_PATROL_ENEMY || type == OBJECT_TYPE_MOVING_ENEMY ? 1 : 0;
}
