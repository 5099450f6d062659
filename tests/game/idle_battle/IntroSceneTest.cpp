#include "IdleSceneTestSupport.h"

#include "../../engine/support/TempDir.h"
#include "app/CConfigManager.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "idle_battle/framework/CMessageBoxScene.h"
#include "idle_battle/framework/CProgressTimer.h"
#include "idle_battle/model/CStringTable.h"
#include "idle_battle/scenes/CIdleSceneRoad.h"
#include "idle_battle/scenes/CIntroScene.h"
#include "progress/CGPGBridge.h"
#include "progress/CUserManager.h"
#include "progress/StateManager.h"
#include "services/core/FrameQueue.h"
#include "services/games/GamesService.h"
#include "services/settings/Settings.h"

#include <chrono>
#include <cmath>
#include <functional>
#include <string>
#include <thread>

using idletest::IdleSceneTest;

namespace {

// The hub, as far as the intro is concerned: the scene it hands over to.
class HubStandIn : public CBaseScene {
public:
    static engine::Scene* createScene() {
        // The hub becomes a direct child of the scene, which is the one level shown() searches, so
        // the handover can be recognised by type.
        auto* hub = new HubStandIn();
        hub->init();
        hub->autorelease();
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(hub);
        return scene;
    }
};

// The intro over the shipped records and texts, with the device's games service and a player record.
class IntroSceneTest : public IdleSceneTest {
protected:
    // The order matters: the environment and user manager exist before the service is built, and
    // the service exists before SetPlatform receives its raw pointer. Everything is in place
    // before a test enters the intro.
    void SetUp() override {
        IdleSceneTest::SetUp();
        CEnv* env = CEnv::getInstance();
        env->setDesignSize(1280, 720);
        useShippedStringTable();
        env->initUserManager();
        env->setGuestMode(false);
        games = std::make_unique<services::GamesService>(queue, settings, folder.path());
        StateManager::gameServices = nullptr;
        StateManager::isSignedIn = false;
        StateManager::SetPlatform(games.get());
        CBaseGPGScene::_autoInitGpg = true;
        CBaseGPGScene::_isFirstInit = false;
        // The highest percentage is static and the gauge never drops below it, so without this
        // reset a test could start at an earlier test's 80 instead of 0.
        CIntroScene::resetHighestShownPercentage();
        bridge()->setLoginStatus(GPG_LOGIN_STATUS_NOT_INITIALIZED);
        bridge()->setSavedGamesStatus(GPG_SAVED_GAMES_NORMAL);
        // The real hub factory is kept so that TearDown can put it back; the replacement lets the
        // handover finish without building the real hub.
        keptHub = CIdleSceneRoad::getFactory("game_play");
        CIdleSceneRoad::setFactory("game_play", [] { return HubStandIn::createScene(); });
    }
    // Takes things down in dependency order: an empty scene replaces the intro first, so its polls
    // end, then the service finishes its pending work, and the global pointers and callback are
    // cleared before the service is destroyed.
    void TearDown() override {
        CIdleSceneRoad::setFactory("game_play", keptHub);
        director()->runWithScene(engine::Scene::create());
        frames(1);
        games->waitUntilIdle();
        StateManager::gameServices = nullptr;
        StateManager::isSignedIn = false;
        StateManager::SetPlatform(nullptr);
        StateManager::setCallback(nullptr);
        games.reset();
        CBaseGPGScene::_autoInitGpg = true;
        CEnv::getInstance()->setGuestMode(false);
        CEnv::getInstance()->setStringTable(nullptr);
        IdleSceneTest::TearDown();
    }

    static CGPGBridge* bridge() { return CSingletonBase<CGPGBridge>::getInstance(); }
    static CUserManager* users() { return CEnv::getInstance()->getUserManager(); }

    template <typename T> static T* shown() {
        // Looks at the running scene's direct children and returns the first of the wanted type.
        // Null means another screen is running, which tests use to see whether a handover has
        // happened.
        for (engine::Node* child : director()->getRunningScene()->getChildren()) {
            if (auto* screen = dynamic_cast<T*>(child)) {
                return screen;
            }
        }
        return nullptr;
    }
    // The intro entered as the boot screens enter it, through its name on the road.
    CIntroScene* enter() {
        CBaseScene::replaceScene(nullptr, "intro", CIdleSceneRoad::getFactory("intro"), -1, 0.0f);
        // The frames let the scene replacement take effect before the running scene is searched.
        // The result can be null, so callers assert it before use.
        frames(2);
        return shown<CIntroScene>();
    }
    // Frames, with the games service's answers delivered between them.
    void step(float seconds) {
        // Seconds are turned into frames at 60 a second and rounded, so 0.3 gives 18 and 0.55
        // gives 33 even when the float product falls just short. In each round the service
        // finishes first, the queue then delivers its answers, and the scene's frame comes last,
        // so a poll sees an answer in the frame it arrives.
        for (int frame = 0; frame < static_cast<int>(std::lround(seconds * 60.0f)); ++frame) {
            games->waitUntilIdle();
            queue.runFrame();
            frames(1);
        }
    }
    static CMessageBoxScene* box(CIntroScene* intro) {
        for (engine::Node* child : intro->getChildren()) {
            if (auto* found = dynamic_cast<CMessageBoxScene*>(child)) {
                return found;
            }
        }
        return nullptr;
    }
    static void answer(CIntroScene* intro, const std::string& button) {
        CMessageBoxScene* open = box(intro);
        // A failed ASSERT leaves this helper only, not the calling test. The frames after the
        // press let the box close and its answer take effect; an answer that closes the game
        // throws from here to the caller.
        ASSERT_NE(open, nullptr);
        open->procMenu(button);
        frames(3);
    }
    static std::string status(CIntroScene* intro) { return intro->getLabel("loading_status")->getString(); }
    static float gauge(CIntroScene* intro) {
        return intro->getProgressTimer("intro_loading_progress")->getTimer()->getPercentage();
    }

    // The queue, settings and folder are declared before the service built on them, so they are
    // also destroyed after it.
    services::FrameQueue queue;
    services::Settings settings;
    enginetest::TempDir folder;
    std::unique_ptr<services::GamesService> games;
    CBaseScene::SceneFactory keptHub;
};

TEST_F(IntroSceneTest, SignsInWaitsForTheSavedGameAndHandsOverToTheHub) {
    // The final 1 limits the fault to one use: the sign-in at start fails and the repeated one
    // goes through. The commit below has error code 0, so it succeeds, but 60 frames late.
    games->faults().set("signin", services::Fault{0, 2, "no network", 1});
    // The saved game is written back a second after it is asked for.
    games->faults().set("commit", services::Fault{60, 0, "slow", 1});
    CIntroScene* intro = enter();
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(status(intro), "Checking your sign-in...");
    EXPECT_EQ(gauge(intro), 0.0f);
    EXPECT_TRUE(intro->isScheduled(CIntroScene::kConnectionPollKey));
    EXPECT_EQ(intro->getLabel("login_with_google")->getString(), "Sign in");
    EXPECT_EQ(intro->getLabel("guest_mode")->getString(), "Play as guest");
    // The buttons lie where the records put them on the background's picture.
    EXPECT_EQ(intro->getMenu("login_with_google")->getWorldPosition(),
              intro->getLabel("login_with_google")->getPosition());
    EXPECT_NEAR(intro->getLabel("login_with_google")->getPosition().y, 300.0f, 0.5f);

    // The device's sign-in at start fails; the first poll signs in again and the next one finds the
    // player connected.
    step(0.3f);
    // Traced in frames: after 18 the failed sign-in has been answered, after 36 a poll has asked
    // again and moved the gauge to 20, and after 66 a later poll has found the player connected.
    EXPECT_FALSE(StateManager::isSignedIn);
    step(0.3f);
    EXPECT_EQ(gauge(intro), 20.0f);
    EXPECT_EQ(status(intro), "Signing in...");
    step(0.5f);
    EXPECT_TRUE(StateManager::isSignedIn);
    EXPECT_EQ(status(intro), "Loading your saved game...");
    EXPECT_EQ(gauge(intro), 40.0f);
    // The two polls take turns: once the player is connected the connection poll ends and the
    // saved-game poll takes over.
    EXPECT_FALSE(intro->isScheduled(CIntroScene::kConnectionPollKey));
    EXPECT_TRUE(intro->isScheduled(CIntroScene::kGameDataPollKey));

    // The player's saved game loads; a loaded game is not yet enough, a saved one is.
    step(0.5f);
    EXPECT_EQ(bridge()->getSavedGamesStatus(), GPG_SAVED_GAMES_GAME_LOAD_SUCCESS);
    EXPECT_EQ(shown<CIntroScene>(), intro);
    EXPECT_EQ(gauge(intro), 40.0f);
    // These 90 frames cover what is left of the 60-frame hold on the write, plus the poll that
    // notices it and the change of scene.
    step(1.5f);
    EXPECT_EQ(bridge()->getSavedGamesStatus(), GPG_SAVED_GAMES_GAME_SAVE_SUCCESS);
    EXPECT_NE(shown<HubStandIn>(), nullptr);
    EXPECT_EQ(CBaseScene::getNextLoadingSceneName(), "game_play");
    // The scene is gone by now, so the static maximum is read in place of the gauge; it shows that
    // the intro filled its share before leaving.
    EXPECT_EQ(CIntroScene::getHighestShownPercentage(), CIntroScene::maxProgressPercentage);
    EXPECT_TRUE(stops.empty());
}

TEST_F(IntroSceneTest, TheGaugeOnlyMovesUpAndStopsAtTheIntrosShare) {
    // Without the automatic start no connection poll is scheduled, so nothing but the calls below
    // moves the gauge.
    CBaseGPGScene::_autoInitGpg = false;
    CIntroScene* intro = enter();
    ASSERT_NE(intro, nullptr);
    struct Step {
        float asked;
        const char* key;
        float shown;
        const char* text;
    };
    // The rows build on each other. 40 is shown as asked; 20 is below the 40 already reached, so
    // the gauge stays while the text still changes; 100 is cut to the intro's share of 80.
    for (Step s : {Step{40, "gpg_load_data", 40, "Loading your saved game..."},
                   Step{20, "gpg_login", 40, "Signing in..."},
                   Step{100, "apply_game_data", 80, "Applying game data..."}}) {
        intro->setLoadingProgress(s.asked, s.key);
        EXPECT_EQ(gauge(intro), s.shown) << s.asked;
        EXPECT_EQ(status(intro), s.text) << s.asked;
    }
}

TEST_F(IntroSceneTest, AGuestIsAskedOnceAndTheHubTakesOver) {
    CBaseGPGScene::_autoInitGpg = false;
    CIntroScene* intro = enter();
    ASSERT_NE(intro, nullptr);
    EXPECT_FALSE(intro->isScheduled(CIntroScene::kConnectionPollKey));
    EXPECT_TRUE(intro->getMenu("guest_mode")->isVisible());

    // Choosing guest mode opens a question first; "no" must leave the mode, the scene and the
    // leaving flag untouched.
    intro->procMenu("guest_mode");
    CMessageBoxScene* question = box(intro);
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->getLabel("title")->getString(), "Play as guest");
    EXPECT_EQ(question->getLabel("text")->getHorizontalAlignment(), engine::TextHAlignment::LEFT);
    answer(intro, "no");
    EXPECT_EQ(shown<CIntroScene>(), intro);
    EXPECT_FALSE(CEnv::getInstance()->isGuestMode());
    EXPECT_FALSE(intro->isLeaving());

    // Switched on so that the check after "yes" proves the answer itself turned it off.
    CBaseGPGScene::_autoInitGpg = true;
    intro->procMenu("guest_mode");
    ASSERT_NE(box(intro), nullptr);
    // Pressed directly, not through answer(), because that runs three frames and the intro would
    // be replaced before its leaving state could be read.
    box(intro)->procMenu("yes");
    EXPECT_TRUE(intro->isLeaving());
    EXPECT_TRUE(CEnv::getInstance()->isGuestMode());
    EXPECT_FALSE(CBaseGPGScene::_autoInitGpg);
    // SetUp left this status at normal, so the waiting value comes from the guest's "yes".
    EXPECT_EQ(bridge()->getSavedGamesStatus(), GPG_SAVED_GAMES_WAITING_RESPONSE);
    frames(1);
    EXPECT_NE(shown<HubStandIn>(), nullptr) << "at once, without a transition";
    EXPECT_TRUE(stops.empty());
}

TEST_F(IntroSceneTest, TheGuestRecordGoesStraightOnOrClosesTheGameToSignIn) {
    // With the guest's id in the user record the two buttons change roles: signing in now asks
    // first, and guest mode goes on without asking.
    users()->getCommonDb().userId = CUserManager::GUEST_USER_ID;
    CBaseGPGScene::_autoInitGpg = false;
    CIntroScene* intro = enter();
    ASSERT_NE(intro, nullptr);

    intro->procMenu("login_with_google");
    answer(intro, "no");
    EXPECT_EQ(shown<CIntroScene>(), intro);
    EXPECT_EQ(box(intro), nullptr);
    intro->procMenu("login_with_google");
    try {
        // A "yes" throws out of answer(), so the failure line after it is reached only if the game
        // did not stop. The exit code tells a player's quit from other stops.
        answer(intro, "yes");
        ADD_FAILURE() << "the game goes on";
    } catch (const enginetest::GameStopped& stopped) {
        EXPECT_EQ(stopped.exitCode, engine::Director::EXIT_PLAYER_QUIT);
    }

    // The stop interrupted the first intro, so the guest path is tried on a newly entered one.
    CIntroScene* again = enter();
    ASSERT_NE(again, nullptr);
    again->procMenu("guest_mode");
    frames(1);
    EXPECT_NE(shown<HubStandIn>(), nullptr) << "no question for the guest record";
}

TEST_F(IntroSceneTest, ASavedGameThatFailsIsToldAndClosesTheGame) {
    struct Case {
        const char* operation = nullptr;
        services::Fault fault;
        GpgSavedGamesStatus status{};
        const char* text = nullptr;
    };
    // The service fails the read or the write; an update request has no fault of its own, so it is set
    // while the saved game is still being opened.
    for (const Case& c :
         {Case{"read", services::Fault{0, 5, "disk", 1}, GPG_SAVED_GAMES_GAME_LOAD_FAIL,
               "Your saved game could not be loaded."},
          Case{"commit", services::Fault{0, 5, "disk full", 1}, GPG_SAVED_GAMES_GAME_SAVE_FAIL,
               "Your saved game could not be saved."},
          Case{"open", services::Fault{90, 0, "slow", 1}, GPG_SAVED_GAMES_SHOW_APP_UPDATE_POPUP,
               "Your saved game could not be loaded."}}) {
        // Each fault is good for one use and is set before the intro starts asking, so it hits
        // this round's request.
        games->faults().set(c.operation, c.fault);
        StateManager::isSignedIn = false;
        CIntroScene* intro = enter();
        ASSERT_NE(intro, nullptr);
        // 66 frames are enough to sign in and start on the saved game. In the third case the
        // opening is held for 90 frames, so it is still pending here and the status can be set by
        // hand.
        step(1.1f);
        if (c.status == GPG_SAVED_GAMES_SHOW_APP_UPDATE_POPUP) {
            // The poll must already be running, as it is what reads the status set by hand and
            // turns it into a notice.
            ASSERT_TRUE(intro->isScheduled(CIntroScene::kGameDataPollKey));
            bridge()->setSavedGamesStatus(c.status);
        }
        step(0.55f);
        EXPECT_EQ(bridge()->getSavedGamesStatus(), c.status);
        EXPECT_FALSE(intro->isScheduled(CIntroScene::kGameDataPollKey)) << c.status;
        CMessageBoxScene* notice = box(intro);
        ASSERT_NE(notice, nullptr) << c.status;
        // rfind with position 0 tests for a prefix, so the notice may go on after the expected
        // sentence.
        EXPECT_EQ(notice->getLabel("text")->getString().rfind(c.text, 0), 0u) << c.status;
        EXPECT_NE(notice->getMenu("ok"), nullptr);
        EXPECT_THROW(answer(intro, "ok"), enginetest::GameStopped) << c.status;
        // Clearing the fault and signing out returns the service to its starting state for the
        // next case; the six frames deliver the answers still on their way.
        games->faults().clear(c.operation);
        StateManager::SignOut();
        step(0.1f);
    }
    // The opening held back arrives, so that no answer is left waiting.
    step(1.5f);
}

} // namespace
