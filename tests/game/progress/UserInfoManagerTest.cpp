/*
 * Checks the player's progress hub against both the live record and the stored copy: ticket
 * regeneration, the shortcut queue, resets, play counts, item grants and a full restart. Tests
 * usually change record() directly, call the hub or a helper, and then compare record() with
 * stored(), or call restart() and read back what was saved. Stops and recorded errors are separate
 * lists: a stop marks a state the game refuses to go on from, an error a slip it survives.
 */
#include "progress/UserInfoManager.h"
#include "app/UsefulFunction.h"
#include "data/DataItem.h"
#include "data/DataItemList.h"
#include "progress/InGameInfo.h"
#include "progress/UserManagerHelper.h"

#include "game/progress/ProgressRecordFixture.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using progresstest::ProgressRecordFixture;
using services::DbValue;

// Item index of the tickets, also part of the stored path "index_12".
constexpr int kTickets = 12;
constexpr int kCoins = 10;

// Whole seconds, so two readings around a call can differ by one when the clock ticks over; the
// checks below allow for that.
int now() {
    return static_cast<int>(__UsefulFunction::getCurrentTime());
}

class UserInfoManagerTest : public ProgressRecordFixture {
protected:
    // The base fixture comes first, since signing in needs what it sets up. After settle() each
    // test begins with a signed-in record.
    void SetUp() override {
        ProgressRecordFixture::SetUp();
        signIn();
        settle();
    }

    // Tickets held and the start of their interval, as a stage start would leave them.
    void holdTickets(int amount, int secondsAgo) {
        record().items[kTickets].amount = amount;
        record().ticketTime = now() - secondsAgo;
        // The two assignments above touch only the live record. This call sends the amount and the
        // time on, and settle() lets them arrive, so that stored() agrees before the check under
        // test.
        user().setTicketTimeData();
        settle();
    }

    // One ticket check: a frame of exactly one second.
    void checkTickets() { hub()->updateTicketTime(1.0f); }

    // Reads the stored copy, not the live record, so it shows whether a change was really saved.
    int storedTickets() {
        return static_cast<int>(stored().child("item").child("index_12").child("amount").asInt());
    }
    int storedTicketTime() {
        return static_cast<int>(stored().child("common").child("last_ticket_time").asInt());
    }
};

TEST_F(UserInfoManagerTest, TicketsRegenerateByWholePeriodsUpToFive) {
    // One ticket is due per 1,200 s. With 3,700 s that is three whole periods, so 2 becomes 5;
    // 1,200 s is exactly one, so 0 becomes 1; nine periods on top of 1 still end at 5.
    struct Case {
        int held;
        int secondsAgo;
        int expected;
    };
    // 3,700 s give three tickets; 2,500 s give two but the fifth is the last; 100 s are lost with it.
    for (const Case& c : {Case{2, 3700, 5}, Case{4, 2500, 5}, Case{0, 1200, 1}, Case{1, 1200 * 9, 5}}) {
        SCOPED_TRACE(testing::Message() << c.held << " tickets, " << c.secondsAgo << " s ago");
        holdTickets(c.held, c.secondsAgo);
        // The new interval starts at the moment of the check, not at the old start plus whole
        // periods, so the time must lie between this reading and one taken afterwards.
        const int before = now();
        checkTickets();
        EXPECT_EQ(record().items[kTickets].amount, c.expected);
        EXPECT_GE(record().ticketTime, before);
        EXPECT_LE(record().ticketTime, now());
        // Right after a grant the countdown is 0, even in the case that ends with a single ticket.
        EXPECT_EQ(hub()->getRemainedTicketGetTime(), 0);
        EXPECT_EQ(storedTickets(), c.expected);
        EXPECT_EQ(storedTicketTime(), record().ticketTime);
    }
    EXPECT_TRUE(stops.empty());
}

TEST_F(UserInfoManagerTest, ATicketNotYetDueOnlyCountsDown) {
    // 500 s of the 1,200 have passed, so no ticket is due and 700 s remain.
    holdTickets(3, 500);
    const int start = record().ticketTime;
    checkTickets();
    EXPECT_EQ(record().items[kTickets].amount, 3);
    EXPECT_EQ(record().ticketTime, start);
    // 700 s remain (11:40), one less when the clock ticked over meanwhile.
    EXPECT_GE(hub()->getRemainedTicketGetTime(), 699);
    EXPECT_LE(hub()->getRemainedTicketGetTime(), 700);
    EXPECT_EQ(storedTicketTime(), start);

    // At five or more nothing regenerates and no countdown is shown, also above five.
    for (int held : {5, 7}) {
        // 5,000 s would be worth four tickets, so an unchanged amount shows that the limit is
        // looked at before any are added. An amount of 7 is not cut down to 5 either.
        holdTickets(held, 5000);
        checkTickets();
        EXPECT_EQ(record().items[kTickets].amount, held);
        EXPECT_EQ(hub()->getRemainedTicketGetTime(), 0);
    }
}

TEST_F(UserInfoManagerTest, TheTicketCheckRunsOnceASecondAndCarriesTheRest) {
    holdTickets(3, 500);
    // Whatever earlier frames left over is used up by checks of frames without time of their own.
    for (int i = 0; i < 10; ++i) {
        hub()->updateTicketTime(0.0f);
    }
    // Each step: the start of the interval, the frame time, and the remaining time when a check ran.
    struct Step {
        int secondsAgo;
        float dt;
        int remaining;
    };
    // Each row moves the interval start, so the countdown tells whether a check ran. At 650 s a
    // check would show 550, but 600 stays from the row before. At 700 s it shows 1,200 - 700 =
    // 500, and the 1.5 s left over pay for the check at 800 s, which shows 400.
    const Step steps[] = {
        {600, 1.0f, 600}, // a whole second: one check
        {650, 0.0f, 600}, // less than a second gathered: no check
        {700, 2.5f, 500}, // one check, 1.5 s carried over
        {800, 0.0f, 400}, // the carried time runs a check of its own
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << step.secondsAgo << " s ago, frame of " << step.dt << " s");
        // Only the live record is changed; the countdown is worked out from it, so nothing needs
        // saving here.
        record().ticketTime = now() - step.secondsAgo;
        hub()->updateTicketTime(step.dt);
        EXPECT_LE(hub()->getRemainedTicketGetTime(), step.remaining);
        EXPECT_GE(hub()->getRemainedTicketGetTime(), step.remaining - 1);
    }
}

TEST_F(UserInfoManagerTest, AClockBeforeTheTicketTimeStopsAndSavesNothing) {
    // A negative age puts the start of the interval 100 s into the future.
    holdTickets(2, -100);
    const int start = record().ticketTime;
    checkTickets();
    // An assertion that ends the test, because the next line reads the first element.
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_NE(stops[0].find("earlier than the last ticket time"), std::string::npos) << stops[0];
    EXPECT_EQ(record().items[kTickets].amount, 2);
    EXPECT_EQ(storedTickets(), 2);
    EXPECT_EQ(storedTicketTime(), start);
}

TEST_F(UserInfoManagerTest, NoTicketsRegenerateWithoutASignedInRecord) {
    // 5,000 s are enough for four tickets, so only the missing sign-in can hold them back.
    holdTickets(1, 5000);
    // An empty user id is what marks the record as not signed in.
    record().userId.clear();
    checkTickets();
    EXPECT_EQ(record().items[kTickets].amount, 1);

    // A record not loaded yet: a fresh one with the same tickets.
    stopServices();
    startServices();
    record().items[kTickets].amount = 1;
    checkTickets();
    EXPECT_EQ(record().items[kTickets].amount, 1);
    EXPECT_TRUE(stops.empty());
}

TEST_F(UserInfoManagerTest, ShortcutEntriesChainInTheOrderTheyCame) {
    std::map<std::string, Util::Variant> parameters{{"chapter_no", Util::Variant(3)}};
    hub()->AddReservedShortcutInfo(false, "LayerHome", nullptr);
    hub()->AddReservedShortcutInfo(true, "LayerChapterList", &parameters);
    hub()->AddReservedShortcutInfo(false, "LayerStageList", nullptr);
    // Emptying the map after the calls shows that the queue keeps its own copy: the second entry
    // still has one parameter below.
    parameters.clear();

    const char* names[] = {"LayerHome", "LayerChapterList", "LayerStageList"};
    // An entry learns its successor when the next one is added. The last has no successor, so its
    // name stays empty and it keeps the last-in-chain mark.
    const char* next[] = {"LayerChapterList", "LayerStageList", ""};
    for (int i = 0; i < 3; ++i) {
        std::shared_ptr<stReservedShortcutInfo> entry = hub()->GetNextShortcutInfo();
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry, hub()->GetNextShortcutInfo()) << "peeking leaves the queue alone";
        EXPECT_EQ(entry->layerName, names[i]);
        EXPECT_EQ(entry->nextLayerName, next[i]);
        EXPECT_EQ(entry->isLastInChain, i == 2);
        // The first argument of AddReservedShortcutInfo ends up here; only the second entry was
        // added with true.
        EXPECT_EQ(entry->showLoadingLayer, i == 1);
        EXPECT_EQ(entry->parameters.size(), i == 1 ? 1u : 0u);
        hub()->PopNextShortcutInfo();
    }
    EXPECT_FALSE(hub()->GetNextShortcutInfo());
    EXPECT_TRUE(errors->errors.empty());

    // Popping an empty queue is a caller's slip, recorded and survived.
    hub()->PopNextShortcutInfo();
    EXPECT_EQ(count(errors->errors, "function:PopNextShortcutInfo"), 1);
}

TEST_F(UserInfoManagerTest, AnEntryThatNamesItsSuccessorKeepsIt) {
    auto first = std::make_shared<stReservedShortcutInfo>();
    first->layerName = "LayerHome";
    first->nextLayerName = "LayerShopPopup";
    // This overload queues the given object itself, so later changes by the queue can be seen
    // through first.
    hub()->AddReservedShortcutInfo(first);
    hub()->AddReservedShortcutInfo(false, "LayerChapterList", nullptr);
    // The name set beforehand wins over the entry that really follows. The mismatch is recorded as
    // one error, yet the entry no longer counts as last.
    EXPECT_EQ(first->nextLayerName, "LayerShopPopup");
    EXPECT_FALSE(first->isLastInChain);
    EXPECT_EQ(count(errors->errors, "function:AddReservedShortcutInfo"), 1);

    hub()->CleanUpReservedShortcutInfo();
    EXPECT_FALSE(hub()->GetNextShortcutInfo());
}

TEST_F(UserInfoManagerTest, ResetStartsThePlayerOverFromTheRecord) {
    // Only a stored value of 1 counts as completed after a reset: keys 0 and 2 qualify, while 1
    // holds 0, 4 holds 2 and 3 is absent.
    record().tutorials = {{0, 1}, {1, 0}, {2, 1}, {4, 2}};
    hub()->getInGameInfo()->dungeonKey = "aa010003";
    hub()->getInGameInfo()->chosenItems.insert(PAID_INGAME_ITEM_EXTRA_TIME);
    // Holding the old object keeps it alive, so the new one cannot turn up at the same address and
    // the comparison below means something.
    std::shared_ptr<InGameInfo> played = hub()->getInGameInfo();
    hub()->AddReservedShortcutInfo(false, "LayerHome", nullptr);
    hub()->PrecompleteTutorialBeforeServerNotification(7);

    hub()->reset();
    EXPECT_NE(hub()->getInGameInfo(), played);
    EXPECT_TRUE(hub()->getInGameInfo()->dungeonKey.empty());
    EXPECT_TRUE(hub()->getInGameInfo()->chosenItems.empty());
    EXPECT_FALSE(hub()->GetNextShortcutInfo());
    for (int key : {0, 2}) {
        EXPECT_TRUE(hub()->IsCompletedTutorial(key)) << key;
    }
    // Key 7 was marked in the hub alone and never in the record, so rebuilding from the record
    // drops it.
    for (int key : {1, 3, 4, 7}) {
        EXPECT_FALSE(hub()->IsCompletedTutorial(key)) << key;
    }

    played->reset();
    EXPECT_TRUE(played->dungeonKey.empty());
    EXPECT_TRUE(played->chosenItems.empty());
}

TEST_F(UserInfoManagerTest, PlaysAreCountedPerDifficultyAndSaved) {
    // The first argument picks the difficulty, the third tells a clear from a defeat, and the last
    // is the play time. Difficulty 1 ends with two plays, one clear, one defeat and 40 + 25 = 65.
    hub()->updateAdventureProperty(1, 1, true, 40);
    hub()->updateAdventureProperty(1, 1, false, 25);
    hub()->updateAdventureProperty(3, 1, true, 70);
    EXPECT_TRUE(stops.empty());

    restart();
    const AdventureDifficultyDb& first = record().difficulties.at(1);
    EXPECT_EQ(std::vector<int>({first.play_count, first.clear_count, first.defeat_count, first.play_time}),
              std::vector<int>({2, 1, 1, 65}));
    const AdventureDifficultyDb& last = record().difficulties.at(3);
    EXPECT_EQ(std::vector<int>({last.play_count, last.clear_count, last.defeat_count, last.play_time}),
              std::vector<int>({1, 1, 0, 70}));

    // Difficulty 4 is refused with a stop, and no entry is made for it.
    hub()->updateAdventureProperty(4, 1, true, 10);
    EXPECT_EQ(stops.size(), 1u);
    // count() is used because indexing the map would create the very entry that must be absent.
    EXPECT_EQ(record().difficulties.count(4), 0u);
}

TEST_F(UserInfoManagerTest, CountedItemsNeverDropBelowZeroAndAreSaved) {
    struct Case {
        int item;
        int held;
        int delta;
        int expected;
    };
    for (const Case& c : {Case{kCoins, 2, -3, 0}, Case{kCoins, 0, 150, 150}, Case{kTickets, 5, -1, 4},
                          Case{20, 1, 2, 3}, Case{21, 1, -4, 0}}) {
        SCOPED_TRACE(testing::Message() << "item " << c.item << " held " << c.held << " delta " << c.delta);
        // The held amount is put only into the live record, so the stored value checked below must
        // come from saveItemData, which writes the new total and not the delta.
        record().items[c.item].amount = c.held;
        UserManagerHelper::saveItemData(c.item, c.delta);
        EXPECT_EQ(record().items[c.item].amount, c.expected);
        EXPECT_EQ(stored().child("item").child("index_" + std::to_string(c.item)).child("amount"),
                  DbValue(c.expected));
    }
    EXPECT_TRUE(stops.empty());
}

TEST_F(UserInfoManagerTest, AChapterKeyOpensTheLowestUnlockableChapter) {
    useStageTable(4);
    // One digit per stage, each the stars plus one: 4 is three stars. With the whole first chapter
    // cleared, chapter 2 can be unlocked.
    record().chapters[1].stages[0] = "4444444444";
    // The chapter data is rebuilt from the record, which was edited behind its back.
    hub()->reset();
    ASSERT_EQ(chapters().getUnlockableChapterNo(0), 2);

    // Item 30 is not just counted: granting it opens the waiting chapter and saves the lifted
    // lock.
    UserManagerHelper::saveItemData(30, 1);
    EXPECT_EQ(chapters().getChapterInfo(0, 2)->state, CHAPTER_STATE_OPEN);
    EXPECT_FALSE(record().chapters[2].locked);
    EXPECT_EQ(stored().child("adventure_chapter").child("chapter_2").child("locked"), DbValue(false));
    EXPECT_EQ(chapters().getUnlockableChapterNo(0), -1);
    EXPECT_TRUE(stops.empty());

    // With no chapter waiting, a key stops the game.
    UserManagerHelper::saveItemData(30, 1);
    EXPECT_EQ(stops.size(), 1u);
}

TEST_F(UserInfoManagerTest, AGrantThatNoRowDescribesStopsWithoutTouchingTheRecord) {
    // This is the shared table, not a copy, which is why the two added rows are erased at the end.
    std::shared_ptr<DataItemList> items = CSingletonBase<ResourceManager>::getInstance()->m_DataItemList;
    auto oddPaid = DataItem::Create();
    oddPaid->itemIndex = 22;
    oddPaid->itemType = 1000;
    auto oddType = DataItem::Create();
    oddType->itemIndex = 23;
    oddType->itemType = 40;
    items->List.Add(22, oddPaid);
    items->List.Add(23, oddType);
    // 999 has no row at all, while 22 and 23 have rows whose types the grant does not accept.
    for (int item : {999, 22, 23}) {
        SCOPED_TRACE(item);
        stops.clear();
        UserManagerHelper::saveItemData(item, 5);
        EXPECT_EQ(stops.size(), 1u);
        // The count() test keeps the lookup from inserting an entry and so changing the record
        // being checked.
        EXPECT_EQ(record().items.count(item) != 0 ? record().items[item].amount : 0, 0);
        EXPECT_TRUE(stored().child("item").child("index_" + std::to_string(item)).isNull());
    }
    items->List.Erase(22);
    items->List.Erase(23);
}

// A first sign-in writes the starting record; everything the player advances is there after a restart.
TEST_F(UserInfoManagerTest, ProgressSurvivesARestart) {
    // The last three numbers of a row are the target, the reward item and its amount. Quest 1 has
    // two steps, with targets 2 and 5; quest 2 asks for 3 stars.
    useQuestTable(
        {{1, 1, 101, 0, 2, kCoins, 30}, {1, 1, 101, 0, 5, kCoins, 60}, {2, 1, 121, 1, 3, kTickets, 1}});
    // Taken before any play, so it shows the starting record: the first stage open, the other nine
    // locked, and five tickets.
    const DbValue first = stored();
    EXPECT_EQ(first.child("adventure_chapter").child("chapter_1").child("difficulty_0"),
              DbValue("1000000000"));
    EXPECT_EQ(first.child("item").child("index_12").child("amount"), DbValue(5));
    hub()->reset();
    ASSERT_EQ(chapters().getLastPlayedChapterNo(), 1);

    // Two plays of the shipped first chapter: stars, the next stage, quests and their reward.
    bool firstClear = false;
    // Stage 1 is cleared with 3 stars and stage 2 with 2, which makes the total of 5 used for the
    // star quest below.
    chapters().updateDataByStageClear(0, 1, 0, 1, 3, firstClear);
    EXPECT_TRUE(firstClear);
    chapters().updateDataByStageClear(0, 1, 0, 2, 2, firstClear);
    // Two plays bring quest 1 exactly to its first target.
    for (int play = 0; play < 2; ++play) {
        hub()->updateAdventureProperty(0, 1, true, 50);
        quests().updateByDeltaValue(QUEST_COMPLETE_TYPE_PLAY_DIFFICULTY_0, 1, 0);
    }
    // This sets the value to the current total instead of adding to it; 5 stars pass the target of
    // 3.
    quests().updateByConstValue(QUEST_COMPLETE_TYPE_CHAPTER_STARS,
                                chapters().getChapterInfo(0, 1)->totalStars, 1);
    EXPECT_TRUE(quests().onReceivedQuestReward(1));
    // Tickets spent on a stage start, then regenerated.
    record().items[kTickets].amount = 2;
    // 1,300 s hold one whole period, so the check raises the 2 tickets to 3.
    record().ticketTime = now() - 1300;
    user().setGameReadyPopupData(true, {kTickets}, false);
    checkTickets();
    // A finished tutorial and changed settings.
    record().tutorials[0] = TUTORIAL_STATE_COMPLETED;
    // Changing the record saves nothing by itself; the group and the field have to be named for
    // sending.
    user().setDataToServer("common", "tutorial_state");
    record().setting.bgm_volume = 40;
    user().setDataToServer("setting", "bgm_volume");

    restart();
    // Three stars give 4, two stars give 3, the next stage is open as 1, and the rest are locked
    // as 0.
    EXPECT_EQ(record().chapters.at(1).stages[0], "4310000000");
    EXPECT_EQ(chapters().getChapterInfo(0, 1)->totalStars, 5);
    EXPECT_EQ(chapters().getStageInfo(0, 1, 0, 3)->state, STAGE_STATE_OPEN);
    EXPECT_EQ(chapters().getLastPlayedStageNo(), 3);
    std::shared_ptr<QuestInfo> plays = quests().getQuestInfos(QUEST_CATEGORY_1)->at(1);
    // Taking the reward moved the quest to its second step. The value of 2 is kept and falls short
    // of 5, so the state is back at 0.
    EXPECT_EQ(std::vector<int>({plays->step, plays->value, plays->state}), std::vector<int>({1, 2, 0}));
    EXPECT_EQ(quests().getQuestInfos(QUEST_CATEGORY_1)->at(2)->state, QUEST_STATE_REWARD_WAITING);
    // Only the first step's reward was taken, so the coins are 30 and not 90.
    EXPECT_EQ(record().items.at(kCoins).amount, 30);
    EXPECT_EQ(record().items.at(kTickets).amount, 3);
    EXPECT_EQ(record().difficulties.at(0).play_count, 2);
    EXPECT_TRUE(hub()->IsCompletedTutorial(0));
    EXPECT_EQ(record().setting.bgm_volume, 40);
    EXPECT_EQ(count(stops, "no running scene"), 2) << "the stars go to the leaderboard through a scene";
    EXPECT_EQ(stops.size(), 2u);
}

} // namespace
