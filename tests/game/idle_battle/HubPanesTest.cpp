/*
 * Checks the panes and popups that the hub opens: achievements, enhancement, enchanting and
 * settings. Each test opens one over a recording parent, taps its menus by name and then looks at
 * its widgets, at what the parent heard and at the stops list. Several of these scenes are hidden
 * and shown again instead of being made anew, so what they keep or register between close and open
 * matters. Static and singleton state, such as the enhancement lists and the write queue, is
 * prepared and put back by the fixtures.
 */
#include "IdlePopupTestSupport.h"
#include "app/CSoundManager.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/text/Label.h"
#include "idle_battle/framework/CCustomListView.h"
#include "idle_battle/framework/CMessageBoxScene.h"
#include "idle_battle/model/CStringTable.h"
#include "idle_battle/model/GameDetails.h"
#include "idle_battle/screens/CAchievementScene.h"
#include "idle_battle/screens/CCouponScene.h"
#include "idle_battle/screens/CEnhancementScene.h"
#include "idle_battle/screens/CInventoryMenuScene.h"
#include "idle_battle/screens/CItemEnchantScene.h"
#include "idle_battle/screens/CItemInfoScene.h"
#include "idle_battle/screens/CSettingsScene.h"
#include "idle_battle/screens/CTutorialScene.h"
#include "progress/CGPGBridge.h"
#include "progress/CUserManager.h"
#include "progress/FirebaseDbManager.h"
#include "progress/UserInfoManager.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using HubPanesTest = idletest::PopupOverParentTest;

TEST_F(HubPanesTest, AchievementsStyleTheirRowsAndReportCloseToTheHub) {
    // Opened with true, the popup leaves the hub its input, so its close is reported with "input"
    // below. The enchanting popup, opened without it, reports "noinput".
    auto* popup = open<CAchievementScene>("achievement", true);
    ASSERT_NE(popup, nullptr);
    // Closing only hides the popup: the same object can be opened again, and the checks below run
    // on the reopened one.
    popup->close();
    EXPECT_FALSE(popup->isOpened());
    popup->open();
    EXPECT_TRUE(popup->isOpened());
    EXPECT_EQ(popup->getLabel("title")->getString(), text(TABLE_ACHIEVEMENT, "title"));
    for (const auto& record : popup->getRecords()) {
        EXPECT_TRUE(record.first && record.second);
    }
    // The rankings are not kept yet: the press reaches no one.
    tap(popup, "view_rankings");
    EXPECT_TRUE(parent->events.empty());
    tap(popup, "close");
    // An event reads as scene, button, code and whether the parent had input at that moment. A
    // plain close carries the code -1.
    EXPECT_EQ(parent->events, std::vector<std::string>{"callback:achievement:close:-1:input"});
    EXPECT_FALSE(popup->isOpened());
    EXPECT_TRUE(stops.empty());
}

TEST_F(HubPanesTest, AchievementsTellAFailedLeaderboardAndIgnoreOtherStatuses) {
    auto* popup = open<CAchievementScene>("achievement", true);
    CGPGBridge* bridge = CGPGBridge::getInstance();
    bridge->setLeaderBoardStatus(GPG_LEADER_BOARD_STATUS_WAITING_RESPONSE);
    // The check is called by hand, so the test does not depend on when it would be scheduled. A
    // status that is still waiting must be left as it is and open no box.
    popup->checkGpgLeaderBoardStatus(0.1f);
    EXPECT_EQ(bridge->getLeaderBoardStatus(), GPG_LEADER_BOARD_STATUS_WAITING_RESPONSE);
    EXPECT_EQ(messageBoxOver(popup), nullptr);
    bridge->setLeaderBoardStatus(GPG_LEADER_BOARD_STATUS_SHOW_FAIL);
    popup->checkGpgLeaderBoardStatus(0.1f);
    frames(4);
    // The failure is put back to normal once it has been told; otherwise the next check would tell
    // it again.
    EXPECT_EQ(bridge->getLeaderBoardStatus(), GPG_LEADER_BOARD_STATUS_NORMAL);
    EXPECT_EQ(boxText(popup), text(TABLE_ACHIEVEMENT, "failed_view_rankings"));
}

// The enhancement pane beside the item-info panel and the tab bar, as the hub keeps it; the class's
// lists are emptied again after each test.
class EnhancementPaneTest : public idletest::PopupOverParentTest {
protected:
    // The pane registers with the item-info panel when it opens, so the panel and the tab bar are
    // placed in the game details before any pane is made. The hub itself is not part of this test,
    // so the pointers are set by hand.
    void SetUp() override {
        PopupOverParentTest::SetUp();
        details = CEnv::getInstance()->getGameStatus()->_gameDetails.get();
        details->itemInfoScene = open<CItemInfoScene>("item_info", true);
        details->inventoryMenuScene = open<CInventoryMenuScene>("inventory_menu_scene", true);
    }
    void TearDown() override {
        // The map is static and may hold addresses of records local to a test, which are gone by
        // now. The scene pointers are cleared before the base tear-down, so none of them outlives
        // its scene.
        CEnhancementScene::_validDataMap.clear();
        details->itemInfoScene = nullptr;
        details->inventoryMenuScene = nullptr;
        PopupOverParentTest::TearDown();
    }
    // Returns null when the pane could not be made, which the tests assert on before using it.
    // Opening after a close runs the same steps as choosing the pane's tab in the hub.
    CEnhancementScene* openPane() {
        auto* pane = open<CEnhancementScene>(CEnhancementScene::kRecordName, true);
        if (pane != nullptr) {
            // Made hidden, as the hub keeps it until its tab opens it.
            pane->close();
            pane->open();
            frames(1);
        }
        return pane;
    }
    // Which of the five rows show, with their price buttons.
    static std::vector<bool> rowsShown(CEnhancementScene* pane) {
        std::vector<bool> shown;
        for (int i = 0; i < CEnhancementScene::kRowCount; ++i) {
            const bool row = pane->getListView("listView")->getItem(i)->isVisible();
            EXPECT_EQ(pane->getRows()[i].priceMenu->isVisible(), row) << i;
            shown.push_back(row);
        }
        return shown;
    }
    // Tab 0 is the party, and the characters follow it, so a tab's number is one more than the
    // character's type: tab 2 shows type 1.
    static void tapTab(CEnhancementScene* pane, int tab) {
        tap(pane, "character_slot_" + std::to_string(tab));
    }

    GameDetails* details = nullptr;
};

TEST_F(EnhancementPaneTest, ATabShowsItsCharactersRowsAndACharacterWithoutAListShowsNone) {
    // The list holds only pointers to these two records, so they have to stay alive for as long as
    // the pane may read them.
    Enhancement::EnhancementData first;
    Enhancement::EnhancementData second;
    first.enhancementType = 2;
    second.enhancementType = 6;
    // The key is the character's type, not the tab, so this list appears under tab 2. Two entries
    // fill the first two of the five rows.
    CEnhancementScene::_validDataMap[1] = std::make_unique<CEnhancementScene::EnhancementList>(
        CEnhancementScene::EnhancementList{&first, &second});
    CEnhancementScene* pane = openPane();
    ASSERT_NE(pane, nullptr);
    // The first reason is printed on failure. The message is built only then, so front() is not
    // called on an empty list.
    ASSERT_TRUE(stops.empty()) << stops.front();

    // The party's tab starts chosen; it has no list, so no row shows.
    EXPECT_EQ(pane->getSelectedCharacterType(), CHARACTER_TYPE_COMMON);
    EXPECT_EQ(pane->getLabel("title")->getString(), "Party enhancement");
    EXPECT_EQ(pane->getMenu("character_slot_0")->getState(), MENU_SELECTED);
    EXPECT_EQ(rowsShown(pane), std::vector<bool>(5, false));

    // The second character's tab shows its two rows with their kinds' icons.
    tapTab(pane, 2);
    EXPECT_EQ(pane->getCurrentTab(), 2);
    EXPECT_EQ(pane->getSelectedCharacterType(), 1);
    EXPECT_EQ(pane->getLabel("title")->getString(), "Tobin enhancement");
    EXPECT_EQ(pane->getMenu("character_slot_0")->getState(), MENU_NORMAL);
    EXPECT_EQ(pane->getMenu("character_slot_2")->getState(), MENU_SELECTED);
    EXPECT_EQ(rowsShown(pane), (std::vector<bool>{true, true, false, false, false}));
    EXPECT_EQ(pane->getRows()[1].enhancementType, 6);
    // The icon's frame is named after the row's kind, so kind 6 uses "type_6". The icon follows
    // the kind of enhancement and not the row's place in the list.
    EXPECT_EQ(pane->getRows()[0].icon->getSpriteFrame(), pane->getSpriteFrame("type_2"));
    EXPECT_EQ(pane->getRows()[1].icon->getSpriteFrame(), pane->getSpriteFrame("type_6"));

    // A character without a list gets an empty one and shows no row.
    tapTab(pane, 3);
    // Opening the tab is what adds the entry: nothing in the test stored a list under 2. The entry
    // must be a real empty list, not a null pointer.
    ASSERT_NE(CEnhancementScene::_validDataMap.at(2), nullptr);
    EXPECT_TRUE(CEnhancementScene::_validDataMap.at(2)->empty());
    EXPECT_EQ(rowsShown(pane), std::vector<bool>(5, false));
    // A number that is no tab leaves both the current tab and its selected button as they were.
    pane->openCharacterTab(-1);
    EXPECT_EQ(pane->getCurrentTab(), 3);
    EXPECT_EQ(pane->getMenu("character_slot_3")->getState(), MENU_SELECTED);
    EXPECT_TRUE(stops.empty());
}

TEST_F(EnhancementPaneTest, AClosedPaneHearsNothingAndAReopenedOneHearsAgain) {
    CEnhancementScene* pane = openPane();
    ASSERT_NE(pane, nullptr);
    CItemInfoScene* info = details->itemInfoScene;
    // Opening makes the pane the panel's listener on the right side, and closing takes it off
    // again. Without that, the panel would go on calling a hidden pane.
    EXPECT_EQ(info->getItemInfoSync(UI_POS_RIGHT), pane);
    tapTab(pane, 1);
    EXPECT_EQ(pane->getCurrentTab(), 1);
    // A tap on the pane also marks its side as the one touched last, which the panel keeps.
    EXPECT_EQ(info->getLastTouchedSide(), UI_POS_RIGHT);

    // Closed, it hears nothing.
    pane->close();
    EXPECT_EQ(info->getItemInfoSync(UI_POS_RIGHT), nullptr);
    // The tap is aimed at another tab than the current one, so staying on tab 1 shows that it was
    // not heard.
    tapTab(pane, 4);
    EXPECT_EQ(pane->getCurrentTab(), 1);
    // Reopened, it keeps its tab and takes taps again.
    pane->open();
    EXPECT_EQ(pane->getCurrentTab(), 1);
    EXPECT_EQ(info->getItemInfoSync(UI_POS_RIGHT), pane);
    tapTab(pane, 4);
    EXPECT_EQ(pane->getCurrentTab(), 4);

    // A price press buys nothing yet but still reaches the hub.
    parent->events.clear();
    // No character has a list in this test, so the price buttons are hidden and the press is
    // passed on by name instead of being tapped.
    pane->procMenu("p_3");
    EXPECT_EQ(parent->events.size(), 1u);
    EXPECT_EQ(pane->getCurrentTab(), 4);
    EXPECT_TRUE(stops.empty());
}

TEST_F(EnhancementPaneTest, ALayoutWithoutFiveRowsStopsThePane) {
    // Renaming the last row to i_9 leaves the number of entries as it was but breaks the run of
    // names from i_0 to i_4. The pane looks for each row by name, so it gives null and one stop.
    changeRecord(CEnhancementScene::kRecordName, {{"name = i_4\n", "name = i_9\n"}});
    CBaseScene::setNextLoadingSceneName(CEnhancementScene::kRecordName);
    EXPECT_EQ(CEnhancementScene::create(), nullptr);
    EXPECT_EQ(stops.size(), 1u);
}

TEST_F(HubPanesTest, EnchantButtonsWaitForAChosenOptionAndUnknownOptionsDoNothing) {
    auto* popup = open<CItemEnchantScene>(CItemEnchantScene::kRecordName);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(stops.empty()) << stops.front();
    EXPECT_TRUE(popup->isResourceViewShown());
    EXPECT_TRUE(popup->getLabel("required_resource_0")->isVisible());
    EXPECT_FALSE(popup->getMenu("complete_selection")->isVisible());
    EXPECT_FALSE(popup->getMenu("enchant_normal")->isEnabled());
    EXPECT_FALSE(popup->getMenu("enchant_advanced")->isEnabled());
    EXPECT_EQ(popup->getLabel("enchant_advanced")->getString(), "Enchant+ 0");

    // Names the item has no option for are left alone.
    popup->procMenu("opt_9");
    popup->procMenu("new_opt_7");
    // An empty string means that nothing is chosen. Storing an unknown name here would enable the
    // enchant buttons for an option that does not exist.
    EXPECT_EQ(popup->getSelectedOption(), "");
    EXPECT_EQ(popup->getSelectedNewOption(), "");
    EXPECT_FALSE(popup->getMenu("enchant_normal")->isEnabled());

    tap(popup, "opt_0");
    EXPECT_EQ(popup->getSelectedOption(), "opt_0");
    EXPECT_TRUE(popup->getMenu("enchant_normal")->isEnabled());
    EXPECT_TRUE(popup->getMenu("enchant_advanced")->isEnabled());
    // One option can be chosen at a time: taking the second puts the first button back to normal.
    tap(popup, "opt_1");
    EXPECT_EQ(popup->getSelectedOption(), "opt_1");
    EXPECT_EQ(popup->getMenu("opt_0")->getState(), MENU_NORMAL);

    parent->events.clear();
    tap(popup, "close");
    // The two frames let the popup finish closing, and the whole list is compared, so a second
    // report would fail the test.
    frames(2);
    EXPECT_EQ(parent->events, std::vector<std::string>{"callback:item_enchant:close:-1:noinput"});
    EXPECT_TRUE(stops.empty());
}

TEST_F(HubPanesTest, AYesToTheEnchantQuestionRevealsTheCandidatesOneByOne) {
    auto* popup = open<CItemEnchantScene>(CItemEnchantScene::kRecordName);
    ASSERT_NE(popup, nullptr);
    tap(popup, "opt_0");
    tap(popup, "enchant_advanced");
    frames(4);
    // The answer arrives with only a button and a code. The key stored here tells the popup which
    // of its two questions is being answered.
    EXPECT_EQ(result().questionKey, "question_enchant_advanced");
    // The advanced question has its price filled in, zero here, while the normal question further
    // down is the table's text unchanged.
    EXPECT_EQ(boxText(popup), "Enchant the chosen option\nfor 0 cash?");
    // A no changes nothing: the amounts are still shown and the option is still chosen, so the
    // next question can be asked without choosing again.
    answer(popup, "no");
    EXPECT_TRUE(popup->isResourceViewShown());

    tap(popup, "enchant_normal");
    frames(4);
    EXPECT_EQ(boxText(popup), text(TABLE_ENCHANT, "question_enchant_normal"));
    answer(popup, "yes");
    // An assertion, since the rest of the test works on the view with the candidates.
    ASSERT_FALSE(popup->isResourceViewShown());
    EXPECT_FALSE(popup->getMenu("enchant_normal")->isVisible());
    EXPECT_TRUE(popup->getLabel("on_enchanting")->isVisible());
    EXPECT_TRUE(popup->getMenu("complete_selection")->isVisible());
    for (const char* candidate : {"new_opt_0", "new_opt_1", "new_opt_2"}) {
        EXPECT_FALSE(popup->getMenu(candidate)->isVisible()) << candidate;
    }

    // Without candidates the choice is offered at once.
    popup->showEnchantAction(0);
    EXPECT_FALSE(popup->getLabel("on_enchanting")->isVisible());
    EXPECT_TRUE(popup->getLabel("select_new_option")->isVisible());

    // Two candidates show 0.7 s apart, and can be chosen once both are there.
    popup->getNewOptions() = {11, 12};
    popup->showEnchantAction(0);
    EXPECT_TRUE(popup->getMenu("new_opt_0")->isVisible());
    EXPECT_FALSE(popup->getMenu("new_opt_0")->isEnabled());
    EXPECT_FALSE(popup->getMenu("new_opt_1")->isVisible());
    // At 60 frames a second, 45 frames last 0.75 s, just over one step of 0.7 s. The first wait
    // brings the second candidate, and the second wait, ending at 1.5 s, passes the step at 1.4 s
    // that enables the buttons.
    frames(45);
    EXPECT_TRUE(popup->getMenu("new_opt_1")->isVisible());
    // The first candidate stays disabled although it has been visible for a while, so no choice
    // can be made before all of them have been shown.
    EXPECT_FALSE(popup->getMenu("new_opt_0")->isEnabled());
    frames(45);
    EXPECT_TRUE(popup->getMenu("new_opt_0")->isEnabled());
    EXPECT_TRUE(popup->getMenu("new_opt_1")->isEnabled());
    EXPECT_FALSE(popup->getMenu("new_opt_2")->isVisible());

    tap(popup, "new_opt_1");
    EXPECT_EQ(popup->getSelectedNewOption(), "new_opt_1");
    // Finishing returns to the amounts with the original option still selected, which is why the
    // enchant button is ready for another round.
    tap(popup, "complete_selection");
    EXPECT_TRUE(popup->isResourceViewShown());
    EXPECT_EQ(popup->getMenu("opt_0")->getState(), MENU_SELECTED);
    EXPECT_TRUE(popup->getMenu("enchant_normal")->isEnabled());
    EXPECT_TRUE(stops.empty());
}

TEST_F(HubPanesTest, RangedFormatsReplaceOnlyTheFirstKindFound) {
    struct Case {
        std::string text;
        std::string expected;
    };
    // Each occurrence of the kind that is found becomes a range, and the other kinds stay as they
    // are. In the first case both %.2f change; in the second %.3f is found, so the %d for the
    // seconds is left alone. A text without a number comes back unchanged.
    const std::vector<Case> cases = {
        {"Attack +%.2f and %.2f", "Attack +[%.2f~%.2f] and [%.2f~%.2f]"},
        {"Speed %.3f for %d s", "Speed [%.3f~%.3f] for %d s"},
        {"Crit %.4f", "Crit [%.4f~%.4f]"},
        {"Hits %d", "Hits [%d~%d]"},
        {"No number", "No number"},
    };
    for (const Case& c : cases) {
        // A copy, because the conversion rewrites its argument in place.
        std::string text = c.text;
        CItemEnchantScene::convertRangedFormat(text);
        EXPECT_EQ(text, c.expected) << c.text;
    }
}

TEST_F(HubPanesTest, EnchantSetUpSkipsAMissingAmountButStopsWithoutACandidate) {
    changeRecord(CItemEnchantScene::kRecordName, {{"name = required_resource_2\n", "name = spare_text\n"}});
    auto* popup = open<CItemEnchantScene>(CItemEnchantScene::kRecordName);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(stops.empty());
    // The amount after the missing one is still set up, so the gap is skipped and does not end the
    // loop.
    EXPECT_TRUE(popup->getLabel("required_resource_3")->isVisible());

    // A candidate button is treated differently from an amount: without it the choice could not be
    // offered, so creation gives null and reports one stop.
    changeRecord(CItemEnchantScene::kRecordName, {{"name = new_opt_1\n", "name = spare_option\n"}});
    CBaseScene::setNextLoadingSceneName(CItemEnchantScene::kRecordName);
    EXPECT_EQ(CItemEnchantScene::create(), nullptr);
    EXPECT_EQ(stops.size(), 1u);
}

// The settings over the device's sound manager, with a player record that nothing has loaded (no one
// signed in) and a write queue that notes every write asked of it.
class SettingsPopupTest : public idletest::PopupOverParentTest {
protected:
    void SetUp() override {
        PopupOverParentTest::SetUp();
        CEnv::getInstance()->initUserManager();
        CEnv::getInstance()->initSoundManager();
        sound = CEnv::getInstance()->getSoundManager();
        ASSERT_NE(sound, nullptr);
        // The queue is static and shared with other tests, so it is kept aside and replaced by a
        // new one. The new queue's log lines go to writeLog, which makes an unwanted write
        // visible.
        keptQueue = UserInfoManager::_firebaseDbManager;
        UserInfoManager::_firebaseDbManager = std::make_shared<FirebaseDbManager>();
        FirebaseDbManager::setDebugLogSink(
            [this](DebugLogType, const std::string& line) { writeLog.push_back(line); });
    }
    void TearDown() override {
        // The sink writes into a member of this fixture, so it has to go before the fixture does.
        FirebaseDbManager::setDebugLogSink({});
        UserInfoManager::_firebaseDbManager = keptQueue;
        PopupOverParentTest::TearDown();
    }
    // Gives null when the popup could not be made. The settings are read again on opening, so
    // tests set the volumes before they call this.
    CSettingsScene* openSettings() {
        auto* popup = open<CSettingsScene>(CSettingsScene::kRecordName, true);
        if (popup != nullptr) {
            // Made hidden, as the hub keeps it until its button opens it.
            popup->close();
            popup->open();
        }
        return popup;
    }

    CSoundManager* sound = nullptr;
    std::shared_ptr<FirebaseDbManager> keptQueue;
    std::vector<std::string> writeLog;
};

TEST_F(SettingsPopupTest, StoredVolumesFallIntoFiveSteps) {
    // Each step covers twenty volumes and includes its upper end: 81 to 100 is step 4, 61 to 80 is
    // step 3, and 0 to 20 is step 0. The pairs sit on both sides of each border.
    const std::vector<std::pair<int, int>> cases = {{100, 4}, {81, 4}, {80, 3}, {61, 3}, {60, 2},
                                                    {41, 2},  {40, 1}, {21, 1}, {20, 0}, {0, 0}};
    for (const auto& [volume, step] : cases) {
        EXPECT_EQ(CSettingsScene::stepOfVolume(volume, 2), step) << volume;
    }
    // A negative volume fits no step, so the second argument comes back as the fallback.
    EXPECT_EQ(CSettingsScene::stepOfVolume(-1, 3), 3);
}

TEST_F(SettingsPopupTest, VolumesStepWithinTheScaleAndSwitchesShowOneOfTheirPair) {
    ASSERT_FALSE(CEnv::getInstance()->getUserManager()->isDataLoadedFromServerDb());
    sound->setBgmOn(true, false);
    // A volume of 60 falls into step 2 and a volume of 0 into step 0, the lowest one.
    sound->setBgmVolume(60, false);
    sound->setEffectVolume(0, false);
    CSettingsScene* popup = openSettings();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getBgmVolumeStep(), 2);
    EXPECT_EQ(popup->getSprite("bgm_volume")->getSpriteFrame(), popup->getSpriteFrame("bgm_volume_60"));

    // A step turns into a volume as the step plus one, times twenty: going up from step 2 to 3
    // gives 80, and step 4 gives 100.
    tap(popup, "bgm_volume_up");
    EXPECT_EQ(sound->getBgmVolume(), 80);
    tap(popup, "bgm_volume_up");
    EXPECT_EQ(sound->getBgmVolume(), 100);
    EXPECT_EQ(popup->getSprite("bgm_volume")->getSpriteFrame(), popup->getSpriteFrame("bgm_volume_100"));
    // Already at the top, so this press must change neither the step nor the volume.
    tap(popup, "bgm_volume_up");
    EXPECT_EQ(popup->getBgmVolumeStep(), 4);
    EXPECT_EQ(sound->getBgmVolume(), 100);
    tap(popup, "sound_effect_volume_down");
    EXPECT_EQ(popup->getEffectVolumeStep(), 0);
    EXPECT_EQ(sound->getEffectVolume(), 0);
    // Step 0 goes to step 1, which is 40. The stored 0 therefore jumps past 20, because the new
    // volume comes from the step and not from the old volume.
    tap(popup, "sound_effect_volume_up");
    EXPECT_EQ(sound->getEffectVolume(), 40);
    // The setting in hand follows the step, but nothing is written for no one.
    EXPECT_EQ(CEnv::getInstance()->getUserManager()->getSettingDb().effect_volume, 40);
    EXPECT_TRUE(writeLog.empty()) << writeLog.front();

    EXPECT_TRUE(popup->getMenu("bgm_on")->isVisible());
    EXPECT_FALSE(popup->getMenu("bgm_off")->isVisible());
    tap(popup, "bgm_on");
    EXPECT_TRUE(popup->getMenu("bgm_off")->isVisible());
    EXPECT_FALSE(popup->getMenu("bgm_on")->isVisible());
    EXPECT_TRUE(sound->isBgmOn());
    EXPECT_TRUE(stops.empty());
}

TEST_F(SettingsPopupTest, TheCloudSaveLocksAllButCloseAndAReopenedPopupWaitsForIt) {
    CSettingsScene* popup = openSettings();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->getMenu("gpg_save_game")->isEnabled());
    tap(popup, "gpg_save_game");
    // The tap only starts the save; the bridge now waits for a reply that does not come in this
    // test. The other buttons are locked meanwhile, while close stays free so the player can
    // leave.
    EXPECT_EQ(CGPGBridge::getInstance()->getSavedGamesStatus(), GPG_SAVED_GAMES_WAITING_RESPONSE);
    EXPECT_EQ(popup->getLabel("gpg_save_game")->getString(), text(TABLE_SETTINGS, "gpg_save_game_doing"));
    EXPECT_TRUE(popup->getMenu("credits")->isLocked());
    EXPECT_FALSE(popup->getMenu("close")->isLocked());

    parent->events.clear();
    tap(popup, "close");
    EXPECT_EQ(parent->events, std::vector<std::string>{"callback:settings:close:-1:input"});
    popup->close();
    // The waiting status lives in the bridge and not in the popup, so a reopened popup reads it
    // again and keeps both buttons disabled.
    popup->open();
    EXPECT_FALSE(popup->getMenu("gpg_save_game")->isEnabled());
    EXPECT_FALSE(popup->getMenu("gpg_reconnect")->isEnabled());
}

TEST_F(SettingsPopupTest, ButtonsOpenTheirBoxOrPopupOverTheSettings) {
    CSettingsScene* popup = openSettings();
    ASSERT_NE(popup, nullptr);
    for (const char* button : {"credits", "patch_log", "exit_app", "tutorial", "coupon"}) {
        tap(popup, button);
        frames(4);
        // Message boxes and full popups share this base class, so one lookup serves all five
        // buttons.
        CBasePopupScene* shown = childOf<CBasePopupScene>(popup);
        ASSERT_NE(shown, nullptr) << button;
        EXPECT_FALSE(popup->isTouchEnabled()) << button;
        // Made a std::string so that the comparisons below compare the text and not the addresses.
        const std::string name = button;
        if (name == "credits") {
            EXPECT_EQ(boxText(popup), text(TABLE_SETTINGS, "credits_text"));
        } else if (name == "patch_log") {
            EXPECT_EQ(boxText(popup), text(TABLE_SETTINGS, "patch_log_text"));
        } else if (name == "exit_app") {
            EXPECT_EQ(result().questionKey, "exit_app");
            EXPECT_EQ(boxText(popup), text(TABLE_SETTINGS, "question_exit_app"));
        } else if (name == "tutorial") {
            EXPECT_NE(dynamic_cast<CTutorialScene*>(shown), nullptr);
        } else {
            EXPECT_NE(dynamic_cast<CCouponScene*>(shown), nullptr);
        }
        // The popup has to be gone and the settings must have their input back before the next
        // round, or the next button's tap would not arrive.
        shown->hide(false, 0.0f);
        frames(2);
        EXPECT_TRUE(popup->isTouchEnabled()) << button;
    }
    EXPECT_TRUE(stops.empty());
}

} // namespace
