/*
 * Runs the whole battle hub with its panes, texts and timers, then steers it by writing shared
 * game details and calling its methods directly. Set-up lets real frames run until the battle has
 * started and then takes the hub off the per-frame update. From there a test moves play time and
 * the countdowns by calling update itself, while frames() still advances the hub's actions and
 * scheduled timers. Popup results are simulated by filling the shared result record and invoking
 * the hub's callback. Several settings are static or global, so they are set before the hub is
 * created and put back when a test ends.
 */
#include "IdleSceneTestSupport.h"

#include "engine/support/LocalHttpServer.h"

#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/Label.h"
#include "idle_battle/framework/CMessageBoxScene.h"
#include "idle_battle/framework/CProgressTimer.h"
#include "idle_battle/model/CStringTable.h"
#include "idle_battle/model/GameDetails.h"
#include "idle_battle/scenes/CGamePlayScene.h"
#include "idle_battle/screens/CChaosResultScene.h"
#include "idle_battle/screens/CCharacterDetailScene.h"
#include "idle_battle/screens/CInventoryScene.h"
#include "idle_battle/screens/CStashScene.h"
#include "progress/CGPGBridge.h"
#include "progress/CUserManager.h"
#include "services/settings/Settings.h"
#include "ui/CSpriteAnimation.h"

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

using idletest::IdleSceneTest;

namespace {

constexpr float kMaxInterval = 1.0f / 30.0f;

// The real hub over the shipped records, panes and texts, set up and started as the intro leaves it.
class CGamePlaySceneTest : public IdleSceneTest {
protected:
    void SetUp() override {
        IdleSceneTest::SetUp();
        CEnv* env = CEnv::getInstance();
        env->setDesignSize(1280, 720);
        CEnv::setMaxSchedulerInterval(kMaxInterval);
        useShippedStringTable();
        CBaseGPGScene::_autoInitGpg = false;
        // Static, so time gathered by an earlier test would otherwise carry over and could trigger
        // a save.
        CGamePlayScene::_autoGpgSaveTimer = 0.0f;
        bridge()->setSavedGamesStatus(GPG_SAVED_GAMES_NORMAL);
        hub = CGamePlayScene::create();
        ASSERT_NE(hub, nullptr);
        scene->addChild(hub);
        // The set-up runs 0.1 s after the hub came in; the battle starts 3 s after that. The hub's
        // own step is stopped as soon as the battle starts, so that each test begins on its timers.
        for (int i = 0; i < 400 && !hub->isGameStarted(); ++i) {
            frames(1);
        }
        ASSERT_TRUE(hub->isGameStarted());
        hub->unscheduleUpdate();
        // Cleared so that the hit point text is refreshed only when a test asks for it.
        details().isEnemyHpChanged = false;
    }
    void TearDown() override {
        // Null when creation failed or when a test has already removed the hub.
        if (hub != nullptr) {
            hub->removeFromParent();
        }
        CBaseGPGScene::_autoInitGpg = true;
        // Only after the hub is gone, as its labels and panes take their texts from this table.
        CEnv::getInstance()->setStringTable(nullptr);
        IdleSceneTest::TearDown();
    }

    // Looks at direct children only and returns the first that is a T or derives from it, or null.
    template <class T> T* childOf() const {
        for (engine::Node* child : hub->getChildren()) {
            if (auto* found = dynamic_cast<T*>(child)) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T> bool hasChild() const { return childOf<T>() != nullptr; }
    static GameDetails& details() { return *CEnv::getInstance()->getGameStatus()->_gameDetails; }
    static CGameStatus& status() { return *CEnv::getInstance()->getGameStatus(); }
    static CGPGBridge* bridge() { return CSingletonBase<CGPGBridge>::getInstance(); }
    // Plays the part of a closing popup: the result is written first, because the callback reads
    // it. The question key is not set here, so a test for a message box has to set it beforehand.
    void report(const std::string& sceneName, const std::string& command, int code = -1) {
        result().sceneName = sceneName;
        result().command = command;
        status()._popupResultCode = code;
        hub->procCallbackFromPopupScene();
    }

    CGamePlayScene* hub = nullptr;
};

TEST_F(CGamePlaySceneTest, SetsUpFilesItselfAndItsPanesAndHidesTheLoadingScreen) {
    GameDetails& d = details();
    EXPECT_EQ(d.hubScene, hub);
    // Cast to plain pointers so that panes of different types fit in one list.
    for (const void* pane :
         {(const void*)d.enemyScene, (const void*)d.skillScene, (const void*)d.textPopupScene,
          (const void*)d.repeatQuestScene, (const void*)d.droppedItemScene, (const void*)d.inventoryScene,
          (const void*)d.relicInventoryScene, (const void*)d.characterDetailScene, (const void*)d.stashScene,
          (const void*)d.enhancementScene, (const void*)d.itemInfoScene, (const void*)d.achievementScene,
          (const void*)d.settingsScene, (const void*)d.invenDoubleTapScene, (const void*)d.inventoryMenuScene,
          (const void*)d.preloadedResourceScene}) {
        EXPECT_NE(pane, nullptr);
    }
    EXPECT_FALSE(hub->getSprite("intro_bg")->isVisible());
    EXPECT_FALSE(hub->getLabel("loading_status")->isVisible());
    EXPECT_EQ(hub->getLabel("store")->getString(), "Store");
    // Still the full value: the wait for the battle to start uses up none of the countdown.
    EXPECT_EQ(hub->getAdsTimer(), CGamePlayScene::kFirstAdsSeconds);
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(stops.empty()) << stops.front();
}

TEST_F(CGamePlaySceneTest, ForgetsItsPanesWhenItGoes) {
    hub->removeFromParent();
    // Keeps TearDown from removing the hub a second time.
    hub = nullptr;
    frames(1);
    EXPECT_EQ(details().hubScene, nullptr);
    EXPECT_EQ(details().inventoryScene, nullptr);
    EXPECT_EQ(details().enemyScene, nullptr);
}

TEST_F(CGamePlaySceneTest, ALongFrameIsCutToTheLargestInterval) {
    hub->update(1.0f);
    // The 1 s step counts as 1/30 s, and the same cut step drives play time, the save timer and
    // the advert countdown.
    EXPECT_FLOAT_EQ(hub->getPlayTime(), kMaxInterval);
    EXPECT_FLOAT_EQ(CGamePlayScene::getAutoGpgSaveTimer(), kMaxInterval);
    EXPECT_FLOAT_EQ(hub->getAdsTimer(), CGamePlayScene::kFirstAdsSeconds - kMaxInterval);
}

TEST_F(CGamePlaySceneTest, AutosavesOnceThe660SecondsArePassedAndNotWhileASaveIsAwaited) {
    CGamePlayScene::_autoGpgSaveTimer = 660.0f - 1.0f / 120.0f;
    // Half a normal frame, short enough not to be cut. This step brings the timer to 660 exactly
    // and the next one past it.
    hub->update(1.0f / 120.0f);
    EXPECT_EQ(bridge()->getSavedGamesStatus(), GPG_SAVED_GAMES_NORMAL) << "exactly 660 s is not past";
    hub->update(1.0f / 120.0f);
    EXPECT_EQ(bridge()->getSavedGamesStatus(), GPG_SAVED_GAMES_WAITING_RESPONSE);
    EXPECT_FLOAT_EQ(CGamePlayScene::getAutoGpgSaveTimer(), 0.0f);

    // Still awaited: the timer starts over and nothing else changes.
    CGamePlayScene::_autoGpgSaveTimer = 660.5f;
    hub->update(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(CGamePlayScene::getAutoGpgSaveTimer(), 0.0f);
    EXPECT_EQ(bridge()->getSavedGamesStatus(), GPG_SAVED_GAMES_WAITING_RESPONSE);
}

TEST_F(CGamePlaySceneTest, TheEnemiesTotalHitPointsShowAndAnEmptyLineupGivesAnEmptyBar) {
    GameDetails& d = details();
    d.enemies.clear();
    // With a total of 0 there is nothing to divide by, so the share has to come out as 0.00%.
    d.totalEnemyHp = BigInteger::MiniatureZero;
    d.isEnemyHpChanged = true;
    hub->update(1.0f / 60.0f);
    EXPECT_EQ(hub->getLabel("total_hp")->getString(), "0 / 0 (0.00%)");

    EnemyDetail first;
    EnemyDetail second;
    BigInteger::convertStringToMiniature(BigInteger(300), first.currentHp);
    BigInteger::convertStringToMiniature(BigInteger(100), second.currentHp);
    BigInteger::convertStringToMiniature(BigInteger(800), d.totalEnemyHp);
    d.enemies = {&first, &second};
    hub->update(1.0f / 60.0f);
    EXPECT_EQ(hub->getLabel("total_hp")->getString(),
              d.currentEnemyHp.text + " / " + d.totalEnemyHp.text + " (50.00%)");
    EXPECT_TRUE(d.isEnemyHpChanged) << "the hub leaves the flag to the lineup";
    // The lineup points to local variables, so it is emptied before they go out of scope and
    // TearDown runs the hub again.
    d.enemies.clear();
}

TEST_F(CGamePlaySceneTest, ChaosModeEndsOnceWhenItsTimeRunsOut) {
    GameDetails& d = details();
    status()._playState = CGamePlayScene::kPlayStatePlaying;
    d.isChaosMode = true;
    // Time left before and none now marks the one step on which chaos mode runs out.
    d.prevChaosRemainedTime = 0.5f;
    d.chaosRemainedTime = 0.0f;
    hub->checkGameOver();
    EXPECT_FALSE(d.isChaosMode);
    EXPECT_TRUE(d.isTimeLimitExceeded);
    EXPECT_FALSE(d.isBossArrived);
    // This menu is locked while the battle is paused, so the tests use it to tell whether the hub
    // is paused.
    EXPECT_TRUE(hub->getMenu("disconnection_reward")->isLocked()) << "the battle is paused";

    // Staying at 0 does nothing more; the result comes 2 s after the end.
    d.isTimeLimitExceeded = false;
    hub->checkGameOver();
    EXPECT_FALSE(d.isTimeLimitExceeded);
    EXPECT_FALSE(hasChild<CChaosResultScene>());
    // 130 frames are about 2.17 s, just past the 2 s delay.
    frames(130);
    EXPECT_TRUE(hasChild<CChaosResultScene>());
    d.isTimeLimitExceeded = false;
    d.isChaosMode = false;
}

TEST_F(CGamePlaySceneTest, AnOverfullGaugeFillsTheBarButPutsItsMarkerPastTheEnd) {
    GameDetails& d = details();
    // The marker's place at an empty gauge, taken before anything moves it.
    const float start = hub->getSprite("chaos_gage_indicator")->getPosition().x;
    d.maxChaosGauge = 100.0f;
    d.chaosGauge = 50.0f;
    hub->updateChaosGage();
    const float half = hub->getSprite("chaos_gage_indicator")->getPosition().x;
    // Read after the half-full update, so the increase checked below comes from filling the gauge
    // alone.
    const int sequence = d.common.stageSequence;
    d.chaosGauge = 150.0f;
    hub->updateChaosGage();
    const float beyond = hub->getSprite("chaos_gage_indicator")->getPosition().x;
    // With a bar of length L the marker goes from 0.5 L to 1.5 L, a distance of L, while 0% to 50%
    // covered 0.5 L. The marker is not held back at the end, but the bar stops at 100.
    EXPECT_NEAR(beyond - half, 2.0f * (half - start), 0.01f) << "50% to 150% is twice 0% to 50%";
    EXPECT_FLOAT_EQ(hub->getProgressTimer("chaos_gage_progress")->getTimer()->getPercentage(), 100.0f);
    EXPECT_TRUE(d.isChaosGaugeFull);
    EXPECT_EQ(d.common.stageSequence, sequence + 1);
    d.isChaosGaugeFull = false;
    d.chaosGauge = d.prevChaosGauge = 0.0f;
}

TEST_F(CGamePlaySceneTest, PopupResultsReachTheirRows) {
    // Chaos mode started: a result that is neither "ok" nor "close" only resumes the battle.
    report("chaos_portal", "start");
    // Entering chaos mode swaps the portal button for the exit button and blocks the inventory;
    // the "ok" of the result screen further down undoes all three.
    EXPECT_FALSE(hub->getMenu("chaos_portal")->isVisible());
    EXPECT_TRUE(hub->getMenu("chaos_portal_exit")->isVisible());
    EXPECT_FALSE(hub->getMenu("inventory")->isEnabled());
    // Paused by hand so that the resume caused by the result can be seen.
    hub->pauseGame(true);
    report("chaos_result", "select");
    EXPECT_FALSE(hub->getMenu("disconnection_reward")->isLocked());
    EXPECT_FALSE(hub->getMenu("chaos_portal")->isVisible());
    report("chaos_result", "ok");
    EXPECT_TRUE(hub->getMenu("chaos_portal")->isVisible());
    EXPECT_FALSE(hub->getMenu("chaos_portal_exit")->isVisible());
    EXPECT_TRUE(hub->getMenu("inventory")->isEnabled());

    // A message box is known by its name and answered by its question key.
    result().questionKey = "chaos_portal_exit";
    hub->pauseGame(true);
    // The answer is in the code, not in the command, which stays empty; 3 stands for "no" here.
    report("message_box_yes_no", "", 3);
    EXPECT_FALSE(hub->getMenu("disconnection_reward")->isLocked()) << "no resumes the battle";
    // The hub clears the result once handled, so it cannot be taken for a new one.
    EXPECT_TRUE(result().sceneName.empty());

    // Closing every inventory pane hides the inventory's controls and keeps the best item score. The
    // character, inventory and stash panes, shown from outside, are hidden with their touches off.
    details().common.commonDetail.values[CommonDetail::kTotalItemScore] = 42;
    const std::vector<CBasePopupScene*> shown = {details().characterDetailScene, details().inventoryScene,
                                                 details().stashScene};
    for (CBasePopupScene* pane : shown) {
        pane->setVisible(true);
        // A pane has two separate touch switches, and closing has to turn both off.
        pane->setTouchEnabled(true);
        pane->enableTouch(true);
    }
    report("inventory_menu_scene", "close_all");
    for (CBasePopupScene* pane : shown) {
        EXPECT_FALSE(pane->isVisible()) << pane->getSceneName();
        EXPECT_FALSE(pane->isTouchDispatchEnabled()) << pane->getSceneName();
        EXPECT_FALSE(pane->isTouchEnabled()) << pane->getSceneName();
    }
    EXPECT_FALSE(hub->getMenu("inven_main_menu")->isVisible());
    EXPECT_FALSE(hub->getLayer("inventory_base_layer")->isVisible());
    EXPECT_FALSE(details().common.isFullScreenPaneOpen);
    EXPECT_EQ(hub->getBestTotalItemScore(), 42);
    // A lower score than the best: 7 must not replace 42.
    details().common.commonDetail.values[CommonDetail::kTotalItemScore] = 7;
    report("inventory_menu_scene", "close_all");
    EXPECT_EQ(hub->getBestTotalItemScore(), 42);
}

TEST_F(CGamePlaySceneTest, EnchantingAsksForAnItemOnlyWhenThePaneHasNoneSelected) {
    // The stash always reports an item selected, so nothing happens; the inventory reports none.
    hub->showInvenMainMenu(true);
    hub->openItemEnchantScene(INVEN_SCENE_STASH);
    EXPECT_TRUE(hub->getMenu("inven_main_menu")->isVisible());
    EXPECT_FALSE(hasChild<CMessageBoxScene>());
    hub->openItemEnchantScene(INVEN_SCENE_ENHANCEMENT);
    EXPECT_FALSE(hasChild<CMessageBoxScene>()) << "only the inventory, character and stash panes ask";

    hub->openItemEnchantScene(INVEN_SCENE_INVENTORY);
    EXPECT_FALSE(hub->getMenu("inven_main_menu")->isVisible());
    EXPECT_TRUE(hasChild<CMessageBoxScene>());
    EXPECT_EQ(result().questionKey, "need_select_item");
    // The box takes its text when it is built.
    EXPECT_EQ(childOf<CMessageBoxScene>()->getLabel("text")->getString(), "Select an item to enchant first.");
    // Its "ok" gives the inventory's controls back.
    report("message_box_ok", "ok", 0);
    // The question key left by the hub ties this answer to the enchanting request.
    EXPECT_TRUE(hub->getMenu("inven_main_menu")->isVisible());
}

TEST_F(CGamePlaySceneTest, TheHubsNodesHideBeforeAnyStageLevelWasShown) {
    // Hiding must work even though no stage level has been shown since the start.
    hub->setAllNodeVisible(false);
    EXPECT_FALSE(hub->getLabel("stage")->isVisible());
    hub->setAllNodeVisible(true);
    hub->showCurrentStageLevel();
    EXPECT_EQ(hub->getLabel("stage")->getString(), "0");
    EXPECT_TRUE(hub->getSprite("stage_underline_1")->isVisible());
    hub->setAllNodeVisible(false);
    // Once the level has been shown, its underline has to follow the hub's visibility as well.
    EXPECT_FALSE(hub->getSprite("stage_underline_1")->isVisible());
}

TEST_F(CGamePlaySceneTest, OfflineRewardsGrowWithThePeriodsUpTo288) {
    struct Case {
        int periods = 0;
        CGamePlayScene::OfflineReward reward;
    };
    // Each period gives 100 gold, 6 shiny fragments and 1 dark soul stone; cash comes once per 3
    // periods and a chaos stone once per 6, rounded down. So 5 periods give 5 / 3 = 1 cash and 5 /
    // 6 = 0 chaos stones, and 1000 periods count as 288.
    for (const Case& c : {Case{5, {500, 1, 30, 5, 0}}, Case{288, {28800, 96, 1728, 288, 48}},
                          Case{1000, {28800, 96, 1728, 288, 48}}}) {
        const CGamePlayScene::OfflineReward r = CGamePlayScene::offlineRewardFor(c.periods);
        EXPECT_EQ(r.gold, c.reward.gold) << c.periods;
        EXPECT_EQ(r.cash, c.reward.cash) << c.periods;
        EXPECT_EQ(r.shinyFragments, c.reward.shinyFragments) << c.periods;
        EXPECT_EQ(r.darkSoulStones, c.reward.darkSoulStones) << c.periods;
        EXPECT_EQ(r.chaosStones, c.reward.chaosStones) << c.periods;
    }
}

TEST_F(CGamePlaySceneTest, PausingWithoutAFlightStopsTheCountdownAndLocksNothing) {
    const float before = hub->getAdsTimer();
    hub->pauseGame(true);
    hub->update(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(hub->getAdsTimer(), before);
    // The balloon's menu is locked by a pause only when it is in flight, and here it is not.
    EXPECT_FALSE(hub->getMenu("ads_menu")->isLocked());
    hub->resumeGame(true);
    hub->update(1.0f / 60.0f);
    EXPECT_LT(hub->getAdsTimer(), before);

    // Once the countdown runs out the balloon flies for 14 s and can be tapped; then it waits 180 s.
    hub->showAdsMenu();
    frames(2);
    EXPECT_TRUE(hub->isAdsFlying());
    EXPECT_TRUE(hub->getMenu("ads_menu")->isEnabled());
    // 14 s at 60 frames a second is 840 frames; two more let the flight finish.
    frames(14 * 60 + 2);
    EXPECT_FALSE(hub->isAdsFlying());
    EXPECT_FALSE(hub->getSprite("ads_sprite")->isVisible());
    // Exact equality holds because the hub's own update is off, so the new countdown has not begun
    // to run.
    EXPECT_EQ(hub->getAdsTimer(), CGamePlayScene::kNextAdsSeconds);
}

TEST_F(CGamePlaySceneTest, TooltipsAndSlotMarkers) {
    // Under one second a tooltip still fades in and out, with no hold between.
    hub->showInvenTooltip("no_empty_slot_in_inven", 0.2f);
    EXPECT_EQ(hub->getLabel("inven_tooltip")->getString(), "The bag has no free slot");
    // 18 frames are 0.3 s, by when the tooltip is fully shown; 44 more make about 1.03 s, by when
    // it has faded out, although only 0.2 s was asked for.
    frames(18);
    EXPECT_TRUE(hub->getScale9Sprite("inven_tooltip_bg")->isVisible());
    EXPECT_EQ(hub->getScale9Sprite("inven_tooltip_bg")->getOpacity(), 255);
    frames(44);
    EXPECT_EQ(hub->getScale9Sprite("inven_tooltip_bg")->getOpacity(), 0);

    CSpriteAnimation* marker = hub->getSpriteAnimation("slot_target_ani");
    hub->setSlotTargetAniVisible(true, engine::Vec2(300, 200));
    EXPECT_TRUE(marker->getNode()->isVisible());
    hub->setSlotTargetAniVisible(true, engine::Vec2(0, 0));
    EXPECT_EQ(marker->getPosition(), engine::Vec2(300, 200)) << "(0, 0) leaves the marker where it was";
}

// The check asks the configured page on a thread of its own; the frames deliver its answer. Either
// way the hub's wait ends: offline at once, online when the saved game has loaded.
TEST_F(CGamePlaySceneTest, ANetworkCheckFreezesTheHubUntilItFailsOrTheLoadEnds) {
    enginetest::LocalHttpServer server;
    // A server that is gone again when the lambda returns: its address is well formed, but nobody
    // listens there and the check fails at once.
    const std::string closedPort = [] {
        enginetest::LocalHttpServer gone;
        return gone.url("/");
    }();
    for (bool online : {false, true}) {
        services::Settings settings;
        settings.apply("{\"connectivity_url\": \"" + (online ? server.url("/online") : closedPort) + "\"}",
                       "test");
        CUserManager::setServiceSettings(&settings);
        // The offline turn leaves a failed status behind, so each turn starts from normal.
        bridge()->setSavedGamesStatus(GPG_SAVED_GAMES_NORMAL);
        CGamePlayScene::checkServerUpdateTime();
        // The check was started on the class, not on this hub; the hub enters its wait on its next
        // update.
        hub->update(1.0f / 60.0f);
        EXPECT_TRUE(hub->isWaitingForNetwork()) << online;
        EXPECT_TRUE(hub->getSprite("loading")->isVisible()) << online;
        const float played = hub->getPlayTime();
        hub->update(1.0f / 60.0f);
        EXPECT_FLOAT_EQ(hub->getPlayTime(), played) << "the hub is frozen while it waits";
        // Up to 5000 frames with a 1 ms sleep each: at least 5 s for the answer to arrive before
        // giving up.
        auto until = [](const std::function<bool()>& done) {
            for (int i = 0; i < 5000 && !done(); ++i) {
                frames(1);
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        };
        if (online) {
            // This timer shows that the check came back online and the hub has moved on to waiting
            // for the load, so the success set below is what ends the wait.
            until([this] { return hub->isScheduled("check_gpg_game_data_load"); });
            EXPECT_TRUE(hub->isWaitingForNetwork()) << "online, the hub waits for the saved game";
            bridge()->setSavedGamesStatus(GPG_SAVED_GAMES_GAME_LOAD_SUCCESS);
        }
        until([this] { return !hub->isWaitingForNetwork(); });
        // The settings object ends with this turn, so the manager must let go of it first.
        CUserManager::setServiceSettings(nullptr);
        EXPECT_FALSE(hub->isWaitingForNetwork()) << online;
        EXPECT_FALSE(hub->getSprite("loading")->isVisible()) << online;
        // Offline, the hub itself marks the load as failed; online, the success set by the test is
        // left as it is.
        EXPECT_EQ(bridge()->getSavedGamesStatus(),
                  online ? GPG_SAVED_GAMES_GAME_LOAD_SUCCESS : GPG_SAVED_GAMES_GAME_LOAD_FAIL);
    }
}

} // namespace
