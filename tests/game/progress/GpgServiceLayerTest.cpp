/*
 * Checks how a layer of the games service signs in, saves, loads, shows leaderboards and submits
 * scores against a local service. The layer starts an operation, its result arrives while the
 * frame queue runs, and the outcome is left as a status in the shared bridge, which the tests
 * poll. The sign-in state, the bridge and the first-start flag are shared and outlive a test, so
 * the set-up puts them into a known state.
 */
#include "progress/LayerBaseGpgService.h"

#include "../TempFolder.h"
#include "app/CEnv.h"
#include "app/GameStop.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "progress/CGPGBridge.h"
#include "progress/CUserManager.h"
#include "progress/StateManager.h"
#include "services/core/FrameQueue.h"
#include "services/games/GamesService.h"
#include "services/settings/Settings.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

namespace {

// A layer of the games service as the home and in-game layers are.
class GpgLayer : public LayerBaseGpgService {
public:
    nlohmann::json& document() { return *_savedGameDocument; }
};

using gametest::TempFolder;

class GpgServiceLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        director()->reset();
        director()->setDesignSize(engine::Size(1280, 720));
        director()->setRenderer(nullptr);
        engine::FileUtils::getInstance()->addSearchPath(ORVIK_RES_DIR);
        director()->runWithScene(engine::Scene::create());
        GameStop::SetHook([this](const std::string& reason) { stops.push_back(reason); });
        CSingletonBase<CEnv>::getInstance()->initUserManager();
        settings.apply(R"({"leaderboards": {"total_stars": "stars", "quest_score": "quests"}})", "test");
        games = std::make_unique<services::GamesService>(frames, settings, folder.path());
        StateManager::gameServices = nullptr;
        StateManager::isSignedIn = false;
        StateManager::SetPlatform(games.get());
        // With this flag true, initGPG() signs out a player who is signed in; the other tests want
        // a plain sign-in.
        LayerBaseGpgService::_isFirstInit = false;
        bridge()->setSavedGamesStatus(GPG_SAVED_GAMES_NORMAL);
        bridge()->setLeaderBoardStatus(GPG_LEADER_BOARD_STATUS_NORMAL);
        // The layer joins no scene, so the reference from new is the only one the test holds, and
        // it has to be released by hand.
        layer = new GpgLayer();
        layer->init();
    }
    void TearDown() override {
        if (layer != nullptr) {
            layer->release();
        }
        // Running work ends before the pointers to the service are cleared, and these are cleared
        // before the service itself goes.
        games->waitUntilIdle();
        StateManager::gameServices = nullptr;
        StateManager::isSignedIn = false;
        StateManager::SetPlatform(nullptr);
        StateManager::setCallback(nullptr);
        games.reset();
        GameStop::SetHook({});
        director()->reset();
    }

    static engine::Director* director() { return engine::Director::getInstance(); }
    static CGPGBridge* bridge() { return CSingletonBase<CGPGBridge>::getInstance(); }
    bool stepUntil(const std::function<bool()>& condition) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            // A pass in which the queue ran nothing sleeps for a millisecond, so the loop does not
            // spin while it waits for other threads.
            if (frames.runFrame() == 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            director()->mainLoop(1.0f / 60.0f);
        }
        return condition();
    }
    // The fatal check needs a void function; if it fails, only this helper is left and the test
    // goes on.
    void signIn() {
        layer->initGPG();
        ASSERT_TRUE(stepUntil([] { return bridge()->getLoginStatus() == GPG_LOGIN_STATUS_CONNECTED; }));
    }
    // The waiting status is set before the start, so a status left by the last operation is not
    // taken for the new outcome: two failed saves in a row both end in the same SAVE_FAIL. After
    // 20 seconds without a result the waiting status itself is returned.
    GpgSavedGamesStatus savedGames(const std::function<void()>& start) {
        bridge()->setSavedGamesStatus(GPG_SAVED_GAMES_WAITING_RESPONSE);
        start();
        EXPECT_TRUE(
            stepUntil([] { return bridge()->getSavedGamesStatus() != GPG_SAVED_GAMES_WAITING_RESPONSE; }));
        return bridge()->getSavedGamesStatus();
    }

    services::FrameQueue frames;
    services::Settings settings;
    TempFolder folder;
    std::unique_ptr<services::GamesService> games;
    GpgLayer* layer = nullptr;
    std::vector<std::string> stops;
};

TEST_F(GpgServiceLayerTest, EnteringAgainPassesThroughWaitingAndEndsConnected) {
    signIn();
    // No frame runs before the check, so the layer has to end on connected within the call.
    layer->checkNeedToInitGpg();
    EXPECT_EQ(bridge()->getLoginStatus(), GPG_LOGIN_STATUS_CONNECTED) << "still authorised";
}

TEST_F(GpgServiceLayerTest, TheFirstStartOfTheProcessSignsOutAPlayerLeftSignedIn) {
    signIn();
    // With the flag set, initGPG() takes the sign-out path: waiting at once, disconnected when the
    // result arrives, and the flag is used up.
    LayerBaseGpgService::_isFirstInit = true;
    layer->initGPG();
    EXPECT_EQ(bridge()->getLoginStatus(), GPG_LOGIN_STATUS_WAITING_RESPONSE);
    ASSERT_TRUE(stepUntil([] { return !StateManager::isSignedIn; }));
    EXPECT_EQ(bridge()->getLoginStatus(), GPG_LOGIN_STATUS_DISCONNECTED);
    EXPECT_FALSE(LayerBaseGpgService::_isFirstInit);
}

TEST_F(GpgServiceLayerTest, TheSignInCallbackGoesWithItsLayer) {
    signIn();
    EXPECT_TRUE(static_cast<bool>(StateManager::_callback));
    layer->release();
    // Keeps TearDown from releasing the layer a second time.
    layer = nullptr;
    EXPECT_FALSE(static_cast<bool>(StateManager::_callback));
    StateManager::SignOut();
    ASSERT_TRUE(stepUntil([] { return !StateManager::isSignedIn; }))
        << "a result after the layer went is harmless";
}

TEST_F(GpgServiceLayerTest, SavedGamesReportFailuresAsFailures) {
    signIn();
    EXPECT_EQ(savedGames([&] { layer->gpgLoadGame(); }), GPG_SAVED_GAMES_GAME_LOAD_FAIL)
        << "nothing saved yet";

    EXPECT_EQ(savedGames([&] { layer->createSave("Pelvane", "Orvik", R"({"stage":7})", 4); }),
              GPG_SAVED_GAMES_GAME_SAVE_SUCCESS);
    // Emptied so that the stage found after the load can only come from the saved bytes.
    layer->document() = nullptr;
    EXPECT_EQ(savedGames([&] { layer->gpgLoadGame(); }), GPG_SAVED_GAMES_GAME_LOAD_SUCCESS);
    EXPECT_EQ(layer->document()["stage"], 7);

    // Commit, open and read are made to fail once each, and the failure has to show as that of the
    // running operation, a save or a load.
    games->faults().set("commit", services::Fault{0, 5, "disk full", 1});
    EXPECT_EQ(savedGames([&] { layer->createSave("Pelvane", "Orvik", "{}", 4); }),
              GPG_SAVED_GAMES_GAME_SAVE_FAIL);
    games->faults().set("open", services::Fault{2, 5, "disk full", 1});
    EXPECT_EQ(savedGames([&] { layer->createSave("Pelvane", "Orvik", "{}", 4); }),
              GPG_SAVED_GAMES_GAME_SAVE_FAIL);
    games->faults().set("read", services::Fault{0, 5, "unreadable", 1});
    EXPECT_EQ(savedGames([&] { layer->gpgLoadGame(); }), GPG_SAVED_GAMES_GAME_LOAD_FAIL);

    // Saving does not look at the text, so this succeeds; loading has to parse it and fails, and
    // the document keeps stage 7 from the last good load.
    EXPECT_EQ(savedGames([&] { layer->createSave("Pelvane", "Orvik", "not a document", 4); }),
              GPG_SAVED_GAMES_GAME_SAVE_SUCCESS);
    EXPECT_EQ(savedGames([&] { layer->gpgLoadGame(); }), GPG_SAVED_GAMES_GAME_LOAD_FAIL)
        << "bytes that are no document are not a loaded game";
    EXPECT_EQ(layer->document()["stage"], 7) << "the document is kept";
}

TEST_F(GpgServiceLayerTest, TheLeaderboardScreenReportsItsFailure) {
    LayerBaseGpgService::_autoInitGpg = true;
    layer->gpgShowLeaderBoardAll();
    EXPECT_EQ(bridge()->getLeaderBoardStatus(), GPG_LEADER_BOARD_STATUS_SHOW_FAIL) << "no service yet";

    signIn();
    games->faults().set("show", services::Fault{3, 6, "refused", 1});
    // The first attempt left the same failure status, so without this line the wait would end
    // before the second result.
    bridge()->setLeaderBoardStatus(GPG_LEADER_BOARD_STATUS_WAITING_RESPONSE);
    layer->gpgShowLeaderBoardAll();
    ASSERT_TRUE(stepUntil(
        [] { return bridge()->getLeaderBoardStatus() != GPG_LEADER_BOARD_STATUS_WAITING_RESPONSE; }));
    EXPECT_EQ(bridge()->getLeaderBoardStatus(), GPG_LEADER_BOARD_STATUS_SHOW_FAIL);
}

TEST_F(GpgServiceLayerTest, AMasterAccountSubmitsNoScore) {
    signIn();
    services::Settings masters;
    masters.apply(R"({"master_ids": ["boss"]})", "test");
    CUserManager::setServiceSettings(&masters);
    CUserManager* users = CSingletonBase<CEnv>::getInstance()->getUserManager();
    users->getCommonDb().userId = "boss";
    // No frame runs between the two submissions, so this one must be judged by the id at the
    // moment of the call; judged later, it would count as the player's.
    layer->gpgSubmitScore("stars", 30);
    users->getCommonDb().userId = "player";
    layer->gpgSubmitScore("quests", 12);
    auto boards = games->fetchLeaderboards();
    ASSERT_TRUE(stepUntil([&] { return boards.isComplete(); }));
    // Cleared while the local settings still exist, since the user manager was given their
    // address.
    CUserManager::setServiceSettings(nullptr);
    ASSERT_NE(boards.result(), nullptr);
    ASSERT_EQ(boards.result()->size(), 2u);
    EXPECT_TRUE((*boards.result())[0].entries.empty()) << "the master's score";
    ASSERT_EQ((*boards.result())[1].entries.size(), 1u);
    EXPECT_EQ((*boards.result())[1].entries[0].score, 12);
}

} // namespace
