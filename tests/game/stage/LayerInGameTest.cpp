/*
 * Opens the application once per suite, enters a stage through SceneInGame, and steps the director
 * and the application by fixed frames while touches and keys go in through the event dispatcher.
 * The tests then read the play state, the paused flag, the fox's position and the rule's clock.
 * Suite set-up saves process-wide settings, and suite tear-down puts them back. enter() has to run
 * before layer, status or fakeRoot is used, and play begins two seconds after it. A derived
 * fixture adds table rows for stages with other maps, spells or modes and takes them out again.
 */
#include "stage/LayerInGame.h"
#include "app/CEnv.h"
#include "app/CGameStatus.h"
#include "app/GameStop.h"
#include "app/MyApplication.h"
#include "app/SceneBase.h"
#include "app/SceneInGame.h"
#include "data/DataDungeon.h"
#include "data/DataDungeonList.h"
#include "data/ResourceManager.h"
#include "engine/files/FileUtils.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventKeyboard.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "framework/actiongame/NotifyCommonMessage.h"
#include "progress/InGameInfo.h"
#include "progress/LayerBaseGpgService.h"
#include "progress/UserInfoManager.h"
#include "stage/CCharacterManager.h"
#include "stage/CPlayerUnit.h"
#include "stage/CUpgradeManager.h"
#include "stage/GameRuleBase.h"
#include "stage/PlayerKit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

// The first stage of chapter one played through the in-game layer, frame by frame on the virtual
// clock: the start, the stick, the goal, water, the clock running out, a hitch, the rescue of the
// nightmare spell and the development keys.
namespace {

using engine::Vec2;
using Key = engine::EventKeyboard::KeyCode;

// The tests count time in these steps, so two seconds are 120 frames.
constexpr float kFrame = 1.0f / 60.0f;
// The start point of the stage, in map pixels; the goal lies straight east of it.
const Vec2 kStart(288.0f, 448.0f);

class InGameStage : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The settings changed below belong to the whole process, so their old values are read
        // before anything is overwritten.
        keptPaths = engine::FileUtils::getInstance()->getSearchPaths();
        keptTileSize = CEnv::getInstance()->getTileSize();
        keptDesignSize = engine::Director::getInstance()->getWinSize();
        // The games service is not what these tests play; an earlier test may have left it pointing at
        // a service of its own that no longer exists.
        keptAutoInitGpg = LayerBaseGpgService::_autoInitGpg;
        LayerBaseGpgService::_autoInitGpg = false;
        engine::FileUtils::getInstance()->setSearchPaths({ORVIK_RES_DIR});
        engine::Director* director = engine::Director::getInstance();
        director->setDesignSize(engine::Size(1280.0f, 720.0f));
        director->setAnimationInterval(1.0 / 60.0);
        CEnv* env = CEnv::getInstance();
        env->setFps(60);
        env->setTileSize(1280, 1024);
        env->initConfigManager();
        application = std::make_unique<MyApplication>();
        application->Open();
        env->gameVersionIsChanged();
        env->initTilemapInfo();
    }

    // Leaves the stage for an empty scene, so that the tests after these find no stage running.
    static void TearDownTestSuite() {
        engine::Director::getInstance()->replaceScene(engine::Scene::create());
        // This frame carries out the change of scene and still calls application->OnFrame(), so
        // the application must not be reset before it.
        frames(1);
        application.reset();
        engine::FileUtils::getInstance()->setSearchPaths(keptPaths);
        CEnv::getInstance()->setTileSize(int(keptTileSize.width), int(keptTileSize.height));
        engine::Director::getInstance()->setDesignSize(keptDesignSize);
        LayerBaseGpgService::_autoInitGpg = keptAutoInitGpg;
    }

    void SetUp() override { enter("aa010001"); }

    void enter(const std::string& dungeonKey) {
        // Starts the stage under the given key and fetches the three pointers anew, since the old
        // ones belong to the stage just left; a test may therefore call this more than once. The
        // key is written after reset() and before the scene is created.
        UserInfoManager* progress = CSingletonBase<UserInfoManager>::getInstance();
        progress->reset();
        progress->getInGameInfo()->dungeonKey = dungeonKey;
        engine::Director* director = engine::Director::getInstance();
        SceneInGame* scene = SceneInGame::create();
        ASSERT_NE(scene, nullptr);
        // With no scene running yet there is nothing to replace, so the first one is started
        // instead.
        if (director->getRunningScene() == nullptr) {
            director->runWithScene(scene);
        } else {
            director->replaceScene(scene);
        }
        // A frame passes before the main layer is asked for, so that the change of scene has taken
        // place. It already counts towards the two seconds before play.
        frames(1);
        layer = dynamic_cast<LayerInGame*>(MyApplication::GetCurrentScene()->GetMainLayer());
        ASSERT_NE(layer, nullptr);
        status = CEnv::getInstance()->getGameStatus();
        fakeRoot = layer->getChildByName("fake_root");
        ASSERT_NE(fakeRoot, nullptr);
    }

    // A finger left on the glass would keep its id from the next stage.
    void TearDown() override {
        engine::Director::getInstance()->getEventDispatcher()->handleTouchesEnd({0}, {Vec2(1100.0f, 150.0f)});
    }

    // Walks the fox north from the start until it is hit or carried.
    void walkIntoWater() {
        // The loop also ends when the stage leaves play or after 300 frames, so a fox that never
        // reaches the water leads to a failed check and not to an endless loop. The finger is
        // still down on return; the caller or TearDown() lifts it.
        steer(Vec2(0.0f, 1.0f));
        int frame = 0;
        while (layer->getPlayerUnit()->getPlayerState() != PLAYER_STATE_HIT &&
               layer->getPlayerUnit()->getPlayerState() != PLAYER_STATE_ACTION && status->_playState == 1 &&
               frame < 60 * 5) {
            frames(1);
            ++frame;
        }
    }

    // The director's loop runs first and the application's frame after it, both with the same dt.
    // A test passes another dt to imitate a slow frame.
    static void frames(int count, float dt = kFrame) {
        for (int i = 0; i < count; ++i) {
            engine::Director::getInstance()->mainLoop(dt);
            application->OnFrame(dt);
        }
    }
    // Rounds to the nearest frame, so a product that falls just short of a whole number does not
    // lose one: 1.9 s are 114 frames.
    static void seconds(float s) { frames(static_cast<int>(std::lround(s * 60.0f))); }

    // Puts a finger on the joystick's half of the window and drags it the given way.
    void steer(const Vec2& direction) {
        engine::EventDispatcher* input = engine::Director::getInstance()->getEventDispatcher();
        const Vec2 from(1100.0f, 150.0f);
        // The finger lands at (1100, 150) and is dragged 60 px from there, so the direction (1, 0)
        // takes it to (1160, 150). It stays down, and the stick keeps pointing that way until
        // release() or another steer().
        input->handleTouchesBegin({0}, {from});
        input->handleTouchesMove({0}, {from + direction * 60.0f});
        frames(1);
    }
    void release() {
        engine::Director::getInstance()->getEventDispatcher()->handleTouchesEnd({0}, {Vec2(1100.0f, 150.0f)});
        frames(1);
    }
    void key(Key code) {
        engine::EventDispatcher* input = engine::Director::getInstance()->getEventDispatcher();
        // Down and up arrive with no frame between them, which suits a key that acts on its press;
        // a test of a held key calls handleKey() itself.
        input->handleKey(code, true);
        input->handleKey(code, false);
        frames(1);
    }
    bool pauseButtonShown() const { return layer->getChildByName("node_pause_btn")->isVisible(); }

    // Static, so that it lasts for the whole suite; frames() uses it at each step.
    static inline std::unique_ptr<MyApplication> application;
    static inline std::vector<std::string> keptPaths;
    static inline engine::Size keptTileSize;
    static inline engine::Size keptDesignSize;
    static inline bool keptAutoInitGpg = true;
    LayerInGame* layer = nullptr;
    // The tests read _playState as 0 before play, 1 in play, 3 after a defeat and 4 after the
    // goal.
    CGameStatus* status = nullptr;
    engine::Node* fakeRoot = nullptr;
};

TEST_F(InGameStage, PlayBeginsTwoSecondsAfterEntryAndTheFoxWalksWhereTheStickPoints) {
    EXPECT_EQ(fakeRoot->getPosition(), kStart);
    // One frame has passed in enter() and one passes in steer(); with 114 for the 1.9 s that makes
    // 116 of 120, so play has not begun. release() and the 0.2 s after it add 13 and bring the
    // count to 129.
    steer(Vec2(1.0f, 0.0f));
    seconds(1.9f);
    EXPECT_EQ(status->_playState, 0);
    EXPECT_EQ(fakeRoot->getPosition(), kStart) << "nothing moves the fox before play begins";
    release();
    seconds(0.2f);
    EXPECT_EQ(status->_playState, 1);

    steer(Vec2(1.0f, 0.0f));
    // steer() has run a frame of its own, so 61 frames at 100 px/s make about 101.7 px, within the
    // tolerance of 3.
    seconds(1.0f);
    EXPECT_NEAR(fakeRoot->getPosition().x, kStart.x + 100.0f, 3.0f) << "snow is walked at 100 px/s";
    EXPECT_FLOAT_EQ(fakeRoot->getPosition().y, kStart.y);
    release();
    const Vec2 stopped = fakeRoot->getPosition();
    seconds(0.5f);
    EXPECT_EQ(fakeRoot->getPosition(), stopped) << "lifting the finger on snow stops the fox";
}

TEST_F(InGameStage, TheGoalClearsTheStageAndThePopupComesOnePointSevenSecondsLater) {
    seconds(2.0f);
    steer(Vec2(1.0f, 0.0f));
    int frame = 0;
    // The limit of 1800 frames ends the loop if the goal is not reached, and the check after it
    // then reports the state.
    while (status->_playState == 1 && frame < 60 * 30) {
        frames(1);
        ++frame;
    }
    ASSERT_EQ(status->_playState, 4);
    EXPECT_EQ(layer->getGameRule()->getAcquiredGemCount(), 1) << "the gem on the ice lies on the way";
    const float timeLeft = layer->getGameRule()->getRemainedTime();
    // At 60 frames a second 1.7 s are 102 frames: after 101 the stage is not yet paused, and one
    // more opens the popup.
    frames(101);
    EXPECT_FALSE(status->_isPaused);
    frames(1);
    EXPECT_TRUE(status->_isPaused);
    EXPECT_FLOAT_EQ(layer->getGameRule()->getRemainedTime(), timeLeft) << "the clock stops at the goal";
}

TEST_F(InGameStage, WaterEndsTheStageAfterTheDeathAction) {
    seconds(2.0f);
    walkIntoWater();
    ASSERT_EQ(status->_playState, 3);
    EXPECT_GT(layer->getGameRule()->getRemainedTime(), 0.0f);
    EXPECT_TRUE(pauseButtonShown()) << "a hit with time left keeps the pause button";
    // The popup is due 2.3 s after the hit, so 2.2 s finds the stage still unpaused and 2.4 s in
    // all finds it paused.
    seconds(2.2f);
    EXPECT_FALSE(status->_isPaused);
    seconds(0.2f);
    EXPECT_TRUE(status->_isPaused) << "the popup opens 0.8 + 1.5 s after the hit";
}

TEST_F(InGameStage, RunningOutOfTimeIsADefeatInTheSameFrame) {
    seconds(2.0f);
    // 0.05 s are three frames of 1/60 s. Play is still on after the third, and the fourth brings
    // the defeat, the hit state and the hidden button together.
    layer->getGameRule()->initTime(0.05f);
    frames(3);
    EXPECT_EQ(status->_playState, 1);
    frames(1);
    EXPECT_EQ(status->_playState, 3);
    EXPECT_EQ(layer->getPlayerUnit()->getPlayerState(), PLAYER_STATE_HIT);
    // A defeat by the clock hides the button, unlike the hit in the water, which left time over.
    EXPECT_FALSE(pauseButtonShown());
}

TEST_F(InGameStage, AHitchAdvancesTheClockByOneFrameOnly) {
    seconds(2.0f);
    const float before = layer->getGameRule()->getRemainedTime();
    // The frame reports 0.5 s, yet the clock may lose no more than 1/60 s, about 0.0167.
    frames(1, 0.5f);
    EXPECT_NEAR(before - layer->getGameRule()->getRemainedTime(), kFrame, 1e-4f);
}

TEST_F(InGameStage, TheNightmareSpellRescuesTheFoxFromWater) {
    seconds(2.0f);
    currentCharacterRecord* character = CEnv::getInstance()->characterManager()->getCurrentCharacter();
    ASSERT_NE(character, nullptr);
    // The state is written straight into the record, so no cast has to come before the walk. The
    // test takes it back itself further down, as the record is reached through CEnv and not
    // through the stage.
    character->spellUseState[SPELL_NAME_NIGHTMARE] = SPELL_USE_STATE_ACTIVE;
    walkIntoWater();
    frames(1);
    // The finger is lifted while the fox is in the portal, so that no held stick walks it away
    // from the exit before its distance to the start is measured.
    release();
    EXPECT_EQ(layer->getPlayerUnit()->getPlayerState(), PLAYER_STATE_ACTION) << "the fox enters the portal";
    seconds(3.0f);
    character->spellUseState[SPELL_NAME_NIGHTMARE] = SPELL_USE_STATE_NONE;
    EXPECT_EQ(status->_playState, 1) << "a rescue is no defeat";
    EXPECT_LT(fakeRoot->getPosition().distance(kStart), 1.0f)
        << "the portal brings the fox back to the start";
}

// A copy of the first stage's row under a key of its own, with another map or other starting spells.
class InGameStageVariant : public InGameStage {
protected:
    // The table is shared by the whole process: the rows added here go with the suite, so that a later
    // test sees the shipped table only.
    static void TearDownTestSuite() {
        // The stage is left first, so that none is still running on a row when that row is erased.
        InGameStage::TearDownTestSuite();
        auto& list = CSingletonBase<ResourceManager>::getInstance()->m_DataDungeonList;
        for (const std::string& key : addedKeys) {
            list->dungeonList.Erase(Util::String(key.c_str()));
        }
        addedKeys.clear();
    }

    // Keeps the base fixture from entering the first stage, so each test picks its own; layer,
    // status and fakeRoot stay null until enter() has run.
    void SetUp() override {}
    void TearDown() override {
        InGameStage::TearDown();
        // addVariantRow() puts the test maps in front of the shipped ones; this takes them out of
        // the search paths again after each test.
        engine::FileUtils::getInstance()->setSearchPaths({ORVIK_RES_DIR});
    }

    void enterVariant(const char* key, const char* stageFile, std::vector<int> spellLevels,
                      int gameMode = 0) {
        // The row has to be in the table before enter() starts a stage under its key.
        addVariantRow(key, stageFile, std::move(spellLevels), gameMode);
        enter(key);
    }

    static void addVariantRow(const char* key, const char* stageFile, std::vector<int> spellLevels,
                              int gameMode) {
        engine::FileUtils::getInstance()->setSearchPaths(
            {std::string(ORVIK_TEST_DATA) + "/stage/", ORVIK_RES_DIR});
        auto& list = CSingletonBase<ResourceManager>::getInstance()->m_DataDungeonList;
        // A key that is already present keeps its row, so a second call with other arguments would
        // not change the stage. Each variant therefore needs a key of its own.
        if (list->dungeonList.FindIndex(Util::String(key)) < 0) {
            const auto& first =
                list->dungeonList.ValueAtIndex(list->dungeonList.FindIndex(Util::String("aa010001")));
            auto row = DataDungeon::Create();
            // The mode, the starting spell levels and the map come from the arguments, the other
            // values from the first stage. They are all read before Add() changes the table, so
            // the reference to the first row need not outlast that change.
            row->gameMode = gameMode;
            row->chapterNo = first->chapterNo;
            row->stageNo = first->stageNo;
            row->difficulty = first->difficulty;
            row->timeLimit = first->timeLimit;
            row->ticketCost = first->ticketCost;
            row->scoreGoal = first->scoreGoal;
            row->scoreStar2 = first->scoreStar2;
            row->rewardItemSet = first->rewardItemSet;
            row->defaultSpellLevels = std::move(spellLevels);
            row->stageList.Append(Util::String(stageFile));
            list->dungeonList.Add(Util::String(key), row);
            addedKeys.emplace_back(key);
        }
    }

    // The aliases below name one and the same class, so their suites share this list, and the
    // tear-down of each suite empties it.
    static inline std::vector<std::string> addedKeys;
};

using InGameStageWithoutPortal = InGameStageVariant;
using InGameStageWithAPortal = InGameStageVariant;
using InGameStageWithoutFreeze = InGameStageVariant;
using InGameTutorialStage = InGameStageVariant;
using InGameStageOfUnknownMode = InGameStageVariant;
using InGameStageWithCrust = InGameStageVariant;

TEST_F(InGameTutorialStage, HasNoPauseButtonAndAnOrdinaryStageHasOne) {
    enterVariant("test_tutorial_stage", "adventure/01/aa010001", {1, 1, 1, 1}, 1);
    EXPECT_FALSE(pauseButtonShown());
    // enter() fetches the layer anew, so the next check looks at the button of the second stage.
    enter("aa010001");
    EXPECT_TRUE(pauseButtonShown());
}

TEST_F(InGameStageOfUnknownMode, IsAnOrderlyStopAndNoFrameTouchesTheMissingRule) {
    std::vector<std::string> stops;
    GameStop::SetHook([&stops](const std::string& reason) { stops.push_back(reason); });
    addVariantRow("test_stage_of_mode_2", "adventure/01/aa010001", {1, 1, 1, 1}, 2);
    // The steps of enter() are spelt out here because it resets the progress and creates the scene
    // in one go, which leaves no point between the two at which to set chosenItems.
    UserInfoManager* progress = CSingletonBase<UserInfoManager>::getInstance();
    progress->reset();
    progress->getInGameInfo()->dungeonKey = "test_stage_of_mode_2";
    progress->getInGameInfo()->chosenItems = {PAID_INGAME_ITEM_SPELL_POINT, PAID_INGAME_ITEM_EXTRA_TIME};
    engine::Director::getInstance()->replaceScene(SceneInGame::create());
    // Three seconds run past the moment at which play would begin, so the single stop expected
    // below also means that no later frame adds another.
    seconds(3.0f);
    // The hook holds a reference to the local list, so it is cleared before an ASSERT can leave
    // the test.
    GameStop::SetHook({});
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_NE(stops[0].find("game mode 2"), std::string::npos) << stops[0];
}

TEST_F(InGameStageWithoutPortal, AHitUnderTheNightmareSpellIsAnOrdinaryDefeat) {
    enterVariant("test_stage_without_portal", "stage_without_portal", {1, 1, 1, 1});
    seconds(2.0f);
    currentCharacterRecord* character = CEnv::getInstance()->characterManager()->getCurrentCharacter();
    character->spellUseState[SPELL_NAME_NIGHTMARE] = SPELL_USE_STATE_ACTIVE;
    walkIntoWater();
    character->spellUseState[SPELL_NAME_NIGHTMARE] = SPELL_USE_STATE_NONE;
    EXPECT_EQ(status->_playState, 3);
    release();
    // release() has run one frame and these are 144 more, past the 138 frames (2.3 s) after which
    // the popup opens.
    seconds(2.4f);
    EXPECT_TRUE(status->_isPaused) << "the defeat popup opens as after any hit";
}

TEST_F(InGameStage, TheBackKeyPausesTheStageAndFreezesIt) {
    seconds(2.0f);
    steer(Vec2(1.0f, 0.0f));
    // The finger stays on the stick during the pause, so a fox that was not frozen would walk on
    // east and fail the position check.
    key(Key::KEY_BACK);
    EXPECT_TRUE(status->_isPaused);
    const Vec2 where = fakeRoot->getPosition();
    const float timeLeft = layer->getGameRule()->getRemainedTime();
    seconds(1.0f);
    EXPECT_TRUE(status->_isPaused) << "the pause popup stays open";
    EXPECT_EQ(fakeRoot->getPosition(), where);
    EXPECT_FLOAT_EQ(layer->getGameRule()->getRemainedTime(), timeLeft);
}

TEST_F(InGameStage, TheSKeyHoldsFreezeAsAFingerOnItsButtonWould) {
    currentCharacterRecord* character = CEnv::getInstance()->characterManager()->getCurrentCharacter();
    engine::EventDispatcher* input = engine::Director::getInstance()->getEventDispatcher();
    // This press comes before play and must not cast. The key is let go before the wait, so that
    // the next press is a fresh one.
    input->handleKey(Key::KEY_S, true);
    frames(2);
    EXPECT_NE(character->spellUseState[SPELL_NAME_FREEZE], SPELL_USE_STATE_ACTIVE) << "no spell before play";
    input->handleKey(Key::KEY_S, false);
    seconds(2.0f);
    // The capital S code casts as the small one does in the test of learning freeze. The key stays
    // down through the second that follows, since letting go is what ends the spell.
    input->handleKey(Key::KEY_CAPITAL_S, true);
    frames(2);
    EXPECT_EQ(character->spellUseState[SPELL_NAME_FREEZE], SPELL_USE_STATE_ACTIVE);
    seconds(1.0f);
    EXPECT_EQ(character->spellUseState[SPELL_NAME_FREEZE], SPELL_USE_STATE_ACTIVE) << "held, it lasts";
    input->handleKey(Key::KEY_CAPITAL_S, false);
    frames(2);
    EXPECT_NE(character->spellUseState[SPELL_NAME_FREEZE], SPELL_USE_STATE_ACTIVE);
}

// The fox comes out of a portal walking on the way the stick still points, and while freeze holds it,
// its aim follows the stick.
TEST_F(InGameStageWithAPortal, TheHeldStickSteersAfterAPortalAndAimsUnderFreeze) {
    enterVariant("test_stage_with_a_portal", "drive/drive_moves", {1, 1, 1, 1});
    seconds(2.1f);
    steer(Vec2(1.0f, 0.0f));
    seconds(1.5f);
    ASSERT_EQ(layer->getPlayerUnit()->getPlayerState(), PLAYER_STATE_ACTION) << "the fox is in the portal";
    seconds(1.5f);
    const Vec2 out(224.0f, 640.0f);
    EXPECT_EQ(layer->getPlayerUnit()->getPlayerState(), PLAYER_STATE_WALKING);
    EXPECT_GT(fakeRoot->getPosition().x, out.x + 20.0f) << "it walks on east from the portal's exit";
    EXPECT_FLOAT_EQ(fakeRoot->getPosition().y, out.y);

    engine::EventDispatcher* input = engine::Director::getInstance()->getEventDispatcher();
    input->handleKey(Key::KEY_CAPITAL_S, true);
    frames(2);
    // steer() put the finger down at (1100, 150), so this point lies 60 px straight up from the
    // centre of the stick. The finger has not been lifted since, which is why a move without a new
    // touch is enough.
    input->handleTouchesMove({0}, {Vec2(1100.0f, 210.0f)});
    frames(2);
    engine::Node* aim = layer->getPlayerUnit()->getPlayerKit()->getMovingDirection();
    EXPECT_TRUE(aim->isVisible());
    EXPECT_FLOAT_EQ(aim->getRotation(), -90.0f) << "the aim points up the stick";
    // Letting go ends the hold, so the key is not left down for the next test.
    input->handleKey(Key::KEY_CAPITAL_S, false);
    frames(2);
}

// Crust keeps the motion the fox brings onto it; out of a portal, or once stopped on it, the fox brings
// none, and the stick must still walk it on.
TEST_F(InGameStageWithCrust, TheStickWalksTheFoxOnFromCrustAfterAPortalAndAfterAStop) {
    enterVariant("test_stage_crust_exit", "crust_exit", {1, 1, 1, 1});
    seconds(2.1f);
    steer(Vec2(1.0f, 0.0f));
    const auto fox = layer->getPlayerUnit();
    // Each of the two loops waits for at most 180 frames, first for the fox to enter the portal
    // and then for it to come out, so the test need not know how long either takes.
    for (int frame = 0; frame < 60 * 3 && fox->getPlayerState() != PLAYER_STATE_ACTION; ++frame) {
        frames(1);
    }
    ASSERT_EQ(fox->getPlayerState(), PLAYER_STATE_ACTION) << "the fox is in the portal";
    for (int frame = 0; frame < 60 * 3 && fox->getPlayerState() == PLAYER_STATE_ACTION; ++frame) {
        frames(1);
    }
    const Vec2 exit(736.0f, 416.0f);
    ASSERT_EQ(fox->getTileType(), TILE_TYPE_NONE) << "the portal lets the fox out on crust";
    seconds(0.5f);
    EXPECT_EQ(fox->getPlayerState(), PLAYER_STATE_WALKING);
    EXPECT_GT(fakeRoot->getPosition().x, exit.x + 30.0f) << "the held stick walks it on east";

    release();
    // release() has already run a frame, so the position is taken after the stick was let go; half
    // a second later it must be the same.
    const Vec2 stopped = fakeRoot->getPosition();
    seconds(0.5f);
    ASSERT_EQ(fox->getTileType(), TILE_TYPE_NONE);
    EXPECT_EQ(fox->getPlayerState(), PLAYER_STATE_IDLE);
    EXPECT_EQ(fakeRoot->getPosition(), stopped) << "lifting the finger stops it on crust";
    // The push goes west, against the earlier walk, so motion left over from before could not pass
    // for it.
    steer(Vec2(-1.0f, 0.0f));
    seconds(0.5f);
    EXPECT_EQ(fox->getPlayerState(), PLAYER_STATE_WALKING);
    EXPECT_LT(fakeRoot->getPosition().x, stopped.x - 30.0f) << "a fresh push walks it on again";
}

TEST_F(InGameStageWithoutFreeze, FreezeLearntDuringTheStageUnlocksItsButton) {
    // The levels stand in the order of the spells with Freeze first, so the leading 0 leaves it
    // unlearnt while the other three are at level 1.
    enterVariant("test_stage_without_freeze", "adventure/01/aa010001", {0, 1, 1, 1});
    seconds(2.0f);
    currentCharacterRecord* character = CEnv::getInstance()->characterManager()->getCurrentCharacter();
    engine::EventDispatcher* input = engine::Director::getInstance()->getEventDispatcher();
    // A full press and release before the lesson shows that the key does nothing yet, and leaves
    // it up for the second try.
    input->handleKey(Key::KEY_S, true);
    frames(2);
    input->handleKey(Key::KEY_S, false);
    frames(2);
    EXPECT_EQ(character->spellUseState[SPELL_NAME_FREEZE], SPELL_USE_STATE_NONE)
        << "freeze is not learnt yet";

    CUpgradeManager* upgrades = CEnv::getInstance()->upgradeManager();
    // The level costs one point, which has to be there before it is bought.
    upgrades->addSpellPoint(1);
    // The level-up tells the stage itself, at the end of the frame.
    upgrades->addUpgradeLevel(UPGRADE_NAME_FREEZE);
    // This frame lets the news of the level reach the stage before the key is pressed.
    frames(1);
    input->handleKey(Key::KEY_S, true);
    frames(2);
    EXPECT_EQ(character->spellUseState[SPELL_NAME_FREEZE], SPELL_USE_STATE_ACTIVE);
    input->handleKey(Key::KEY_S, false);
    frames(1);
}

TEST_F(InGameStage, DevelopmentKeysAreForMasterAccountsOnly) {
    // Play has begun before the keys are pressed, so they cannot have been refused merely for
    // coming too early.
    seconds(2.0f);
    key(Key::KEY_G);
    key(Key::KEY_CAPITAL_M);
    EXPECT_FALSE(status->_isIgnoreSnowMode);
    EXPECT_FALSE(status->_isInvincibleMode);
    key(Key::KEY_C);
    // An unmoved fox and an unchanged play state show that the last key had no effect on the
    // stage.
    EXPECT_EQ(fakeRoot->getPosition(), kStart);
    EXPECT_EQ(status->_playState, 1);
}

} // namespace
