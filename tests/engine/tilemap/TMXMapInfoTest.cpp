/*
 * Loads tile maps through TMXMapInfo and checks what comes out: tiles, tile sets, properties,
 * objects and error texts. The parameterised fixture parses one of five files before each of its
 * tests, and since the same expectations run on all five, a difference between encodings shows up
 * as a failure under that file's name. The plain tests use XML built in memory or in a temporary
 * folder, for bad input, sizes and file names. The last of them changes the search paths of the
 * shared FileUtils and has to put them back.
 */
#include "engine/tilemap/TMXMapInfo.h"
#include "engine/files/FileUtils.h"
#include "engine/support/TempDir.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The fixtures are one 4 x 3 map of 16-pixel tiles saved by the Tiled editor in each layer encoding, and
// once with its tile set written into the map.
std::string fixture(const std::string& name) {
    // The same helper gives the expected image path of a tile set, because an image name comes out
    // of the loader with its folder in front.
    return std::string(ORVIK_TEST_DATA) + "/tmx/" + name;
}

class TMXEncodingTest : public ::testing::TestWithParam<const char*> {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so the tests can use map without
    // checking it for null.
    void SetUp() override {
        map = TMXMapInfo::create(fixture(GetParam()));
        ASSERT_NE(map, nullptr);
    }
    std::unique_ptr<TMXMapInfo> map;
};

// Keeps the order of the list and any repeated names, so a comparison also catches objects that
// are reordered or doubled.
std::vector<std::string> names(const ValueVector& objects) {
    std::vector<std::string> result;
    for (const Value& object : objects) {
        result.push_back(object.asValueMap().at("name").asString());
    }
    return result;
}

// The pairs are later compared exactly, which works because the expected coordinates are whole
// numbers that a float holds without rounding.
std::vector<std::pair<float, float>> points(const Value& list) {
    std::vector<std::pair<float, float>> result;
    for (const Value& point : list.asValueVector()) {
        result.emplace_back(point.asValueMap().at("x").asFloat(), point.asValueMap().at("y").asFloat());
    }
    return result;
}

} // namespace

TEST_P(TMXEncodingTest, EveryEncodingLoadsTheSameTilesAndTileSet) {
    EXPECT_EQ(map->getMapSize(), Size(4, 3));
    EXPECT_EQ(map->getTileSize(), Size(16, 16));
    EXPECT_EQ(map->getMapPixelSize(), Size(64, 48));
    EXPECT_EQ(map->getProperties().at("stage").asString(), "aa010001");

    const TMXLayerInfo* background = map->getLayer("background");
    ASSERT_NE(background, nullptr);
    // Tiles are stored row by row, so with 4 columns the tile at (x, y) is entry y * 4 + x. The
    // high bits in 0x80000002 and 0x40000001 are Tiled's flip flags, and they stay in the stored
    // numbers.
    EXPECT_EQ(background->tiles,
              (std::vector<uint32_t>{1, 2, 3, 4, 0x80000002u, 0, 1, 1, 4, 3, 2, 0x40000001u}));
    EXPECT_EQ(background->getTileGIDAt(3, 0), 4u);
    EXPECT_EQ(background->getTileGIDAt(1, 1), 0u);
    // Column 4 is past the right edge. Entry 4 of the list is 0x80000002, so a lookup that checked
    // only the list's length would return the first tile of the next row instead of 0.
    EXPECT_EQ(background->getTileGIDAt(4, 0), 0u);
    EXPECT_TRUE(background->visible);
    // The type is checked as well as the number, so the property has to be stored as an integer
    // and not as text that reads as 3.
    EXPECT_EQ(background->properties.at("depth").getType(), Value::Type::INTEGER);
    EXPECT_EQ(background->properties.at("depth").asInt(), 3);
    EXPECT_EQ(background->properties.at("layer_kind").asString(), "floor");

    const TMXLayerInfo* decor = map->getLayer("decor");
    ASSERT_NE(decor, nullptr);
    EXPECT_FALSE(decor->visible);
    EXPECT_FLOAT_EQ(decor->opacity, 0.5f);
    EXPECT_EQ(decor->getTileGIDAt(1, 1), 3u);

    ASSERT_EQ(map->getTilesets().size(), 1u);
    const TMXTilesetInfo& tiles = map->getTilesets()[0];
    EXPECT_EQ(tiles.firstGid, 1u);
    EXPECT_EQ(tiles.columns, 2);
    EXPECT_EQ(tiles.sourceImage, fixture("tiles.png"));
    EXPECT_EQ(tiles.imageSize, Size(32, 32));
    // Tile 4 less firstGid 1 is index 3, and with 2 columns that is column 1, row 1, so the
    // rectangle starts at (16, 16).
    EXPECT_EQ(tiles.getRectForGID(4), Rect(16, 16, 16, 16));
    // The flip flag has to be masked off first: 0x80000002 becomes 2, then index 1, which is
    // column 1, row 0. With the flag left in, the number would lie far beyond the four tiles of
    // this set.
    EXPECT_EQ(tiles.getRectForGID(0x80000002u), Rect(16, 0, 16, 16));
    EXPECT_EQ(map->getTilesetForGID(0x80000002u), &tiles);
    EXPECT_EQ(map->getTileProperties().at(2).at("kind").asString(), "ice");
}

TEST_P(TMXEncodingTest, ObjectsComeInFileOrderWithYUpAndDownwardPoints) {
    const TMXObjectGroup* group = map->getObjectGroup("object");
    ASSERT_NE(group, nullptr);
    const ValueVector& objects = group->getObjects();
    EXPECT_EQ(names(objects),
              (std::vector<std::string>{"start_point", "patrol_enemy", "moving_enemy", "item"}));

    const ValueMap start = group->getObject("start_point");
    EXPECT_FLOAT_EQ(start.at("x").asFloat(), 16);
    // The expected y is measured upwards to the object's lower edge: the map height 48, less 8
    // down to its top, less its own height 16, gives 24.
    EXPECT_FLOAT_EQ(start.at("y").asFloat(), 48 - 8 - 16);
    EXPECT_FLOAT_EQ(start.at("width").asFloat(), 16);
    EXPECT_EQ(start.at("res_type").getType(), Value::Type::INTEGER);
    EXPECT_EQ(start.at("res_type").asInt(), 1);

    const ValueMap patrol = group->getObject("patrol_enemy");
    EXPECT_FLOAT_EQ(patrol.at("y").asFloat(), 48 - 40);
    // The points are offsets from the object's position, so the first is (0, 0). This object has
    // its line under "polylinePoints" only and must not have "points" as well.
    EXPECT_EQ(points(patrol.at("polylinePoints")),
              (std::vector<std::pair<float, float>>{{0, 0}, {32, 0}, {32, -16}}));
    EXPECT_EQ(patrol.count("points"), 0u);
    EXPECT_EQ(patrol.at("copy").asString(), "3000,3");
    EXPECT_FLOAT_EQ(patrol.at("speed_weight").asFloat(), 1.5f);
    EXPECT_TRUE(patrol.at("no_sfx").asBool());

    const ValueMap moving = group->getObject("moving_enemy");
    EXPECT_EQ(points(moving.at("points")), (std::vector<std::pair<float, float>>{{0, 0}, {16, 0}, {16, 16}}));

    const ValueMap item = group->getObject("item");
    EXPECT_EQ(item.at("type").asString(), "gem");
    EXPECT_FLOAT_EQ(item.at("x").asFloat(), 4.5f);
    EXPECT_FLOAT_EQ(item.at("y").asFloat(), 48 - 20 - 8);
    EXPECT_FLOAT_EQ(item.at("rotation").asFloat(), 90);
    EXPECT_FALSE(item.at("visible").asBool());
    // An unknown name gives an empty map and not an error, so a caller tells a missing object by
    // empty().
    EXPECT_TRUE(group->getObject("nobody").empty());
}

INSTANTIATE_TEST_SUITE_P(Tiled, TMXEncodingTest,
                         ::testing::Values("map_csv.tmx", "map_base64.tmx", "map_zlib.tmx", "map_gzip.tmx",
                                           "map_inline.tmx"),
                         [](const auto& info) {
                             // A test name may not hold a dot, so "map_" and ".tmx" are cut off:
                             // "map_csv.tmx" has 11 characters, and 11 - 8 = 3 of them from
                             // position 4 are "csv".
                             const std::string name = info.param;
                             return name.substr(4, name.size() - 8);
                         });

TEST(TMXMapInfoTest, MalformedMapsNameTheFileAndLine) {
    const std::string head = "<map orientation=\"orthogonal\" width=\"2\" height=\"1\" tilewidth=\"8\" "
                             "tileheight=\"8\">\n <tileset firstgid=\"1\" name=\"t\" tilewidth=\"8\" "
                             "tileheight=\"8\"/>\n <layer name=\"a\" width=\"2\" height=\"1\">\n";
    struct Case {
        std::string xml;
        const char* where;
        const char* says;
    } cases[] = {
        {head + "  <data encoding=\"csv\">1,x</data>\n </layer>\n</map>", "bad.tmx:4:", "bad number"},
        {head + "  <data encoding=\"csv\">1,2,3</data>\n </layer>\n</map>", "bad.tmx:4:", "3 tiles"},
        {head + "  <data encoding=\"base64\">AQ*A</data>\n </layer>\n</map>", "bad.tmx:4:", "base64"},
        {head + "  <data encoding=\"base64\" compression=\"zlib\">AAAAAAAA</data>\n </layer>\n</map>",
         "bad.tmx:4:", "unpack"},
        {head + "  <data encoding=\"base64\" compression=\"zstd\">AAAA</data>\n </layer>\n</map>",
         "bad.tmx:4:", "zstd"},
        {head + "  <data encoding=\"csv\">1,2</data>\n </layer>\n <objectgroup>\n  <object x=\"1\">\n"
                "   <polyline points=\"0,0 3;4\"/>\n  </object>\n </objectgroup>\n</map>",
         "bad.tmx:8:", "bad point"},
        {head + "  <data encoding=\"csv\">1,2</data>\n </layer\n</map>", "bad.tmx:6:", "not valid XML"},
        {"<map orientation=\"orthogonal\" width=\"2\" height=\"1\" tilewidth=\"8\" tileheight=\"8\">\n"
         " <layer name=\"a\" width=\"-13\" height=\"1\">\n  <data encoding=\"csv\">1</data>\n "
         "</layer>\n</map>",
         "bad.tmx:2:", "0 or more"},
        {"<map orientation=\"isometric\" width=\"2\" height=\"1\" tilewidth=\"8\" tileheight=\"8\"/>",
         "bad.tmx:1:", "orthogonal"},
        {"\n\n<map orientation=\"orthogonal\" width=\"2\" height=\"1\" tilewidth=\"8\" tileheight=\"8\">\n"
         " <tileset firstgid=\"1\" source=\"absent.tsx\"/>\n</map>",
         "bad.tmx:4:", "absent.tsx"},
    };
    for (const Case& c : cases) {
        // Each case gets a new object, so an error text cannot be left over from the case before.
        TMXMapInfo map;
        EXPECT_FALSE(map.initWithXML(c.xml, "bad.tmx")) << c.xml;
        // rfind with position 0 can match only at the start, which makes this a starts-with test.
        EXPECT_EQ(map.getError().rfind(c.where, 0), 0u) << map.getError();
        EXPECT_NE(map.getError().find(c.says), std::string::npos) << map.getError();
    }
    EXPECT_EQ(TMXMapInfo::create(fixture("absent.tmx")), nullptr);
}

// A layer with its own size reads by it, however far out of range the map's own numbers are.
TEST(TMXMapInfoTest, ALayerOfItsOwnSizeIgnoresAMapSizeOutOfRange) {
    TMXMapInfo map;
    // The map's width does not fit in a 32-bit integer, yet the load has to succeed, because the
    // layer's own 2 x 1 agrees with its two tiles.
    ASSERT_TRUE(map.initWithXML("<map orientation=\"orthogonal\" width=\"309999999999999\" height=\"1\" "
                                "tilewidth=\"8\" tileheight=\"8\">\n <layer name=\"a\" width=\"2\" "
                                "height=\"1\">\n  <data encoding=\"csv\">0,0</data>\n </layer>\n</map>",
                                "big.tmx"))
        << map.getError();
    ASSERT_EQ(map.getLayers().size(), 1u);
    EXPECT_EQ(map.getLayers()[0].layerSize.width, 2.0f);
}

TEST(TMXMapInfoTest, NamesInAMapStayInsideTheResourceFolder) {
    enginetest::TempDir dir;
    const std::string map = "<map orientation=\"orthogonal\" width=\"1\" height=\"1\" tilewidth=\"8\" "
                            "tileheight=\"8\">\n <tileset firstgid=\"1\" source=\"%s\"/>\n <layer name=\"a\">"
                            "<data encoding=\"csv\">1</data></layer>\n</map>";
    // replace returns a reference to the local text, but the lambda's deduced return type is a
    // plain string, so the caller gets a copy. Each call starts again from the unchanged template.
    auto withTileset = [&](const std::string& source) {
        std::string text = map;
        return text.replace(text.find("%s"), 2, source);
    };
    // This file really exists, so the two refused maps fail because of where it lies and not
    // because it is missing.
    dir.write("outside.tsx", "<tileset name=\"o\" tilewidth=\"8\" tileheight=\"8\"/>");
    dir.write(
        "res/tilesets/ok.tsx",
        "<tileset name=\"ok\" tilewidth=\"8\" tileheight=\"8\"><image source=\"../pics/t.png\"/></tileset>");
    // Names count from the folder of the map: from res/maps, "../tilesets/ok.tsx" stays within
    // res, while "../../outside.tsx" climbs one folder above it.
    dir.write("res/maps/up.tmx", withTileset("../tilesets/ok.tsx"));
    dir.write("res/maps/out.tmx", withTileset("../../outside.tsx"));
    dir.write("res/maps/abs.tmx", withTileset(dir.path() + "outside.tsx"));
    FileUtils::getInstance()->setSearchPaths({dir.path() + "res"});

    const auto up = TMXMapInfo::create("maps/up.tmx");
    ASSERT_NE(up, nullptr);
    // The image name counts from the tile set's folder and not from the map's: "../pics/t.png"
    // seen from tilesets is "pics/t.png". No such picture is written here, so a map loads without
    // its images being present.
    EXPECT_EQ(up->getTilesets()[0].sourceImage, "pics/t.png");
    for (const char* name : {"maps/out.tmx", "maps/abs.tmx"}) {
        TMXMapInfo info;
        EXPECT_FALSE(info.initWithTMXFile(name));
        EXPECT_NE(info.getError().find("outside the resource folder"), std::string::npos) << info.getError();
    }
    // FileUtils is one shared object, so the temporary folder would otherwise stay in its search
    // paths for the tests that follow.
    FileUtils::getInstance()->setSearchPaths({});
}
