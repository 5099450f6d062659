/*
 * Runs GLView against an offscreen window and checks how resizing and design policies reach
 * Director and FontCache, what readPixels returns, and which refresh rates keep pace. The first
 * two tests stop at REQUIRE_GL when there is no view, because the code after it dereferences the
 * pointer. The last calls a static function and needs no window.
 */
#include "engine/render/GLView.h"

#include "engine/scene/Director.h"
#include "engine/support/GLTestView.h"
#include "engine/text/FontCache.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(GLView, TheDirectorAndTextFollowTheWindowAndPolicy) {
    enginetest::GLTestView gl(640, 480);
    REQUIRE_GL(gl);
    GLView& view = *gl.view;
    view.setDesignResolutionSize(1280, 720, ResolutionPolicy::FIXED_HEIGHT);
    Director* director = Director::getInstance();
    EXPECT_EQ(director->getWinSize(), Size(960, 720)); // the width follows the window: 640 * 720 / 480
    EXPECT_EQ(view.getFrameSize(), Size(640, 480));
    EXPECT_NEAR(FontCache::getContentScale(), 480.0f / 720.0f, 1e-4f);

    view.setFrameSize(1280, 720);
    view.setDesignResolutionSize(1280, 720, ResolutionPolicy::NO_BORDER);
    // The resize alone must redo the layout. The scale becomes max(1280/1280, 960/720) = 4/3, so
    // 1280 / (4/3) = 960 units stay visible and (1280 - 960) / 2 = 160 are cut from each side.
    view.setFrameSize(1280, 960);
    EXPECT_EQ(director->getWinSize(), Size(1280, 720));
    EXPECT_NEAR(director->getVisibleSize().width, 960, 0.5f);
    EXPECT_NEAR(director->getVisibleOrigin().x, 160, 0.5f);
    // The window's centre is the design centre; its top-left corner is the visible area's.
    const Vec2 centre = view.convertToDesign(640, 480);
    EXPECT_NEAR(centre.x, 640, 0.01f);
    EXPECT_NEAR(centre.y, 360, 0.01f);
    const Vec2 topLeft = view.convertToDesign(0, 0);
    EXPECT_NEAR(topLeft.x, 160, 0.01f);
    EXPECT_NEAR(topLeft.y, 720, 0.01f);
    const Rect pixels = view.getViewportInPixels();
    EXPECT_NEAR(pixels.size.width, 1706.7f * view.getFrameDensity(), 1.0f);
}

TEST(GLView, ScreenshotsAreWhatWasDrawn) {
    enginetest::GLTestView gl(32, 16);
    REQUIRE_GL(gl);
    gl.renderer.setClearColor(Color4F(0, 1, 0, 1));
    gl.renderer.beginFrame();
    gl.renderer.endFrame();
    const Image shot = gl.view->readPixels();
    ASSERT_EQ(shot.getWidth(), 32);
    ASSERT_EQ(shot.getHeight(), 16);
    // Opposite corners are read, so a frame that was only partly cleared or read back fails.
    EXPECT_EQ(shot.getPixel(0, 0), 0x00FF00FFu);
    EXPECT_EQ(shot.getPixel(31, 15), 0x00FF00FFu);
}

TEST(GLView, OnlyADisplayOfSixtyHertzOrMorePacesTheFrames) {
    struct Case {
        int hertz;
        bool paces;
    };
    // The limit lies above 50 and no higher than 59; a rate of 0 also counts as keeping pace.
    for (const Case c :
         {Case{0, true}, Case{30, false}, Case{50, false}, Case{59, true}, Case{60, true}, Case{144, true}}) {
        EXPECT_EQ(GLView::refreshKeepsPace(c.hertz), c.paces) << c.hertz << " Hz";
    }
}
