/*
 * Plays a real episode in the video screen and checks its controls, clock, full-screen switch,
 * lock, seeking and recovery from the background. The path and play option are static and must be
 * set before the scene is created. Tests press buttons mostly through procMenu and then let frames
 * run, since the player changes state over time. The writable folder is redirected to a temporary
 * one for each test, so stored episodes cannot leak between tests.
 */
#include "IdleSceneTestSupport.h"

#include "../../engine/support/TempDir.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "idle_battle/framework/CProgressTimer.h"
#include "idle_battle/scenes/CVideoPlayerScene.h"
#include "screens/CVideoPlayer.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>

using idletest::IdleSceneTest;

namespace {

// The first episode that the game ships: eight seconds.
const std::string kEpisode = std::string(ORVIK_RES_DIR) + "/idle_battle/video/ep_1_1.mp4";
constexpr float kEpisodeSeconds = 8.0f;

// The video screen over the shipped records, entered as its caller enters it, with a writable folder
// of its own.
class VideoPlayerSceneTest : public IdleSceneTest {
protected:
    // The old XDG_DATA_HOME is copied into a string before setenv, which may invalidate the
    // pointer from getenv. The flag keeps an unset variable apart from an empty one, so TearDown
    // can restore either case exactly.
    void SetUp() override {
        IdleSceneTest::SetUp();
        const char* kept = std::getenv("XDG_DATA_HOME");
        keptDataHome = kept != nullptr ? kept : "";
        hadDataHome = kept != nullptr;
        ::setenv("XDG_DATA_HOME", data.path().c_str(), 1);
        CEnv::getInstance()->setDesignSize(1280, 720);
        CVideoPlayerScene::setInitialVideoPath(kEpisode);
        CVideoPlayerScene::setPlayOption(CVideoPlayerScene::PLAY_ONE);
        (void)CEnv::getInstance()->isAppEnteredForeground();
        CBaseScene::replaceScene(
            nullptr, "video_player", [] { return CVideoPlayerScene::createScene(); }, -1, 0.0f);
        frames(2);
        // createScene returns a scene that holds the screen as a child, so the screen is looked up
        // by type among the running scene's children.
        for (engine::Node* child : director()->getRunningScene()->getChildren()) {
            if (auto* found = dynamic_cast<CVideoPlayerScene*>(child)) {
                screen = found;
            }
        }
        ASSERT_NE(screen, nullptr);
    }
    void TearDown() override {
        // An empty scene replaces the video screen and gets one frame before the data folder
        // variable is restored, so the screen is off stage by then.
        director()->runWithScene(engine::Scene::create());
        frames(1);
        hadDataHome ? ::setenv("XDG_DATA_HOME", keptDataHome.c_str(), 1) : ::unsetenv("XDG_DATA_HOME");
        IdleSceneTest::TearDown();
    }
    static void seconds(float s) { frames(static_cast<int>(std::lround(s * 60.0f))); }
    bool shows(const std::string& menu) const { return screen->getMenu(menu)->isVisible(); }
    std::string label(const std::string& name) const { return screen->getLabel(name)->getString(); }
    // Uses 0.2 s of the episode before it returns; the times in the tests below count from there.
    void startPlaying() {
        screen->procMenu("play_big");
        seconds(0.2f);
        ASSERT_EQ(screen->getState(), CVideoPlayerScene::STATE_PLAYING);
    }

    enginetest::TempDir data;
    std::string keptDataHome;
    bool hadDataHome = false;
    CVideoPlayerScene* screen = nullptr;
};

TEST_F(VideoPlayerSceneTest, OpensOnThePreviewAndShowsTheTimeWhilePlaying) {
    EXPECT_FALSE(screen->getVideoView()->isVisible());
    EXPECT_TRUE(shows("play_big"));
    EXPECT_TRUE(shows("play"));
    EXPECT_FALSE(shows("pause"));
    EXPECT_TRUE(shows("playopt_one"));
    EXPECT_FALSE(screen->getMenu("backward")->isEnabled()) << "no neighbouring episode is stored";
    EXPECT_FALSE(screen->getMenu("forward")->isEnabled());
    EXPECT_EQ(label("elapsed_time"), "00:00");

    startPlaying();
    EXPECT_TRUE(screen->getVideoView()->isVisible());
    EXPECT_FALSE(shows("play_big"));
    EXPECT_TRUE(shows("pause"));
    // About 0.2 + 2.3 = 2.5 s have now played. The elapsed label drops the fraction and shows 2;
    // the remaining 5.5 s show as 5. The two labels therefore need not add up to the full 8.
    seconds(2.3f);
    EXPECT_NEAR(screen->getDuration(), kEpisodeSeconds, 0.1f);
    EXPECT_EQ(label("elapsed_time"), "00:02");
    EXPECT_EQ(label("remained_time"), "00:05");
    const float shown = screen->getProgressTimer("progress")->getTimer()->getPercentage();
    EXPECT_NEAR(shown, screen->getPosition() / screen->getDuration() * 100.0f, 1.0f);

    // Whole seconds, minutes and seconds: 125.7 s of 300 s.
    EXPECT_EQ(CVideoPlayerScene::formatTime(125.7f), "02:05");
    // 300 - 125.7 leaves 174.3 s, cut to 174, which is 2 minutes and 54 seconds.
    EXPECT_EQ(CVideoPlayerScene::formatTime(300.0f - 125.7f), "02:54");

    // This brings the total to about 8.5 s, past the end of the 8 s episode.
    seconds(6.0f);
    EXPECT_EQ(screen->getState(), CVideoPlayerScene::STATE_COMPLETED) << "one video, then it stops";
    EXPECT_FALSE(screen->getMenu("play")->isLocked()) << "the menus come back after the end";
    EXPECT_TRUE(shows("play"));
    EXPECT_TRUE(screen->getMenu("play")->isEnabled()) << "play starts the ended video again";
    EXPECT_FALSE(shows("pause"));
    EXPECT_TRUE(stops.empty());
}

TEST_F(VideoPlayerSceneTest, FiveIdleSecondsFillTheScreenAndAPauseBringsTheControlsBack) {
    startPlaying();
    seconds(1.0f);
    // Without this touch the idle count would reach 1.0 + 4.5 = 5.5 s at the first check and full
    // screen would already be on. Counted from the touch it is 4.5 s there and 5.2 s at the second
    // check.
    touch(0, engine::Vec2(640, 400));
    release(0, engine::Vec2(640, 400));
    seconds(4.5f);
    EXPECT_FALSE(screen->getVideoView()->isFullScreenEnabled()) << "the touch started the count again";
    seconds(0.7f);
    EXPECT_TRUE(screen->getVideoView()->isFullScreenEnabled());

    // In full screen the first pause only brings the controls back; it takes a second one to pause
    // the video.
    screen->procMenu("pause");
    seconds(0.1f);
    EXPECT_FALSE(screen->getVideoView()->isFullScreenEnabled());
    EXPECT_TRUE(screen->getVideoView()->isPlaying()) << "leaving full screen plays on";
    screen->procMenu("pause");
    seconds(0.1f);
    EXPECT_EQ(screen->getState(), CVideoPlayerScene::STATE_PAUSED);
    EXPECT_TRUE(shows("play"));
}

TEST_F(VideoPlayerSceneTest, ThePlayOptionButtonCyclesThroughTheFourModes) {
    const char* menus[] = {"playopt_one", "playopt_all", "playopt_repeat_one", "playopt_repeat_all"};
    for (int press = 1; press <= 4; ++press) {
        // Each press uses the button that is showing at that moment. Starting from option 0, the
        // presses lead to 1, 2, 3 and back to 0; the fourth press goes through menus[3] and must
        // show menus[0].
        screen->procMenu(menus[(press - 1) % 4]);
        EXPECT_EQ(CVideoPlayerScene::getPlayOption(), press % 4);
        // Checking all four buttons proves that exactly one is visible, not just that the right
        // one is.
        for (int option = 0; option < 4; ++option) {
            EXPECT_EQ(shows(menus[option]), option == press % 4) << press << " " << menus[option];
        }
    }
}

TEST_F(VideoPlayerSceneTest, ComingBackFromTheBackgroundReplaysWhereThePlayerWas) {
    startPlaying();
    seconds(2.0f);
    screen->procMenu("pause");
    seconds(0.2f);
    ASSERT_EQ(screen->getState(), CVideoPlayerScene::STATE_PAUSED);
    // Kept before the restore, because the video is opened again and the position has to be found
    // anew.
    const float pausedAt = screen->getPosition();

    CEnv::getInstance()->appWillEnterForeground();
    frames(1);
    EXPECT_TRUE(screen->isRestoring());
    seconds(1.0f);
    // The restore spreads over several frames through queued actions. It is finished only when the
    // flag is down and the queue is empty, and the player must then be paused as before, not
    // playing.
    EXPECT_FALSE(screen->isRestoring());
    EXPECT_EQ(screen->getReservedActionCount(), 0u);
    EXPECT_EQ(screen->getState(), CVideoPlayerScene::STATE_PAUSED);
    EXPECT_EQ(screen->getVideoView()->getFileName(), kEpisode);
    EXPECT_NEAR(screen->getVideoView()->getCurrentTime(), pausedAt, 0.1f);
    EXPECT_TRUE(shows("play"));

    // Nothing playing: back on the preview.
    screen->getVideoView()->stop();
    seconds(0.1f);
    CEnv::getInstance()->appWillEnterForeground();
    frames(2);
    EXPECT_FALSE(screen->getVideoView()->isVisible());
    EXPECT_TRUE(shows("play_big"));
}

TEST_F(VideoPlayerSceneTest, TheLockFreezesEveryControlButItself) {
    startPlaying();
    // The buttons are named after the current state: pressing "unlock" locks the player, and
    // "lock" is then the one control left usable to undo it.
    screen->procMenu("unlock");
    EXPECT_TRUE(screen->isPlayerLocked());
    EXPECT_TRUE(screen->getMenu("pause")->isLocked());
    EXPECT_FALSE(screen->getMenu("lock")->isLocked());
    // The back key presses the lock first.
    backKey();
    EXPECT_FALSE(screen->isPlayerLocked());
    EXPECT_FALSE(screen->getMenu("pause")->isLocked());
    EXPECT_TRUE(shows("unlock"));
}

TEST_F(VideoPlayerSceneTest, ATouchOnTheGaugeSeeks) {
    startPlaying();
    seconds(1.0f);
    // Points left of the gauge are held at 0 and points right of it at 99.9999, so a touch never
    // asks for a full 100 percent.
    const engine::Rect area = screen->getSeekArea();
    EXPECT_FLOAT_EQ(screen->getPercentageOfProgressBarFromTouchPoint(area.origin - engine::Vec2(50, 0)),
                    0.0f);
    EXPECT_FLOAT_EQ(
        screen->getPercentageOfProgressBarFromTouchPoint(area.origin + engine::Vec2(area.size.width + 50, 0)),
        99.9999f);
    // Three quarters along the gauge means 0.75 * 8 = 6 s. The height is off centre but inside the
    // area, since a third is less than half. The tolerance leaves room for the 0.2 s that play on
    // after the seek.
    const engine::Vec2 threeQuarters(area.getMinX() + area.size.width * 0.75f,
                                     area.getMidY() + area.size.height / 3);
    touch(0, threeQuarters);
    release(0, threeQuarters);
    seconds(0.2f);
    EXPECT_NEAR(screen->getVideoView()->getCurrentTime(), 0.75f * kEpisodeSeconds, 0.4f);
}

TEST_F(VideoPlayerSceneTest, TheSearchForAStoredEpisodeEnds) {
    EXPECT_EQ(screen->getFirstExistingAniPath(true), "") << "nothing stored";
    const std::string folder = engine::FileUtils::getInstance()->getWritablePath();
    // The temporary stream closes at the end of the statement, so the file exists before the
    // search. Episode 2 is missing, which shows that the search steps over gaps, and one character
    // of content is enough for a match.
    std::ofstream(folder + "/ep_1_3.mp4") << "x";
    const std::string found = screen->getFirstExistingAniPath(true);
    EXPECT_NE(found.find("ep_1_3.mp4"), std::string::npos) << found;
    EXPECT_EQ(screen->getFirstExistingAniPath(false), "") << "none after the third";

    // The search reads the static path, so changing it affects the screen already open. The stored
    // third episode is still there, so the empty result comes from the name and not from an empty
    // folder.
    CVideoPlayerScene::setInitialVideoPath("idle_battle/video/intro.mp4");
    EXPECT_EQ(screen->getFirstExistingAniPath(true), "") << "a name without a series number";
}

} // namespace
