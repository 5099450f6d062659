/*
 * Checks the model classes for achievements, enhancements, double taps and the prepared number
 * tables directly, with no scene running. Records are filled in by hand, the calculating method is
 * called and the fields it wrote are compared with worked-out numbers. Bad input is expected to
 * raise a game stop, which StopCatcher turns into an entry in a list so that the test can count it
 * and carry on.
 */
#include "app/GameStop.h"
#include "idle_battle/model/Achievement.h"
#include "idle_battle/model/CDoubleTapChecker.h"
#include "idle_battle/model/CPreparedBigInteger.h"
#include "idle_battle/model/Enhancement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Collects the game's stops instead of ending it.
class StopCatcher {
public:
    // The hook holds this object's address, so the catcher must stay where it is while installed.
    // Use one at a time: the destructor clears the hook altogether and does not restore an earlier
    // one.
    StopCatcher() {
        GameStop::SetHook([this](const std::string& reason) { stops.push_back(reason); });
    }
    ~StopCatcher() { GameStop::SetHook(nullptr); }

    std::vector<std::string> stops;
};

// Builds a record and derives its target, reward and score from type and step alone.
Achievement achievement(int type, int step) {
    Achievement a;
    a._type = type;
    a._step = step;
    a.setMaxValueAndReward();
    a.calculateLeaderboardScore();
    return a;
}

} // namespace

// Type 3 shows the end of a list: step 12 and step 40 both give 55000, so steps past the last
// target keep it. For type 5 the rows from step 1 on fit 10^(3 * step), for example 1e15 at step
// 5, while step 0 is 100.
TEST(Achievement, TargetsRewardsAndScoresByTypeAndStep) {
    struct Row {
        int type;
        int step;
        double target;
    } rows[] = {
        {0, 0, 10},    {0, 2, 500},  {0, 3, 1000},   {4, 7, 5000},   {1, 3, 1000},   {2, 4, 600},
        {2, 5, 1000},  {2, 9, 5000}, {3, 11, 45000}, {3, 12, 55000}, {3, 40, 55000}, {5, 0, 100},
        {5, 1, 1000},  {5, 2, 1e6},  {5, 5, 1e15},   {6, 10, 27700}, {6, 11, 27900}, {7, 8, 30000},
        {7, 9, 40000}, {8, 4, 500},  {8, 5, 3000},
    };
    for (const Row& row : rows) {
        EXPECT_DOUBLE_EQ(achievement(row.type, row.step)._maxValue.value, row.target)
            << "type " << row.type << " step " << row.step;
    }
    // The score adds up the steps so far, step * (step + 1) / 2, so step 4 gives 4 * 5 / 2 = 10.
    const int scores[] = {0, 1, 3, 6, 10};
    for (int step = 0; step < 5; ++step) {
        EXPECT_EQ(achievement(0, step)._leaderboardScore, scores[step]);
    }
    EXPECT_EQ(achievement(0, 0)._reward, 25);
    EXPECT_EQ(achievement(0, 4)._reward, 200);
}

TEST(Achievement, UnknownTypeOrNegativeStepStopsTheGame) {
    StopCatcher catcher;
    achievement(9, 0);
    achievement(-1, 0);
    achievement(0, -1);
    // One stop for each bad record, although the helper makes two calculating calls on it.
    EXPECT_EQ(catcher.stops.size(), 3u);
}

TEST(Enhancement, EffectAndCostOfTheCurrentStep) {
    Enhancement enhancement;
    auto* common = new Enhancement::EnhancementData();
    common->enhancementType = Enhancement::kCommonTypeA;
    common->step = 250;
    common->valuePerStep = 0.5f;
    common->bonusInterval = 10;
    common->bonusCost = 30;
    common->stepCost = 4;
    common->stepCostType = 2;
    common->maxStep = 500;
    auto* second = new Enhancement::EnhancementData(*common);
    second->enhancementType = 3;
    enhancement._datas = {common, second};

    // The steps alone would give 250 * 0.5 = 125. The common row must reach 375, so it gains more
    // than its value per step.
    enhancement.setCurrentStepValue(CHARACTER_TYPE_COMMON);
    EXPECT_FLOAT_EQ(enhancement.getRealValue(CHARACTER_TYPE_COMMON), 375.0f);

    // A step that is a multiple of the interval, such as 20 with interval 10, costs the bonus
    // price in the bonus currency. Other steps cost (step + 1) * stepCost, so step 21 costs 22 * 4
    // = 88. Step 0 counts as an ordinary one and costs 1 * 4.
    struct Row {
        enCharacterType type;
        int step;
        int cost;
        int costType;
    } rows[] = {
        {CHARACTER_TYPE_COMMON, 20, 30 + 100, Enhancement::kCostTypeBonus},
        {static_cast<enCharacterType>(1), 20, 30 + 50, Enhancement::kCostTypeBonus},
        {static_cast<enCharacterType>(1), 21, 22 * 4, 2},
        {static_cast<enCharacterType>(1), 0, 4, 2},
    };
    for (const Row& row : rows) {
        // The row with enhancementType 3 is the one that answers for character 1.
        Enhancement::EnhancementData* entry = row.type == CHARACTER_TYPE_COMMON ? common : second;
        entry->step = row.step;
        enhancement.setCurrentStepValue(row.type);
        EXPECT_EQ(entry->cost, row.cost) << row.step;
        EXPECT_EQ(entry->costType, row.costType) << row.step;
    }
    // A character's row grows by its value per step alone.
    EXPECT_FLOAT_EQ(second->realValue, 0.0f);
    // The last case of the table left this row at step 0, hence the value 0 just checked. At step
    // 300 it is 300 * 0.5 = 150.
    second->step = 300;
    enhancement.setCurrentStepValue(static_cast<enCharacterType>(1));
    EXPECT_FLOAT_EQ(second->realValue, 150.0f);

    // Reaching maxStep exactly counts as the maximum. The common row is still at step 20 of 500.
    second->maxStep = 300;
    EXPECT_TRUE(enhancement.isMaxLevel(static_cast<enCharacterType>(1)));
    EXPECT_FALSE(enhancement.isMaxLevel(CHARACTER_TYPE_COMMON));
}

TEST(Enhancement, RowsThatCannotBeWorkedOutStopTheGameOrCostPlainly) {
    StopCatcher catcher;
    Enhancement enhancement;
    // With no rows at all the answer is false, and no stop is raised.
    EXPECT_TRUE(Enhancement().isCommonEnhancement() == false);
    auto* row = new Enhancement::EnhancementData();
    row->enhancementType = 4;
    row->step = 10;
    row->stepCost = 3;
    enhancement._datas = {row};
    // The hook returns, so the call carries on after its stop and has to cope with having found no
    // row.
    enhancement.setCurrentStepValue(CHARACTER_TYPE_COMMON);
    EXPECT_EQ(catcher.stops.size(), 1u) << "type 4 is not a common row";
    enhancement.setCurrentStepValue(static_cast<enCharacterType>(3));
    EXPECT_EQ(catcher.stops.size(), 2u) << "no row for character 3";
    // Without a bonus interval every step is an ordinary one.
    enhancement.setCurrentStepValue(static_cast<enCharacterType>(0));
    // (10 + 1) * 3 = 33, and the stop count stays at 2 because this lookup finds its row.
    EXPECT_EQ(row->cost, 33);
    EXPECT_EQ(catcher.stops.size(), 2u);
}

// The clock is passed in and reads now by reference, so the test moves time by changing the
// variable. A gap of 999 ms pairs and one of 1000 ms does not, but that late tap becomes the first
// of a new pair.
TEST(CDoubleTapChecker, PairsTapsOnOneMenuWithinASecond) {
    int64_t now = 5000;
    CDoubleTapChecker checker([&now] { return now; });
    EXPECT_FALSE(checker.isDoubleTapped("slot_1"));
    now += 999;
    EXPECT_TRUE(checker.isDoubleTapped("slot_1"));
    EXPECT_FALSE(checker.isDoubleTapped("slot_1")) << "a third tap starts a new pair";
    now += 1000;
    EXPECT_FALSE(checker.isDoubleTapped("slot_1"));
    now += 10;
    EXPECT_FALSE(checker.isDoubleTapped("slot_2")) << "another menu";
    // Only the latest menu is remembered: the tap on slot_2 replaced slot_1, so this one finds no
    // partner even though no time has passed.
    EXPECT_FALSE(checker.isDoubleTapped("slot_1"));

    StopCatcher catcher;
    // An empty name stops the game once and never pairs.
    EXPECT_FALSE(checker.isDoubleTapped(""));
    EXPECT_EQ(catcher.stops.size(), 1u);
}

TEST(CDoubleTapChecker, CountsElapsedTime) {
    const int64_t before = CDoubleTapChecker::elapsedMillis();
    // Without a clock argument the checker uses its own time source, and two calls in a row fall
    // well within the second.
    CDoubleTapChecker checker;
    EXPECT_FALSE(checker.isDoubleTapped("menu"));
    EXPECT_TRUE(checker.isDoubleTapped("menu"));
    EXPECT_GE(CDoubleTapChecker::elapsedMillis(), before);
}

TEST(CPreparedBigInteger, TablesGrowByTheirDecadesRates) {
    CPreparedBigInteger tables;
    EXPECT_EQ(tables.enemyHp[2].value, 0.0);
    EXPECT_EQ(tables.userExp[100].value, 0.0);
    // The tables hold zeros until init fills them, so reading them earlier gives 0 and no error.
    tables.init();
    EXPECT_DOUBLE_EQ(tables.enemyHp[0].value, 10.0);
    EXPECT_DOUBLE_EQ(tables.enemyHp[1].value, 1000.0);
    // 1000 * 9.717 = 9717, and the experience table grows by the same rate from 100 to 971.7. The
    // step from level 0 to 1 is a plain jump outside these rates.
    EXPECT_DOUBLE_EQ(tables.enemyHp[2].value, 9717.0);
    EXPECT_DOUBLE_EQ(tables.enemyExp[1].value, 100.0);
    EXPECT_DOUBLE_EQ(tables.enemyExp[2].value, 971.7);
    EXPECT_DOUBLE_EQ(tables.userExp[1].value, 2990.0);
    // Level 9 still grows at the first decade's rate, level 10 at the second's (1.019^100 = 6.568).
    EXPECT_NEAR(tables.enemyHp[9].value / tables.enemyHp[8].value, 9.717, 1e-9);
    // The rate follows the level being reached, level / 10: going from 9 to 10 already uses the
    // second one.
    EXPECT_NEAR(tables.enemyHp[10].value / tables.enemyHp[9].value, 6.568, 0.001);
    // Level 100 alone uses the last decade (1.010^100 = 2.704).
    EXPECT_NEAR(tables.enemyHp[100].value / tables.enemyHp[99].value, 2.704, 0.001);
    EXPECT_GT(tables.userExp[100].value, tables.userExp[99].value);
}
