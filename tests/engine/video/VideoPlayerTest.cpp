/*
 * Puts a VideoPlayer node into a 64 x 64 scene and checks the events and the pixels it produces.
 * The fixture starts the scene, then each test sets a file, starts it, steps the director by 1/60
 * s and draws the scene to read single points. These points count from the top, while node
 * positions count from the bottom. The colours of the quarters show both where the picture lies
 * and which half of the video is playing.
 */
#include "engine/video/VideoPlayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/support/GLTestView.h"

#include <gtest/gtest.h>
#include <vector>

using namespace engine;
using engine::ui::VideoPlayer;
using enginetest::GLTestView;
using enginetest::Rgba;
using PlayerEvent = VideoPlayer::EventType;

namespace {

// quadrants.mp4: 64 x 48, one second; red, green / blue, white quarters until 0.5 s, then yellow, black /
// magenta, cyan.
const std::string kVideo = std::string(ORVIK_TEST_DATA) + "/video/quadrants.mp4";
const Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255};
const Rgba kYellow{255, 255, 0, 255}, kMagenta{255, 0, 255, 255}, kCyan{0, 255, 255, 255};
// Black is also what a point shows where nothing is drawn, and there the tests allow no tolerance.
const Rgba kBlack{0, 0, 0, 255};

class VideoPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        director->reset();
        director->setDesignSize(Size(64, 64));
        // No renderer is set for the main loop; the tests get their pictures from gl.draw when
        // they ask for one.
        director->setRenderer(nullptr);
        scene = Scene::create();
        player = VideoPlayer::create();
        // With the anchor at the lower left corner and no position set, the 64 x 48 box covers the
        // bottom of the screen and leaves the top 16 rows free.
        player->setAnchorPoint(Vec2::ZERO);
        player->setContentSize(Size(64, 48));
        player->addEventListener([this](Ref* sender, PlayerEvent e) {
            EXPECT_EQ(sender, player);
            events.push_back(e);
        });
        scene->addChild(player);
        director->runWithScene(scene);
        // One loop gets the scene running, so the first frame that a test counts already updates
        // the player.
        director->mainLoop(1.0f / 60);
    }
    // The player's listener points at this fixture, so the scene is dropped while the fixture's
    // members still exist.
    void TearDown() override { director->reset(); }
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            director->mainLoop(1.0f / 60);
        }
    }
    // The colour at a point of the screen, x from the left and y from the top.
    Rgba at(const Image& image, int x, int y) { return enginetest::pixelAt(image, x, y); }

    GLTestView gl{64, 64};
    Director* director = Director::getInstance();
    // Plain pointers that own nothing: the director keeps the scene and the scene keeps the
    // player, so neither may be used after a reset.
    Scene* scene = nullptr;
    VideoPlayer* player = nullptr;
    std::vector<PlayerEvent> events;
};

} // namespace

TEST_F(VideoPlayerTest, ShowsEachPictureInItsBoxAndCompletes) {
    REQUIRE_GL(gl);
    player->setFileName(kVideo);
    player->play();
    EXPECT_TRUE(events.empty());
    frames(1);
    EXPECT_EQ(events, std::vector<PlayerEvent>{PlayerEvent::PLAYING});
    Image image = gl.draw(scene);
    // The box is the bottom 48 rows of the 64 x 64 screen: its top quarters are 16 to 40 from the top.
    EXPECT_TRUE(enginetest::near(at(image, 16, 28), kRed, 24)) << at(image, 16, 28);
    EXPECT_TRUE(enginetest::near(at(image, 48, 28), kGreen, 24)) << at(image, 48, 28);
    EXPECT_TRUE(enginetest::near(at(image, 16, 52), kBlue, 24)) << at(image, 16, 52);
    EXPECT_TRUE(enginetest::near(at(image, 48, 52), kWhite, 24)) << at(image, 48, 52);
    EXPECT_TRUE(enginetest::near(at(image, 32, 4), kBlack, 0)) << "nothing above the box";

    // This makes 37 frames, about 0.62 s, which is after the change of colours at 0.5 s. The 40
    // frames further down make 77, about 1.28 s, which is past the end.
    frames(36);
    image = gl.draw(scene);
    EXPECT_TRUE(enginetest::near(at(image, 16, 28), kYellow, 24)) << at(image, 16, 28);
    EXPECT_TRUE(enginetest::near(at(image, 48, 52), kCyan, 24)) << at(image, 48, 52);
    frames(40);
    EXPECT_EQ(events, (std::vector<PlayerEvent>{PlayerEvent::PLAYING, PlayerEvent::COMPLETED}));
    EXPECT_FALSE(player->isPlaying());
}

TEST_F(VideoPlayerTest, KeepingTheAspectRatioCentresThePicture) {
    REQUIRE_GL(gl);
    // A 64 x 48 picture in a 64 x 64 box keeps its size and leaves 8 rows free above and below.
    // Rows 3 and 60 lie in these bars, and the quarters have their centres at rows 8 + 12 = 20 and
    // 8 + 36 = 44.
    player->setContentSize(Size(64, 64));
    player->setKeepAspectRatioEnabled(true);
    player->setFileName(kVideo);
    player->seekTo(0.6f);
    frames(1);
    EXPECT_EQ(events, std::vector<PlayerEvent>{PlayerEvent::PLAYING}) << "a seek plays";
    const Image image = gl.draw(scene);
    EXPECT_TRUE(enginetest::near(at(image, 32, 3), kBlack, 0)) << at(image, 32, 3);
    EXPECT_TRUE(enginetest::near(at(image, 32, 60), kBlack, 0)) << at(image, 32, 60);
    EXPECT_TRUE(enginetest::near(at(image, 16, 20), kYellow, 24)) << at(image, 16, 20);
    EXPECT_TRUE(enginetest::near(at(image, 16, 44), kMagenta, 24)) << at(image, 16, 44);
}

TEST_F(VideoPlayerTest, AMissingFileCompletesAndDrawsNothing) {
    REQUIRE_GL(gl);
    player->setFileName("video/none_such.mp4");
    player->play();
    frames(2);
    // A file that cannot be opened gives no PLAYING first, and COMPLETED comes once although two
    // frames have run.
    EXPECT_EQ(events, std::vector<PlayerEvent>{PlayerEvent::COMPLETED});
    const Image image = gl.draw(scene);
    // (32, 32) lies inside the player's box, so black here means that the player itself drew
    // nothing.
    EXPECT_TRUE(enginetest::near(at(image, 32, 32), kBlack, 0));
}

TEST_F(VideoPlayerTest, FullScreenCoversTheVisibleScreen) {
    REQUIRE_GL(gl);
    // The small box reaches from x = 30 to x = 46, so the points at x = 8 and x = 56 can show the
    // video only if it covers the whole screen.
    player->setContentSize(Size(16, 16));
    player->setPosition(Vec2(30, 5));
    player->setFullScreenEnabled(true);
    player->setFileName(kVideo);
    player->play();
    frames(1);
    const Image image = gl.draw(scene);
    EXPECT_TRUE(enginetest::near(at(image, 8, 8), kRed, 24)) << at(image, 8, 8);
    EXPECT_TRUE(enginetest::near(at(image, 56, 8), kGreen, 24)) << at(image, 56, 8);
    EXPECT_TRUE(enginetest::near(at(image, 8, 56), kBlue, 24)) << at(image, 8, 56);
    EXPECT_TRUE(enginetest::near(at(image, 56, 56), kWhite, 24)) << at(image, 56, 56);
    player->setFullScreenEnabled(false);
    // No frame runs in between, so leaving full screen has to take effect on the very next draw;
    // (8, 8) is then outside the box again.
    EXPECT_TRUE(enginetest::near(at(gl.draw(scene), 8, 8), kBlack, 0));
}
