/*
 * Runs the same set of checks on every listed stage key. For each test the fixture finds the key's
 * row in the dungeon table, opens the map named by the row's first stage entry and turns it into
 * tiles and object records, which the test bodies then query. Search paths, tile size and the stop
 * hook belong to shared singletons, so the fixture changes them before loading and puts them back
 * or clears them afterwards. A separate test at the end compares in the other direction, from the
 * table to the list of keys.
 */
#include "app/CEnv.h"
#include "app/GameStop.h"
#include "data/DataDungeon.h"
#include "data/DataDungeonList.h"
#include "data/ResourceManager.h"
#include "engine/files/FileUtils.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/CsbLoader.h"
#include "engine/scene/Node.h"
#include "engine/tilemap/TMXMapInfo.h"
#include "framework/util/StringUtil.h"
#include "stage/CTilemapInfo.h"
#include "stage/InGameObjectInfo.h"
#include "ui/UiUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <string>
#include <vector>

// The stages the game ships, checked as the in-game layer will read them: the row's files exist, the
// map is large enough, every object stands on safe ground, the objects a stage needs are there, every
// unit's picture loads with a square collision box and the goal can be reached from the start.
namespace {

// The keys have to match the table's keys exactly. A key without a row fails in SetUp, and a row
// without a key fails in EveryTableRowIsChecked, so the two must be changed together.
const char* const kShippedStages[] = {
    "aa010001", "aa010002", "aa010003", "aa010004", "aa010005", "aa010006", "aa010007", "aa010008",
    "aa010009", "aa010010", "aa010101", "aa010102", "aa010103", "aa010104", "aa010105", "aa010106",
    "aa010107", "aa010108", "aa010109", "aa010110", "aa010201", "aa010202", "aa010203", "aa010204",
    "aa010205", "aa010206", "aa010207", "aa010208", "aa010209", "aa010210", "aa010301", "aa010302",
    "aa010303", "aa010304", "aa010305", "aa010306", "aa010307", "aa010308", "aa010309", "aa010310",
    "aa020001", "aa020002", "aa020003", "aa020004", "aa020005", "aa020006", "aa020007", "aa020008",
    "aa020009", "aa020010", "aa020101", "aa020102", "aa020103", "aa020104", "aa020105", "aa020106",
    "aa020107", "aa020108", "aa020109", "aa020110", "aa020201", "aa020202", "aa020203", "aa020204",
    "aa020205", "aa020206", "aa020207", "aa020208", "aa020209", "aa020210", "aa020301", "aa020302",
    "aa020303", "aa020304", "aa020305", "aa020306", "aa020307", "aa020308", "aa020309", "aa020310",
    "tuto02"};

class ShippedStage : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        files = engine::FileUtils::getInstance();
        // The old paths and tile size are saved ahead of the first ASSERT: a fatal failure in
        // SetUp skips the test body, but TearDown still runs and restores from these members.
        keptPaths = files->getSearchPaths();
        files->setSearchPaths({ORVIK_RES_DIR});
        keptTileSize = CEnv::getInstance()->getTileSize();
        // Set before the map is loaded, since the tests turn cells into pixels and back with this
        // size.
        CEnv::getInstance()->setTileSize(64, 64);
        // Stop reasons raised while loading are gathered here so that SetUp can report them. The
        // hook captures this, so it must be taken out before the fixture is destroyed.
        GameStop::SetHook([this](const std::string& reason) { stops.push_back(reason); });

        ResourceManager* tables = CSingletonBase<ResourceManager>::getInstance();
        tables->LoadScriptData(false);
        const auto& list = tables->m_DataDungeonList;
        ASSERT_NE(list, nullptr);
        const int index = list->dungeonList.FindIndex(Util::String(GetParam()));
        // The index goes straight into ValueAtIndex, so a key that was not found has to end the
        // test here.
        ASSERT_GE(index, 0) << "no row for " << GetParam();
        row = list->dungeonList.ValueAtIndex(index);
        // The first stage entry names both the map and the layout file, so an empty list leaves
        // nothing to open.
        ASSERT_GT(row->stageList.Size(), 0);

        ASSERT_TRUE(tilemap.init());
        map = engine::TMXMapInfo::create(
            files->fullPathForFilename(formatA("background/%s.tmx", row->stageList[0].c_str())));
        ASSERT_NE(map, nullptr);
        ASSERT_TRUE(tilemap.loadTmx(*map));
        // Checked last, so that a load which returned success but reported a stop still fails. The
        // message is evaluated on failure alone, so front() is not called on an empty list.
        ASSERT_TRUE(stops.empty()) << stops.front();
    }
    void TearDown() override {
        GameStop::SetHook({});
        files->setSearchPaths(keptPaths);
        CEnv::getInstance()->setTileSize(int(keptTileSize.width), int(keptTileSize.height));
    }

    // Flattens entry 0 of the stage map into a plain list. The type key can be dropped because the
    // tests read the type from the record itself.
    std::vector<std::shared_ptr<InGameObjectInfo>> records() const {
        std::vector<std::shared_ptr<InGameObjectInfo>> all;
        for (const auto& [type, record] : *tilemap.tmxInfo()->stageMap.at(0)) {
            all.push_back(record);
        }
        return all;
    }

    // A negative resType matches whatever the record holds: countOf(OBJECT_TYPE_FIXED_PORTAL)
    // would count all fixed portals, with 1 as second argument just those of resType 1.
    size_t countOf(enObjectType type, int resType = -1) const {
        size_t count = 0;
        for (const auto& record : records()) {
            count += record->type == type && (resType < 0 || record->resType == resType) ? 1 : 0;
        }
        return count;
    }

    engine::FileUtils* files = nullptr;
    std::vector<std::string> keptPaths;
    engine::Size keptTileSize;
    std::vector<std::string> stops;
    std::shared_ptr<DataDungeon> row;
    CTilemapInfo tilemap;
    std::unique_ptr<engine::TMXMapInfo> map;
};

TEST_P(ShippedStage, LayoutHoldsItsMapAndTheMapCoversTheWindow) {
    engine::Node* layout =
        engine::CsbLoader::createNode(formatA("background/%s.csb", row->stageList[0].c_str()));
    ASSERT_NE(layout, nullptr) << engine::CsbLoader::getLastError();
    EXPECT_NE(layout->getChildByName("tmx"), nullptr);
    const engine::Size size = tilemap.tmxInfo()->pixelSize;
    // With cells of 64 pixels this asks for 20 columns and, as 720 / 64 = 11.25, for 12 rows.
    EXPECT_GE(size.width, 1280.0f);
    EXPECT_GE(size.height, 720.0f);
}

// Nothing meets the map's edge: a bank, a hazard or the flag there is cut off by the screen's edge
// wherever the camera stops, so the outermost cells are water all round.
TEST_P(ShippedStage, TheMapsOutermostCellsAreWater) {
    const auto& info = *tilemap.tmxInfo();
    const engine::Size tile = CEnv::getInstance()->getTileSize();
    for (int c = 0; c < info.blockColumns; ++c) {
        for (int r = 0; r < info.blockRows; ++r) {
            // Skips the inner cells. On a map of 20 by 12 this leaves 2 * 20 + 2 * 12 - 4 = 60
            // cells to look at.
            if (c != 0 && r != 0 && c != info.blockColumns - 1 && r != info.blockRows - 1) {
                continue;
            }
            // The tile is asked for at the middle of the cell, (32, 32) for the first one, so that
            // the lookup never falls on the border between two cells.
            const engine::Vec2 centre((float(c) + 0.5f) * tile.width, (float(r) + 0.5f) * tile.height);
            EXPECT_EQ(tilemap.getTileType(centre), TILE_TYPE_DEADLY)
                << "cell " << c << " from the left, " << r << " from the bottom";
        }
    }
}

TEST_P(ShippedStage, HasOneStartOneGoalAndTheHiddenRescuePortal) {
    EXPECT_EQ(countOf(OBJECT_TYPE_START_POINT), 1u);
    EXPECT_EQ(countOf(OBJECT_TYPE_PLAYER), 1u);
    EXPECT_EQ(countOf(OBJECT_TYPE_CLEAR_POINT), 1u);
    // The rescue portal is the fixed portal with resType 1; portals of other kinds may occur in
    // whatever number the stage needs.
    EXPECT_EQ(countOf(OBJECT_TYPE_FIXED_PORTAL, 1), 1u);
    for (const auto& record : records()) {
        EXPECT_NE(record->type, OBJECT_TYPE_NONE);
        // These types need a pair of points. For ordinary portals and jump pads the search for the
        // goal takes the second one as the landing place.
        if (record->type == OBJECT_TYPE_FIXED_PORTAL || record->type == OBJECT_TYPE_JUMP_POINT ||
            record->type == OBJECT_TYPE_LASER_ENEMY || record->type == OBJECT_TYPE_WEAPON_ENEMY) {
            EXPECT_EQ(record->points.size(), 2u) << "object of type " << record->type;
        }
        if (record->type == OBJECT_TYPE_LASER_ENEMY || record->type == OBJECT_TYPE_WEAPON_ENEMY) {
            EXPECT_FALSE(record->weaponPeriods.empty()) << "object of type " << record->type;
        }
    }
}

TEST_P(ShippedStage, EveryObjectStandsOnSafeGround) {
    for (const auto& record : records()) {
        // The tutorial's copy of the rescue portal is placed by the game, not by the map.
        if (record->type == OBJECT_TYPE_FIXED_PORTAL && record->resType == 2) {
            continue;
        }
        // All points are tested, not just the first, so the far end of a portal or a jump must be
        // on ground too.
        for (const engine::Vec2& p : record->points) {
            EXPECT_NE(tilemap.getTileType(p), TILE_TYPE_DEADLY)
                << "object of type " << record->type << " at " << p.x << "," << p.y;
        }
    }
}

TEST_P(ShippedStage, EveryUnitPictureLoadsWithASquareCollisionBox) {
    // The player's picture is chosen by character and not by the map record, so it is put in by
    // hand and the player's record is skipped in the loop.
    std::vector<std::string> paths = {UiUtil::getPlayerCsbPath(CHARACTER_NAME_0),
                                      "game_object/player_kit.csb"};
    for (const auto& record : records()) {
        if (record->type == OBJECT_TYPE_PLAYER) {
            continue;
        }
        paths.push_back(UiUtil::getInGameObjectCsbPath(record));
        // Some objects are drawn from two layouts; an empty path means there is no second one.
        const std::string second = UiUtil::getInGameObjectSubCsbPath(record);
        if (!second.empty()) {
            paths.push_back(second);
        }
    }
    for (const std::string& path : paths) {
        engine::Node* root = engine::CsbLoader::createNode(path);
        // Fatal, because root is dereferenced below.
        ASSERT_NE(root, nullptr) << path << ": " << engine::CsbLoader::getLastError();
        // A unit's picture plays its timeline; a layout without one cannot be shown.
        EXPECT_NE(engine::CsbLoader::createTimeline(path), nullptr) << path << " has no timeline";
        // The kit layout is loaded and must have a timeline, but it is not asked for a collision
        // box.
        if (path != "game_object/player_kit.csb") {
            engine::Node* box = root->getChildByName("collision_rect");
            ASSERT_NE(box, nullptr) << path;
            const engine::Rect bounds = box->getBoundingBox();
            EXPECT_GT(bounds.size.width, 0.0f) << path;
            EXPECT_LT(std::fabs(bounds.size.width - bounds.size.height), 0.001f) << path;
        }
    }
}

// Walks the map cell by cell from the start over every cell that is not deadly, and lets an ordinary
// portal or a jump pad carry the fox from its first point to its second: the goal must be among the
// cells reached.
TEST_P(ShippedStage, GoalCanBeReachedFromTheStart) {
    const auto& info = *tilemap.tmxInfo();
    const int columns = info.blockColumns;
    const int rows = info.blockRows;
    const engine::Size tile = CEnv::getInstance()->getTileSize();
    // Dividing and cutting off the fraction gives the cell: with tiles of 64 pixels the point
    // (150, 70) lies in column 2, row 1.
    auto cellOf = [&](const engine::Vec2& p) {
        return std::pair<int, int>{int(p.x / tile.width), int(p.y / tile.height)};
    };
    // The bounds are tested before the tile, so a cell outside the map is refused without a
    // lookup. The search relies on this when it steps over an edge.
    auto walkable = [&](int c, int r) {
        const engine::Vec2 centre((float(c) + 0.5f) * tile.width, (float(r) + 0.5f) * tile.height);
        return c >= 0 && r >= 0 && c < columns && r < rows && tilemap.getTileType(centre) != TILE_TYPE_DEADLY;
    };
    // Cells are numbered row by row: with 20 columns, column 3 of row 2 is 2 * 20 + 3 = 43.
    const auto cellIndex = [columns](int c, int r) { return size_t(r) * size_t(columns) + size_t(c); };
    // For each cell, the cells a portal or jump pad standing there leads to. Hops run one way,
    // from first point to second, and a cell may hold several.
    std::vector<std::vector<std::pair<int, int>>> hops(size_t(columns) * size_t(rows));
    // A stage lacking a start or goal keeps (-1, -1), which walkable refuses, so the ASSERT stops
    // the test before the cell is used as an index.
    std::pair<int, int> start{-1, -1};
    std::pair<int, int> goal{-1, -1};
    for (const auto& record : records()) {
        ASSERT_FALSE(record->points.empty()) << "object of type " << record->type;
        const auto cell = cellOf(record->points.front());
        if (record->type == OBJECT_TYPE_START_POINT) {
            start = cell;
        } else if (record->type == OBJECT_TYPE_CLEAR_POINT) {
            // Portals with another resType, such as the rescue portal, give no hop: the goal has
            // to be reachable without them.
            goal = cell;
        } else if ((record->type == OBJECT_TYPE_FIXED_PORTAL && record->resType == 0) ||
                   record->type == OBJECT_TYPE_JUMP_POINT) {
            ASSERT_EQ(record->points.size(), 2u);
            hops[cellIndex(cell.first, cell.second)].push_back(cellOf(record->points[1]));
        }
    }
    ASSERT_TRUE(walkable(start.first, start.second));
    std::vector<bool> seen(size_t(columns) * size_t(rows), false);
    std::deque<std::pair<int, int>> queue{start};
    // Cells are marked when they are queued, not when they are taken out. Each one therefore
    // enters the queue at most once, and the loop ends even where portals form a ring.
    seen[cellIndex(start.first, start.second)] = true;
    while (!queue.empty()) {
        // The pair is copied, not referenced, because pop_front destroys the element.
        const auto [c, r] = queue.front();
        queue.pop_front();
        std::vector<std::pair<int, int>> next = {{c + 1, r}, {c - 1, r}, {c, r + 1}, {c, r - 1}};
        const auto& carried = hops[cellIndex(c, r)];
        // Landing cells join the four neighbours and pass the same test, so a hop into deadly
        // ground leads nowhere.
        next.insert(next.end(), carried.begin(), carried.end());
        for (const auto& [nc, nr] : next) {
            // walkable has to come first: it keeps cells outside the map from being used as an
            // index into seen.
            if (walkable(nc, nr) && !seen[cellIndex(nc, nr)]) {
                seen[cellIndex(nc, nr)] = true;
                queue.emplace_back(nc, nr);
            }
        }
    }
    ASSERT_TRUE(walkable(goal.first, goal.second));
    EXPECT_TRUE(seen[size_t(goal.second * columns + goal.first)]) << "the goal cannot be reached";
}

INSTANTIATE_TEST_SUITE_P(Stages, ShippedStage, ::testing::ValuesIn(kShippedStages));

// A row added to the dungeon table without its key in the list above would ship unchecked.
TEST(ShippedStages, EveryTableRowIsChecked) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::vector<std::string> kept = files->getSearchPaths();
    files->setSearchPaths({ORVIK_RES_DIR});
    ResourceManager* tables = CSingletonBase<ResourceManager>::getInstance();
    tables->LoadScriptData(false);
    // Put back right after loading and ahead of the ASSERTs, which return from the test on failure
    // and would leave the changed paths behind.
    files->setSearchPaths(kept);
    const auto& list = tables->m_DataDungeonList;
    ASSERT_NE(list, nullptr);
    ASSERT_GT(list->dungeonList.Size(), 0);
    for (int i = 0; i < list->dungeonList.Size(); ++i) {
        const std::string key = list->dungeonList.KeyAtIndex(i).c_str();
        EXPECT_NE(std::find(std::begin(kShippedStages), std::end(kShippedStages), key),
                  std::end(kShippedStages))
            << key << " is not checked";
    }
}

} // namespace
