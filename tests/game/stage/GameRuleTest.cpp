/*
 * Checks how a stage rule turns gems, spell points and remaining time into a score, and how its
 * clock runs. The rules are plain objects built in each test, but spell points also go to the
 * upgrade manager shared through CEnv, so tests that add them reset it first.
 */
#include "app/CEnv.h"
#include "stage/CUpgradeManager.h"
#include "stage/GameRuleAdventureNormal.h"
#include "stage/GameRuleAdventureTutorial.h"

#include <gtest/gtest.h>

TEST(GameRule, ScoreAddsGemsSpellPointsAndTheSecondsLeftTruncated) {
    // A gem makes 10000, a spell point 1000 and a second 100. The first row is 20000 + 3000 + 1275
    // = 24275; 59.999 s gives 5999, so the fraction of a point is dropped and not that of a
    // second.
    const struct {
        int gems;
        int spellPoints;
        float remained;
        int score;
    } cases[] = {
        {2, 3, 12.75f, 24275}, {0, 0, 0.009f, 0}, {0, 0, 0.0f, 0}, {1, 0, 59.999f, 15999}, {0, 4, 0.5f, 4050},
    };
    CEnv::getInstance()->upgradeManager()->reset();
    for (const auto& c : cases) {
        GameRuleAdventureNormal rule;
        rule.initTime(c.remained);
        rule.addAcquiredGemCount(c.gems);
        rule.addSpellPoints(c.spellPoints);
        EXPECT_EQ(rule.getScore(), c.score) << c.gems << " " << c.spellPoints << " " << c.remained;
    }
}

TEST(GameRule, TheClockStopsAtZeroButCountsEveryElapsedSecond) {
    GameRuleAdventureNormal rule;
    rule.initTime(1.0f);
    rule.substractTime(0.25f);
    EXPECT_FLOAT_EQ(rule.getRemainedTime(), 0.75f);
    rule.addTime(10.0f);
    EXPECT_FLOAT_EQ(rule.getRemainedTime(), 10.75f);
    // Taking 20 from 10.75 stops at 0, while the elapsed time grows by the full amount: 0.25 + 20.
    rule.substractTime(20.0f);
    EXPECT_EQ(rule.getRemainedTime(), 0.0f);
    EXPECT_FLOAT_EQ(rule.getElapsedTime(), 20.25f);

    // A new start also clears the elapsed time.
    rule.initTime(5.0f);
    EXPECT_EQ(rule.getRemainedTime(), 5.0f);
    EXPECT_EQ(rule.getElapsedTime(), 0.0f);
}

TEST(GameRule, TheTutorialClockStandsStillAndItsTimeStillScores) {
    GameRuleAdventureTutorial rule;
    rule.initTime(30.0f);
    // Ten seconds of frames leave the tutorial's 30 s untouched, worth 30 x 100 points.
    for (int frame = 0; frame < 600; ++frame) {
        rule.substractTime(1.0f / 60.0f);
    }
    EXPECT_EQ(rule.getRemainedTime(), 30.0f);
    EXPECT_EQ(rule.getElapsedTime(), 0.0f);
    EXPECT_EQ(rule.getScore(), 3000);
}

TEST(GameRule, SpellPointsCanBeSpentAtOnce) {
    CUpgradeManager* upgrades = CEnv::getInstance()->upgradeManager();
    upgrades->reset();
    GameRuleAdventureNormal rule;
    rule.addSpellPoints(2);
    rule.addSpellPoints(1);
    EXPECT_EQ(rule.getAcquiredSpellPoints(), 3);
    EXPECT_EQ(upgrades->getRemainedSpellPoints(), 3);
    // The level costs one of the three points in the manager; the rule keeps its own count.
    upgrades->addUpgradeLevel(SPELL_NAME_BOOSTER);
    // Spending does not lower the score the points made.
    EXPECT_EQ(rule.getAcquiredSpellPoints(), 3);
    EXPECT_EQ(upgrades->getRemainedSpellPoints(), 2);
}
