/*
 * Checks how quests advance, pay out and are saved, comparing the quest manager's own state with
 * what the database holds. Tests usually prepare the player's record, call hub()->reset() to
 * rebuild the quests from the record and the table, then send updates or take a reward. Results
 * are read as step, value and state, where state 0 is running, 1 waits for its reward and 2 is
 * finished. A quest's progress therefore exists in three places, the manager, the record and the
 * database, and several tests depend on which of them was changed. Game stops are collected in a
 * list, so a test can count them.
 */
#include "progress/QuestManager.h"

#include "game/progress/ProgressRecordFixture.h"

#include <gtest/gtest.h>

namespace {

using progresstest::ProgressRecordFixture;
using services::DbValue;

// Reward types double as keys of the record's items, so a reward of type 10 raises items[10].
constexpr int kCoins = 10;
constexpr int kTickets = 12;

// Quest 1 counts plays of difficulty 1 (10, then 20); quest 2 cleared stages of difficulty 1 in chapter 3;
// quest 3 the stars of chapter 1 (3, then 6); quest 4 plays of difficulty 0 in the other category.
const std::vector<ProgressRecordFixture::QuestStep> kQuests = {
    {1, 1, 102, 0, 10, kCoins, 100}, {1, 1, 102, 0, 20, kCoins, 200}, {2, 1, 112, 3, 8, kTickets, 2},
    {3, 1, 121, 1, 3, kCoins, 30},   {3, 1, 121, 1, 6, kCoins, 60},   {4, 0, 101, 0, 1, kTickets, 1},
};

class QuestManagerTest : public ProgressRecordFixture {
protected:
    // Signing in already rebuilds the hub over the shipped tables, so the small test tables need a
    // second reset to take effect. settle then writes out what that reset queued, before a test
    // begins.
    void SetUp() override {
        ProgressRecordFixture::SetUp();
        signIn();
        useStageTable(3);
        useQuestTable(kQuests);
        hub()->reset();
        settle();
    }

    // Searches both categories and returns null for a key in neither. inMemory uses the result
    // unchecked, so it may only be given keys that the current table holds.
    std::shared_ptr<QuestInfo> quest(int key) {
        for (QuestCategory category : {QUEST_CATEGORY_0, QUEST_CATEGORY_1}) {
            auto found = quests().getQuestInfos(category)->find(key);
            if (found != quests().getQuestInfos(category)->end()) {
                return found->second;
            }
        }
        return nullptr;
    }

    // Step, value and state of a quest in memory and in the database.
    std::vector<int> inMemory(int key) {
        std::shared_ptr<QuestInfo> info = quest(key);
        return {info->step, info->value, info->state};
    }
    std::vector<int> onDisk(int key) {
        // stored() settles the queue first, so writes still waiting are included. An empty result
        // means the database has no entry, which differs from an entry of three zeros.
        const DbValue entry = stored().child("quest").child("key_" + std::to_string(key));
        if (entry.isNull()) {
            return {};
        }
        return {static_cast<int>(entry.child("step").asInt()), static_cast<int>(entry.child("value").asInt()),
                static_cast<int>(entry.child("state").asInt())};
    }

    // The quest as the record holds it, the way an earlier session left it.
    void holdQuest(int key, int step, int value, int state) {
        // Changes the record and queues the write, but not the manager's own copy; a test calls
        // hub()->reset() afterwards to load it.
        record().quests[key] = {step, value, state};
        user().setDataToServer("quest", key);
    }
};

TEST_F(QuestManagerTest, TheTableGivesEveryQuestItsFirstStep) {
    EXPECT_EQ(quests().getQuestInfos(QUEST_CATEGORY_1)->size(), 3u);
    EXPECT_EQ(quests().getQuestInfos(QUEST_CATEGORY_0)->size(), 1u);
    // An unknown category gives a null pointer here and no stop, unlike updateAllStates, which
    // stops on one.
    EXPECT_FALSE(quests().getQuestInfos(static_cast<QuestCategory>(5)));
    for (int key : {1, 2, 3, 4}) {
        EXPECT_EQ(inMemory(key), std::vector<int>({0, 0, 0})) << key;
    }
    EXPECT_FALSE(quests().hasWaitingQuestToGetReward(QUEST_CATEGORY_1));
    EXPECT_FALSE(quests().hasWaitingQuestToGetReward(static_cast<QuestCategory>(5)));
    EXPECT_TRUE(stops.empty());
}

TEST_F(QuestManagerTest, PlaysRaiseTheirQuestToItsTargetOnce) {
    // The play counter and the quest value are set alike, because loading derives the value from
    // the counter.
    record().difficulties[1].play_count = 9;
    holdQuest(1, 0, 9, 0);
    hub()->reset();
    ASSERT_EQ(inMemory(1), std::vector<int>({0, 9, 0}));

    // One more play takes 9 to the target of 10, which also moves the state from 0 to 1.
    quests().updateByDeltaValue(QUEST_COMPLETE_TYPE_PLAY_DIFFICULTY_1, 1, 0);
    EXPECT_EQ(inMemory(1), std::vector<int>({0, 10, 1}));
    EXPECT_EQ(onDisk(1), std::vector<int>({0, 10, 1}));
    EXPECT_TRUE(quests().hasWaitingQuestToGetReward(QUEST_CATEGORY_1));
    EXPECT_FALSE(quests().hasWaitingQuestToGetReward(QUEST_CATEGORY_0));

    // A waiting quest takes no further progress: neither another play nor a delta of 0 changes it.
    quests().updateByDeltaValue(QUEST_COMPLETE_TYPE_PLAY_DIFFICULTY_1, 1, 0);
    quests().updateByDeltaValue(QUEST_COMPLETE_TYPE_PLAY_DIFFICULTY_1, 0, 0);
    EXPECT_EQ(inMemory(1), std::vector<int>({0, 10, 1}));
    EXPECT_TRUE(onDisk(4).empty()) << "another type is left alone";
    EXPECT_TRUE(stops.empty());
}

TEST_F(QuestManagerTest, ClearsRaiseTheQuestOfTheirChapterAndNeverLowerIt) {
    // The last argument is the chapter. Quest 2 asks for chapter 3, so 7 clears in chapter 4 pass
    // it by.
    quests().updateByConstValue(QUEST_COMPLETE_TYPE_CLEAR_DIFFICULTY_1, 7, 4);
    EXPECT_EQ(inMemory(2), std::vector<int>({0, 0, 0}));
    quests().updateByConstValue(QUEST_COMPLETE_TYPE_CLEAR_DIFFICULTY_1, 7, 3);
    EXPECT_EQ(inMemory(2), std::vector<int>({0, 7, 0}));
    // The value given is a total and not an increase, and a total of 5 does not replace the 7
    // already reached.
    quests().updateByConstValue(QUEST_COMPLETE_TYPE_CLEAR_DIFFICULTY_1, 5, 3);
    EXPECT_EQ(inMemory(2), std::vector<int>({0, 7, 0}));
    EXPECT_EQ(onDisk(2), std::vector<int>({0, 7, 0}));
    // A total of 12 is stored as the target 8, and the quest starts waiting for its reward.
    quests().updateByConstValue(QUEST_COMPLETE_TYPE_CLEAR_DIFFICULTY_1, 12, 3);
    EXPECT_EQ(inMemory(2), std::vector<int>({0, 8, 1})) << "cut to the target";
    EXPECT_TRUE(stops.empty());
}

TEST_F(QuestManagerTest, AQuestChangedOutsideTheGameStopsAtItsNextUpdate) {
    record().difficulties[1].play_count = 4;
    holdQuest(1, 0, 4, 0);
    hub()->reset();
    // Only the record changes; the manager still holds 4 from the reset. The next update finds the
    // two apart and stops before saving, so the database keeps 4.
    record().quests[1].value = 6;
    quests().updateByDeltaValue(QUEST_COMPLETE_TYPE_PLAY_DIFFICULTY_1, 1, 0);
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(onDisk(1), std::vector<int>({0, 4, 0}));
}

TEST_F(QuestManagerTest, TakingARewardPaysAndMovesOnToTheNextStep) {
    record().difficulties[1].play_count = 10;
    holdQuest(1, 0, 10, 1);
    hub()->reset();
    record().items[kCoins].amount = 5;
    EXPECT_TRUE(quests().onReceivedQuestReward(1));
    // The 5 coins held plus the first step's 100.
    EXPECT_EQ(record().items[kCoins].amount, 105);
    // The next step counts the same plays from the record.
    EXPECT_EQ(inMemory(1), std::vector<int>({1, 10, 0}));
    EXPECT_EQ(onDisk(1), std::vector<int>({1, 10, 0}));
    EXPECT_FALSE(quests().onReceivedQuestReward(1)) << "nothing waits any more";
    EXPECT_EQ(record().items[kCoins].amount, 105);
    EXPECT_EQ(count(errors->errors, "function:onReceivedQuestReward"), 1);

    // The last step's reward finishes the quest for good.
    record().difficulties[1].play_count = 20;
    // Puts the second and last step in the waiting state with its target of 20 plays met. Its 200
    // coins take the 105 to 305, and with no step after it the quest stays at step 1 with state 2.
    holdQuest(1, 1, 20, 1);
    hub()->reset();
    EXPECT_TRUE(quests().onReceivedQuestReward(1));
    EXPECT_EQ(inMemory(1), std::vector<int>({1, 20, 2}));
    EXPECT_FALSE(quests().hasWaitingQuestToGetReward(QUEST_CATEGORY_1));
    // A finished quest ignores further plays, in memory and in the database.
    quests().updateByDeltaValue(QUEST_COMPLETE_TYPE_PLAY_DIFFICULTY_1, 3, 0);
    EXPECT_EQ(inMemory(1), std::vector<int>({1, 20, 2}));
    EXPECT_EQ(onDisk(1), std::vector<int>({1, 20, 2}));
    EXPECT_EQ(record().items[kCoins].amount, 305);
    EXPECT_TRUE(stops.empty());
}

TEST_F(QuestManagerTest, ANextStepWhoseTargetIsMetWaitsAtOnce) {
    // Each digit is a stage state worth one star less than its number: three 4s give 9 and the 2
    // gives 1, so 10 stars. The first step cuts that to its target of 3; after the reward the
    // second step counts the same 10 stars, cuts them to 6 and waits at once.
    record().chapters[1].stages[0] = "4442000000";
    holdQuest(3, 0, 0, 0);
    hub()->reset();
    ASSERT_EQ(inMemory(3), std::vector<int>({0, 3, 1})) << "ten stars of chapter 1 meet the first target";
    EXPECT_EQ(onDisk(3), std::vector<int>({0, 3, 1}));
    EXPECT_TRUE(quests().onReceivedQuestReward(3));
    EXPECT_EQ(inMemory(3), std::vector<int>({1, 6, 1}));
    EXPECT_EQ(onDisk(3), std::vector<int>({1, 6, 1}));
    EXPECT_TRUE(quests().hasWaitingQuestToGetReward(QUEST_CATEGORY_1));
}

TEST_F(QuestManagerTest, LoadingDerivesValuesFromTheRecordAndSavesTheChangedOnes) {
    record().difficulties[1].play_count = 4;
    // Index 1 is the difficulty. Three stages are cleared, so quest 2 goes from its stored 1 to 3;
    // it counts cleared stages, not their stars.
    record().chapters[3].stages[1] = "3330000000";
    holdQuest(1, 0, 0, 0);
    holdQuest(2, 0, 1, 0);
    hub()->reset();
    EXPECT_EQ(inMemory(1), std::vector<int>({0, 4, 0}));
    EXPECT_EQ(inMemory(2), std::vector<int>({0, 3, 0}));
    EXPECT_EQ(inMemory(3), std::vector<int>({0, 0, 0}))
        << "a quest without a record entry waits for an update";
    EXPECT_EQ(onDisk(1), std::vector<int>({0, 4, 0}));
    EXPECT_EQ(onDisk(2), std::vector<int>({0, 3, 0}));
    EXPECT_TRUE(onDisk(3).empty());
    EXPECT_TRUE(stops.empty());
}

TEST_F(QuestManagerTest, AWaitingQuestBelowItsTargetRunsAgainAndPaysNothing) {
    record().difficulties[1].play_count = 3;
    // Marked as waiting with 3 of 10 plays, a state the play counter does not bear out.
    holdQuest(1, 0, 3, 1);
    hub()->reset();
    EXPECT_FALSE(quests().onReceivedQuestReward(1));
    EXPECT_EQ(inMemory(1), std::vector<int>({0, 3, 0}));
    EXPECT_EQ(onDisk(1), std::vector<int>({0, 3, 0}));
    // Looks the item up before indexing, so that the check itself does not add an entry to the
    // record.
    EXPECT_EQ(record().items.count(kCoins) != 0 ? record().items[kCoins].amount : 0, 0);
    // Two assertion records here, against one when the reward of a quest that is not waiting is
    // asked for.
    EXPECT_EQ(count(errors->errors, "function:onReceivedQuestReward"), 2);
}

TEST_F(QuestManagerTest, ARecordTheTableCannotPlaceStops) {
    struct Case {
        const char* what;
        int key;
        int step;
    };
    // Key 9 is in no category of the table, and quest 2 has only step 0, so step 3 cannot be
    // found.
    for (const Case& c : {Case{"a quest the table lacks", 9, 0}, Case{"a step the table lacks", 2, 3}}) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, so the count of one belongs to that case alone.
        stops.clear();
        record().quests.clear();
        record().quests[c.key] = {c.step, 0, 0};
        quests().resetFromUserDb();
        EXPECT_EQ(stops.size(), 1u);
    }
    // Each of the three calls adds one stop: two name a quest the table lacks, the third an
    // unknown category.
    stops.clear();
    quests().onReceivedQuestReward(9);
    quests().prepareToSetDb(9);
    quests().updateAllStates(static_cast<QuestCategory>(5));
    EXPECT_EQ(stops.size(), 3u);
}

TEST_F(QuestManagerTest, ATableQuestWithoutAFirstStepStops) {
    // Built by hand because useQuestTable numbers steps from 0. Quest 7 gets a step 1 only, so
    // there is no step 0 to start it from, and reloading the defaults stops once.
    auto table = DataQuestList::Create();
    Util::Map<int, std::shared_ptr<DataQuest>> steps;
    steps.Add(1, DataQuest::Create());
    table->List.Add(7, steps);
    CSingletonBase<ResourceManager>::getInstance()->m_DataQuestList = table;
    quests().reloadDefaultInfos();
    EXPECT_EQ(stops.size(), 1u);
}

} // namespace
