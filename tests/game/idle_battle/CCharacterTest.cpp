/*
 * Drives one shooter through its charge, attack and shot countdowns with hand-picked time steps
 * and checks the state, the bullet index and the clip played last. The fixture owns the character
 * record and lends it to the shooter, so a test can change its settings or read its countdowns
 * directly while the shooter runs. The game status is shared too: its play state, skills and
 * bullet counters decide what a shot does. Each test must call the fixture's factory before any
 * update, since that fills the record and makes the shooter appear.
 */
#include "../ui/UiTestSupport.h"

#include "app/CEnv.h"
#include "app/CGameStatus.h"
#include "engine/support/TempDir.h"
#include "idle_battle/model/CCharacter.h"
#include "ui/CsbPlayer.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A character picture whose clips last 0.5 s (fire) and 1 s (shoot_delay), at 60 frames a second.
const char* const kCharacterLayout = R"(<?xml version="1.0" encoding="UTF-8"?>
<Csb version="1">
  <Node name="character"><Node name="body"/></Node>
  <Timeline>
    <Clip name="idle" from="0" to="9"/>
    <Clip name="fire" from="10" to="39"/>
    <Clip name="shoot_delay" from="40" to="99"/>
    <Track node="body" property="position">
      <Key frame="0" value="0,0"/>
      <Key frame="99" value="1,0"/>
    </Track>
  </Timeline>
</Csb>
)";

class CCharacterTest : public uitest::UiTest {
protected:
    // Written in the constructor so that the layout is on disk before SetUp or a test body runs.
    CCharacterTest() { dir.write("character.csb", kCharacterLayout); }
    std::vector<std::string> searchPaths() const override { return {dir.path(), ORVIK_RES_DIR}; }

    void SetUp() override {
        UiTest::SetUp();
        CEnv::getInstance()->initGameStatus();
        status = CEnv::getInstance()->getGameStatus();
        status->_playState = CGameStatus::PLAY_STATE_PLAYING;
        details = status->_gameDetails.get();
        // No skill is active at the start, so attack timing comes from the record alone until a
        // test sets one.
        details->adsSkills = {};
        details->nextBulletIndex = {};
        // Three bullets for every character: the index runs 0, 1, 2 and back to 0.
        details->bulletCount.fill(3);
    }

    // A charging character of the given index, appeared, with a 1 s attack period and a shot 0.25 s in.
    std::unique_ptr<CCharacter> character(int index) {
        detail.index = index;
        detail.picture = CsbPlayer::create("character.csb");
        scene->addChild(detail.picture);
        detail.attackState = CharacterDetail::ATTACK_STATE_CHARGING;
        // The times that decide the state changes are sums of powers of two, which floats hold
        // exactly. Countdowns can therefore land on 0 itself, and tests can step right onto a
        // boundary.
        detail.attackDelay = 0.5f;
        detail.attackPeriod = 1.0f;
        detail.shotTime = 0.25f;
        detail.remainedDelay = 0.5f;
        detail.minAttackPeriod = 0.6f;
        detail.tapReduction = 0.25f;
        std::unique_ptr<CCharacter> made(CCharacter::createObject(&detail, nullptr, nullptr, nullptr));
        made->appear();
        return made;
    }

    enginetest::TempDir dir;
    CGameStatus* status = nullptr;
    GameDetails* details = nullptr;
    CharacterDetail detail;
};

} // namespace

TEST_F(CCharacterTest, ChargesAttacksAndFiresOncePerPhase) {
    auto shooter = character(2);
    EXPECT_TRUE(shooter->isActionReady());
    EXPECT_TRUE(shooter->getCsb()->getNode()->isVisible());
    EXPECT_FLOAT_EQ(shooter->getRadius(), CCharacter::kCollisionRadius);

    shooter->procUserTap();
    // The tap takes tapReduction off the charge: 0.5 - 0.25 = 0.25, which the two steps of 0.125
    // then use up.
    EXPECT_FLOAT_EQ(detail.remainedDelay, 0.25f);
    shooter->update(0.125f);
    EXPECT_EQ(detail.attackState, CharacterDetail::ATTACK_STATE_CHARGING);
    shooter->update(0.125f);
    EXPECT_EQ(detail.attackState, CharacterDetail::ATTACK_STATE_ATTACKING);
    EXPECT_EQ(shooter->getCsb()->getLastPlayedAniName(), "shoot_delay");

    // The shot countdown lands exactly on 0: one shot, and none on the step after.
    shooter->update(0.25f);
    EXPECT_EQ(details->nextBulletIndex[2], 1);
    EXPECT_EQ(shooter->getCsb()->getLastPlayedAniName(), "fire");
    shooter->update(0.25f);
    EXPECT_EQ(details->nextBulletIndex[2], 1);

    // 0.25 + 0.25 + 0.5 fills the 1 s period, so the attack ends here and the charge is refilled
    // to 0.5.
    shooter->update(0.5f);
    EXPECT_EQ(detail.attackState, CharacterDetail::ATTACK_STATE_CHARGING);
    EXPECT_FLOAT_EQ(detail.remainedDelay, 0.5f);
    EXPECT_FLOAT_EQ(detail.remainedPeriod, 0.0f);

    // Two more phases bring the bullet index round to 0.
    for (int phase = 0; phase < 2; ++phase) {
        // One whole phase: 0.5 ends the charge, 0.25 reaches the shot, 0.75 finishes the period.
        // The index goes 1, 2, then 0.
        shooter->update(0.5f);
        shooter->update(0.25f);
        shooter->update(0.75f);
    }
    EXPECT_EQ(details->nextBulletIndex[2], 0);
}

TEST_F(CCharacterTest, FirstCharacterFiresWhenItsAttackStarts) {
    auto first = character(0);
    first->update(0.5f);
    EXPECT_EQ(first->getCsb()->getLastPlayedAniName(), "fire");
    // Another clip is put on so that a "fire" played by the shot itself would show up below.
    first->getCsb()->play("idle", false);
    first->update(0.25f);
    EXPECT_EQ(details->nextBulletIndex[0], 1);
    EXPECT_EQ(first->getCsb()->getLastPlayedAniName(), "idle") << "its shot plays nothing";
}

TEST_F(CCharacterTest, OutsidePlayTheShotPlaysIdleAndSpendsNoBullet) {
    status->_playState = CGameStatus::PLAY_STATE_CLEARED;
    auto shooter = character(3);
    shooter->update(0.5f);
    // The countdowns still run with the stage cleared; only the effect of the shot differs.
    shooter->update(0.25f);
    EXPECT_EQ(details->nextBulletIndex[3], 0);
    EXPECT_EQ(shooter->getCsb()->getLastPlayedAniName(), "idle");
}

TEST_F(CCharacterTest, FastAttackSkillShortensThePhaseToItsMinimum) {
    details->adsSkills[CCharacter::kFastAttackSkill].remainedTime = 10.0f;
    details->adsSkills[CCharacter::kFastAttackSkill].value = 0.5f;
    auto shooter = character(1);
    // Set after the factory, which writes 0.6 into the record, and before the update that starts
    // the attack.
    detail.minAttackPeriod = 0.75f;
    shooter->update(0.5f);
    EXPECT_FLOAT_EQ(detail.remainedPeriod, 0.75f) << "half of 1 s, raised to the minimum";
    EXPECT_FLOAT_EQ(detail.remainedDelay, 0.25f);
    EXPECT_FLOAT_EQ(detail.remainedShotTime, 0.75f - 0.5f) << "the period less the fire clip";
    // 0.5 of the 0.75 s period is gone, so the attack still has 0.25 to run.
    shooter->update(0.5f);
    EXPECT_EQ(detail.attackState, CharacterDetail::ATTACK_STATE_ATTACKING);
    shooter->update(0.25f);
    EXPECT_EQ(detail.attackState, CharacterDetail::ATTACK_STATE_CHARGING);
    EXPECT_FLOAT_EQ(detail.remainedDelay, 0.25f);
}

TEST_F(CCharacterTest, AnAbsentRecordNeverAppears) {
    auto absent = character(4);
    absent->disappear();
    EXPECT_FALSE(absent->isActionReady());
    EXPECT_FALSE(absent->getCsb()->getNode()->isVisible());
    detail.attackState = CharacterDetail::ATTACK_STATE_ABSENT;
    absent->appear();
    EXPECT_FALSE(absent->isActionReady());
    EXPECT_FALSE(absent->getCsb()->getNode()->isVisible());
    // 5 s is longer than a full charge and attack together, so a running countdown would have
    // changed the state.
    absent->update(5.0f);
    EXPECT_EQ(detail.attackState, CharacterDetail::ATTACK_STATE_ABSENT);
}
