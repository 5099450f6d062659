/*
 * Runs the pause popup and the spell setting popup over a paused stage, drives them with taps, key
 * events and messages, and reads the result from their visible nodes and from shared state. The
 * base fixture writes the last played stage and the paused flag into process-wide singletons,
 * registers a host scene and clears up in TearDown(). open() puts a popup on the screen,
 * pressButton() and frames() let its actions run out, and text() reads a label. The spell fixture
 * builds on this with known spell levels, so its SetUp() runs the base one first.
 */
#include "../ui/UiTestSupport.h"

#include "app/CEnv.h"
#include "app/CGameStatus.h"
#include "app/SceneBase.h"
#include "data/ResourceManager.h"
#include "engine/layout/CsbLoader.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "framework/actiongame/NotifyCommonMessage.h"
#include "framework/actiongame/NotifyTutorialMessage.h"
#include "progress/ChapterManager.h"
#include "progress/UserInfoManager.h"
#include "stage/CCharacterManager.h"
#include "stage/CUpgradeManager.h"
#include "stage/LayerPause.h"
#include "stage/LayerSpellSettingPopup.h"
#include "stage/SpellControl.h"
#include "ui/UiUtil.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// A scene that only keeps the popup registry and stack, as every scene does.
class PopupHost : public SceneBase {
public:
    static PopupHost* create() {
        auto* host = new PopupHost();
        host->init();
        host->autorelease();
        return host;
    }
    void InitBaseLayer() override {}
};

// The in-game popups over a paused stage 3-7 of difficulty 2, on the shipped layouts and tables.
class InGamePopups : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        CSingletonBase<ResourceManager>::getInstance()->LoadScriptData(false);
        ASSERT_TRUE(CEnv::getInstance()->initGameStatus());
        host = PopupHost::create();
        // The host comes autoreleased from create(), so this reference keeps it alive across the
        // frames a test runs; TearDown() gives it back.
        host->retain();
        LayerBase::SetScene(host);
        ChapterManager* chapters = UserInfoManager::getInstance()->getChapterManager().get();
        chapters->setLastPlayedGameMode(0);
        chapters->setLastPlayedChapterNo(3);
        chapters->setLastPlayedStageDifficulty(2);
        chapters->setLastPlayedStageNo(7);
        // The stage counts as paused before a popup opens, so a test can tell that closing the
        // popup resumed play by finding the flag false.
        status()->_isPaused = true;
    }
    void TearDown() override {
        // The queue, the paused flag and the current scene live outside the fixture. Without this
        // step a chain left by a restart test that stopped half way would reach the next test.
        UserInfoManager::getInstance()->CleanUpReservedShortcutInfo();
        status()->_isPaused = false;
        host->CleanScene();
        host->release();
        LayerBase::UnsetScene();
        UiTest::TearDown();
    }
    static CGameStatus* status() { return CEnv::getInstance()->getGameStatus(); }
    template <class T> T* open(T* layer, const std::string& name, LayerBase::ArgumentMap* args) {
        EXPECT_NE(layer, nullptr);
        // A layer is added and registered the first time it is opened. One that already has a
        // parent goes straight to SetData() and ShowPopup(), which lets a test open the same popup
        // again after a close.
        if (layer->getParent() == nullptr) {
            scene->addChild(layer);
            host->AddPopup(name, layer);
        }
        layer->SetData(args);
        host->ShowPopup(name,
                        name == "LayerPause" ? LAYER_ZORDER_PRIORITY_PAUSE : LAYER_ZORDER_PRIORITY_NORMAL);
        frames(20); // "show" has ended
        return layer;
    }
    // Each step passes a fixed 1/60 s, so waits are counted in game time: 15 frames are 0.25 s and
    // 30 are 0.5 s, whatever the speed of the machine.
    static void frames(int count) {
        for (int i = 0; i < count; ++i) {
            director()->mainLoop(1.0f / 60.0f);
        }
    }
    static void pressButton(engine::Node* holder, const char* inner) {
        // A failed ASSERT_NE returns from this helper alone, not from the test that called it, so
        // the checks after the call still run.
        ASSERT_NE(holder, nullptr);
        tap(holder->getChildByName(inner));
        frames(30); // the press, then "close" where it plays
    }
    static std::string text(engine::Node* parent, const std::string& name) {
        // A label that is not found reads as "(none)", so a wrong name shows up as a failed
        // comparison and not as a null access.
        auto* label = parent->getChildByName<engine::ui::Text>(name);
        return label != nullptr ? label->getString() : "(none)";
    }

    PopupHost* host = nullptr;
};

} // namespace

// ---- Pause ---------------------------------------------------------------------------------------------

TEST_F(InGamePopups, ThePauseNamesTheStageAndResumes) {
    // SetUp() recorded chapter 3, stage 7 and difficulty 2, and the popup gets no arguments here,
    // so the expected "3-7" follows from that record.
    LayerPause* pause = open(LayerPause::create(), "LayerPause", nullptr);
    EXPECT_EQ(text(pause, "text_stage"), "3-7");
    auto* difficulty = pause->getChildByName<engine::ui::Text>("text_difficulty");
    EXPECT_EQ(difficulty->getString(), UiUtil::getDifficultyName(2));
    EXPECT_EQ(difficulty->getTextColor(), UiUtil::getColor4bByDifficuly(2));
    // The dark pill behind the difficulty covers its text, wherever the pair was centred.
    engine::Node* pill = pause->getChildByName("img_difficulty_back");
    ASSERT_NE(pill, nullptr);
    // The pill has to reach past the word on the left and on the right, while the middles of the
    // two boxes may differ by at most half a unit in height.
    const engine::Rect word = difficulty->getBoundingBox();
    const engine::Rect back = pill->getBoundingBox();
    EXPECT_LT(back.getMinX(), word.getMinX());
    EXPECT_GT(back.getMaxX(), word.getMaxX());
    EXPECT_NEAR(back.getMidY(), word.getMidY(), 0.5f);
    EXPECT_EQ(text(pause->getChildByName("csb_btn_resume"), "text"),
              ResourceManager::GetUiString("UI_RESUME"));

    pressButton(pause->getChildByName("csb_btn_resume"), "btn_play");
    EXPECT_FALSE(pause->isVisible());
    EXPECT_FALSE(status()->_isPaused);
    // The text after << is evaluated on failure only, so front() is not called on an empty list.
    EXPECT_TRUE(assertions.empty()) << assertions.front();
}

TEST_F(InGamePopups, TheBackKeyResumesOnlyWhileThePauseIsShown) {
    LayerPause* pause = open(LayerPause::create(), "LayerPause", nullptr);
    dispatcher()->handleKey(engine::EventKeyboard::KeyCode::KEY_BACK, true);
    dispatcher()->handleKey(engine::EventKeyboard::KeyCode::KEY_BACK, false);
    frames(15);
    EXPECT_FALSE(pause->isVisible());
    EXPECT_FALSE(status()->_isPaused);

    // Another popup paused the stage; the closed pause popup leaves the key alone.
    status()->_isPaused = true;
    dispatcher()->handleKey(engine::EventKeyboard::KeyCode::KEY_BACK, true);
    dispatcher()->handleKey(engine::EventKeyboard::KeyCode::KEY_BACK, false);
    frames(15);
    EXPECT_TRUE(status()->_isPaused);
}

TEST_F(InGamePopups, RestartQueuesTheWayBackToTheStagesReadyPopup) {
    LayerPause* pause = open(LayerPause::create(), "LayerPause", nullptr);
    UserInfoManager* progress = UserInfoManager::getInstance();
    progress->AddReservedShortcutInfo(false, "LayerShopPopup", nullptr); // a stale chain is dropped
    pressButton(pause->getChildByName("csb_btn_restart"), "btn_play");
    // The overlay field is the expected showLoadingLayer: true for the three screens passed
    // through, false for the ready popup where the way ends.
    const struct {
        const char* layer;
        bool overlay;
    } chain[] = {{"LayerHome", true},
                 {"LayerChapterList", true},
                 {"LayerStageList", true},
                 {"LayerAdventureReadyPopup", false}};
    // GetNextShortcutInfo() leaves the front entry in the queue, so the explicit pop is what moves
    // the loop on. The null after the loop shows that the chain ends after these four entries, and
    // the match of the first one shows that the stale entry is gone.
    for (const auto& step : chain) {
        auto entry = progress->GetNextShortcutInfo();
        ASSERT_NE(entry, nullptr) << step.layer;
        EXPECT_EQ(entry->layerName, step.layer);
        EXPECT_EQ(entry->showLoadingLayer, step.overlay) << step.layer;
        if (entry->layerName == "LayerHome") {
            EXPECT_EQ(entry->parameters.at("chapter").GetInt(), 3);
            EXPECT_EQ(entry->parameters.at("difficulty").GetInt(), 2);
            EXPECT_EQ(entry->parameters.at("stage").GetInt(), 7);
            EXPECT_EQ(entry->parameters.at("game_mode").GetInt(), 0);
        }
        progress->PopNextShortcutInfo();
    }
    EXPECT_EQ(progress->GetNextShortcutInfo(), nullptr);
}

// ---- Spell setting ---------------------------------------------------------------------------------------

class SpellSettingPopup : public InGamePopups {
protected:
    void SetUp() override {
        InGamePopups::SetUp();
        CEnv* env = CEnv::getInstance();
        env->characterManager()->selectCharacter(CHARACTER_NAME_0);
        // Each learn() pays for its own levels, so after the reset the one extra point below is
        // what remains to spend. Nightmare is not learnt, which gives the tests a locked row.
        upgrades()->reset();
        learn(SPELL_NAME_FREEZE, 2); // the maximum level
        learn(SPELL_NAME_BOOSTER, 1);
        learn(SPELL_NAME_REWIND, 1);
        upgrades()->addSpellPoint(1);
        buttonsNode = engine::CsbLoader::createNode("in_game/spell_control.csb");
        scene->addChild(buttonsNode);
        buttons.init(buttonsNode);
        buttons.reset();
        // The popup gets a plain pointer to a member of the fixture. It must not free it, and the
        // member outlives every use the test makes of the popup.
        args["spell_control_ptr"] = Util::Variant(static_cast<void*>(&buttons));
        popup = open(LayerSpellSettingPopup::create(), "LayerSpellSettingPopup", &args);
    }
    static CUpgradeManager* upgrades() { return CEnv::getInstance()->upgradeManager(); }
    static void learn(enSpellName spell, int levels) {
        // A level costs one point, so a point is added before each; learn(SPELL_NAME_FREEZE, 2)
        // adds two and spends two, and the number of spare points stays as it was.
        for (int i = 0; i < levels; ++i) {
            upgrades()->addSpellPoint(1);
            upgrades()->addUpgradeLevel(spell);
        }
    }
    engine::Node* row(int i) const {
        // Rows count from 0 in the order Freeze, Booster, Nightmare, Rewind.
        return popup->getChildByName<engine::ui::ListView>("listview")->getItem(i);
    }
    engine::ui::Button* levelUpButton(int i) const {
        return row(i)->getChildByName("csb_btn_levelup")->getChildByName<engine::ui::Button>("btn");
    }

    engine::Node* buttonsNode = nullptr;
    SpellControl buttons;
    // Kept as a member because open() passes its address, and a test that opens the popup again
    // passes it once more.
    LayerBase::ArgumentMap args;
    LayerSpellSettingPopup* popup = nullptr;
};

TEST_F(SpellSettingPopup, EachRowShowsItsSpellsLevelAndWhatItDoes) {
    // One entry per row index. A spell at level 0 is expected grey and locked, a learnt one
    // sky-coloured and unlocked, and Freeze at its highest level reads "Lv. MAX" in place of a
    // number.
    const struct {
        const char* name;
        const char* level;
        CommonColor nameColour;
        bool locked;
        const char* current;
    } rows[] = {{"Freeze", "Lv. MAX", COMMON_COLOR_SKY, false, "Aim line length: 5"},
                {"Booster", "Lv. 1", COMMON_COLOR_SKY, false, "Speed +25%"},
                {"Nightmare", "Lv. 0", COMMON_COLOR_GRAY, true, "Cooldown: 60 s"},
                {"Rewind", "Lv. 1", COMMON_COLOR_SKY, false, "Cooldown: 30 s"}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(rows[i].name);
        EXPECT_EQ(text(row(i), "text_name"), rows[i].name);
        EXPECT_EQ(text(row(i), "text_level"), rows[i].level);
        EXPECT_EQ(row(i)->getChildByName<engine::ui::Text>("text_name")->getTextColor(),
                  UiUtil::getCommonColor4B(rows[i].nameColour));
        EXPECT_EQ(row(i)->getChildByName("locked")->isVisible(), rows[i].locked);
        EXPECT_EQ(text(row(i), "text_current"), rows[i].current);
        // The name is placed from the right edge of the level text plus 10, so a level that ends
        // at x = 80 puts its name at x = 90.
        const engine::Rect level = row(i)->getChildByName("text_level")->getBoundingBox();
        EXPECT_FLOAT_EQ(row(i)->getChildByName("text_name")->getPosition().x, level.getMaxX() + 10.0f);
    }
    EXPECT_EQ(row(0)->getChildByName<engine::ui::Text>("text_level")->getTextColor(),
              UiUtil::getCommonColor4B(COMMON_COLOR_RED));
    // One point is still unspent here, so this button is off because of the level and not for want
    // of points.
    EXPECT_FALSE(levelUpButton(0)->isEnabled()) << "no level beyond the maximum";
    EXPECT_TRUE(levelUpButton(2)->isEnabled());
    EXPECT_EQ(text(popup, "text_remained_skill_point"), "1");
    EXPECT_TRUE(assertions.empty()) << assertions.front();
}

TEST_F(SpellSettingPopup, ALevelUpSpendsAPointAndTheMessageRedrawsTheRow) {
    // The press spends the last point and raises the level; the row's own text is checked after
    // the message below, since that is what redraws it.
    pressButton(row(2)->getChildByName("csb_btn_levelup"), "btn");
    EXPECT_EQ(upgrades()->getUpgradeLevel(SPELL_NAME_NIGHTMARE), 1);
    EXPECT_EQ(text(popup, "text_remained_skill_point"), "0");

    auto message = std::make_shared<ActionGame::NotifyCommonMessage>();
    message->m_Text.SetCharPtr("update_skill_setting_popup");
    // The test sends the message itself, with the upgrade to redraw as its one argument. True from
    // HandleMessage() means that the popup has taken it.
    message->m_Args.Append(Util::Variant(static_cast<int>(UPGRADE_NAME_NIGHTMARE)));
    EXPECT_TRUE(popup->HandleMessage(message));
    EXPECT_EQ(text(row(2), "text_level"), "Lv. 1");
    EXPECT_FALSE(row(2)->getChildByName("locked")->isVisible());

    // Without a point left nothing changes.
    popup->onButtonLevelUp(3);
    EXPECT_EQ(upgrades()->getUpgradeLevel(SPELL_NAME_REWIND), 1);
    EXPECT_EQ(text(popup, "text_remained_skill_point"), "0");

    auto other = std::make_shared<ActionGame::NotifyCommonMessage>();
    other->m_Text.SetCharPtr("skill_level_is_changed");
    EXPECT_FALSE(popup->HandleMessage(other)) << "left for the in-game layer";
}

TEST_F(SpellSettingPopup, TheTutorialClosesItAsTheCloseButtonDoes) {
    auto message = std::make_shared<ActionGame::NotifyTutorialMessage>();
    message->m_Text.SetCharPtr("CLOSE_SPELL_SETTING_POPUP");
    EXPECT_TRUE(popup->HandleMessage(message));
    frames(15);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_FALSE(status()->_isPaused);

    // The first close cleared the flag, so it is set again to give the second close something to
    // clear. open() finds the layer still attached and shows the same one.
    status()->_isPaused = true;
    open(popup, "LayerSpellSettingPopup", &args);
    EXPECT_TRUE(popup->isVisible());
    pressButton(popup->getChildByName("csb_close_button"), "btn_close");
    EXPECT_FALSE(popup->isVisible());
    EXPECT_FALSE(status()->_isPaused);
}
