/*
 * Drives the battle layers of the hub scene by frames, direct calls and touches, and reads the
 * outcome back from the layers and from the shared GameDetails held by CEnv's game status. show()
 * opens a layer over the hub and runs a few frames before a test uses it. The layers file their
 * enemies and characters in GameDetails, and tests also change values there to see a layer react.
 * Two derived fixtures open the enemy and the character layer first; those layers must clear their
 * records when hidden, as GameDetails outlives them.
 */
#include "IdleSceneTestSupport.h"

#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "idle_battle/framework/CProgressTimer.h"
#include "idle_battle/model/CCharacter.h"
#include "idle_battle/model/CPreparedBigInteger.h"
#include "idle_battle/model/GameDetails.h"
#include "idle_battle/screens/CCharacterScene.h"
#include "idle_battle/screens/CDroppedItemScene.h"
#include "idle_battle/screens/CEnemyScene.h"
#include "idle_battle/screens/CPreloadedResourceScene.h"
#include "idle_battle/screens/CSkillScene.h"
#include "idle_battle/screens/CTextPopupScene.h"
#include "ui/CsbPlayer.h"

#include <cmath>
#include <set>

using idletest::IdleSceneTest;

namespace {

// The hub's battle layers over their shipped records, shown as the hub shows them.
class BattleLayersTest : public IdleSceneTest {
protected:
    // The base fixture has to be set up first. The design size is set before a layer opens,
    // because layers place things by it: the skill row test expects positions centred on 640, half
    // of 1280.
    void SetUp() override {
        IdleSceneTest::SetUp();
        CEnv::getInstance()->setDesignSize(1280, 720);
        hub = addScene("hub");
    }

    // The static_cast is unchecked and relies on showPopupScene returning the layer its factory
    // lambda makes, a T. Null stays null through the cast, which is why the tests assert on the
    // result.
    template <typename T> T* show(const std::string& name) {
        auto* layer = static_cast<T*>(CBasePopupScene::showPopupScene(
            hub, name, [] { return T::create(); }, -1, true));
        frames(3);
        return layer;
    }

    static GameDetails& details() { return *CEnv::getInstance()->getGameStatus()->_gameDetails; }
    // Time is counted in frames of 1/60 s, so 2.5 s is 150 frames. Rounding keeps a float product
    // just below a whole number from losing a frame.
    static void seconds(float s) { frames(static_cast<int>(std::lround(s * 60.0f))); }

    idletest::RecordingScene* hub = nullptr;
};

TEST_F(BattleLayersTest, CentreTextsKeepTheHigherTextAndFreeUpWhenBothActionsEnd) {
    auto* texts = show<CTextPopupScene>("text_popup");
    ASSERT_NE(texts, nullptr);
    EXPECT_TRUE(stops.empty());
    texts->showTextAction(TEXT_TYPE_PERFECT);
    for (enTextType defeat : {TEXT_TYPE_BOOHOO, TEXT_TYPE_CHEERUP, TEXT_TYPE_OHMYGOD, TEXT_TYPE_OOPS}) {
        texts->showTextAction(defeat);
        EXPECT_EQ(texts->getShowingTextType(), TEXT_TYPE_PERFECT);
    }
    texts->showTextAction(TEXT_TYPE_BOSS);
    EXPECT_EQ(texts->getShowingTextType(), TEXT_TYPE_BOSS);
    EXPECT_EQ(texts->getTextActionState(), CTextPopupScene::ACTION_RUNNING);
    EXPECT_EQ(texts->getLayerActionState(), CTextPopupScene::ACTION_RUNNING);
    // The boss text runs 2.2 s, its red flash 2.2 s.
    seconds(2.5f);
    EXPECT_EQ(texts->getShowingTextType(), TEXT_TYPE_NONE);
    texts->showTextAction(TEXT_TYPE_AWSOME);
    EXPECT_EQ(texts->getShowingTextType(), TEXT_TYPE_AWSOME);
    EXPECT_EQ(texts->getLayerActionState(), CTextPopupScene::ACTION_IDLE);
}

TEST_F(BattleLayersTest, CentreTextsPauseOnlyWhatRunsAndStopWithoutForgettingTheText) {
    auto* texts = show<CTextPopupScene>("text_popup");
    ASSERT_NE(texts, nullptr);
    texts->showTextAction(TEXT_TYPE_GOOD);
    texts->pauseAction();
    EXPECT_EQ(texts->getTextActionState(), CTextPopupScene::ACTION_PAUSED);
    // The layer action was not running, so the pause leaves it idle instead of marking it paused.
    EXPECT_EQ(texts->getLayerActionState(), CTextPopupScene::ACTION_IDLE);
    seconds(3.0f);
    EXPECT_EQ(texts->getShowingTextType(), TEXT_TYPE_GOOD);
    texts->resumeAction();
    EXPECT_EQ(texts->getTextActionState(), CTextPopupScene::ACTION_RUNNING);
    texts->stopAction();
    EXPECT_EQ(texts->getTextActionState(), CTextPopupScene::ACTION_IDLE);
    // A stopped action keeps its text type, whereas one that runs to its end sets it back to
    // TEXT_TYPE_NONE.
    EXPECT_EQ(texts->getShowingTextType(), TEXT_TYPE_GOOD);
}

TEST_F(BattleLayersTest, CentreTextsChooseSoundsFromListsThatEndAtTheFirstGap) {
    auto* texts = show<CTextPopupScene>("text_popup");
    ASSERT_NE(texts, nullptr);
    EXPECT_EQ(texts->getClearSounds().size(), 2u);
    EXPECT_EQ(texts->getDefeatSounds().size(), 1u);
    EXPECT_EQ(texts->playSoundEffect(TEXT_TYPE_OOPS), texts->getDefeatSounds()[0]);
    EXPECT_EQ(texts->playSoundEffect(TEXT_TYPE_CLEAR), "game_clear.mp3");
    EXPECT_EQ(texts->playSoundEffect(TEXT_TYPE_BOSS), "");
}

TEST_F(BattleLayersTest, TheSkillBarShowsTheSharedAdSkillPictures) {
    auto* pictures = show<CPreloadedResourceScene>("preloaded_resource");
    ASSERT_NE(pictures, nullptr);
    // The pictures layer is filed in GameDetails before the skill layer opens, as the skill bar
    // takes its frames from there. The pointer is cleared at the end so that the shared details do
    // not keep it past the test.
    details().preloadedResourceScene = pictures;
    auto* skills = show<CSkillScene>("skill");
    ASSERT_NE(skills, nullptr);
    for (int skill = 0; skill < ADS_SKILL_COUNT; ++skill) {
        ASSERT_NE(pictures->getAdsSkillSpriteFrame(skill), nullptr);
        EXPECT_EQ(skills->getAdsSkillSlot(skill).icon->getSpriteFrame(),
                  pictures->getAdsSkillSpriteFrame(skill))
            << skill;
    }
    details().preloadedResourceScene = nullptr;
}

TEST_F(BattleLayersTest, AdSkillCountdownShowsMinutesAndBlinksFromFiveSeconds) {
    auto* skills = show<CSkillScene>("skill");
    ASSERT_NE(skills, nullptr);
    GameDetails::AdsSkill& skill = details().adsSkills[0];
    // The first update after a grant shows the slot and clears the flag without taking off time:
    // 65.5 stays, although 0.1 s was passed in.
    skill.isJustGranted = true;
    skill.remainedTime = 65.5f;
    skills->update(0.1f);
    EXPECT_TRUE(skills->getAdsSkillSlot(0).shown);
    EXPECT_FALSE(skill.isJustGranted);
    EXPECT_FLOAT_EQ(skill.remainedTime, 65.5f);
    skills->update(0.6f);
    // 65.5 - 0.6 leaves 64.9, shown as 1:04 because the part second is cut off.
    EXPECT_EQ(skills->getAdsSkillSlot(0).timeLabel->getString(), "1:04");
    engine::Sprite* icon = skills->getAdsSkillSlot(0).icon;
    icon->stopAllActions();
    skill.remainedTime = 6.2f;
    // This update jumps from 6.2 to 4.9 and starts no blinking, while 6.1 to 5.9 below starts it:
    // the blink begins on an update that lands in whole second 5.
    skills->update(1.3f);
    EXPECT_EQ(skills->getAdsSkillSlot(0).timeLabel->getString(), "0:04");
    EXPECT_EQ(icon->getNumberOfRunningActions(), 0u);
    skill.remainedTime = 6.1f;
    skills->update(0.2f);
    EXPECT_EQ(icon->getNumberOfRunningActions(), 1u);
}

TEST_F(BattleLayersTest, ShownAdSkillSlotsLineUpWithoutGaps) {
    auto* skills = show<CSkillScene>("skill");
    ASSERT_NE(skills, nullptr);
    skills->setFirstAdsSkillPosition(engine::Vec2(100.0f, 600.0f));
    // Slots 1 and 3 are shown, and 0 and 2 take up no room: slot 3 stands one icon width plus 3 to
    // the right of slot 1.
    skills->setVisibleAdsSkillUI(1, true, false);
    skills->setVisibleAdsSkillUI(3, true, false);
    float width = skills->getAdsSkillSlot(0).icon->getBoundingBox().size.width;
    EXPECT_EQ(skills->getAdsSkillSlot(1).icon->getPosition(), engine::Vec2(100.0f, 600.0f));
    EXPECT_EQ(skills->getAdsSkillSlot(1).timeLabel->getPosition(), engine::Vec2(100.0f, 566.0f));
    EXPECT_EQ(skills->getAdsSkillSlot(3).icon->getPosition(), engine::Vec2(100.0f + width + 3.0f, 600.0f));
    EXPECT_FALSE(skills->getAdsSkillSlot(0).icon->isVisible());
    // The active skills stand in a row at the bottom centre.
    EXPECT_EQ(skills->getActiveSkill(0).button->getPosition(), engine::Vec2(450.0f, 50.0f));
    EXPECT_EQ(skills->getActiveSkill(4).button->getPosition(), engine::Vec2(830.0f, 50.0f));
}

TEST_F(BattleLayersTest, DroppedItemsFallApartAndAreTakenByATap) {
    // The drop clock is static, so time counted in an earlier test would carry over without this
    // reset.
    CDroppedItemScene::resetDropClock();
    auto* items = show<CDroppedItemScene>("dropped_item");
    ASSERT_NE(items, nullptr);
    DroppedItem* gold = items->createDroppedItem(DROPPED_ITEM_GOLD, -1);
    DroppedItem* sword = items->createDroppedItem(DROPPED_ITEM_EQUIPMENT, 0);
    ASSERT_NE(gold, nullptr);
    ASSERT_NE(sword, nullptr);
    EXPECT_EQ(items->createDroppedItem(DROPPED_ITEM_EQUIPMENT, 99), nullptr);
    items->reserveItemToDrop(gold, engine::Vec2(1080.0f, 300.0f));
    items->reserveItemToDrop(sword, engine::Vec2(1100.0f, 300.0f));
    items->update(1.0f / 60.0f);
    EXPECT_TRUE(gold->menu->isVisible());
    EXPECT_TRUE(gold->runsFirstDropAction);
    EXPECT_FALSE(sword->menu->isVisible());
    // The first update dropped the gold. Eight updates later, 0.13 s, the sword still waits; after
    // two more, 0.17 s, it has dropped, so the gap between drops lies in between.
    for (int frame = 0; frame < 8; ++frame) {
        items->update(1.0f / 60.0f);
    }
    EXPECT_FALSE(sword->menu->isVisible());
    items->update(1.0f / 60.0f);
    items->update(1.0f / 60.0f);
    EXPECT_TRUE(sword->menu->isVisible());
    EXPECT_FALSE(sword->runsFirstDropAction);
    EXPECT_EQ(items->getQueuedItemCount(), 0u);
    EXPECT_EQ(CDroppedItemScene::getDropSoundPaths().size(), 5u);
    // The picture's place is read after these 36 frames, because the drop action moves it and the
    // tap must land where it is then.
    seconds(0.6f);
    engine::Vec2 at = gold->picture->getPosition();
    touch(1, at);
    release(1, at);
    EXPECT_TRUE(gold->acquired);
    EXPECT_TRUE(gold->menu->isLocked());
    EXPECT_FALSE(sword->acquired);
    // A name with a number the layer has no item for changes nothing.
    items->procMenu("item_7");
    EXPECT_TRUE(stops.empty());
}

class EnemyLineupTest : public BattleLayersTest {
protected:
    void SetUp() override {
        BattleLayersTest::SetUp();
        // The prepared numbers are created and then initialised before the enemy layer opens and a
        // lineup with BigInteger hit points is built.
        CEnv::getInstance()->initPreparedBigInteger();
        CEnv::getInstance()->getPreparedBigInteger()->init();
        enemies = show<CEnemyScene>("enemy");
        ASSERT_NE(enemies, nullptr);
    }
    void reset() {
        int count = 0;
        int position = 0;
        enemies->resetEnemyLineup(count, position);
    }
    CEnemyScene* enemies = nullptr;
};

TEST_F(EnemyLineupTest, EmptySetsStillChooseTheirKind) {
    reset();
    // An empty set still answers a kind, 0 to 4 for normal and 5 to 9 for elite, while the boss
    // set answers ENEMY_TYPE_NONE. Nothing is counted, so the game is clear.
    int normal = enemies->addNormalEnemyToLineup(0, ENEMY_TYPE_NONE);
    EXPECT_GE(normal, 0);
    EXPECT_LT(normal, 5);
    int elite = enemies->addEliteEnemyToLineup(0);
    EXPECT_GE(elite, 5);
    EXPECT_LT(elite, 10);
    EXPECT_EQ(enemies->addBossEnemyToLineup(0), ENEMY_TYPE_NONE);
    EXPECT_EQ(details().totalEnemyCount, 0);
    EXPECT_TRUE(enemies->checkGameClear());
}

TEST_F(EnemyLineupTest, RandomSetsOfALineupNeverRepeatAKindOrItsOffset) {
    // Kinds are drawn at random, so one round could pass by luck; twenty make a repeat likely to
    // show.
    for (int round = 0; round < 20; ++round) {
        reset();
        std::set<int> kinds;
        for (int set = 0; set < 5; ++set) {
            kinds.insert(enemies->addNormalEnemyToLineup(1, ENEMY_TYPE_NONE));
        }
        EXPECT_EQ(kinds.size(), 5u);
        // No offset is left for a sixth drawn set; it adds nothing.
        EXPECT_EQ(enemies->addNormalEnemyToLineup(1, ENEMY_TYPE_NONE), ENEMY_TYPE_NONE);
        EXPECT_EQ(details().totalEnemyCount, 5);
        reset();
        enemies->addNormalEnemyToLineup(1, static_cast<enEnemyType>(2));
        // Normal kind 2 has offset 2, and the elite kind with that offset is 5 + 2 = 7, so 7 may
        // not be drawn.
        EXPECT_NE(enemies->addEliteEnemyToLineup(1), 7);
    }
}

TEST_F(EnemyLineupTest, StrongerKindsMultiplyTheHitPointsOfTheirOffset) {
    reset();
    // Kinds 2, 7 and 12 all have offset 2, counted from 0, 5 and 10, so their ratios show the
    // multipliers of the stronger kinds alone: 6 for elite and 25 for boss.
    enemies->addNormalEnemyToLineup(1, static_cast<enEnemyType>(2));
    enemies->addEnemySet(ENEMY_TYPE_ELITE_FIRST, 5, 1, static_cast<enEnemyType>(7));
    enemies->addEnemySet(ENEMY_TYPE_BOSS_FIRST, 5, 1, static_cast<enEnemyType>(12));
    ASSERT_EQ(details().enemies.size(), 3u);
    double normal = BigInteger(details().enemies[0]->maxHp).value;
    EXPECT_GT(normal, 0.0f);
    EXPECT_NEAR(BigInteger(details().enemies[1]->maxHp).value / normal, 6.0, 0.01);
    EXPECT_NEAR(BigInteger(details().enemies[2]->maxHp).value / normal, 25.0, 0.05);
    EXPECT_FLOAT_EQ(details().enemies[0]->propertyValue, 0.8f);
    // Later enemies are drawn behind earlier ones, each bar over its own enemy.
    EXPECT_GT(details().enemies[0]->hpBackground->getLocalZOrder(),
              details().enemies[1]->hpBackground->getLocalZOrder());
    EXPECT_EQ(details().enemies[2]->hpBar->getTimer()->getLocalZOrder(),
              details().enemies[2]->hpBackground->getLocalZOrder() + 1);
    EXPECT_EQ(details().remainedEnemyCount, 3);
}

TEST_F(EnemyLineupTest, TheWeakeningSkillCountsOnlyWhileItRuns) {
    reset();
    // The value 0.5 counts while remainedTime is above zero, so the second enemy gets half the hit
    // points of the first. Kind 0 can be added twice because it is named, not drawn.
    details().adsSkills[0].value = 0.5f;
    details().adsSkills[0].remainedTime = 0.0f;
    enemies->addNormalEnemyToLineup(1, static_cast<enEnemyType>(0));
    details().adsSkills[0].remainedTime = 10.0f;
    enemies->addNormalEnemyToLineup(1, static_cast<enEnemyType>(0));
    ASSERT_EQ(details().enemies.size(), 2u);
    EXPECT_NEAR(BigInteger(details().enemies[1]->maxHp).value / BigInteger(details().enemies[0]->maxHp).value,
                0.5, 0.01);
}

TEST_F(EnemyLineupTest, ASetLargerThanItsPoolLeavesTheRestOut) {
    reset();
    size_t pool = enemies->getPool(static_cast<enEnemyType>(1))->size();
    enemies->addNormalEnemyToLineup(static_cast<int>(pool) + 2, static_cast<enEnemyType>(1));
    EXPECT_EQ(details().enemies.size(), pool);
    EXPECT_EQ(details().totalEnemyCount, static_cast<int>(pool));
    // With every bar taken, a drawn set places nothing but still answers the kind it drew.
    reset();
    for (int kind = 0; kind < 4; ++kind) {
        enemies->addNormalEnemyToLineup(3, static_cast<enEnemyType>(kind));
    }
    ASSERT_EQ(details().enemies.size(), static_cast<size_t>(enemies->getHpBarCount()));
    // Kinds 0 to 3 have used their offsets, which leaves 4 as the one possible draw and makes a
    // random answer testable.
    EXPECT_EQ(enemies->addNormalEnemyToLineup(1, ENEMY_TYPE_NONE), 4);
    EXPECT_EQ(details().totalEnemyCount, enemies->getHpBarCount());
    EXPECT_TRUE(stops.empty());
}

TEST_F(EnemyLineupTest, FarewellOnlyForTheCurrentStageAndTheLayerTakesItsRecordsAlong) {
    float delay = 5.0f;
    // The delay is passed by reference: for another stage it keeps 5.0, and for the current one it
    // is set to 0.2.
    enemies->hideAllEnemies(delay, details().common.stageSequence + 1);
    EXPECT_FLOAT_EQ(delay, 5.0f);
    enemies->hideAllEnemies(delay, details().common.stageSequence);
    EXPECT_FLOAT_EQ(delay, 0.2f);
    // Not playing: the appearance clock stands still.
    float before = enemies->getAppearTimer();
    enemies->checkEnemyAppearTime(1.0f);
    EXPECT_FLOAT_EQ(enemies->getAppearTimer(), before);
    reset();
    enemies->addNormalEnemyToLineup(2, static_cast<enEnemyType>(3));
    // currentEnemy points at a record of the lineup, so the layer has to null it when it goes;
    // otherwise it would be left pointing at a record that was taken away.
    details().currentEnemy = details().enemies[0];
    enemies->hide(false, 0.0f);
    frames(2);
    EXPECT_TRUE(details().enemies.empty());
    EXPECT_EQ(details().currentEnemy, nullptr);
}

TEST_F(EnemyLineupTest, MarkersShowWhereTheStagePutsThem) {
    ASSERT_NE(enemies->getDeparture(), nullptr);
    EXPECT_FALSE(enemies->getDeparture()->isVisible());
    enemies->setDeparturePosition(engine::Vec2(1100.0f, 300.0f));
    EXPECT_TRUE(enemies->getDeparture()->isVisible());
    enemies->setDestinationPosition(engine::Vec2(300.0f, 300.0f));
    EXPECT_TRUE(enemies->getDestination(0)->isVisible());
    // The game mode picks which marker is placed; placing marker 1 hides marker 0, so the old
    // destination does not stay on screen.
    CEnv::getInstance()->getGameStatus()->_gameMode = 1;
    enemies->setDestinationPosition(engine::Vec2(320.0f, 300.0f));
    EXPECT_FALSE(enemies->getDestination(0)->isVisible());
    EXPECT_TRUE(enemies->getDestination(1)->isVisible());
    EXPECT_EQ(enemies->getDestination(1)->getPosition(), engine::Vec2(320.0f, 300.0f));
}

class CharacterLayerTest : public BattleLayersTest {
protected:
    void SetUp() override {
        BattleLayersTest::SetUp();
        characters = show<CCharacterScene>("character");
        ASSERT_NE(characters, nullptr);
        characters->createCharacters(engine::Vec2(200.0f, 360.0f));
    }
    CCharacterScene* characters = nullptr;
};

TEST_F(CharacterLayerTest, CharactersStandInAColumnOnceAndFileTheirBattleState) {
    ASSERT_EQ(characters->getCharacterCount(), 5);
    // The second call at x 600 changes nothing: there are still five, and they stay at x 200.
    characters->createCharacters(engine::Vec2(600.0f, 360.0f));
    EXPECT_EQ(characters->getCharacterCount(), 5);
    ASSERT_EQ(details().common.characters.size(), 5u);
    // The column is centred on the y given, 360: it runs from 616 down to 104, which is 128
    // between neighbours.
    EXPECT_EQ(details().common.characters[0]->position, engine::Vec2(200.0f, 616.0f));
    EXPECT_EQ(details().common.characters[4]->position, engine::Vec2(200.0f, 104.0f));
    EXPECT_EQ(details().bulletCount[2], 2);
    EXPECT_EQ(details().normalDamageLabelCount, 3);
    EXPECT_EQ(details().damageLabelActionCount, 9);
    EXPECT_EQ(details().damageLabelActions.size(), 9u);
    EXPECT_NE(characters->getCharacter(static_cast<enCharacterType>(4)), nullptr);
}

TEST_F(CharacterLayerTest, ATouchOfFiveFingersTapsThreeTimes) {
    for (CharacterDetail* detail : details().common.characters) {
        // Each tap takes tapReduction off the delay, so the result tells how many taps counted:
        // 2.0 - 3 x 0.25 = 1.25 for five fingers.
        detail->tapReduction = 0.25f;
        detail->remainedDelay = 2.0f;
    }
    std::vector<engine::Vec2> points = {{600, 300}, {650, 300}, {700, 300}, {750, 300}, {800, 300}};
    dispatcher()->handleTouchesBegin({1, 2, 3, 4, 5}, points);
    dispatcher()->handleTouchesEnd({1, 2, 3, 4, 5}, points);
    EXPECT_EQ(characters->getTapEffectIndex(), 3 % characters->getTapEffectCount());
    EXPECT_EQ(characters->getTapRandomIndex(), 3);
    for (CharacterDetail* detail : details().common.characters) {
        EXPECT_FLOAT_EQ(detail->remainedDelay, 1.25f);
    }
}

TEST_F(CharacterLayerTest, TheTargetMarkStaysForItsAnimationAndTheLayerTakesItsStateAlong) {
    engine::Node* mark = engine::Node::create();
    mark->setPosition(900.0f, 300.0f);
    characters->addChild(mark);
    characters->showTargetingAction(mark);
    float time = characters->getTargetTimeLeft();
    EXPECT_GT(time, 0.034f);
    // Stops 0.01 s short of the end, so the mark must still be there; the next 0.02 s overshoots
    // by 0.01 and the time is held at zero instead of going negative.
    characters->update(time - 0.01f);
    EXPECT_GT(characters->getTargetTimeLeft(), 0.0f);
    characters->update(0.02f);
    EXPECT_FLOAT_EQ(characters->getTargetTimeLeft(), 0.0f);
    characters->hide(false, 0.0f);
    frames(2);
    EXPECT_TRUE(details().common.characters.empty());
    EXPECT_TRUE(details().normalDamageLabels.empty());
    EXPECT_TRUE(details().damageLabelActions.empty());
}

} // namespace
