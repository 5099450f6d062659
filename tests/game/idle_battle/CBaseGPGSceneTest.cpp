/*
 * Runs a scene that uses the games service against a GamesService working on a temporary folder.
 * The scene sends requests, their answers wait in a FrameQueue that the tests must run themselves,
 * and the outcome ends up in the CGPGBridge singleton, where the tests read it. StateManager, the
 * bridge, the static flags of CBaseGPGScene and the stop hook are shared by the whole process, so
 * SetUp sets them before a scene is made and TearDown clears what could reach the next test.
 * Signing in also takes frames, so a test that needs a player calls signIn() first.
 */
#include "idle_battle/services/CBaseGPGScene.h"

#include "../TempFolder.h"
#include "app/CEnv.h"
#include "app/CGameStatus.h"
#include "app/GameStop.h"
#include "app/UsefulFunction.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "idle_battle/model/GameDetails.h"
#include "progress/CGPGBridge.h"
#include "progress/StateManager.h"
#include "services/core/FrameQueue.h"
#include "services/games/GamesService.h"
#include "services/settings/Settings.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

// A games-service screen as the intro screen and the hub are.
class GpgScene : public CBaseGPGScene {
public:
    // Gives the document itself, not a copy, so a test can also clear it to prove that a later
    // load filled it.
    nlohmann::json& data() { return _savedData; }
    // A commit sets isSavedGameCommitted only when it falls within a time window that opens here;
    // without a start time the save succeeds but the flag stays false.
    void startSaveNow() { _saveStartTime = __UsefulFunction::getCurrentTime(); }
    // Null when _autoInitGpg was false while the scene was being initialised.
    services::GamesService* services() const { return _gameServices; }
};

using gametest::TempFolder;

class CBaseGPGSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        director()->reset();
        director()->setDesignSize(engine::Size(1280, 720));
        director()->setRenderer(nullptr);
        director()->runWithScene(engine::Scene::create());
        // With the hook in place a stop is noted and the test runs on, so stops can be counted.
        GameStop::SetHook([this](const std::string& reason) { stops.push_back(reason); });
        CEnv::getInstance()->initGameStatus();
        details()->common.isSavedGameCommitted = false;
        games = std::make_unique<services::GamesService>(frames, settings, folder.path());
        StateManager::gameServices = nullptr;
        StateManager::isSignedIn = false;
        StateManager::SetPlatform(games.get());
        // Both flags must be set before makeScene(), because initialising the scene depends on
        // them. With _isFirstInit true, initGPG() would sign the player out.
        CBaseGPGScene::_autoInitGpg = true;
        CBaseGPGScene::_isFirstInit = false;
        bridge()->setSavedGamesStatus(GPG_SAVED_GAMES_NORMAL);
        bridge()->setLeaderBoardStatus(GPG_LEADER_BOARD_STATUS_NORMAL);
        scene = makeScene();
    }
    void TearDown() override {
        // A test may release the scene itself; it then sets the pointer to null so that the
        // reference is not dropped twice.
        if (scene != nullptr) {
            scene->release();
        }
        // Work still under way uses the service and its folder, so it has to end before the
        // service is destroyed.
        games->waitUntilIdle();
        StateManager::gameServices = nullptr;
        StateManager::isSignedIn = false;
        StateManager::SetPlatform(nullptr);
        StateManager::setCallback(nullptr);
        games.reset();
        CBaseGPGScene::_autoInitGpg = true;
        GameStop::SetHook({});
        director()->reset();
    }

    // The scene is not added to the director, so the caller holds its reference and must release()
    // it. Set _autoInitGpg before calling this.
    static GpgScene* makeScene() {
        auto* made = new GpgScene();
        EXPECT_TRUE(made->init());
        return made;
    }
    static engine::Director* director() { return engine::Director::getInstance(); }
    static CGPGBridge* bridge() { return CSingletonBase<CGPGBridge>::getInstance(); }
    static GameDetails* details() { return CEnv::getInstance()->getGameStatus()->_gameDetails.get(); }
    // Each turn runs the queued answers and one director frame, and sleeps a millisecond only when
    // the queue had nothing to run. The condition is asked once more after the loop, so one that
    // comes true in the last turn still counts. After 20 seconds without success the result is
    // false.
    bool stepUntil(const std::function<bool()>& condition) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            if (frames.runFrame() == 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            director()->mainLoop(1.0f / 60.0f);
        }
        return condition();
    }
    // Turns a request answered later into a call that returns its status. The status goes to
    // waiting before the request starts; otherwise the success of an earlier save would pass for
    // the answer to this one. On a timeout the expectation fails and the waiting status is
    // returned.
    GpgSavedGamesStatus savedGames(const std::function<void()>& start) {
        bridge()->setSavedGamesStatus(GPG_SAVED_GAMES_WAITING_RESPONSE);
        start();
        EXPECT_TRUE(
            stepUntil([] { return bridge()->getSavedGamesStatus() != GPG_SAVED_GAMES_WAITING_RESPONSE; }));
        return bridge()->getSavedGamesStatus();
    }
    // Only waits: the sign-in was begun by the scene's start or by gpgLogin(). A failed ASSERT
    // leaves this helper but not the test that called it.
    void signIn() {
        ASSERT_TRUE(stepUntil([] { return StateManager::isSignedIn; }));
    }

    services::FrameQueue frames;
    services::Settings settings;
    TempFolder folder;
    // Declared after the queue, settings and folder it is built on, so it would be destroyed
    // before them even without the reset in TearDown.
    std::unique_ptr<services::GamesService> games;
    GpgScene* scene = nullptr;
    std::vector<std::string> stops;
};

} // namespace

TEST_F(CBaseGPGSceneTest, SavesAndLoadsTheSavedGame) {
    signIn();
    const std::string name = CBaseGPGScene::kSavedGameName;
    EXPECT_EQ(savedGames([&] { scene->loadSave(name); }), GPG_SAVED_GAMES_GAME_LOAD_FAIL)
        << "nothing saved yet";

    EXPECT_EQ(savedGames([&] {
                  scene->createSave(name, CBaseGPGScene::kSavedGameDescription, R"({"gold":12})",
                                    CBaseGPGScene::kPolicyMostRecentlyModified);
              }),
              GPG_SAVED_GAMES_GAME_SAVE_SUCCESS);
    EXPECT_FALSE(details()->common.isSavedGameCommitted) << "no save start was set";
    EXPECT_EQ(savedGames([&] { scene->loadSave(name); }), GPG_SAVED_GAMES_GAME_LOAD_SUCCESS);
    EXPECT_EQ(scene->data()["gold"], 12);

    scene->startSaveNow();
    EXPECT_EQ(savedGames([&] { scene->createSave(name, "Orvik Mobile", "{}", 4); }),
              GPG_SAVED_GAMES_GAME_SAVE_SUCCESS);
    EXPECT_TRUE(details()->common.isSavedGameCommitted) << "committed within the save's window";
}

TEST_F(CBaseGPGSceneTest, FailedCommitsAndUnreadableSavesAreFailures) {
    signIn();
    const std::string name = CBaseGPGScene::kSavedGameName;
    ASSERT_EQ(savedGames([&] { scene->createSave(name, "Orvik Mobile", R"({"gold":12})", 4); }),
              GPG_SAVED_GAMES_GAME_SAVE_SUCCESS);
    ASSERT_EQ(savedGames([&] { scene->loadSave(name); }), GPG_SAVED_GAMES_GAME_LOAD_SUCCESS);

    // The commit fault fails a save at its last step, the open fault before anything is written.
    // Neither outlasts the save it is set for, as the load that follows them succeeds.
    games->faults().set("commit", services::Fault{0, 5, "disk full", 1});
    EXPECT_EQ(savedGames([&] { scene->createSave(name, "Orvik Mobile", "{}", 4); }),
              GPG_SAVED_GAMES_GAME_SAVE_FAIL);
    games->faults().set("open", services::Fault{2, 5, "disk full", 1});
    EXPECT_EQ(savedGames([&] { scene->createSave(name, "Orvik Mobile", "{}", 4); }),
              GPG_SAVED_GAMES_GAME_SAVE_FAIL);
    EXPECT_EQ(savedGames([&] { scene->loadSave(name); }), GPG_SAVED_GAMES_GAME_LOAD_SUCCESS)
        << "the failed saves left the stored game as it was";
    EXPECT_EQ(scene->data()["gold"], 12);

    // Saving takes the text as it is and does not parse it, so this save succeeds and only the
    // load finds that it is no JSON.
    ASSERT_EQ(savedGames([&] { scene->createSave(name, "Orvik Mobile", "not a document", 4); }),
              GPG_SAVED_GAMES_GAME_SAVE_SUCCESS);
    EXPECT_EQ(savedGames([&] { scene->loadSave(name); }), GPG_SAVED_GAMES_GAME_LOAD_FAIL);
    EXPECT_EQ(scene->data()["gold"], 12) << "the document held is kept";

    scene->gpgDeleteGame();
    // The opening, then the deletion it leads to.
    for (int step = 0; step < 2; ++step) {
        // The deletion is asked for only when the opening's answer runs on the queue, so each turn
        // waits for the service and then delivers one answer.
        games->waitUntilIdle();
        frames.runFrame();
    }
    games->waitUntilIdle();
    EXPECT_EQ(savedGames([&] { scene->loadSave(name); }), GPG_SAVED_GAMES_GAME_LOAD_FAIL);
}

TEST_F(CBaseGPGSceneTest, ResultsAndTheSignInCallbackGoWithTheScene) {
    signIn();
    // The scene registers this callback, so it has to be gone once the scene is; a later sign-in
    // change would otherwise call a destroyed object.
    EXPECT_TRUE(static_cast<bool>(StateManager::_callback));
    bridge()->setSavedGamesStatus(GPG_SAVED_GAMES_WAITING_RESPONSE);
    scene->createSave(CBaseGPGScene::kSavedGameName, "Orvik Mobile", "{}", 4);
    // The save is still unanswered here, which is the case under test: its answer must find no
    // scene to report to.
    scene->release();
    scene = nullptr;
    EXPECT_FALSE(static_cast<bool>(StateManager::_callback));
    // Thirty rounds let a late answer come through, so an unchanged waiting status means that it
    // was dropped.
    for (int frame = 0; frame < 30; ++frame) {
        games->waitUntilIdle();
        frames.runFrame();
        director()->mainLoop(1.0f / 60.0f);
    }
    EXPECT_EQ(bridge()->getSavedGamesStatus(), GPG_SAVED_GAMES_WAITING_RESPONSE) << "nobody to hear it";
    StateManager::SignOut();
    EXPECT_TRUE(stepUntil([] { return !StateManager::isSignedIn; }));
    EXPECT_TRUE(stops.empty());
}

TEST_F(CBaseGPGSceneTest, TheFirstStartOfTheProcessSignsTheDevicePlayerOut) {
    signIn();
    // SetUp cleared the flag, so it is raised by hand to play a fresh process with a player
    // already signed in.
    CBaseGPGScene::_isFirstInit = true;
    scene->initGPG();
    EXPECT_FALSE(CBaseGPGScene::_isFirstInit);
    EXPECT_EQ(bridge()->getLoginStatus(), GPG_LOGIN_STATUS_WAITING_RESPONSE);
    ASSERT_TRUE(stepUntil([] { return !StateManager::isSignedIn; }));

    // A later start leaves a signed-in player signed in.
    scene->gpgLogin();
    signIn();
    scene->initGPG();
    // Gives a wrongly requested sign-out the chance to finish before the check.
    games->waitUntilIdle();
    frames.runFrame();
    EXPECT_TRUE(StateManager::isSignedIn);
}

TEST_F(CBaseGPGSceneTest, WithoutTheServiceConnectionCallsStopTheGame) {
    CBaseGPGScene::_autoInitGpg = false;
    GpgScene* guest = makeScene();
    EXPECT_EQ(guest->services(), nullptr);
    // Without a service the saved-game and score calls return quietly, while the three connection
    // calls further down add up to three stops.
    guest->loadSave(CBaseGPGScene::kSavedGameName);
    guest->gpgSubmitScore("stars", 3);
    EXPECT_TRUE(stops.empty());
    guest->gpgLogin();
    guest->gpgLogout();
    guest->updateConnectionStatus();
    EXPECT_EQ(stops.size(), 3u);
    EXPECT_EQ(bridge()->getLoginStatus(), GPG_LOGIN_STATUS_NOT_INITIALIZED);
    guest->release();
}

TEST_F(CBaseGPGSceneTest, ASignedInPlayersSavedGameIsLoadedThenSavedBack) {
    signIn();
    const std::string name = CBaseGPGScene::kSavedGameName;
    // Plays one load-then-save round and returns the statuses in the order seen, with repeats in a
    // row kept once: waiting, waiting, loaded, saved gives three entries. Load success does not
    // end the wait, because the save follows it. On a timeout the last entry is not an end status,
    // so the caller's comparison fails.
    auto play = [&] {
        bridge()->setSavedGamesStatus(GPG_SAVED_GAMES_WAITING_RESPONSE);
        std::vector<GpgSavedGamesStatus> seen;
        scene->loadSavedGameForPlay();
        stepUntil([&] {
            const GpgSavedGamesStatus now = bridge()->getSavedGamesStatus();
            if (seen.empty() || seen.back() != now) {
                seen.push_back(now);
            }
            return now != GPG_SAVED_GAMES_WAITING_RESPONSE && now != GPG_SAVED_GAMES_GAME_LOAD_SUCCESS;
        });
        return seen;
    };
    using Road = std::vector<GpgSavedGamesStatus>;
    const Road saved = {GPG_SAVED_GAMES_WAITING_RESPONSE, GPG_SAVED_GAMES_GAME_LOAD_SUCCESS,
                        GPG_SAVED_GAMES_GAME_SAVE_SUCCESS};

    // A player who never saved starts a new game, which is then stored.
    EXPECT_EQ(play(), saved);
    EXPECT_TRUE(scene->data().is_null());
    EXPECT_EQ(savedGames([&] { scene->loadSave(name); }), GPG_SAVED_GAMES_GAME_LOAD_SUCCESS);

    ASSERT_EQ(savedGames([&] { scene->createSave(name, "Orvik Mobile", R"({"gold":12})", 4); }),
              GPG_SAVED_GAMES_GAME_SAVE_SUCCESS);
    // Emptied first, so that the 12 found afterwards must come from the stored game.
    scene->data() = nullptr;
    EXPECT_EQ(play(), saved);
    EXPECT_EQ(scene->data()["gold"], 12);
    EXPECT_EQ(savedGames([&] { scene->loadSave(name); }), GPG_SAVED_GAMES_GAME_LOAD_SUCCESS);
    EXPECT_EQ(scene->data()["gold"], 12) << "written back as it was loaded";

    // A saved game that cannot be read is not replaced by a new one.
    games->faults().set("read", services::Fault{0, 5, "disk", 1});
    EXPECT_EQ(play().back(), GPG_SAVED_GAMES_GAME_LOAD_FAIL);
    games->faults().set("commit", services::Fault{0, 5, "disk full", 1});
    // Here the load works and only the writing back fails; the stored game must survive that too.
    EXPECT_EQ(play().back(), GPG_SAVED_GAMES_GAME_SAVE_FAIL);
    EXPECT_EQ(savedGames([&] { scene->loadSave(name); }), GPG_SAVED_GAMES_GAME_LOAD_SUCCESS);
    EXPECT_EQ(scene->data()["gold"], 12);

    CBaseGPGScene::_autoInitGpg = false;
    GpgScene* guest = makeScene();
    bridge()->setSavedGamesStatus(GPG_SAVED_GAMES_WAITING_RESPONSE);
    guest->loadSavedGameForPlay();
    // Checked without running a frame: with no service the failure is set during the call itself.
    EXPECT_EQ(bridge()->getSavedGamesStatus(), GPG_SAVED_GAMES_GAME_LOAD_FAIL) << "no service: nothing loads";
    guest->release();
}
