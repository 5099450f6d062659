/*
 * Shows the hub's popups one at a time over a recording parent and checks their texts, their state
 * and what they report back. A test usually fills the shared game details or a popup's static data
 * first, because popups read them while they open, then shows the popup and drives it by procMenu
 * or by real touches. Closing reaches the parent as a callback entry, which the tests count. Where
 * a popup is read after it has closed, the test holds its own reference. Some checks need no popup
 * and call static functions directly.
 */
#include "IdleSceneTestSupport.h"

#include "engine/base/RefPtr.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/support/LocalHttpServer.h"
#include "engine/text/Label.h"
#include "engine/widgets/TextField.h"
#include "idle_battle/framework/CCustomListView.h"
#include "idle_battle/framework/CMessageBoxScene.h"
#include "idle_battle/model/CStringTable.h"
#include "idle_battle/model/GameDetails.h"
#include "idle_battle/screens/CChaosPortalScene.h"
#include "idle_battle/screens/CChaosResultScene.h"
#include "idle_battle/screens/CCouponScene.h"
#include "idle_battle/screens/CDisconnectionRewardScene.h"
#include "idle_battle/screens/CPreloadedResourceScene.h"
#include "idle_battle/screens/CRepeatQuestScene.h"
#include "idle_battle/screens/CUnityAdsScene.h"
#include "idle_battle/screens/CUnlockRelicSlotScene.h"
#include "progress/CUserManager.h"
#include "services/settings/Settings.h"

#include <chrono>
#include <set>
#include <string>
#include <thread>
#include <vector>

using idletest::IdleSceneTest;
using idletest::RecordingScene;

namespace {

// The hub's popups over the shipped records and texts, each shown over a recording parent.
class RewardPopupsTest : public IdleSceneTest {
protected:
    void SetUp() override {
        IdleSceneTest::SetUp();
        CEnv* env = CEnv::getInstance();
        env->setDesignSize(1280, 720);
        // The texts must be there before a popup loads its records, so this precedes every show().
        useShippedStringTable();
        parent = addScene("hub_stand_in");
    }
    void TearDown() override {
        CEnv::getInstance()->setStringTable(nullptr);
        IdleSceneTest::TearDown();
    }

    // Creates a T through the popup framework under the given record name and lets three frames
    // pass before the test looks at it. The result is null if no popup came back or it is not a T.
    template <typename T> T* show(const std::string& name) {
        auto* popup = CBasePopupScene::showPopupScene(
            parent, name, [] { return T::create(); }, -1, false);
        frames(3);
        return dynamic_cast<T*>(popup);
    }
    // Sends a real touch to the menu's position, so locks and touch areas take effect, which a
    // direct procMenu call does not put to the test. If the menu is missing, the assertion leaves
    // this helper but not the calling test.
    static void press(CBaseScene* popup, const std::string& menu) {
        CAlmightyMenu* found = popup->getMenu(menu);
        ASSERT_NE(found, nullptr) << menu;
        const engine::Vec2 at = found->getWorldPosition();
        touch(0, at);
        release(0, at);
        frames(1);
    }
    static std::string text(CBaseScene* popup, const std::string& label) {
        engine::Label* found = popup->getLabel(label);
        // A missing label gives a readable marker instead of a null access, so a comparison fails
        // with the label's name in its output.
        return found != nullptr ? found->getString() : "<no label " + label + ">";
    }
    // One object shared by tests and popups; values that a popup reads on opening have to be
    // written before show().
    static GameDetails& details() { return *CEnv::getInstance()->getGameStatus()->_gameDetails; }
    // How often the parent was called back with the popup result scene:command.
    long callbacks(const std::string& sceneAndCommand) const {
        // The closing colon ends the command, so counting "close" does not take in a longer
        // command that begins the same way.
        const std::string start = "callback:" + sceneAndCommand + ":";
        return std::count_if(parent->events.begin(), parent->events.end(),
                             [&](const std::string& event) { return event.rfind(start, 0) == 0; });
    }

    RecordingScene* parent = nullptr;
};

TEST_F(RewardPopupsTest, ChaosLevelStepsMoveTheCostsOnlyWhileTheLevelMoves) {
    // The highest level the portal may be set to, so the three steps below end exactly at the top.
    details().maxChaosLevel = 3;
    auto* portal = show<CChaosPortalScene>("chaos_portal");
    ASSERT_NE(portal, nullptr);
    for (int press = 0; press < 3; ++press) {
        portal->procMenu("level_up");
    }
    EXPECT_EQ(details().chaosLevel, 3);
    // The checked costs fit level + 1 stones and level cash: 4 and 3 at level 3, 1 and 0 at level
    // 0.
    EXPECT_EQ(portal->getChaosStoneCost(), 4);
    EXPECT_EQ(portal->getCashCost(), 3);
    EXPECT_EQ(text(portal, "chaos_stone_count"), "X 4");
    EXPECT_FLOAT_EQ(portal->getLabel("chaos_stone_count")->getScale(), 1.3f);
    // A step button hides at its end of the range: "level_up" at the maximum, "level_down" at 0.
    EXPECT_FALSE(portal->getMenu("level_up")->isVisible());
    // Held at the top, a further step changes neither the level nor the costs.
    portal->procMenu("level_up");
    EXPECT_EQ(details().chaosLevel, 3);
    EXPECT_EQ(portal->getChaosStoneCost(), 4);
    // One step more than there are levels: the fourth finds level 0 and must not push the costs
    // any lower.
    for (int press = 0; press < 4; ++press) {
        portal->procMenu("level_down");
    }
    EXPECT_EQ(details().chaosLevel, 0);
    EXPECT_EQ(portal->getChaosStoneCost(), 1);
    EXPECT_EQ(portal->getCashCost(), 0);
    EXPECT_FALSE(portal->getMenu("level_down")->isVisible());
    EXPECT_TRUE(portal->getMenu("level_up")->isVisible());
    EXPECT_TRUE(stops.empty());
}

TEST_F(RewardPopupsTest, TheChaosListShowsOnlyItsMiddleCellSelected) {
    auto* portal = show<CChaosPortalScene>("chaos_portal");
    ASSERT_NE(portal, nullptr);
    engine::SpriteFrame* selected = portal->getSpriteFrame("selected_stage");
    engine::SpriteFrame* easy = portal->getSpriteFrame("easy_stage");
    // Collects every selected cell, not just the first, so a cell left selected after scrolling
    // would show up. Frames are compared by pointer, which works because the portal returns the
    // shared frame by name.
    auto selectedCells = [&] {
        std::vector<int> cells;
        for (int j = 0; j < CChaosPortalScene::kStageCellCount; ++j) {
            if (portal->getSprite("cell_" + std::to_string(j))->getSpriteFrame() == selected) {
                cells.push_back(j);
            }
        }
        return cells;
    };
    // The starting centre is read from the list instead of being assumed.
    const int firstCenter = portal->getListView("listView")->getCenterItemIndex();
    EXPECT_EQ(selectedCells(), std::vector<int>{firstCenter});
    portal->getListView("listView")->setItemToCenter(5);
    // The selection is looked at after two frames, so that the portal has had time to follow the
    // list.
    frames(2);
    EXPECT_EQ(selectedCells(), std::vector<int>{5});
    // Had the list opened on cell 5, that cell would rightly still be selected and could not show
    // the easy picture.
    if (firstCenter != 5) {
        EXPECT_EQ(portal->getSprite("cell_" + std::to_string(firstCenter))->getSpriteFrame(), easy);
    }
}

TEST_F(RewardPopupsTest, ChaosStartAlwaysAnswersNotEnoughCashAndCloseReportsToTheHub) {
    auto* portal = show<CChaosPortalScene>("chaos_portal");
    ASSERT_NE(portal, nullptr);
    portal->procMenu("start");
    frames(3);
    CMessageBoxScene* box = nullptr;
    for (engine::Node* child : portal->getChildren()) {
        // Keeps the first box found; later children no longer change it.
        box = box != nullptr ? box : dynamic_cast<CMessageBoxScene*>(child);
    }
    ASSERT_NE(box, nullptr);
    // Compared with the table's entry and not a literal, so a reworded text does not break the
    // test.
    EXPECT_EQ(text(box, "text"),
              CEnv::getInstance()->getStringTable()->getString(TABLE_COMMON, "not_enough_cash"));
    // The box is answered first and gets its frames to go away; only then is the portal's own
    // close pressed.
    press(box, "ok");
    frames(2);
    press(portal, "close");
    frames(2);
    EXPECT_EQ(callbacks("chaos_portal:close"), 1);
}

TEST_F(RewardPopupsTest, ChaosRunTimeIsTheLimitLessWhatRemainedNeverMore) {
    // 95.25 s with nothing left is 1 min 35 s 250 ms. A remainder of -12 counts as 0, otherwise
    // the run would last 107.25 s, longer than its limit. 180 - 120.5 gives 59.5 s. The values are
    // exact in binary, so no rounding disturbs the milliseconds.
    const struct {
        float limit, remained;
        const char* shown;
    } rows[] = {
        {95.25f, 0.0f, "1 : 35 . 250"}, {95.25f, -12.0f, "1 : 35 . 250"}, {180.0f, 120.5f, "0 : 59 . 500"}};
    for (const auto& row : rows) {
        EXPECT_EQ(CChaosResultScene::formatRunTime(row.limit, row.remained), row.shown) << row.limit;
    }
}

TEST_F(RewardPopupsTest, AFailedChaosRunShowsItsReasonAndAFifthOfTheRewardsEachTime) {
    // Set before the popup opens, because opening already cuts the rewards in the shared details.
    details().chaosGold = 1234;
    details().chaosExp = BigInteger(5000);
    // Both reasons hold at once; the label must show the boss's arrival and not the time limit.
    details().isBossArrived = true;
    details().isTimeLimitExceeded = true;
    details().chaosRelicRewards = {1, 2, 3};
    auto* result = show<CChaosResultScene>("chaos_result");
    ASSERT_NE(result, nullptr);
    // A fifth of 1234 is 246.8, and the fraction is dropped.
    EXPECT_EQ(details().chaosGold, 246);
    EXPECT_DOUBLE_EQ(details().chaosExp.value, 1000.0);
    EXPECT_EQ(text(result, "game_over_reason"), CEnv::getInstance()->getStringTable()->getString(
                                                    TABLE_CHAOS_RESULT, "boss_arrived_at_destination"));
    EXPECT_NE(text(result, "reward_relic_0").find("Aurora Shard"), std::string::npos);
    EXPECT_FALSE(result->getLabel("reward_enhance")->isVisible());
    const engine::Vec2 timeAt = result->getLabel("time")->getPosition();
    // setLabels cuts the stored gold again at each call, so a new amount is filled in first: 6000
    // becomes 1200. The time label must keep its place, which shows that repeated calls do not
    // push it further along.
    details().chaosGold = 6000;
    result->setLabels();
    EXPECT_EQ(result->getLabel("time")->getPosition(), timeAt);
    EXPECT_EQ(details().chaosGold, 1200);
    EXPECT_NE(text(result, "reward_gold").find("1,200"), std::string::npos);
    EXPECT_TRUE(stops.empty());
}

TEST_F(RewardPopupsTest, ChaosResultOkHandsTheResultToTheHubAndCloses) {
    auto* result = show<CChaosResultScene>("chaos_result");
    ASSERT_NE(result, nullptr);
    // Closing takes the popup from its parent, which may drop the last other reference; this one
    // keeps it readable for the getParent check.
    engine::RefPtr<CChaosResultScene> kept(result);
    press(result, "ok");
    frames(2);
    EXPECT_EQ(callbacks("chaos_result:ok"), 1);
    EXPECT_EQ(result->getParent(), nullptr);
}

TEST_F(RewardPopupsTest, OfflineRewardsStandInAColumnRightOfTheWidestName) {
    // The data is static and is set before any popup exists; the popup reads it when it opens.
    CDisconnectionRewardScene::setRewardData(0, 1234567, 6, 2, 1);
    auto* reward = show<CDisconnectionRewardScene>("disconnection_reward");
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(text(reward, "reward_value_0"), "0");
    EXPECT_EQ(text(reward, "reward_value_1"), "1,234,567");
    const float nameX = reward->getLabel("reward_0")->getPositionX();
    for (int row = 0; row < CDisconnectionRewardScene::kRewardRowCount; ++row) {
        const std::string value = "reward_value_" + std::to_string(row);
        // All values share one x, 20 to the right of the widest name, so no name can run into
        // them. Rows go down in steps of 45 from 450: row 1 is at 405, row 2 at 360.
        EXPECT_FLOAT_EQ(reward->getLabel(value)->getPositionX(),
                        nameX + reward->getMaxRewardNameWidth() + 20.0f);
        EXPECT_FLOAT_EQ(reward->getLabel(value)->getPositionY(),
                        360.0f + 90.0f - 45.0f * static_cast<float>(row));
    }
    // Opened without new data, the second popup shows the same amount, so the first did not use it
    // up.
    auto* second = show<CDisconnectionRewardScene>("disconnection_reward");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(text(second, "reward_value_1"), "1,234,567");
}

TEST_F(RewardPopupsTest, OfflineRewardOkClosesOnce) {
    auto* reward = show<CDisconnectionRewardScene>("disconnection_reward");
    ASSERT_NE(reward, nullptr);
    // An unknown menu name must leave the popup open.
    reward->procMenu("something_else");
    EXPECT_EQ(reward->getParent(), parent);
    // A second tap before the popup has gone finds it closing and changes nothing.
    const engine::Vec2 at = reward->getMenu("ok")->getWorldPosition();
    // No frame runs between the two taps, so the second arrives while the popup is still closing.
    for (int tapCount = 0; tapCount < 2; ++tapCount) {
        touch(0, at);
        release(0, at);
    }
    frames(2);
    EXPECT_EQ(callbacks("disconnection_reward:ok"), 1);
}

TEST_F(RewardPopupsTest, RepeatQuestProgressStopsAtItsTargetAndIgnoresOtherReports) {
    auto* quest = show<CRepeatQuestScene>("repeat_quest");
    ASSERT_NE(quest, nullptr);
    // The target is 5; the calls below report progress towards it.
    quest->setQuest(REPEAT_QUEST_STAGE_CLEARED, 5, CRepeatQuestScene::REWARD_TYPE_WHOLE_NUMBER, 30);
    quest->updateUI(true);
    // With the last argument false the value is added to the progress, with true it is taken as
    // the new progress, but only upwards.
    quest->setQuestData(REPEAT_QUEST_STAGE_CLEARED, 3, false, false);
    quest->setQuestData(REPEAT_QUEST_STAGE_CLEARED, 2, false, true); // lower in set mode: no change
    EXPECT_EQ(quest->getProgress(), 3);
    // A report for another kind of quest is not counted.
    quest->setQuestData(REPEAT_QUEST_ADS_OPENED, 1, false, false);
    EXPECT_EQ(quest->getProgress(), 3);
    EXPECT_EQ(text(quest, "progress"), "3/5");
    // 3 + 4 would be 7; progress is held at the target of 5, and the same report once more leaves
    // it there.
    quest->setQuestData(REPEAT_QUEST_STAGE_CLEARED, 4, false, false);
    EXPECT_EQ(quest->getProgress(), 5);
    quest->setQuestData(REPEAT_QUEST_STAGE_CLEARED, 4, false, false);
    EXPECT_EQ(text(quest, "progress"), "5/5");
    // Complete: "get_rewards" waits and nothing fades.
    EXPECT_TRUE(quest->getMenu("get_rewards")->isVisible());
    EXPECT_FALSE(quest->getMenu("close_ui")->isVisible());
    // No running action means that no fade is waiting to collapse a finished quest before its
    // reward is collected.
    EXPECT_EQ(quest->getNumberOfRunningActions(), 0u);
}

TEST_F(RewardPopupsTest, AnOpenRepeatQuestFadesAndCollapsesToItsOpenButton) {
    auto* quest = show<CRepeatQuestScene>("repeat_quest");
    ASSERT_NE(quest, nullptr);
    quest->setQuest(REPEAT_QUEST_STAGE_CLEARED, 5, CRepeatQuestScene::REWARD_TYPE_BIG_NUMBER, 1500);
    quest->updateUI(true);
    EXPECT_TRUE(quest->getMenu("close_ui")->isVisible());
    EXPECT_FALSE(quest->getMenu("open_ui")->isVisible());
    // 250 frames, long enough for both the wait and the fade to end.
    frames(60 * 4 + 10);
    EXPECT_TRUE(quest->getMenu("open_ui")->isVisible());
    EXPECT_FALSE(quest->getMenu("close_ui")->isVisible());
    EXPECT_EQ(quest->getLabel("title")->getDisplayedOpacity(), 0);
    // Opening again restores full opacity at once: no frame runs before the check.
    quest->procMenu("open_ui");
    EXPECT_EQ(quest->getLabel("title")->getDisplayedOpacity(), 255);
}

TEST_F(RewardPopupsTest, RepeatQuestTakesTouchesOnlyInItsAreaAndReturnsFromChaosMode) {
    auto* quest = show<CRepeatQuestScene>("repeat_quest");
    ASSERT_NE(quest, nullptr);
    const engine::Vec2 openAt = quest->getMenu("open_ui")->getPosition();
    const engine::Vec2 titleAt = quest->getLabel("title")->getPosition();
    // Chaos mode lowers the elements by 40. Leaving it must bring back the exact earlier
    // positions, so that switching to and fro does not make them drift.
    quest->setChaosMode(true);
    EXPECT_FLOAT_EQ(quest->getMenu("open_ui")->getPosition().y, openAt.y - 40.0f);
    quest->setChaosMode(false);
    EXPECT_EQ(quest->getMenu("open_ui")->getPosition(), openAt);
    EXPECT_EQ(quest->getLabel("title")->getPosition(), titleAt);
    // The area is the collect button's, which "open_ui" shares; outside it a press reaches nothing.
    quest->setTouchRect(engine::Rect(0, 0, 10, 10));
    press(quest, "open_ui");
    EXPECT_TRUE(quest->getMenu("open_ui")->isVisible());
    // With the area set to the button's own box, the same press gets through and the open button
    // gives way to the opened quest.
    quest->setTouchRect(quest->getMenu("open_ui")->getBoundingBox());
    press(quest, "open_ui");
    EXPECT_FALSE(quest->getMenu("open_ui")->isVisible());
}

TEST_F(RewardPopupsTest, PreloadedPicturesAnswerNullForWhatTheTablesLack) {
    CPreloadedResourceScene* pictures = CPreloadedResourceScene::create();
    ASSERT_NE(pictures, nullptr);
    // The ad skills' pictures are the one table it fills, each skill its own.
    std::set<engine::SpriteFrame*> adsSkillFrames;
    for (int skill = 0; skill < ADS_SKILL_COUNT; ++skill) {
        ASSERT_NE(pictures->getAdsSkillSpriteFrame(skill), nullptr) << skill;
        // A set keeps each pointer once, so its size equals the number of skills only if no two
        // share a frame.
        adsSkillFrames.insert(pictures->getAdsSkillSpriteFrame(skill));
    }
    EXPECT_EQ(adsSkillFrames.size(), size_t(ADS_SKILL_COUNT));
    for (int rank = ITEM_RANK_0; rank <= ITEM_RANK_6; ++rank) {
        // Valid ranks without a picture answer null quietly; the empty stops list further down
        // confirms it.
        EXPECT_EQ(pictures->getItemSpriteFrame(enItemType(5), enItemRank(rank), 0), nullptr);
        EXPECT_EQ(pictures->getItemRankBgSpriteFrame(enItemRank(rank)), nullptr);
    }
    EXPECT_EQ(pictures->getItemSpriteFrame(enItemType(5), ITEM_RANK_4, 99), nullptr);
    EXPECT_EQ(pictures->getEmptyItemSpriteFrame(enItemType(3)), nullptr);
    // The argument's enum type picks the overload: this one is asked by equipment index, its
    // neighbours by item type.
    EXPECT_EQ(pictures->getEmptyItemSpriteFrame(enEquipmentIndex(11)), nullptr);
    EXPECT_EQ(pictures->getEmptyItemSpriteFrame(enItemType(2)), nullptr);
    EXPECT_EQ(pictures->getAdsSkillSpriteFrame(4), nullptr);
    EXPECT_EQ(pictures->getRelicSpriteFrame(-1), nullptr);
    EXPECT_TRUE(stops.empty());
    // Rank 7 lies past ITEM_RANK_6. It also answers null, but unlike the lookups above it is
    // reported as a stop, so this check comes after the one for an empty list.
    EXPECT_EQ(pictures->getItemSpriteFrame(enItemType(5), enItemRank(7), 0), nullptr);
    EXPECT_EQ(stops.size(), 1u);
}

TEST_F(RewardPopupsTest, RelicSlotUnlockKeepsItsSlotUntilItCloses) {
    // The slot is static and is chosen before the popup opens; the setter returns the index it was
    // given.
    EXPECT_EQ(CUnlockRelicSlotScene::setTargetSlotIndex(3), 3);
    auto* unlock = show<CUnlockRelicSlotScene>("unlock_relic_slot");
    ASSERT_NE(unlock, nullptr);
    EXPECT_EQ(text(unlock, "price_cash"), "0");
    EXPECT_EQ(text(unlock, "price_gold"), "0");
    // The two menus switch the way of paying back and forth; neither may change the chosen slot,
    // which is checked after both.
    press(unlock, "cash_menu");
    EXPECT_TRUE(unlock->isPayByCash());
    press(unlock, "gold_menu");
    EXPECT_FALSE(unlock->isPayByCash());
    EXPECT_EQ(CUnlockRelicSlotScene::getTargetSlotIndex(), 3);
    press(unlock, "close");
    frames(2);
    // Closing resets the slot, so a later opening cannot pick up the one from before.
    EXPECT_EQ(CUnlockRelicSlotScene::getTargetSlotIndex(), CUnlockRelicSlotScene::kNoSlot);
    EXPECT_EQ(callbacks("unlock_relic_slot:close"), 1);
}

TEST_F(RewardPopupsTest, TheAdOfferPicksAnIdleSkillOrTheOneClosestToRunningOut) {
    using Candidates = std::vector<int>;
    // Skills with no time left, 0 or below, are idle, and all of them are candidates: indices 1
    // and 3.
    EXPECT_EQ(CUnityAdsScene::offerCandidates({5.0f, 0.0f, 3.0f, -1.0f}), (Candidates{1, 3}));
    // None is idle, so the shortest time wins; 2.0 occurs twice and only the first index is
    // offered.
    EXPECT_EQ(CUnityAdsScene::offerCandidates({5.0f, 2.0f, 2.0f, 9.0f}), (Candidates{1}));
    // Even the smallest value here is too large to be offered, so the answer is the marker for all
    // skills running. The next test relies on this with 1e9.
    EXPECT_EQ(CUnityAdsScene::offerCandidates({1e8f, 9999999.0f, 1e9f, 1e8f}),
              (Candidates{CUnityAdsScene::kAllSkillsRunning}));
}

TEST_F(RewardPopupsTest, TheAdOfferCountsItsOpeningAndItsCloseReportsToTheHub) {
    CRepeatQuestScene* quest = CRepeatQuestScene::create();
    ASSERT_NE(quest, nullptr);
    // Never added to a scene, so the test holds it past the frames it runs.
    engine::RefPtr<CRepeatQuestScene> keptQuest(quest);
    quest->setQuest(REPEAT_QUEST_ADS_OPENED, 3, CRepeatQuestScene::REWARD_TYPE_NONE, 0);
    // Lent to the offer through the shared details, where it finds the quest while opening.
    details().repeatQuestScene = quest;
    for (GameDetails::AdsSkill& skill : details().adsSkills) {
        skill.remainedTime = 1e9f;
    }
    auto* offer = show<CUnityAdsScene>("unity_ads");
    // Cleared before the assertion, which could leave the test early and keep a pointer to a quest
    // that is about to be released.
    details().repeatQuestScene = nullptr;
    ASSERT_NE(offer, nullptr);
    engine::RefPtr<CUnityAdsScene> kept(offer);
    // Opening the offer is enough to count; no ad has been watched.
    EXPECT_EQ(quest->getProgress(), 1);
    EXPECT_EQ(offer->getOfferedAdsSkill(), CUnityAdsScene::kAllSkillsRunning);
    EXPECT_NE(text(offer, "right_ads_skill"), "");
    press(offer, "close");
    // Closing locks the other menus, so the press on "show_ads" that follows must have no effect.
    EXPECT_TRUE(offer->getMenu("show_ads")->isLocked());
    press(offer, "show_ads");
    // A long wait, so that a second close report arriving late would still be counted.
    frames(60 * 4);
    EXPECT_EQ(callbacks("unity_ads:close"), 1);
    EXPECT_EQ(offer->getParent(), nullptr);
}

// The check asks the configured page on a thread of its own while the frames go on delivering its
// answer, which here comes after the first look at it: online the offer stays as it is, offline it
// says no video can be shown.
TEST_F(RewardPopupsTest, TheAdOffersNetworkCheckHearsTheAnswerAndOnlyOfflineSaysSo) {
    enginetest::LocalHttpServer server;
    server.route("/online", [](const auto&, int socket, const auto&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        enginetest::LocalHttpServer::answer(socket, 200, "ok");
    });
    // Starts a server only to get an address, then lets it go out of scope; the URL stays as a
    // string that leads to a port nobody serves any more.
    const std::string closedPort = [] {
        enginetest::LocalHttpServer gone;
        return gone.url("/");
    }();
    for (bool online : {true, false}) {
        services::Settings settings;
        settings.apply("{\"connectivity_url\": \"" + (online ? server.url("/online") : closedPort) + "\"}",
                       "test");
        // Passed by address, so it is taken back with nullptr below, before settings goes out of
        // scope at the end of the round.
        CUserManager::setServiceSettings(&settings);
        auto* offer = show<CUnityAdsScene>("unity_ads");
        ASSERT_NE(offer, nullptr);
        engine::RefPtr<CUnityAdsScene> kept(offer);
        offer->checkNetworkConnection();
        EXPECT_TRUE(offer->getMenu("close")->isLocked()) << online;
        // Runs frames until the offer stops polling for the thread's answer. The short sleep gives
        // that thread real time, and the bound of 5000 rounds, at least five seconds in all, turns
        // an answer that never comes into a failed check instead of a hang.
        for (int i = 0; i < 5000 && offer->isScheduled("wait_network_thread"); ++i) {
            frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        CUserManager::setServiceSettings(nullptr);
        EXPECT_EQ(offer->isConnected(), online);
        bool askedNotReady = false;
        for (engine::Node* child : offer->getChildren()) {
            // Any message box among the offer's children counts; only the offline round may have
            // one.
            askedNotReady = askedNotReady || dynamic_cast<CMessageBoxScene*>(child) != nullptr;
        }
        EXPECT_EQ(askedNotReady, !online);
        EXPECT_EQ(offer->getSprite("loading")->isVisible(), online) << "offline the wait ends";
        // Removed by hand, since this offer is never closed by a menu; the next round then starts
        // over a parent without it.
        offer->removeFromParent();
        frames(1);
    }
}

TEST_F(RewardPopupsTest, ACouponCodeKeepsTwelveWholeCharacters) {
    EXPECT_EQ(CCouponScene::cutCode("ABCDEFGHIJKLMN", 12), "ABCDEFGHIJKL");
    // The limit counts characters, not bytes. Each of these syllables takes three bytes in UTF-8,
    // so twelve of them make 36 bytes, and a cut after twelve bytes would leave only four.
    EXPECT_EQ(CCouponScene::cutCode("가나다라마바사아자차카타파", 12), "가나다라마바사아자차카타");
    EXPECT_EQ(CCouponScene::cutCode("SHORT", 12), "SHORT");
    auto* coupon = show<CCouponScene>("coupon");
    ASSERT_NE(coupon, nullptr);
    engine::ui::TextField* field = coupon->getTextField();
    ASSERT_NE(field, nullptr);
    // Thirteen letters go in and the field itself keeps twelve, so the limit also holds for text
    // inserted in one go.
    field->insertText("ABCDEFGHIJKLM");
    EXPECT_EQ(field->getString(), "ABCDEFGHIJKL");
    // With the field full, the answer to a further letter is true, but a line break is told apart
    // and gets false.
    EXPECT_TRUE(coupon->onTextFieldInsertText(field, "Z"));
    EXPECT_FALSE(coupon->onTextFieldInsertText(field, "\n"));
}

TEST_F(RewardPopupsTest, TheKeyboardLiftsTheCouponByItsOverlapOnly) {
    auto* coupon = show<CCouponScene>("coupon");
    ASSERT_NE(coupon, nullptr);
    engine::Node* field = coupon->getTextField();
    // Measured before any keyboard appears; all later positions are compared with this state.
    const engine::Rect fieldRect = getRect(field);
    const float titleY = coupon->getLabel("title")->getPositionY();
    KeyboardNotificationInfo below;
    // The keyboard ends 10 below the field, so nothing is covered and nothing may move.
    below.end = engine::Rect(0, 0, 1280, fieldRect.getMinY() - 10.0f);
    coupon->keyboardWillShow(below);
    EXPECT_FLOAT_EQ(coupon->getLabel("title")->getPositionY(), titleY);
    KeyboardNotificationInfo covering;
    // The keyboard now reaches the field's middle, so it covers the lower half. For a field from
    // 300 to 340 its top would be at 320 and the lift 20, not the keyboard's full height.
    covering.end = engine::Rect(0, 0, 1280, fieldRect.getMidY());
    coupon->keyboardWillShow(covering);
    const float overlap = fieldRect.getMidY() - fieldRect.getMinY();
    EXPECT_FLOAT_EQ(coupon->getLabel("title")->getPositionY(), titleY + overlap);
    EXPECT_FLOAT_EQ(field->getPositionY(), fieldRect.getMidY() + overlap);
}

TEST_F(RewardPopupsTest, CouponTapsOpenAndCloseTheKeyboardAndCloseReports) {
    auto* coupon = show<CCouponScene>("coupon");
    ASSERT_NE(coupon, nullptr);
    engine::ui::TextField* field = coupon->getTextField();
    coupon->onClickTrackNode(true);
    EXPECT_TRUE(field->isAttached());
    coupon->onClickTrackNode(false);
    EXPECT_FALSE(field->isAttached());
    const engine::Vec2 labelAt = coupon->getLabel("input_completion")->getPosition();
    // The menu pointer is null: the name alone is enough to find the label. It sinks by (2, -2)
    // and returns to its exact place on release.
    coupon->menuPressBegan(nullptr, "input_completion");
    EXPECT_EQ(coupon->getLabel("input_completion")->getPosition(), labelAt + engine::Vec2(2, -2));
    coupon->menuPressEnded(nullptr, "input_completion");
    EXPECT_EQ(coupon->getLabel("input_completion")->getPosition(), labelAt);
    press(coupon, "input_completion");
    // Finishing the input leaves the coupon open; only "close" ends it and reports to the hub.
    EXPECT_EQ(coupon->getParent(), parent);
    press(coupon, "close");
    frames(2);
    EXPECT_EQ(callbacks("coupon:close"), 1);
}

} // namespace
