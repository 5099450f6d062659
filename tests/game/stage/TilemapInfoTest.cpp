/*
 * Checks how CTilemapInfo turns a meta image and a tile map into tile types and object records.
 * StageFiles prepares what both need: search paths, a tile size of 64 and a hook that collects the
 * reasons for which the game would stop. StageMap builds on it by calling init, which checks the
 * meta image, and then loadTmx; its tests ask for tile types by point or read records from the
 * stage map by object type. Search paths, tile size and hook are shared by the whole process, so
 * TearDown puts them back or clears them.
 */
#include "app/CEnv.h"
#include "app/GameStop.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/tilemap/TMXMapInfo.h"
#include "stage/CTilemapInfo.h"
#include "stage/InGameObjectInfo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <unistd.h>
#include <vector>

namespace {

const std::string kStageData = std::string(ORVIK_TEST_DATA) + "/stage/";
// Relative to the search paths, so the same name finds the fixture image, a scratch image or the
// shipped one, depending on which folder comes first.
const char* const kMetaName = "background/adventure/aa_bg_64x64_metainfo.png";

// Puts a folder in front of the search paths and records every stop of the game while it lives.
class StageFiles : public ::testing::Test {
protected:
    void SetUp() override {
        files = engine::FileUtils::getInstance();
        keptPaths = files->getSearchPaths();
        files->addSearchPath(kStageData, true);
        // The tile size lives in a singleton, so it is kept here for TearDown to restore.
        keptTileSize = CEnv::getInstance()->getTileSize();
        CEnv::getInstance()->setTileSize(64, 64);
        GameStop::SetHook([this](const std::string& reason) { stops.push_back(reason); });
    }
    void TearDown() override {
        // The hook captures this fixture, so it has to be gone before the fixture is destroyed.
        GameStop::SetHook({});
        files->setSearchPaths(keptPaths);
        CEnv::getInstance()->setTileSize(int(keptTileSize.width), int(keptTileSize.height));
        // Removing a folder that does not exist is no error, so tests that wrote no image pass
        // through here as well.
        std::filesystem::remove_all(scratch);
    }

    // A meta image of the given size, all of one colour but for one pixel, found before the fixture.
    void writeMetaImage(int size, std::uint32_t colour, std::uint32_t oddPixel) {
        std::vector<std::uint8_t> rgba(size_t(size) * size_t(size) * 4);
        for (size_t i = 0; i < rgba.size(); i += 4) {
            // The index moves four bytes at a time, so this is pixel 1000: row 15, column 40 in an
            // image 64 wide, but still row 0 in one 2048 wide.
            const std::uint32_t c = i == 4 * 1000 ? oddPixel : colour;
            // Colours are packed with red in the highest byte and alpha in the lowest: 0xB5E61DFE
            // gives B5, E6, 1D and FE.
            rgba[i] = c >> 24, rgba[i + 1] = (c >> 16) & 255, rgba[i + 2] = (c >> 8) & 255,
            rgba[i + 3] = c & 255;
        }
        engine::Image image;
        ASSERT_TRUE(image.initWithRawData(rgba.data(), size, size));
        std::filesystem::create_directories(scratch + "background/adventure");
        ASSERT_TRUE(image.saveToFile(scratch + kMetaName)) << image.getError();
        // Added in front of the fixture folder, so this image is found instead of the fixture's
        // own under the same name.
        files->addSearchPath(scratch, true);
    }

    engine::FileUtils* files = nullptr;
    std::vector<std::string> keptPaths;
    engine::Size keptTileSize;
    std::vector<std::string> stops;
    // The process id keeps test runs at the same time apart. The closing slash matters, as names
    // are appended directly.
    std::string scratch =
        (std::filesystem::temp_directory_path() / ("orvik-stage-meta-" + std::to_string(getpid()) + "/"))
            .string();
};

// The fixture map loaded over the fixture meta image.
class StageMap : public StageFiles {
protected:
    void SetUp() override {
        // gtest calls only the most derived SetUp, so the base has to be called by hand, and
        // first: init needs the search paths and the tile size.
        StageFiles::SetUp();
        ASSERT_TRUE(tilemap.init());
        // The message is built only when the assertion fails, so front() is not reached on an
        // empty list.
        ASSERT_TRUE(stops.empty()) << stops.front();
        map = engine::TMXMapInfo::create(files->fullPathForFilename("background/stage_fixture.tmx"));
        ASSERT_NE(map, nullptr);
        ASSERT_TRUE(tilemap.loadTmx(*map));
    }

    std::vector<std::shared_ptr<InGameObjectInfo>> objectsOf(enObjectType type) const {
        std::vector<std::shared_ptr<InGameObjectInfo>> found;
        // One type can have many records, hence the range. The tests index the result, so they
        // rely on the order in which the range yields it.
        const auto range = tilemap.tmxInfo()->stageMap.at(0)->equal_range(type);
        for (auto it = range.first; it != range.second; ++it) {
            found.push_back(it->second);
        }
        return found;
    }

    CTilemapInfo tilemap;
    std::unique_ptr<engine::TMXMapInfo> map;
};

using Points = std::vector<engine::Vec2>;

} // namespace

// The map is four tiles wide and two high, with y counted up from the bottom. For (130, 40), 130 /
// 64 gives column 2 and 40 / 64 gives the bottom row. Some tiles change type halfway across or up,
// so two points in one tile can differ. Anything outside the map, NaN included, is deadly.
TEST_F(StageMap, TileTypesComeFromTheMetaPixelUnderThePoint) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        float x;
        float y;
        enTileType type;
    } cases[] = {
        {10.0f, 70.0f, TILE_TYPE_FLOOR},
        {70.0f, 70.0f, TILE_TYPE_ICE},           // lower half of its tile
        {70.0f, 120.0f, TILE_TYPE_ICE_FAST},     // upper half
        {130.0f, 70.0f, TILE_TYPE_ICE_REVERSED}, // left half
        {190.0f, 70.0f, TILE_TYPE_ICE_NO_INPUT}, // right half
        {200.0f, 100.0f, TILE_TYPE_NONE},        // a tile without a type
        {10.0f, 10.0f, TILE_TYPE_DEADLY},        // the deadly tile
        {70.0f, 10.0f, TILE_TYPE_DEADLY},        // an empty cell
        {130.0f, 40.0f, TILE_TYPE_ICE_FAST},     // the bottom row, column 2
        {250.0f, 10.0f, TILE_TYPE_FLOOR},
        {10.0f, 64.0f, TILE_TYPE_FLOOR}, // a boundary belongs to the tile above it
        {10.0f, 63.9f, TILE_TYPE_DEADLY},
        {10.0f, 127.9f, TILE_TYPE_FLOOR},
        {10.0f, 128.0f, TILE_TYPE_DEADLY}, // the top edge is outside
        {-0.1f, 70.0f, TILE_TYPE_DEADLY},
        {256.0f, 70.0f, TILE_TYPE_DEADLY},
        {10.0f, -0.5f, TILE_TYPE_DEADLY},
        {5000.0f, -5000.0f, TILE_TYPE_DEADLY},
        {nan, 70.0f, TILE_TYPE_DEADLY},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tilemap.getTileType(engine::Vec2(c.x, c.y)), c.type) << c.x << ", " << c.y;
    }
}

TEST_F(StageMap, TheMapKnowsItsSizeInPixelsAndBlocks) {
    const auto info = tilemap.tmxInfo();
    EXPECT_EQ(info->pixelSize, engine::Size(256.0f, 128.0f));
    EXPECT_EQ(info->blockColumns, 4);
    EXPECT_EQ(info->blockRows, 2);
    // Tile rows count down from the top while y counts up: y 64 is row 1 from the bottom, and with
    // two rows that is 2 - 1 - 1 = 0. Column 1 comes from 70 / 64.
    EXPECT_EQ(tilemap.getTileCoord(engine::Vec2(70.0f, 64.0f)), engine::Vec2(1.0f, 0.0f));
}

TEST_F(StageMap, PathsAreReadInMapCoordinatesAndPatrolsTurnBack) {
    const auto moving = objectsOf(OBJECT_TYPE_MOVING_ENEMY);
    ASSERT_EQ(moving.size(), 4u) << "three patrol enemies and one polygon walker";
    // Patrol enemies are stored as moving enemies, so nothing is left under their own type.
    EXPECT_TRUE(objectsOf(OBJECT_TYPE_PATROL_ENEMY).empty());
    // Three points out and two back. The turning point (60, 48) is not repeated, so the count is 5
    // and not 6.
    const Points patrol = {{10, 28}, {60, 28}, {60, 48}, {60, 28}, {10, 28}};
    // The three patrols share one path and start a second apart, the first after 0.25 seconds.
    const float delays[] = {0.25f, 1.25f, 2.25f};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(moving[i]->points, patrol) << i;
        EXPECT_EQ(moving[i]->pointCount, 5);
        EXPECT_EQ(moving[i]->isMoving, 1);
        EXPECT_FLOAT_EQ(moving[i]->actionDelay, delays[i]) << i;
    }
    // A polygon closes on its first point; a count of 1 makes no copy; x is read as a whole number.
    EXPECT_EQ(moving[3]->points, (Points{{100, 28}, {120, 28}, {120, 8}, {100, 28}}));
    // Three corners and the closing copy of the first.
    EXPECT_EQ(moving[3]->pointCount, 4);
}

TEST_F(StageMap, PropertiesAndDerivedRecords) {
    const auto weapons = objectsOf(OBJECT_TYPE_WEAPON_ENEMY);
    ASSERT_EQ(weapons.size(), 1u);
    const InGameObjectInfo& weapon = *weapons[0];
    EXPECT_EQ(weapon.points, (Points{{192, 72}, {192, 32}}));
    EXPECT_EQ(weapon.weaponPeriods, (std::vector<float>{2.0f, 0.5f, 1.0f}));
    EXPECT_FLOAT_EQ(weapon.speedWeight, 1.5f);
    EXPECT_EQ(weapon.buttonKey, 3);
    EXPECT_EQ(weapon.triggerKey, "door");
    EXPECT_TRUE(weapon.noSfx);
    EXPECT_FLOAT_EQ(weapon.width, 40.0f);
    EXPECT_FLOAT_EQ(weapon.height, 24.0f);
    // Two points alone do not make an object a moving one.
    EXPECT_EQ(weapon.isMoving, 0);

    const auto portals = objectsOf(OBJECT_TYPE_FIXED_PORTAL);
    ASSERT_EQ(portals.size(), 2u);
    EXPECT_EQ(portals[0]->resType, 1);
    EXPECT_EQ(portals[0]->points, (Points{{64, 64}, {128, 64}}));
    EXPECT_EQ(portals[1]->resType, 2);
    // This pair has no place of its own in the map, yet it gets two points at the origin, so point
    // 1 exists here too.
    EXPECT_EQ(portals[1]->points, (Points{{0, 0}, {0, 0}}));
    EXPECT_EQ(portals[1]->pointCount, 2);

    const auto starts = objectsOf(OBJECT_TYPE_START_POINT);
    const auto players = objectsOf(OBJECT_TYPE_PLAYER);
    ASSERT_EQ(starts.size(), 1u);
    ASSERT_EQ(players.size(), 1u);
    EXPECT_EQ(starts[0]->points, (Points{{32, 32}}));
    // The start point also yields a player record at the same place.
    EXPECT_EQ(players[0]->points, starts[0]->points);

    const auto decorations = objectsOf(OBJECT_TYPE_NEUTRAL_OBJECT);
    ASSERT_EQ(decorations.size(), 1u);
    EXPECT_EQ(decorations[0]->points, (Points{{200, 28}}));
    EXPECT_FLOAT_EQ(decorations[0]->rotation, 90.0f);

    // The nameless object is dropped; an unknown name is kept without a type.
    EXPECT_EQ(objectsOf(OBJECT_TYPE_NONE).size(), 1u);
    // The total takes in records of types not listed in this test, such as the jump pad, so a
    // record too many shows here even if its type is not looked at.
    EXPECT_EQ(tilemap.tmxInfo()->stageMap.at(0)->size(), 13u);
}

// The map loads without a stop, and the count of 1 tells users of the record that there is no
// point 1 to read.
TEST_F(StageMap, AMissingSecondPointShowsInThePointCount) {
    const auto pads = objectsOf(OBJECT_TYPE_JUMP_POINT);
    ASSERT_EQ(pads.size(), 1u);
    EXPECT_EQ(pads[0]->pointCount, 1);
    EXPECT_EQ(pads[0]->points, (Points{{128, 64}}));
}

TEST_F(StageMap, AnObjectThatMustMoveWithoutPointsStopsTheGame) {
    const std::string xml = "<map orientation=\"orthogonal\" width=\"1\" height=\"1\" tilewidth=\"64\" "
                            "tileheight=\"64\"><layer name=\"background\" width=\"1\" height=\"1\"><data "
                            "encoding=\"csv\">1</data></layer><objectgroup name=\"object\">"
                            "<object id=\"1\" name=\"laser_enemy\" x=\"5\" y=\"5\"/></objectgroup></map>";
    engine::TMXMapInfo broken;
    ASSERT_TRUE(broken.initWithXML(xml, kStageData + "background/broken.tmx")) << broken.getError();
    // The fixture map is already loaded into this object. The hook returns instead of ending the
    // game, so loading runs on without the faulty object, and the empty stage below shows that the
    // earlier records are gone as well.
    tilemap.loadTmx(broken);
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_NE(stops[0].find("laser_enemy"), std::string::npos) << stops[0];
    EXPECT_TRUE(tilemap.tmxInfo()->stageMap.at(0)->empty());
}

TEST_F(StageMap, CopiesKeepEveryFieldAndAppendPoints) {
    InGameObjectInfo source = *objectsOf(OBJECT_TYPE_WEAPON_ENEMY)[0];
    auto target = std::make_shared<InGameObjectInfo>();
    target->points = {{1, 1}};
    source.copyTo(target);
    // copyTo appends points but overwrites the other fields checked here. The target ends with
    // three points, while pointCount is taken over as 2 and leaves out the point it already had.
    EXPECT_EQ(target->points, (Points{{1, 1}, {192, 72}, {192, 32}}));
    EXPECT_EQ(target->weaponPeriods, source.weaponPeriods);
    EXPECT_EQ(target->triggerKey, "door");
    EXPECT_EQ(target->type, OBJECT_TYPE_WEAPON_ENEMY);
    EXPECT_EQ(target->pointCount, 2);
}

// Uses the plain file fixture, since StageMap would already have run init on a good image.
TEST_F(StageFiles, AMetaImageOfTheWrongSizeOrColourStopsTheGame) {
    CTilemapInfo tilemap;
    // One valid colour throughout, so the size is all that can be rejected.
    writeMetaImage(64, 0xB5E61DFFu, 0xB5E61DFFu);
    tilemap.init();
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_NE(stops[0].find("2048"), std::string::npos) << stops[0];

    // The size is right now, so the check gets as far as the pixels. Colours must match in all
    // four channels: alpha FE instead of FF in a single pixel is enough to stop.
    writeMetaImage(2048, 0xB5E61DFFu, 0xB5E61DFEu); // floor, but one pixel not quite opaque
    tilemap.init();
    ASSERT_EQ(stops.size(), 2u);
    EXPECT_NE(stops[1].find("B5E61DFE"), std::string::npos) << stops[1];

    // Replaces all search paths with a folder that does not exist, so the image is found nowhere.
    files->setSearchPaths({scratch + "nothing/"});
    tilemap.init();
    EXPECT_EQ(stops.size(), 3u);
}

TEST_F(StageFiles, TheShippedMetaImageHoldsOnlyTheSevenColours) {
    // Replaces the paths instead of adding one, so the fixture image of the same name cannot stand
    // in for the shipped one.
    files->setSearchPaths({std::string(ORVIK_RES_DIR) + "/"});
    ASSERT_TRUE(files->isFileExist(kMetaName));
    CTilemapInfo tilemap;
    EXPECT_TRUE(tilemap.init());
    EXPECT_TRUE(stops.empty()) << stops.front();
}
