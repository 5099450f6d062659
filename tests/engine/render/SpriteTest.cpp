/*
 * Draws small sprites offscreen and reads pixels back to check frame lookup, flipping, tinting,
 * rotation, batching and culling, and checks how the frame and texture caches load, drop and
 * report. Most tests create a GLTestView first and a Sheet after it, so the Sheet is destroyed
 * first and empties the caches while the view still exists. Those caches are singletons that
 * outlive a test, so whatever one test leaves in them is seen by the next. Tests of error messages
 * redirect the global log sink into a local vector and put it back before checking.
 */
#include "engine/render/Sprite.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"

#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/support/GLTestView.h"
#include "engine/support/TempDir.h"

#include <gtest/gtest.h>

using namespace engine;
using enginetest::GLTestView;

namespace {

// Packed as 0xRRGGBBAA, the layout that blocks() unpacks and getPixel returns. BLACK is also what
// a pixel reads when no sprite covers it.
constexpr uint32_t RED = 0xFF0000FF, GREEN = 0x00FF00FF, BLUE = 0x0000FFFF, WHITE = 0xFFFFFFFF,
                   BLACK = 0x000000FF;

// A 20 x 10 sheet: a red block on the left, a green one on the right; each 10 x 10.
struct Sheet {
    // Must stay the first member: the two below write into this directory as they are initialised,
    // and members are initialised in order of declaration.
    enginetest::TempDir dir;
    std::string picture =
        enginetest::writePicture(dir.path() + "sheet.png", 20, 10, enginetest::blocks({{RED, GREEN}}, 10));
    // The frame "outside" spans x = 15 to 25 on a sheet 20 wide, so it does not fit.
    std::string sheet = dir.write("sheet.xml", R"(<sheet texture="sheet.png">
    <frame name="red" x="0" y="0" w="10" h="10"/>
    <frame name="green" x="10" y="0" w="10" h="10"/>
    <frame name="outside" x="15" y="0" w="10" h="10"/>
</sheet>)");
    ~Sheet() {
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        TextureCache::getInstance()->removeAllTextures();
    }
};

} // namespace

TEST(Sprite, AFrameNameResolvesFromASheetOrAFile) {
    GLTestView gl(40, 20);
    REQUIRE_GL(gl);
    Sheet sheet;
    // Loading succeeds even though one of the frames is refused.
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet.sheet));
    EXPECT_FALSE(SpriteFrameCache::getInstance()->hasSpriteFrame("outside")); // rejected, not clipped

    Node* root = Node::create();
    Sprite* green = Sprite::createWithSpriteFrameName("green");
    Sprite* whole = Sprite::create(sheet.picture); // a file name works as a frame name
    ASSERT_NE(green, nullptr);
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(green->getContentSize(), Size(10, 10));
    EXPECT_EQ(whole->getContentSize(), Size(20, 10));
    // Positions are sprite centres. Green covers x 0 to 10 and y 10 to 20; the whole sheet covers
    // x 20 to 40 and y 0 to 10, with red up to x = 30. That leaves (5, 5) uncovered.
    green->setPosition(5, 15);
    whole->setPosition(30, 5);
    root->addChild(green);
    root->addChild(whole);
    const Image image = gl.draw(root);
    EXPECT_EQ(GLTestView::at(image, 5, 15), GREEN);
    EXPECT_EQ(GLTestView::at(image, 24, 5), RED);
    EXPECT_EQ(GLTestView::at(image, 36, 5), GREEN);
    EXPECT_EQ(GLTestView::at(image, 5, 5), BLACK);

    EXPECT_EQ(Sprite::create("no-such-picture.png"), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrameName("no-such-frame"), nullptr);
}

TEST(Sprite, FlipsTintsFadesAndRotates) {
    GLTestView gl(40, 20);
    REQUIRE_GL(gl);
    Sheet sheet;
    Node* root = Node::create();
    Sprite* flipped = Sprite::create(sheet.picture);
    flipped->setFlippedX(true);
    flipped->setPosition(10, 5);
    // The rectangle picks the red block alone. Tinting multiplies the channels, so (255, 0, 0) by
    // (0, 255, 255) gives 0 in each; without the tint, about half red would show.
    Sprite* faded = Sprite::create(sheet.picture, Rect(0, 0, 10, 10));
    faded->setOpacity(128);
    faded->setColor(Color3B(0, 255, 255)); // red tinted cyan is black, at half opacity over black
    faded->setPosition(25, 15);
    Sprite* turned = Sprite::create(sheet.picture);
    turned->setRotation(180); // clockwise half turn: green comes left
    turned->setPosition(30, 5);
    root->addChild(flipped);
    root->addChild(faded);
    root->addChild(turned);
    const Image image = gl.draw(root);
    // The two sheet-wide sprites sit side by side, x 0 to 20 and 20 to 40, so each sample belongs
    // to one of them. Unturned and unflipped, both would show red on the left.
    EXPECT_EQ(GLTestView::at(image, 3, 5), GREEN);
    EXPECT_EQ(GLTestView::at(image, 17, 5), RED);
    EXPECT_EQ(GLTestView::at(image, 25, 15), BLACK);
    EXPECT_EQ(GLTestView::at(image, 23, 5), GREEN);
    EXPECT_EQ(GLTestView::at(image, 37, 5), RED);
}

TEST(Sprite, SpritesOfOneSheetDrawInOneCallAndOffScreenOnesAreSkipped) {
    GLTestView gl(40, 20);
    REQUIRE_GL(gl);
    Sheet sheet;
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet.sheet));
    Node* root = Node::create();
    for (int i = 0; i < 50; ++i) {
        Sprite* s = Sprite::createWithSpriteFrameName(i % 2 ? "red" : "green");
        // Centres run over x 0 to 30 and y 0 to 10, so some sprites hang over the edge. They are
        // still partly visible and must not be culled; only the one at (500, 500) is.
        s->setPosition(float(i % 4) * 10, float(i % 3) * 5);
        root->addChild(s);
    }
    Sprite* away = Sprite::createWithSpriteFrameName("red");
    away->setPosition(500, 500);
    root->addChild(away);
    gl.draw(root);
    // Red and green frames alternate but share one texture, which lets all 50 go out in a single
    // call.
    EXPECT_EQ(gl.renderer.getLastFrameDrawCalls(), 1u);
    EXPECT_EQ(gl.renderer.getCulledCount(), 1u);
}

TEST(SpriteFrameCache, DroppingUnusedFramesKeepsThoseInUse) {
    GLTestView gl(40, 20);
    REQUIRE_GL(gl);
    Sheet sheet;
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    ASSERT_TRUE(cache->addSpriteFramesWithFile(sheet.sheet));
    // The reference has to be taken before the pool is cleared, or nothing would be sure to keep
    // the sprite, and with it the frame, alive.
    RefPtr<Sprite> green(Sprite::createWithSpriteFrameName("green"));
    ASSERT_NE(green.get(), nullptr);
    // References still waiting in the pool could make a frame look used, so they are released
    // before the cache decides what to drop.
    AutoreleasePool::getInstance().clear();
    cache->removeUnusedSpriteFrames();
    EXPECT_TRUE(cache->hasSpriteFrame("green"));
    EXPECT_FALSE(cache->hasSpriteFrame("red"));
    EXPECT_FALSE(cache->isSpriteFramesWithFileLoaded(sheet.sheet)) << "the sheet is no longer whole";
    // Loading the same file again must bring back the dropped frame, not stop because the sheet
    // was loaded once before.
    ASSERT_TRUE(cache->addSpriteFramesWithFile(sheet.sheet));
    EXPECT_TRUE(cache->hasSpriteFrame("red"));
}

TEST(SpriteFrameCache, BadSheetsSayWhichFileAndLine) {
    enginetest::TempDir dir;
    std::vector<std::string> lines;
    // The sink holds a reference to the local vector, so it must be reset before this function
    // returns. Only EXPECT checks stand in between, because a failing ASSERT would return early
    // and leave the reference dangling.
    setLogSink([&](std::string_view line) { lines.emplace_back(line); });
    const std::string broken =
        dir.write("broken.xml", "<sheet texture=\"a.png\">\n<frame name=\"x\"\n</sheet>");
    EXPECT_FALSE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(broken));
    EXPECT_FALSE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(dir.path() + "missing.xml"));
    setLogSink(nullptr);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("broken.xml:"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("missing.xml"), std::string::npos) << lines[1];
}

TEST(Sprite, AnUnreadablePictureGivesNoSpriteAndOneLineNamingIt) {
    GLTestView gl(8, 8);
    REQUIRE_GL(gl);
    const std::string data = std::string(ORVIK_TEST_DATA) + "/engine/";
    for (const std::string name : {"absent.png", "not_an_image.png", "truncated.png"}) {
        std::vector<std::string> lines;
        setLogSink([&](std::string_view line) { lines.emplace_back(line); });
        EXPECT_EQ(Sprite::create(data + name), nullptr);
        // The failure is remembered per path, so code that keeps asking for a broken picture does
        // not flood the log.
        EXPECT_EQ(Sprite::create(data + name), nullptr); // asked again: no second complaint
        // The vector lives for one pass of the loop, so the sink is reset on each pass, ahead of
        // the ASSERT that may return.
        setLogSink(nullptr);
        ASSERT_EQ(lines.size(), 1u) << name;
        EXPECT_NE(lines[0].find(name), std::string::npos) << lines[0];
    }
    // There is no Sheet here to empty the cache, so it is done by hand while gl still exists.
    TextureCache::getInstance()->removeAllTextures();
}
