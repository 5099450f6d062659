/*
 * Writes layout files and pictures into a temporary folder, loads them through CsbLoader and
 * inspects the resulting nodes, timelines and error texts. The loader finds files through the
 * shared search paths and keeps a cache, so the fixture sets the paths and purges the cache before
 * a test and clears both after it. A failed load gives a null node, and getLastError() then names
 * the file, with the line where there is one. That text is therefore attached to most checks that
 * a node was built.
 */
#include "engine/layout/CsbLoader.h"

#include "../EngineFixture.h"

#include <filesystem>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/support/GLTestView.h"
#include "engine/support/TempDir.h"
#include "engine/tilemap/TMXTiledMap.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"

using namespace engine;
using namespace enginetest;

namespace {

// Offers a running scene and three pictures whose sizes differ, so that a content size tells which
// picture a node shows.
class CsbLoaderTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The temporary folder comes first, so a file written by a test wins over a resource of
        // the same name.
        FileUtils::getInstance()->setSearchPaths({dir.path(), ORVIK_RES_DIR});
        // Tests reuse names such as those under ui/, and a layout cached under the same name would
        // hide the file just written.
        CsbLoader::purgeCache();
        std::filesystem::create_directories(dir.path() + "ui");
        // Two blocks of 20 pixels side by side make a picture of 40 by 20. The digits picture
        // below has three blocks of 10, one for each of the characters 0, 1 and 2.
        writePicture(dir.path() + "ui/red.png", 40, 20, blocks({{0xFF0000FF, 0xFF0000FF}}, 20));
        writePicture(dir.path() + "ui/green.png", 10, 10, blocks({{0x00FF00FF}}, 10));
        writePicture(dir.path() + "ui/digits.png", 30, 10,
                     blocks({{0xFF0000FF, 0x00FF00FF, 0x0000FFFF}}, 10));
        scene = runScene();
    }
    void TearDown() override {
        // Cached layouts and textures belong to files of this test's folder, so they are dropped
        // before the base class shuts down its part and dir is destroyed.
        CsbLoader::purgeCache();
        TextureCache::getInstance()->removeAllTextures();
        FileUtils::getInstance()->setSearchPaths({});
        EngineTest::TearDown();
    }
    // The body follows a first line that opens the document, so its lines count from 2.
    void write(const std::string& name, const std::string& body) {
        dir.write(name, "<Csb version=\"1\">\n" + body + "\n</Csb>\n");
    }

    TempDir dir;
    Scene* scene = nullptr;
};

TEST_F(CsbLoaderTest, BuildsNodesAndWidgetsWithTheirProperties) {
    // The style stands before the tree and is used by name in text_title, which sets no size or
    // colour of its own.
    write("ui/screen.csb", R"(<Style name="caption" fontSize="30" color="#FFCC00"/>
<Panel name="root" size="1280,720" bgColor="#000000" swallow="true">
  <Node name="holder" position="100,50" anchor="0.5,0.5" scale="2,3" rotation="45" visible="false"
        opacity="128" z="4" tag="9"/>
  <Text name="text_title" style="caption" text="Shop"/>
  <Button name="btn_ok" normal="ui/red.png" callback="onOk" swallow="false"/>
  <ImageView name="img_stretched" image="ui/red.png" size="80,80"/>
  <ImageView name="img_plain" image="ui/red.png"/>
  <Sprite name="spr" image="ui/green.png"/>
  <TextAtlas name="num" charMap="ui/digits.png" itemSize="10,10" text="2101"/>
</Panel>)");
    Node* root = CsbLoader::createNode("ui/screen.csb");
    ASSERT_NE(root, nullptr) << CsbLoader::getLastError();
    // The tree is checked without being added to the scene, so the properties have to be in place
    // as soon as createNode returns.
    EXPECT_EQ(root->getContentSize(), Size(1280, 720));

    Node* holder = root->getChildByName("holder");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->getPosition(), Vec2(100, 50));
    EXPECT_EQ(holder->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(holder->getScaleX(), 2);
    EXPECT_EQ(holder->getScaleY(), 3);
    EXPECT_EQ(holder->getRotation(), 45);
    EXPECT_FALSE(holder->isVisible());
    EXPECT_EQ(holder->getOpacity(), 128);
    EXPECT_EQ(holder->getLocalZOrder(), 4);
    EXPECT_EQ(holder->getTag(), 9);

    auto* title = root->getChildByName<ui::Text>("text_title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "Shop");
    EXPECT_EQ(title->getFontSize(), 30);
    // #FFCC00 is read as two hex digits per channel: FF is 255, CC is 204 and 00 is 0.
    EXPECT_EQ(title->getColor(), Color3B(255, 204, 0));
    EXPECT_GT(title->getContentSize().width, 0);

    auto* button = root->getChildByName<ui::Button>("btn_ok");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getCallbackName(), "onOk");
    // The button takes touches without being told so in the file, while swallow="false" changes
    // only whether it keeps them to itself.
    EXPECT_TRUE(button->isTouchEnabled());
    EXPECT_FALSE(button->isSwallowTouches());
    EXPECT_EQ(button->getContentSize(), Size(40, 20));

    // The same picture twice: a size in the file stretches it to 80 by 80, and without one the
    // node takes the picture's own 40 by 20.
    EXPECT_EQ(root->getChildByName("img_stretched")->getContentSize(), Size(80, 80));
    EXPECT_EQ(root->getChildByName("img_plain")->getContentSize(), Size(40, 20));
    EXPECT_NE(root->getChildByName<Sprite>("spr"), nullptr);
    // Four characters of 10 by 10 each make 40 by 10. The text uses just the three characters that
    // the picture has room for.
    EXPECT_EQ(root->getChildByName("num")->getContentSize(), Size(40, 10));
}

TEST_F(CsbLoaderTest, EmbeddedLayoutsAreIndependentInstancesWithTheirOwnTimelines) {
    // The track names knob without a path. Each embedded copy has to resolve that name inside its
    // own tree, or both copies would move the same node.
    write("common/toggle.csb", R"(<Node name="toggle"><Node name="knob"/></Node>
<Timeline>
  <Clip name="on" from="0" to="5"/>
  <Track node="knob" property="position"><Key frame="0" value="0,0"/><Key frame="5" value="50,0"/></Track>
</Timeline>)");
    write("ui/two.csb", R"(<Node name="root" opacity="100">
  <Embed name="csb_a" file="common/toggle.csb" tag="21" position="10,10"/>
  <Embed name="csb_b" file="common/toggle.csb"/>
</Node>)");
    Node* root = CsbLoader::createNode("ui/two.csb");
    ASSERT_NE(root, nullptr) << CsbLoader::getLastError();
    scene->addChild(root);
    Node* a = root->getChildByName("csb_a");
    Node* b = root->getChildByName("csb_b");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->getTag(), 21);
    EXPECT_EQ(a->getPosition(), Vec2(10, 10));
    // No tag is given for csb_b, yet it must get one: the timeline of an embedded layout is looked
    // up on its node as the action that carries the node's own tag.
    EXPECT_NE(b->getTag(), Node::INVALID_TAG);
    auto* timelineA = dynamic_cast<ActionTimeline*>(a->getActionByTag(a->getTag()));
    auto* timelineB = dynamic_cast<ActionTimeline*>(b->getActionByTag(b->getTag()));
    ASSERT_TRUE(timelineA && timelineB);
    EXPECT_NE(timelineA, timelineB);

    // The clip lasts six frames and then holds its last one, so after ten steps the first knob
    // rests at 50. The second timeline was not started and its knob stays at 0.
    timelineA->play("on", false);
    frames(10);
    EXPECT_EQ(a->getChildByName("knob")->getPositionX(), 50);
    EXPECT_EQ(b->getChildByName("knob")->getPositionX(), 0);
    // The knob keeps its full opacity of its own, and the 100 comes from the root of the outer
    // file, two levels up.
    EXPECT_EQ(a->getChildByName("knob")->getDisplayedOpacity(), 100)
        << "opacity cascades into embedded layouts";
}

TEST_F(CsbLoaderTest, TimelineOfAFileDrivesItsTreeAndShowsPictures) {
    write("ui/anim.csb", R"(<Node name="root"><Sprite name="spr" image="ui/green.png"/></Node>
<Timeline speed="2">
  <Track node="spr" property="frame"><Key frame="0" value="ui/green.png"/><Key frame="4" value="ui/red.png"/></Track>
</Timeline>)");
    Node* root = CsbLoader::createNode("ui/anim.csb");
    ASSERT_NE(root, nullptr) << CsbLoader::getLastError();
    scene->addChild(root);
    // createNode does not return the timeline of the file. It is made separately from the same
    // name and has to be run on the root, where its track finds spr by name.
    ActionTimeline* timeline = CsbLoader::createTimeline("ui/anim.csb");
    ASSERT_NE(timeline, nullptr);
    EXPECT_EQ(timeline->getTimeSpeed(), 2);
    root->runAction(timeline);
    auto* sprite = root->getChildByName<Sprite>("spr");
    // Jumping to a frame applies it at once, without a step and regardless of speed. The sprite
    // takes over the size of each picture, 40 by 20 for red and 10 by 10 for green, and going back
    // restores the first.
    timeline->gotoFrameAndPause(4);
    EXPECT_EQ(sprite->getContentSize(), Size(40, 20));
    timeline->gotoFrameAndPause(0);
    EXPECT_EQ(sprite->getContentSize(), Size(10, 10));
}

TEST_F(CsbLoaderTest, ListViewTakesItsChildrenAsItems) {
    write("ui/list.csb", R"(<ListView name="list" size="200,100" itemsMargin="10">
  <Panel name="row" size="200,60"/>
  <Panel name="row" size="200,60"/>
</ListView>)");
    auto* list = dynamic_cast<ui::ListView*>(CsbLoader::createNode("ui/list.csb"));
    ASSERT_NE(list, nullptr) << CsbLoader::getLastError();
    ASSERT_EQ(list->getItems().size(), 2u);
    // Two rows of 60 and one margin of 10 between them give 130, with no margin after the last
    // row.
    EXPECT_EQ(list->getInnerContainerSize(), Size(200, 130));
    // The first row shows at the top.
    const Vec2 top = list->convertToNodeSpace(list->getItem(0)->convertToWorldSpace(Vec2(0, 60)));
    // The content is 130 high and the view 100, so the surplus of 30 has to hang out at the
    // bottom. The upper edge of the first row, 60 in its own space, then meets the upper edge of
    // the view at 100.
    EXPECT_FLOAT_EQ(top.y, 100);
    EXPECT_TRUE(list->isClippingEnabled());
}

TEST_F(CsbLoaderTest, TileMapElementBuildsTheMapAndABrokenMapFailsAtItsLine) {
    const std::string map = std::string(ORVIK_TEST_DATA) + "/tmx/map_csv.tmx";
    // The map is named by its full path, as it lies outside both search folders' test files. The
    // marker inside the element has to become a child of the map, next to the map's own layers.
    write("ui/stage.csb", "<Node name=\"root\">\n  <TileMap name=\"map\" file=\"" + map +
                              "\" position=\"8,4\">\n    <Node name=\"marker\"/>\n  </TileMap>\n</Node>");
    Node* root = CsbLoader::createNode("ui/stage.csb");
    ASSERT_NE(root, nullptr) << CsbLoader::getLastError();
    auto* tiles = root->getChildByName<TMXTiledMap>("map");
    ASSERT_NE(tiles, nullptr);
    EXPECT_EQ(tiles->getPosition(), Vec2(8, 4));
    EXPECT_EQ(tiles->getContentSize(), Size(64, 48));
    EXPECT_NE(tiles->getLayer("background"), nullptr);
    EXPECT_NE(tiles->getChildByName("marker"), nullptr);

    // The tag is never closed, so the map cannot be read. The error must point to the layout that
    // asks for the map, not only to the map file.
    dir.write("ui/broken.tmx", "<map orientation=\"orthogonal\"\n");
    write("ui/no_map.csb", "<Node>\n<TileMap file=\"ui/broken.tmx\"/></Node>");
    write("ui/map_without_file.csb", "<Node>\n<TileMap/></Node>");
    // The two failures below log errors on purpose, and an empty sink keeps them out of the test
    // output until the default is set again.
    setLogSink([](std::string_view) {});
    EXPECT_EQ(CsbLoader::createNode("ui/no_map.csb"), nullptr);
    EXPECT_NE(CsbLoader::getLastError().find("ui/no_map.csb:3: cannot read the tile map \"ui/broken.tmx\""),
              std::string::npos)
        << CsbLoader::getLastError();
    EXPECT_EQ(CsbLoader::createNode("ui/map_without_file.csb"), nullptr);
    EXPECT_NE(CsbLoader::getLastError().find("ui/map_without_file.csb:3:"), std::string::npos)
        << CsbLoader::getLastError();
    setLogSink(nullptr);
}

// One faulty layout: a short label for failure messages, the file to load, and a piece of text the
// error must contain.
struct BrokenFile {
    const char* what;
    const char* file;
    const char* says;
};

// Joins the fixture with a parameter, so that each fault runs as a test of its own with a fresh
// folder and an empty cache.
class CsbLoaderFaults : public CsbLoaderTest, public testing::WithParamInterface<BrokenFile> {};

TEST_P(CsbLoaderFaults, GiveNoNodeAndOneErrorNamingTheFile) {
    write("ui/bad_xml.csb", "<Node>\n<Node>\n</Csb>");
    write("ui/loop_a.csb", "<Node><Embed file=\"ui/loop_b.csb\"/></Node>");
    write("ui/loop_b.csb", "<Node>\n<Embed file=\"ui/loop_a.csb\"/></Node>");
    write("ui/missing_embed.csb", "<Node>\n<Embed file=\"ui/none.csb\"/></Node>");
    write("ui/styles_only.csb", "<Style name=\"a\" z=\"1\"/>");
    write("ui/list_of_nodes.csb", "<ListView>\n<Node/></ListView>");
    const auto& broken = GetParam();
    std::vector<std::string> lines;
    // Collects the log lines by reference, so the sink is reset before the list goes out of scope.
    setLogSink([&](std::string_view line) { lines.emplace_back(line); });
    EXPECT_EQ(CsbLoader::createNode(broken.file), nullptr) << broken.what;
    setLogSink(nullptr);
    EXPECT_NE(CsbLoader::getLastError().find(broken.says), std::string::npos) << CsbLoader::getLastError();
    // Exactly one line, even when the fault lies in an embedded file: the outer file must not
    // report the same failure a second time.
    EXPECT_EQ(lines.size(), 1u) << broken.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CsbLoaderFaults,
    testing::Values(BrokenFile{"missing", "ui/none.csb", "ui/none.csb: no such layout file"},
                    BrokenFile{"malformed", "ui/bad_xml.csb", "ui/bad_xml.csb:4: malformed"},
                    BrokenFile{"embeds itself", "ui/loop_a.csb", "ui/loop_b.csb:3: embedding"},
                    BrokenFile{"missing embed", "ui/missing_embed.csb",
                               "ui/missing_embed.csb:3: no such embedded layout"},
                    BrokenFile{"no node", "ui/styles_only.csb", "holds no node"},
                    BrokenFile{"plain item", "ui/list_of_nodes.csb",
                               "ui/list_of_nodes.csb:3: the items of a ListView"}));

} // namespace
