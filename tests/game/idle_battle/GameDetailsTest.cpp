/*
 * Checks the values that the idle battle's records start from and the table of enemy factors. The
 * records are built and read without any scene; only the aiming point depends on something outside
 * them, the design size held by the environment.
 */
#include "idle_battle/model/GameDetails.h"

#include "app/CEnv.h"

#include <gtest/gtest.h>

TEST(GameDetails, FreshRecordStartsIdleAndAimsAtTheScreenCentre) {
    CEnv* env = CEnv::getInstance();
    // The design size is shared, so it is put back right after the record is built. The record
    // works out its target while being constructed, and half of 1280 by 720 gives 640 by 360,
    // which the later change back does not affect.
    engine::Size kept = env->getDesignSize();
    env->setDesignSize(1280, 720);
    GameDetails details;
    env->setDesignSize(static_cast<int>(kept.width), static_cast<int>(kept.height));

    EXPECT_EQ(details.hubScene, nullptr);
    EXPECT_EQ(details.inventoryScene, nullptr);
    EXPECT_EQ(details.invenDoubleTapScene, nullptr);
    EXPECT_EQ(details.currentEnemy, nullptr);
    EXPECT_EQ(details.common.stageSequence, 0);
    EXPECT_EQ(details.common.commonIndex, -1);
    EXPECT_TRUE(details.common.isLevelLabelChanged);
    EXPECT_EQ(details.maxChaosLevel, 4);
    EXPECT_EQ(details.chaosTimeLimit, 180.0f);
    // The remaining time starts out equal to the limit, so a fresh record has a full clock.
    EXPECT_EQ(details.chaosRemainedTime, 180.0f);
    EXPECT_EQ(details.maxChaosGauge, 100.0f);
    EXPECT_EQ(details.currentEnemyHp.text, "0");
    EXPECT_EQ(details.totalEnemyHp.text, "0");
    EXPECT_EQ(details.targetPosition, engine::Vec2(640.0f, 360.0f));
    EXPECT_EQ(details.presetValues.third, 6000);
    EXPECT_FLOAT_EQ(details.presetValues.eighth, 0.1f);
    // An empty lineup shows an empty bar.
    EXPECT_EQ(details.currentEnemyHp.ratio(details.totalEnemyHp), 0.0f);
}

TEST(GameDetails, DetailRecordsStartFromTheirDefinedValues) {
    CommonDetail common;
    // Base values start at one, not zero, and the number and its text have to agree. The amounts
    // of enemies and characters further down start at "0".
    for (const BigInteger::Miniature& base : common.baseValues) {
        EXPECT_EQ(base.mantissa, 1.0f);
        EXPECT_EQ(base.thousands, 0);
        EXPECT_EQ(base.text, "1");
    }
    for (const EquipedRelic& relic : common.relics) {
        EXPECT_FALSE(relic.isEquiped);
        EXPECT_EQ(relic.relicIndex, -1);
    }
    common.values[CommonDetail::kTotalItemScore] = 9;
    common.baseValues[2].text = "changed";
    // init brings a used record back to the state of a new one: the score of 9 returns to 0 and
    // the changed text to "1".
    common.init();
    EXPECT_EQ(common.values[CommonDetail::kTotalItemScore], 0);
    EXPECT_EQ(common.baseValues[2].text, "1");

    EnemyDetail enemy;
    EXPECT_EQ(enemy.type, ENEMY_TYPE_NONE);
    EXPECT_EQ(enemy.currentHp.text, "0");
    EXPECT_EQ(enemy.maxHp.text, "0");

    CharacterDetail character;
    EXPECT_EQ(character.countValue, 5);
    EXPECT_EQ(character.attack.text, "0");
    EXPECT_EQ(character.factorA, 3.0f);
    EXPECT_EQ(character.factorC, 2.0f);
}

TEST(GameDetails, EnemyRowsRepeatForEachRank) {
    EXPECT_FLOAT_EQ(ENEMY_PROPERTIES[7].firstFactor, 0.8f);
    EXPECT_FLOAT_EQ(ENEMY_PROPERTIES[7].propertyValue, 0.8f);
    EXPECT_FLOAT_EQ(ENEMY_PROPERTIES[7].hpFactor, 0.9f);
    EXPECT_FLOAT_EQ(ENEMY_PROPERTIES[13].firstFactor, 2.2f);
    EXPECT_FLOAT_EQ(ENEMY_PROPERTIES[13].propertyValue, 0.1f);
    EXPECT_FLOAT_EQ(ENEMY_PROPERTIES[13].hpFactor, 0.6f);
    // The table holds the same five types once per rank, each rank starting at its own first
    // index. Inserting a row in one rank would shift the others and break this match; only the hp
    // factor is compared between the ranks.
    for (int type = 0; type < 5; ++type) {
        EXPECT_EQ(ENEMY_PROPERTIES[type].hpFactor, ENEMY_PROPERTIES[type + ENEMY_TYPE_ELITE_FIRST].hpFactor);
        EXPECT_EQ(ENEMY_PROPERTIES[type].hpFactor, ENEMY_PROPERTIES[type + ENEMY_TYPE_BOSS_FIRST].hpFactor);
    }
}
