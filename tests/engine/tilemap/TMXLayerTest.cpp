/*
 * Checks tile maps in three ways: how many cells a layer sends to a recording renderer, what the
 * drawn pixels show, and which data a map keeps after loading. The layer tests have MapFiles write
 * a map and its tile picture into a temporary folder and load the map from there, so an expected
 * colour follows from a GID. They also set the director's visible rectangle before drawing, as it
 * stands for the screen that the cells are measured against.
 */
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/support/GLTestView.h"
#include "engine/support/TempDir.h"
#include "engine/tilemap/TMXTiledMap.h"

#include "engine/EngineFixture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <sstream>

using namespace engine;
using enginetest::GLTestView;
using enginetest::Rgba;

namespace {

// Packed as 0xRRGGBBAA, the order in which rgba takes them apart.
constexpr uint32_t RED = 0xFF0000FF, GREEN = 0x00FF00FF, BLUE = 0x0000FFFF, WHITE = 0xFFFFFFFF;

// A map of columns x rows cells of 8-pixel tiles over a 16 x 16 tile picture: tile 1 red, 2 green,
// 3 blue, 4 white. Cells hold the given GIDs row by row from the top, or gid 1 everywhere.
struct MapFiles {
    // Stays ahead of picture: members are initialised in this order, and the picture's path is
    // built from the folder.
    enginetest::TempDir dir;
    std::string picture = enginetest::writePicture(dir.path() + "tiles.png", 16, 16,
                                                   enginetest::blocks({{RED, GREEN}, {BLUE, WHITE}}, 8));

    // A later call replaces the map of an earlier one, as the file name is fixed. The map names
    // its picture without a folder, so both files have to lie side by side. A list of GIDs that is
    // passed in should hold columns x rows entries.
    std::string write(int columns, int rows, std::vector<uint32_t> gids = {}) {
        if (gids.empty()) {
            gids.assign(size_t(columns) * size_t(rows), 1);
        }
        std::ostringstream csv;
        for (size_t i = 0; i < gids.size(); ++i) {
            csv << (i ? "," : "") << gids[i];
        }
        return dir.write("map.tmx",
                         "<map orientation=\"orthogonal\" width=\"" + std::to_string(columns) +
                             "\" height=\"" + std::to_string(rows) +
                             "\" tilewidth=\"8\" tileheight=\"8\">\n"
                             " <tileset firstgid=\"1\" name=\"t\" tilewidth=\"8\" tileheight=\"8\" "
                             "columns=\"2\"><image source=\"tiles.png\" width=\"16\" height=\"16\"/>"
                             "</tileset>\n <layer name=\"background\"><data encoding=\"csv\">" +
                             csv.str() + "</data></layer>\n</map>");
    }
    // This body runs before the members are destroyed, so the cached textures go first and the
    // folder with their files after them.
    ~MapFiles() { TextureCache::getInstance()->removeAllTextures(); }
};

// Splits a packed colour into channels for near: 0x00FF00FF becomes 0, 255, 0, 255.
Rgba rgba(uint32_t c) {
    return {int(c >> 24), int((c >> 16) & 255), int((c >> 8) & 255), int(c & 255)};
}

} // namespace

TEST(TMXLayer, OnlyTheCellsOnScreenAreSent) {
    GLTestView gl(64, 64);
    REQUIRE_GL(gl);
    MapFiles files;
    // 100 x 50 cells of 8 units make a map of 800 x 400, far larger than the 64 x 64 screen.
    TMXTiledMap* map = TMXTiledMap::create(files.write(100, 50));
    ASSERT_NE(map, nullptr);
    Director::getInstance()->setVisibleRect(Rect(0, 0, 64, 64));
    TMXLayer* layer = map->getLayer("background");
    ASSERT_NE(layer, nullptr);

    // The cases are an aligned map, a scroll by fractions, an enlarged map, and one shrunk to
    // cells of 2 units, where many more cells fit on the screen.
    struct Case {
        Vec2 position;
        float scale = 1.0f;
    } cases[] = {{{0, 0}, 1.0f}, {{-300.5f, -123.25f}, 1.0f}, {{-700, -200}, 2.5f}, {{10, 10}, 0.25f}};
    for (const Case& c : cases) {
        map->setPosition(c.position);
        map->setScale(c.scale);
        // A new recorder for each case, so that its list holds the draws of one visit.
        enginetest::RecordingRenderer recorder;
        map->visit(recorder, Mat4::IDENTITY, 0);
        // Every cell that overlaps the 64 x 64 screen is sent; what else is sent lies within a cell of it.
        const float cell = 8 * c.scale;
        size_t overlapping = 0;
        for (int row = 0; row < 50; ++row) {
            for (int column = 0; column < 100; ++column) {
                const float x = c.position.x + column * cell;
                // Row 0 is the top row but y grows upwards, so the last row, 49, sits at the map's
                // own y.
                const float y = c.position.y + (49 - row) * cell;
                // The comparisons are strict, so a cell that only touches the screen's edge is not
                // required.
                overlapping += x < 64 && x + cell > 0 && y < 64 && y + cell > 0;
            }
        }
        // Treats the visible cells as a square and allows two more on each side: in the first case
        // 64 cells overlap, the side is 8 and at most 12 x 12 = 144 may be sent.
        const size_t side = size_t(std::ceil(std::sqrt(double(overlapping))));
        EXPECT_GE(layer->getDrawnTileCount(), overlapping);
        EXPECT_LE(layer->getDrawnTileCount(), (side + 4) * (side + 4));
        EXPECT_EQ(recorder.draws.size(), layer->getDrawnTileCount());
        for (const auto& draw : recorder.draws) {
            // The quad's corners are in the draw's own space; its transform takes them to the
            // screen, where they may lie up to two cells outside.
            const Vec2 low = draw.transform.transformPoint(draw.quad.bl.position);
            const Vec2 high = draw.transform.transformPoint(draw.quad.tr.position);
            EXPECT_TRUE(high.x >= -2 * cell && low.x <= 64 + 2 * cell && high.y >= -2 * cell &&
                        low.y <= 64 + 2 * cell)
                << "a cell far off screen was sent at " << low.x << "," << low.y;
        }
    }
    // The scale of the last case still applies, so the map is 200 units wide and lies wholly to
    // the left of the screen.
    map->setPosition(Vec2(-10000, 0));
    enginetest::RecordingRenderer recorder;
    map->visit(recorder, Mat4::IDENTITY, 0);
    EXPECT_EQ(layer->getDrawnTileCount(), 0u);
}

TEST(TMXLayer, NoSeamOpensAtAnyScaleOrScroll) {
    GLTestView gl(64, 64);
    REQUIRE_GL(gl);
    MapFiles files;
    TMXTiledMap* map = TMXTiledMap::create(files.write(20, 20));
    ASSERT_NE(map, nullptr);
    Director::getInstance()->setVisibleRect(Rect(0, 0, 64, 64));
    for (const float scale : {1.0f, 1.37f, 2.5f, 0.8f}) {
        map->setScale(scale);
        // Even at scale 0.8 the map is 128 units wide and high, so after this shift it still
        // covers the whole 64 x 64 screen and no background may show.
        map->setPosition(Vec2(-3.3f, -5.7f));
        const Image image = gl.draw(map);
        // The whole screen lies on red tiles: a gap shows black, bleeding shows the green neighbour.
        int bad = 0;
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                bad += !enginetest::near(enginetest::pixelAt(image, x, y), rgba(RED), 8);
            }
        }
        EXPECT_EQ(bad, 0) << "scale " << scale;
    }
}

TEST(TMXLayer, FlippedTilesShowTheirPictureTurned) {
    GLTestView gl(64, 64);
    REQUIRE_GL(gl);
    MapFiles files;
    // One tile whose quarters are red, green (top) and blue, white (bottom), on a 1 x 1 map drawn 8 times
    // as large; the screen's quarters show where each quarter went.
    enginetest::writePicture(files.dir.path() + "tiles.png", 8, 8,
                             enginetest::blocks({{RED, GREEN}, {BLUE, WHITE}}, 4));
    // The diagonal flag swaps the top-right and bottom-left quarters and is applied before the
    // mirroring. Red, green, blue, white becomes red, blue, green, white, and the horizontal flag
    // then makes it blue, red, white, green.
    struct Case {
        uint32_t flags;
        std::vector<uint32_t> expected; // top-left, top-right, bottom-left, bottom-right
    } cases[] = {
        {0, {RED, GREEN, BLUE, WHITE}},
        {kTMXTileHorizontalFlag, {GREEN, RED, WHITE, BLUE}},
        {kTMXTileVerticalFlag, {BLUE, WHITE, RED, GREEN}},
        {kTMXTileDiagonalFlag, {RED, BLUE, GREEN, WHITE}},
        {kTMXTileDiagonalFlag | kTMXTileHorizontalFlag,
         {BLUE, RED, WHITE, GREEN}}, // a quarter turn clockwise
    };
    Director::getInstance()->setVisibleRect(Rect(0, 0, 64, 64));
    for (const Case& c : cases) {
        // The flags share one number with the tile: they are or-ed onto GID 1, the only tile used
        // here.
        TMXTiledMap* map = TMXTiledMap::create(files.write(1, 1, {1u | c.flags}));
        ASSERT_NE(map, nullptr);
        map->setScale(8);
        const Image image = gl.draw(map);
        // The 8-unit tile at scale 8 fills the 64 x 64 screen, so 16 and 48 hit the middle of each
        // quarter, away from the blended borders.
        const int points[4][2] = {{16, 16}, {48, 16}, {16, 48}, {48, 48}}; // from the top
        for (int i = 0; i < 4; ++i) {
            EXPECT_TRUE(enginetest::near(enginetest::pixelAt(image, points[i][0], points[i][1]),
                                         rgba(c.expected[size_t(i)]), 8))
                << "flags " << std::hex << c.flags << " quarter " << i << " is "
                << enginetest::pixelAt(image, points[i][0], points[i][1]);
        }
    }
}

TEST(TMXTiledMap, LayersAreChildrenInFileOrderAndTheMapKeepsItsData) {
    GLTestView gl(64, 64);
    REQUIRE_GL(gl);
    TMXTiledMap* map = TMXTiledMap::create(std::string(ORVIK_TEST_DATA) + "/tmx/map_gzip.tmx");
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->getChildren().size(), 2u);
    EXPECT_EQ(map->getChildren()[0]->getName(), "background");
    EXPECT_EQ(map->getChildren()[1]->getName(), "decor");
    EXPECT_FALSE(map->getLayer("decor")->isVisible());
    EXPECT_EQ(map->getLayer("decor")->getOpacity(), 128);
    EXPECT_EQ(map->getContentSize(), Size(64, 48));
    EXPECT_EQ(map->getProperty("stage").asString(), "aa010001");
    // The top bit is a flip flag and not part of the tile number, so the properties found are
    // those of tile 2.
    EXPECT_EQ(map->getPropertiesForGID(0x80000002u).at("kind").asString(), "ice");
    EXPECT_EQ(map->getLayer("background")->getTileGIDAt(Vec2(0, 1)), 2u);
    uint32_t flags = 0;
    map->getLayer("background")->getTileGIDAt(Vec2(3, 2), &flags);
    EXPECT_EQ(flags, uint32_t(kTMXTileVerticalFlag));
    // The cell is in the top row and its position is its lower left corner: one 16-unit tile from
    // the left, and 48 - 16 = 32 from the bottom.
    EXPECT_EQ(map->getLayer("background")->getPositionAt(Vec2(1, 0)), Vec2(16, 32));
    EXPECT_EQ(map->getObjectGroup("object")->getObjects().size(), 4u);
    EXPECT_EQ(map->getLayer("nothing"), nullptr);
    TextureCache::getInstance()->removeAllTextures();

    enginetest::TempDir dir;
    dir.write("lost.tmx",
              "<map orientation=\"orthogonal\" width=\"1\" height=\"1\" tilewidth=\"8\" "
              "tileheight=\"8\"><tileset firstgid=\"1\" name=\"t\" tilewidth=\"8\" tileheight=\"8\">"
              "<image source=\"gone.png\"/></tileset><layer name=\"a\"><data encoding=\"csv\">1"
              "</data></layer></map>");
    ::testing::internal::CaptureStderr();
    // The map itself is well formed, and only its tile picture does not exist. That must fail the
    // whole map, with a message that names the picture.
    EXPECT_EQ(TMXTiledMap::create(dir.path() + "lost.tmx"), nullptr);
    // Reading the captured text also ends the capture, so later messages reach stderr again.
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("gone.png"), std::string::npos);
}
