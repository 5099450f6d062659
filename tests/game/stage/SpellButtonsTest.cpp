/*
 * Drives the spell buttons as a stage would: a touch or key is put on a slot, frames are stepped,
 * and the outcome is read from the current character's use states and from the layout's nodes.
 * Pressing by itself uses no spell; the next updateSpellControl does, while a release takes effect
 * at once. The fixture selects the character and learns the spells before it resets the buttons,
 * because the slots take their lock state from the upgrades at that point. Nothing here consumes a
 * use state, so it stays as written until a test clears it.
 */
#include "../ui/UiTestSupport.h"
#include "app/CEnv.h"
#include "data/ResourceManager.h"
#include "engine/layout/CsbLoader.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"
#include "progress/CUserManager.h"
#include "progress/UserDb.h"
#include "stage/CCharacterManager.h"
#include "stage/CUpgradeManager.h"
#include "stage/SpellControl.h"
#include "stage/SpellManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The touch id of the usual finger; the tests use 8 where a second, separate touch is needed.
constexpr int kFinger = 7;
constexpr float kDt = 1.0f / 60.0f;

// The shipped spell buttons over character 0, whose slots hold the spells of their own numbers:
// freeze (held, no cool-down), booster (tapped, 7 s), nightmare (tapped, 60 s), rewind (held for up
// to 3 s, 30 s). Every spell is learnt unless a test says otherwise.
class SpellButtons : public uitest::UiTest {
protected:
    void SetUp() override {
        // Comes first, because the scene that the layout is added to belongs to the base fixture.
        UiTest::SetUp();
        env()->characterManager()->selectCharacter(CHARACTER_NAME_0);
        env()->upgradeManager()->reset();
        for (int spell = SPELL_NAME_FREEZE; spell <= SPELL_NAME_REWIND; ++spell) {
            learn(static_cast<enSpellName>(spell));
        }
        layout = engine::CsbLoader::createNode("in_game/spell_control.csb");
        ASSERT_NE(layout, nullptr);
        scene->addChild(layout);
        buttons = std::make_unique<SpellControl>();
        ASSERT_TRUE(buttons->init(layout));
        buttons->reset();
    }

    static CEnv* env() { return CEnv::getInstance(); }
    // Raises the spell by one level. The point has to be added first, since a level cannot be
    // bought without one.
    static void learn(enSpellName spell) {
        env()->upgradeManager()->addSpellPoint(1);
        env()->upgradeManager()->addUpgradeLevel(spell);
    }
    static int useState(enSpellName spell) {
        return env()->characterManager()->getCurrentCharacter()->spellUseState[spell];
    }
    // Wipes the states so that a later check sees what was written after this call and not a
    // leftover.
    static void clearUseStates() {
        for (int& state : env()->characterManager()->getCurrentCharacter()->spellUseState) {
            state = SPELL_USE_STATE_NONE;
        }
    }

    engine::Node* button(int slot) const {
        return layout->getChildByName("node_left_spell")->getChildByName("spell_" + std::to_string(slot));
    }
    // The cover's position is relative to its parent, so the parent converts it into the world
    // coordinates that setTouchId is given.
    engine::Vec2 centreOf(int slot) const {
        engine::Node* cover = button(slot)->getChildByName("cover");
        return cover->getParent()->convertToWorldSpace(cover->getPosition());
    }
    bool coolingDown(int slot) const { return button(slot)->getChildByName("node_cooldown")->isVisible(); }
    std::string cooltimeText(int slot) const {
        return button(slot)->getChildByName<engine::ui::Text>("text_cooltime")->getString();
    }
    // Puts the finger down without advancing time; a test must call step before it can expect the
    // spell to be used.
    void press(int slot, int touchId = kFinger) { buttons->setTouchId(touchId, centreOf(slot)); }
    void step(float seconds) {
        // The small margin absorbs the rounding of the summed frame times: step(kDt) runs exactly
        // one frame, since after it t is no longer below kDt - 0.0001.
        for (float t = 0.0f; t < seconds - 1e-4f; t += kDt) {
            buttons->updateSpellControl(kDt);
        }
    }

    engine::Node* layout = nullptr;
    std::unique_ptr<SpellControl> buttons;
};

} // namespace

TEST_F(SpellButtons, TheButtonsSitOppositeTheStick) {
    EXPECT_TRUE(layout->getChildByName("node_left_spell")->isVisible());
    EXPECT_FALSE(layout->getChildByName("node_right_spell")->isVisible());

    ASSERT_TRUE(env()->initUserManager());
    env()->getUserManager()->getSettingDb().right_joystick = false;
    engine::Node* other = engine::CsbLoader::createNode("in_game/spell_control.csb");
    scene->addChild(other);
    SpellControl mirrored;
    mirrored.init(other);
    // The setting is shared, so it is put back before the checks. They still find the mirrored
    // side, because init has already chosen it.
    env()->getUserManager()->getSettingDb().right_joystick = true;
    EXPECT_FALSE(other->getChildByName("node_left_spell")->isVisible());
    EXPECT_TRUE(other->getChildByName("node_right_spell")->isVisible());
}

TEST_F(SpellButtons, ATappedSpellIsUsedOnTheNextFrameAndCoolsDown) {
    press(SPELL_NAME_BOOSTER);
    EXPECT_EQ(useState(SPELL_NAME_BOOSTER), SPELL_USE_STATE_NONE) << "used only by the frame step";
    step(kDt);
    EXPECT_EQ(useState(SPELL_NAME_BOOSTER), SPELL_USE_STATE_REQUESTED);
    EXPECT_TRUE(coolingDown(SPELL_NAME_BOOSTER));
    // At most one frame has gone from the 7 s, and what is left is rounded up.
    EXPECT_EQ(cooltimeText(SPELL_NAME_BOOSTER), "7");
    buttons->releaseTouchId(kFinger);

    clearUseStates();
    // A fresh touch id is used, so that a refusal can come from the cool-down and not from a
    // finger that is already known.
    press(SPELL_NAME_BOOSTER, 8);
    step(kDt);
    EXPECT_EQ(useState(SPELL_NAME_BOOSTER), SPELL_USE_STATE_NONE) << "a cooling slot takes no touch";
    buttons->releaseTouchId(8);

    // With the frames already stepped, a little under 0.5 s is left, shown as 1; the next half
    // second takes the cool-down past its end.
    step(6.5f);
    EXPECT_EQ(cooltimeText(SPELL_NAME_BOOSTER), "1");
    step(0.5f);
    EXPECT_FALSE(coolingDown(SPELL_NAME_BOOSTER));
    press(SPELL_NAME_BOOSTER);
    step(kDt);
    EXPECT_EQ(useState(SPELL_NAME_BOOSTER), SPELL_USE_STATE_REQUESTED) << "ready again after 7 s";
}

TEST_F(SpellButtons, TheCooldownShowsWholeSecondsRoundedUp) {
    const struct {
        float seconds;
        const char* shown;
    } steps[] = {{4.2f, "5"}, {4.001f, "5"}, {4.0f, "4"}, {0.5f, "1"}, {0.0f, "1"}};
    for (const auto& s : steps) {
        buttons->setRemainedCooltime(SPELL_NAME_NIGHTMARE, s.seconds);
        EXPECT_EQ(cooltimeText(SPELL_NAME_NIGHTMARE), s.shown) << s.seconds << " s (0 leaves the label)";
    }
}

TEST_F(SpellButtons, AHeldSpellLastsWhileHeldUpToItsLimit) {
    std::vector<float> gauge;
    buttons->setRemainedTouchHoldingTimeCallback(SPELL_NAME_REWIND,
                                                 [&gauge](int, float percent) { gauge.push_back(percent); });
    press(SPELL_NAME_REWIND);
    step(kDt);
    EXPECT_EQ(useState(SPELL_NAME_REWIND), SPELL_USE_STATE_REQUESTED);
    // The gauge is called once for the frame. One sixtieth of a second out of 3 s leaves about
    // 99.4 percent.
    ASSERT_EQ(gauge.size(), 1u);
    EXPECT_LT(gauge[0], 100.0f);
    EXPECT_GT(gauge[0], 99.0f);
    step(1.0f);
    EXPECT_FALSE(coolingDown(SPELL_NAME_REWIND));
    // No frame is stepped between the release and the checks: the release itself ends the spell
    // and starts the full cool-down of 30 s.
    buttons->releaseTouchId(kFinger);
    EXPECT_EQ(useState(SPELL_NAME_REWIND), SPELL_USE_STATE_ENDED) << "released after 1 s";
    EXPECT_TRUE(coolingDown(SPELL_NAME_REWIND));
    EXPECT_EQ(cooltimeText(SPELL_NAME_REWIND), "30");

    // Freeze has no cool-down and a limit that is never reached: held, it stays on until released.
    press(SPELL_NAME_FREEZE);
    step(10.0f);
    EXPECT_EQ(useState(SPELL_NAME_FREEZE), SPELL_USE_STATE_REQUESTED);
    buttons->releaseTouchId(kFinger);
    EXPECT_EQ(useState(SPELL_NAME_FREEZE), SPELL_USE_STATE_ENDED);
    EXPECT_FALSE(coolingDown(SPELL_NAME_FREEZE));
}

TEST_F(SpellButtons, AHeldSpellEndsByItselfAtItsLimitAndDropsTheTouch) {
    std::vector<float> gauge;
    buttons->setRemainedTouchHoldingTimeCallback(SPELL_NAME_REWIND,
                                                 [&gauge](int, float percent) { gauge.push_back(percent); });
    press(SPELL_NAME_REWIND);
    // These 180 frames use up just the 3 s, and the spell is still on. The end is expected two
    // frames later, which leaves room for rounding in the summed time.
    step(3.0f);
    EXPECT_EQ(useState(SPELL_NAME_REWIND), SPELL_USE_STATE_REQUESTED);
    step(2 * kDt);
    EXPECT_EQ(useState(SPELL_NAME_REWIND), SPELL_USE_STATE_ENDED);
    EXPECT_TRUE(coolingDown(SPELL_NAME_REWIND));
    EXPECT_LE(gauge.back(), 0.0f);
    // Cleared while the finger is still down, so that a release which wrongly ended the spell a
    // second time would show as ENDED.
    clearUseStates();
    buttons->releaseTouchId(kFinger);
    EXPECT_EQ(useState(SPELL_NAME_REWIND), SPELL_USE_STATE_NONE) << "the release finds no spell to end";
}

TEST_F(SpellButtons, AHeldSpellTappedWithinOneFrameUsesNothing) {
    press(SPELL_NAME_REWIND);
    // Released before a frame has used the spell, so there is nothing to end and no cool-down to
    // start.
    buttons->releaseTouchId(kFinger);
    step(kDt);
    EXPECT_EQ(useState(SPELL_NAME_REWIND), SPELL_USE_STATE_NONE);
    EXPECT_FALSE(coolingDown(SPELL_NAME_REWIND));
    press(SPELL_NAME_REWIND);
    step(kDt);
    EXPECT_EQ(useState(SPELL_NAME_REWIND), SPELL_USE_STATE_REQUESTED) << "the slot stayed ready";
}

TEST_F(SpellButtons, ResettingAHeldSlotEndsItsSpell) {
    press(SPELL_NAME_FREEZE);
    step(kDt);
    ASSERT_EQ(useState(SPELL_NAME_FREEZE), SPELL_USE_STATE_REQUESTED);
    // The level goes up while the slot is held. resetSpell then has to end the running spell, or
    // it would stay on with no touch left to end it.
    learn(SPELL_NAME_FREEZE);
    buttons->resetSpell(SPELL_NAME_FREEZE);
    EXPECT_EQ(useState(SPELL_NAME_FREEZE), SPELL_USE_STATE_ENDED);
    clearUseStates();
    buttons->releaseTouchId(kFinger);
    // Neither the late release nor another frame may write a state: the reset has also let go of
    // the finger.
    step(kDt);
    EXPECT_EQ(useState(SPELL_NAME_FREEZE), SPELL_USE_STATE_NONE);
    press(SPELL_NAME_FREEZE);
    step(kDt);
    EXPECT_EQ(useState(SPELL_NAME_FREEZE), SPELL_USE_STATE_REQUESTED) << "ready with its new level";
}

TEST_F(SpellButtons, AnUnlearntSpellShowsItsLockAndTakesNoTouchUntilLearnt) {
    env()->upgradeManager()->reset();
    // The upgrades are reset first and the buttons after them, so that the slots pick up the lost
    // levels.
    buttons->reset();
    engine::Node* lock = button(SPELL_NAME_NIGHTMARE)->getChildByName("locked");
    EXPECT_TRUE(lock->isVisible());
    press(SPELL_NAME_NIGHTMARE);
    step(kDt);
    EXPECT_EQ(useState(SPELL_NAME_NIGHTMARE), SPELL_USE_STATE_NONE);
    buttons->releaseTouchId(kFinger);

    learn(SPELL_NAME_NIGHTMARE);
    // Learning alone is not enough here; resetting this one slot makes it take up the new level
    // and hide its lock.
    buttons->resetSpell(SPELL_NAME_NIGHTMARE);
    EXPECT_FALSE(lock->isVisible());
    press(SPELL_NAME_NIGHTMARE);
    step(kDt);
    EXPECT_EQ(useState(SPELL_NAME_NIGHTMARE), SPELL_USE_STATE_REQUESTED);
}

TEST_F(SpellButtons, AHiddenButtonOrTheWholeHiddenBlockTakesNoTouch) {
    buttons->showSpellButton(false, SPELL_NAME_BOOSTER);
    press(SPELL_NAME_BOOSTER);
    // Shown again before the frame is stepped, so the test proves that the touch was refused when
    // it was made.
    buttons->showSpellButton(true, SPELL_NAME_BOOSTER);
    // A slot of -1 stands for the whole block of buttons.
    buttons->showSpellButton(false, -1);
    press(SPELL_NAME_NIGHTMARE, 8);
    step(kDt);
    EXPECT_EQ(useState(SPELL_NAME_BOOSTER), SPELL_USE_STATE_NONE);
    EXPECT_EQ(useState(SPELL_NAME_NIGHTMARE), SPELL_USE_STATE_NONE);
    EXPECT_EQ(buttons->findTouchedRegion(engine::Vec2(640.0f, 600.0f)), -1) << "away from every button";
}

TEST_F(SpellButtons, KeysPressAndHoldTheirSlotsAsAFingerDoes) {
    buttons->setTouchIdByKeyboard(SPELL_NAME_REWIND);
    // The key already holds the slot, so this finger is not taken as its holder and lifting it
    // must not end the spell.
    press(SPELL_NAME_REWIND);
    step(kDt);
    EXPECT_EQ(useState(SPELL_NAME_REWIND), SPELL_USE_STATE_REQUESTED);
    buttons->releaseTouchId(kFinger);
    EXPECT_EQ(useState(SPELL_NAME_REWIND), SPELL_USE_STATE_REQUESTED) << "the finger never held the slot";
    buttons->releaseTouchIdBykeyboard(SPELL_NAME_REWIND);
    EXPECT_EQ(useState(SPELL_NAME_REWIND), SPELL_USE_STATE_ENDED);

    // A key tapped within one frame uses nothing either; a tapped spell fires on a key press.
    buttons->setTouchIdByKeyboard(SPELL_NAME_FREEZE);
    buttons->releaseTouchIdBykeyboard(SPELL_NAME_FREEZE);
    buttons->setTouchIdByKeyboard(SPELL_NAME_BOOSTER);
    step(kDt);
    EXPECT_EQ(useState(SPELL_NAME_FREEZE), SPELL_USE_STATE_NONE);
    EXPECT_EQ(useState(SPELL_NAME_BOOSTER), SPELL_USE_STATE_REQUESTED);
}

TEST_F(SpellButtons, SlotsBeyondTheCharactersSpellsStayEmpty) {
    env()->characterManager()->getCurrentCharacter()->spellCount = 2;
    // The order counts: the spell list is rebuilt from the new count, and the buttons then read
    // their slots from that list.
    env()->spellManager()->setSpellList();
    buttons->reset();
    EXPECT_FALSE(button(2)->getChildByName("icon")->isVisible());
    EXPECT_FALSE(button(3)->getChildByName("cover")->isVisible());
    // Slots 2 and 3 are empty now, and a touch on an empty slot finds no region; slot 1 still
    // holds the booster.
    EXPECT_EQ(buttons->findTouchedRegion(centreOf(3)), -1);
    EXPECT_EQ(buttons->findTouchedRegion(centreOf(1)), 1);
    EXPECT_FLOAT_EQ(buttons->getSpellCooltime(1), 7.0f);
}
