/*
 * Checks the rules behind the spells without their buttons: points buy levels, levels unlock
 * spells and improve them, and using a spell writes to the current character's record. The
 * upgrade, character and spell managers come from the shared CEnv, so levels and points would
 * carry over from test to test. The fixture therefore resets the upgrades and selects character 0
 * anew each time. Tests that go through several levels reset the upgrades again for each case.
 */
#include "app/CEnv.h"
#include "stage/CCharacterManager.h"
#include "stage/CUpgradeManager.h"
#include "stage/SpellManager.h"

#include <gtest/gtest.h>

namespace {

// The arrays that fillSpellInfo writes to, one entry per slot, all indexed by the same slot
// number. They start at zero, and a fill is checked at its own slot.
struct SpellSlots {
    enSpellType types[4] = {};
    enSpellName names[4] = {};
    enSpellState states[4] = {};
    float coolTimes[4] = {};
    float secondValues[4] = {};

    void fill(int slot) {
        CEnv::getInstance()->spellManager()->fillSpellInfo(slot, types, names, states, coolTimes,
                                                           secondValues);
    }
};

class Spells : public ::testing::Test {
protected:
    void SetUp() override {
        env = CEnv::getInstance();
        env->upgradeManager()->reset();
        env->characterManager()->selectCharacter(CHARACTER_NAME_0);
    }

    // Adds exactly as many points as it spends, so none are left over while the spell stays within
    // its maximum. Zero levels leave it locked.
    void buy(enSpellName spell, int levels) {
        env->upgradeManager()->addSpellPoint(levels);
        for (int i = 0; i < levels; ++i) {
            env->upgradeManager()->addUpgradeLevel(spell);
        }
    }

    // Fetched anew on each call, so a test that selects another character reads the record that is
    // then current.
    currentCharacterRecord& record() { return *env->characterManager()->getCurrentCharacter(); }

    CEnv* env = nullptr;
};

} // namespace

TEST_F(Spells, SelectingACharacterGivesItTheFourSpells) {
    // The record is dirtied first, so that the checks below prove that selecting a character
    // clears it and do not merely meet fresh values.
    record().spellUseState[SPELL_NAME_BOOSTER] = SPELL_USE_STATE_ACTIVE;
    record().rewindRecord.index = 17;
    env->characterManager()->selectCharacter(CHARACTER_NAME_3);
    EXPECT_EQ(record().characterName, 3);
    EXPECT_EQ(record().walkFactor, 1.0f);
    EXPECT_EQ(record().boosterMultiplier, 1.0f);
    EXPECT_EQ(record().spellUseState[SPELL_NAME_BOOSTER], SPELL_USE_STATE_NONE);
    EXPECT_EQ(record().rewindRecord.index, 0);

    SpellManager* spells = env->spellManager();
    EXPECT_EQ(spells->getValidSpellCount(), 4);
    for (int slot = 0; slot < 4; ++slot) {
        // The four spells sit in the slots of their own numbers, so the lookups by slot and by
        // name are inverses of each other.
        EXPECT_EQ(spells->getSpellName(slot), slot);
        EXPECT_EQ(spells->getSpellIndex(static_cast<enSpellName>(slot)), slot);
    }
    EXPECT_EQ(spells->getSpellIndex(SPELL_NAME_NONE), -1);
    EXPECT_EQ(spells->getSpellName(4), SPELL_NAME_NONE);
}

TEST_F(Spells, UpgradesUnlockSpellsAndShortenCoolDowns) {
    const struct {
        enSpellName spell;
        int level;
        enSpellType type;
        enSpellState state;
        float coolTime;
        float secondValue;
        float lastingTime;
    } cases[] = {
        {SPELL_NAME_FREEZE, 0, SPELL_TYPE_HOLD, SPELL_STATE_LOCKED, 0.0f, 200000000.0f, 0.0f},
        {SPELL_NAME_FREEZE, 2, SPELL_TYPE_HOLD, SPELL_STATE_READY, 0.0f, 200000000.0f, 0.0f},
        {SPELL_NAME_BOOSTER, 0, SPELL_TYPE_TOUCH, SPELL_STATE_LOCKED, 7.0f, 0.0f, 3.0f},
        {SPELL_NAME_BOOSTER, 2, SPELL_TYPE_TOUCH, SPELL_STATE_READY, 7.0f, 0.0f, 3.0f},
        {SPELL_NAME_NIGHTMARE, 1, SPELL_TYPE_TOUCH, SPELL_STATE_READY, 60.0f, 0.0f, 5.0f},
        {SPELL_NAME_NIGHTMARE, 2, SPELL_TYPE_TOUCH, SPELL_STATE_READY, 20.0f, 0.0f, 5.0f},
        {SPELL_NAME_REWIND, 1, SPELL_TYPE_HOLD, SPELL_STATE_READY, 30.0f, 3.0f, 0.0f},
        {SPELL_NAME_REWIND, 2, SPELL_TYPE_HOLD, SPELL_STATE_READY, 10.0f, 3.0f, 0.0f},
    };
    for (const auto& c : cases) {
        // Without this the levels and points of one case would carry over into the next.
        env->upgradeManager()->reset();
        buy(c.spell, c.level);
        SpellSlots slots;
        const int slot = static_cast<int>(c.spell);
        slots.fill(slot);
        EXPECT_EQ(slots.types[slot], c.type) << c.spell << " at " << c.level;
        EXPECT_EQ(slots.names[slot], c.spell) << c.spell << " at " << c.level;
        EXPECT_EQ(slots.states[slot], c.state) << c.spell << " at " << c.level;
        EXPECT_FLOAT_EQ(slots.coolTimes[slot], c.coolTime) << c.spell << " at " << c.level;
        EXPECT_FLOAT_EQ(slots.secondValues[slot], c.secondValue) << c.spell << " at " << c.level;
        EXPECT_FLOAT_EQ(env->spellManager()->getSpellLastingTime(c.spell), c.lastingTime) << c.spell;
    }
}

TEST_F(Spells, PointsBuyLevelsUpToTheMaximumOnly) {
    CUpgradeManager* upgrades = env->upgradeManager();
    // With no points the call changes nothing, neither the level nor the points.
    upgrades->addUpgradeLevel(SPELL_NAME_BOOSTER);
    EXPECT_EQ(upgrades->getUpgradeLevel(SPELL_NAME_BOOSTER), 0) << "no point to spend";
    EXPECT_FALSE(upgrades->isUpgradable(SPELL_NAME_BOOSTER));

    // Of the three points two are spent. The third purchase is refused at the maximum level of 2
    // and its point is kept, which is why rewind can still be upgraded.
    upgrades->addSpellPoint(3);
    upgrades->addUpgradeLevel(SPELL_NAME_BOOSTER);
    // The spell's name and the upgrade's name lead to the same level counter, so the two calls add
    // up to 2.
    upgrades->addUpgradeLevel(UPGRADE_NAME_BOOSTER);
    EXPECT_EQ(upgrades->getUpgradeLevel(SPELL_NAME_BOOSTER), 2);
    EXPECT_TRUE(upgrades->isMaxLevel(SPELL_NAME_BOOSTER));
    EXPECT_FALSE(upgrades->isUpgradable(SPELL_NAME_BOOSTER));
    upgrades->addUpgradeLevel(SPELL_NAME_BOOSTER);
    EXPECT_EQ(upgrades->getUpgradeLevel(SPELL_NAME_BOOSTER), 2);
    EXPECT_EQ(upgrades->getRemainedSpellPoints(), 1);
    EXPECT_TRUE(upgrades->isUpgradable(SPELL_NAME_REWIND));

    upgrades->reset();
    EXPECT_EQ(upgrades->getRemainedSpellPoints(), 0);
    EXPECT_EQ(upgrades->getUpgradeLevel(SPELL_NAME_BOOSTER), 0);
    // Equals the 40 s by which the second level shortens nightmare, from 60 to 20.
    EXPECT_FLOAT_EQ(upgrades->getUpgradeInfo(SPELL_NAME_NIGHTMARE)->increment, 40.0f);
}

TEST_F(Spells, ASpellBeyondTheFourHasNoUpgrade) {
    CUpgradeManager* upgrades = env->upgradeManager();
    upgrades->addSpellPoint(1);
    const auto beyond = static_cast<enSpellName>(5);
    EXPECT_EQ(upgrades->getUpgradeName(beyond), UPGRADE_NAME_NONE);
    EXPECT_EQ(upgrades->getUpgradeInfo(beyond), nullptr);
    EXPECT_FALSE(upgrades->isUpgradable(beyond));
    // Buying for an unknown spell must not cost the point.
    upgrades->addUpgradeLevel(beyond);
    EXPECT_EQ(upgrades->getRemainedSpellPoints(), 1);
}

TEST_F(Spells, UseAndEndMarkTheSpellAndSetTheBoosterSpeed) {
    const struct {
        int level;
        // Each level adds a quarter to the speed: 1 + 2 * 0.25 = 1.5 at level 2.
        float multiplier;
    } cases[] = {{0, 1.0f}, {1, 1.25f}, {2, 1.5f}};
    for (const auto& c : cases) {
        env->upgradeManager()->reset();
        buy(SPELL_NAME_BOOSTER, c.level);
        // useSpell does not look at the lock: at level 0 the spell is still marked as requested,
        // but the multiplier stays at 1.
        env->spellManager()->useSpell(SPELL_NAME_BOOSTER);
        EXPECT_EQ(record().spellUseState[SPELL_NAME_BOOSTER], SPELL_USE_STATE_REQUESTED);
        EXPECT_FLOAT_EQ(record().boosterMultiplier, c.multiplier) << c.level;
        env->spellManager()->unuseSpell(SPELL_NAME_BOOSTER);
        EXPECT_EQ(record().spellUseState[SPELL_NAME_BOOSTER], SPELL_USE_STATE_ENDED);
        EXPECT_EQ(record().boosterMultiplier, 1.0f);
    }
    buy(SPELL_NAME_NIGHTMARE, 1);
    env->spellManager()->useSpell(SPELL_NAME_NIGHTMARE);
    EXPECT_EQ(record().spellUseState[SPELL_NAME_NIGHTMARE], SPELL_USE_STATE_REQUESTED);
    EXPECT_EQ(record().spellUseState[SPELL_NAME_REWIND], SPELL_USE_STATE_NONE);
    // Using another spell leaves the booster's multiplier alone.
    EXPECT_EQ(record().boosterMultiplier, 1.0f);
}
