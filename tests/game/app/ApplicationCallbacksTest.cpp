/*
 * Drives the background and foreground callbacks of ApplicationHost by hand and checks what they
 * do to the director, the playing music and the shared game status. The status is reached through
 * the CEnv singleton, so its fields carry over from one step to the next and have to be set before
 * each callback.
 */
#include "../ui/UiTestSupport.h"

#include "app/ApplicationHost.h"
#include "app/CEnv.h"
#include "app/CGameStatus.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Director.h"

#include <gtest/gtest.h>

namespace {

class ApplicationCallbacks : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        CSingletonBase<CEnv>::getInstance()->initGameStatus();
        status = CSingletonBase<CEnv>::getInstance()->getGameStatus();
        ASSERT_NE(status, nullptr);
    }
    // The status and the audio engine outlive the test, so the changed fields, the music and a
    // director that may still be paused are put back before the base class tears down.
    void TearDown() override {
        status->_playState = CGameStatus::PLAY_STATE_ENTERING;
        status->_pauseOnResume = false;
        status->_rankingCooldown = 0.0f;
        engine::AudioEngine::stopAll();
        director()->resume();
        UiTest::TearDown();
    }
    CGameStatus* status = nullptr;
};

} // namespace

TEST_F(ApplicationCallbacks, BackgroundPausesAndForegroundResumesAndStartsTheRankingWait) {
    ApplicationHost host;
    CEnv* env = CSingletonBase<CEnv>::getInstance();
    const int music = engine::AudioEngine::play2d("sound/bgm/bgm_0.mp3", true, 1.0f);
    ASSERT_NE(music, engine::AudioEngine::INVALID_AUDIO_ID);

    // A return without a trip to the background before it leaves the wait alone.
    status->_rankingCooldown = 3.0f;
    host.applicationWillEnterForeground();
    EXPECT_FLOAT_EQ(status->_rankingCooldown, 3.0f);
    EXPECT_TRUE(env->isAppEnteredForeground());
    // Asking clears the flag, so the second call gives false until the next return.
    EXPECT_FALSE(env->isAppEnteredForeground()) << "reported once";

    status->_playState = CGameStatus::PLAY_STATE_ENTERING;
    host.applicationDidEnterBackground();
    EXPECT_TRUE(director()->isPaused());
    EXPECT_EQ(engine::AudioEngine::getState(music), engine::AudioEngine::AudioState::PAUSED);
    EXPECT_FALSE(status->_pauseOnResume) << "no stage is being played";
    host.applicationWillEnterForeground();
    EXPECT_FALSE(director()->isPaused());
    EXPECT_EQ(engine::AudioEngine::getState(music), engine::AudioEngine::AudioState::PLAYING);
    // The wait is set to 10, not added to the 3 seconds left over from before.
    EXPECT_FLOAT_EQ(status->_rankingCooldown, 10.0f) << "also while an earlier wait still ran";

    // Going to the background looks at the play state at that moment, so it has to be set before
    // the callback.
    status->_playState = CGameStatus::PLAY_STATE_PLAYING;
    status->_rankingCooldown = 0.0f;
    host.applicationDidEnterBackground();
    EXPECT_TRUE(status->_pauseOnResume) << "the stage pauses at its next update";
    host.applicationWillEnterForeground();
    EXPECT_FLOAT_EQ(status->_rankingCooldown, 10.0f);
    EXPECT_TRUE(env->isAppEnteredForeground()) << "each return is reported";
    EXPECT_TRUE(stops.empty());
}
