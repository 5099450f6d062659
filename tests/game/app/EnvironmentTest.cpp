/*
 * Drives the process-wide CEnv through its settings, random draws, foreground flag and service
 * creation, then checks what resetting a locally built CGameStatus clears. The Environment tests
 * all work on one singleton, so frame rate, design size, scale and created services stay in place
 * from one test to the next. A test that changes such a value must restore it or accept that later
 * tests see it. Calls that should stop the program are caught by a StopRecorder and counted.
 */
#include "../data/TableTestUtil.h"

#include "app/CEnv.h"
#include "app/CGameStatus.h"
#include "idle_battle/model/PopupSceneResult.h"
#include "idle_battle/services/CFileServerBridge.h"

#include <gtest/gtest.h>

#include <set>

namespace {

CEnv& env() {
    return *CSingletonBase<CEnv>::getInstance();
}

} // namespace

TEST(Environment, FrameRateKeepsAUsableInterval) {
    // An unusable rate falls back to 30 rather than to the nearest valid one: 61 gives 30, not 60,
    // and zero or negative input never reaches the 1 / fps division.
    const struct {
        int set;
        int fps;
        float interval;
    } cases[] = {{30, 30, 1.0f / 30},
                 {61, 30, 1.0f / 30},
                 {0, 30, 1.0f / 30},
                 {-4, 30, 1.0f / 30},
                 {60, 60, 1.0f / 60}};
    for (const auto& c : cases) {
        env().setFps(c.set);
        EXPECT_EQ(env().getFps(), c.fps) << c.set;
        EXPECT_FLOAT_EQ(env().getInterval(), c.interval) << c.set;
    }
}

TEST(Environment, SizesScaleAndScreenPositions) {
    env().setDesignSize(1280, 1024);
    EXPECT_EQ(env().getScreenPos(engine::Vec2(0.5f, 0.5f)), engine::Vec2(640.0f, 512.0f));
    env().setScale(2.0f);
    EXPECT_FLOAT_EQ(env().getReducedScale(), 0.71f);
    // The scale lives in the shared singleton, so it goes back to 1 for the tests that follow.
    env().setScale(1.0f);
}

TEST(Environment, RandomNumbersLeaveOutTheExcludedValues) {
    std::set<int> seen;
    // With two values left to draw at equal odds, 300 draws miss one of them with a chance of
    // about 2 in 2^300, so the set comparison is steady in practice.
    for (int draw = 0; draw < 300; ++draw) {
        seen.insert(env().getRandomNumber(1, 3, 2));
    }
    EXPECT_EQ(seen, (std::set<int>{1, 3}));
    EXPECT_EQ(env().getRandomNumber(5, 5, 0), 5);

    seen.clear();
    for (int draw = 0; draw < 300; ++draw) {
        // The 9 lies outside the range 0 to 4 and must simply have no effect.
        seen.insert(env().getRandomNumber(0, 4, std::vector<int>{0, 2, 4, 9}));
    }
    EXPECT_EQ(seen, (std::set<int>{1, 3}));
    // With nothing left to draw the answer is the range's start, not an endless search.
    EXPECT_EQ(env().getRandomNumber(7, 7, 7), 7);
    // The list is unsorted and repeats 2, yet still covers 1, 2 and 3, so the start of the range,
    // 1, comes back.
    EXPECT_EQ(env().getRandomNumber(1, 3, std::vector<int>{3, 1, 2, 2}), 1);
}

TEST(Environment, ForegroundIsReportedOnce) {
    EXPECT_FALSE(env().isAppEnteredForeground());
    env().appWillEnterForeground();
    // Reading the flag clears it, which is why the same call answers false right after.
    EXPECT_TRUE(env().isAppEnteredForeground());
    EXPECT_FALSE(env().isAppEnteredForeground());
}

TEST(Environment, ServicesAreCreatedOnce) {
    ASSERT_TRUE(env().initGameStatus());
    CGameStatus* status = env().getGameStatus();
    ASSERT_NE(status, nullptr);
    EXPECT_TRUE(env().initGameStatus());
    EXPECT_EQ(env().getGameStatus(), status);

    ASSERT_TRUE(env().initFileServerBridge());
    CFileServerBridge* bridge = env().fileServerBridge("pelvane");
    ASSERT_NE(bridge, nullptr);
    EXPECT_EQ(bridge->getTaskName(), "pelvane");
    EXPECT_TRUE(env().initFileServerBridge());
    EXPECT_EQ(env().fileServerBridge("pelvane"), bridge);

    tabletest::StopRecorder recorder;
    EXPECT_EQ(env().fileServerBridge("other"), nullptr);
    EXPECT_EQ(recorder.stops.size(), 1u);
}

TEST(GameStatus, ResetEmptiesOnlyTheIdleBattleResult) {
    CGameStatus status;
    EXPECT_EQ(status._popupResultCode, -1);
    // These three get values that the checks after reset() expect to find unchanged.
    status._playState = CGameStatus::PLAY_STATE_PLAYING;
    status._rankingCooldown = 4.0f;
    status._isPaused = true;
    status._popupSceneResult->command = "ok";
    status._popupSceneResult->sceneName = "scene";
    status._popupSceneResult->questionKey = "key";
    status._popupResultCode = 3;
    status._popupResultValue = 8;
    status.reset();
    EXPECT_TRUE(status._popupSceneResult->command.empty());
    EXPECT_TRUE(status._popupSceneResult->sceneName.empty());
    EXPECT_TRUE(status._popupSceneResult->questionKey.empty());
    EXPECT_EQ(status._popupResultCode, -1);
    EXPECT_EQ(status._popupResultValue, 0);
    EXPECT_EQ(status._playState, CGameStatus::PLAY_STATE_PLAYING);
    EXPECT_EQ(status._rankingCooldown, 4.0f);
    EXPECT_TRUE(status._isPaused);
}
