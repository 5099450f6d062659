/*
 * Checks how CUserManager keeps a player's record: getters that create missing entries, a loader
 * that fills the record from a database snapshot, and writers that refuse fields they do not know.
 * Rule violations go to GameStop, whose hook here collects the reasons, so a test can count them
 * and carry on after each one. A manager takes one snapshot only, and its loaded flag is set only
 * when that load succeeds.
 */
#include "progress/CUserManager.h"
#include "app/GameStop.h"
#include "services/settings/Settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using services::DbSnapshot;
using services::DbValue;
using Map = DbValue::Map;

class CUserManagerTest : public ::testing::Test {
protected:
    // The hook captures this fixture, so it must be removed before the fixture goes away. The
    // settings pointer is static as well and is cleared with it, which keeps one test's master ids
    // out of the next.
    void SetUp() override {
        GameStop::SetHook([this](const std::string& reason) { stops.push_back(reason); });
    }
    void TearDown() override {
        GameStop::SetHook({});
        CUserManager::setServiceSettings(nullptr);
    }

    // Wraps the record in a snapshot that lives only for this call.
    void load(CUserManager& user, const Map& record) {
        const DbSnapshot snapshot{"player", DbValue(record)};
        user.loadDataFromServerDb(&snapshot);
    }

    std::vector<std::string> stops;
};

TEST_F(CUserManagerTest, EntryGettersInsertDefaultsAndStopOutsideTheirRange) {
    CUserManager user;
    // Reading an absent item inserts it with amount 0, which is why the map has one entry
    // afterwards. A caller that only wants to look changes the record too.
    EXPECT_EQ(user.getItemDb(12).amount, 0);
    EXPECT_EQ(user.getItemDb().size(), 1u);
    // Chapters run from 1 to 40, so 40 is the last number accepted. A new chapter starts locked,
    // with ten zeros for each difficulty.
    const AdventureChapterDb& last = user.getAdventureChapterDb(40);
    EXPECT_TRUE(last.locked);
    for (const auto& stages : last.stages) {
        EXPECT_EQ(stages, "0000000000");
    }
    EXPECT_TRUE(stops.empty());

    // The values just outside each range: chapters 1 to 40, difficulties 0 to 3, quests from 0.
    // The getters still return after the hook has run, so five calls give five stops.
    user.getAdventureChapterDb(41);
    user.getAdventureChapterDb(0);
    user.getAdventureDifficultyDb(4);
    user.getAdventureDifficultyDb(-1);
    user.getQuestDb(-1);
    EXPECT_EQ(stops.size(), 5u);
    // The edge values inside the ranges add nothing, so the count stays at five.
    user.getAdventureDifficultyDb(3);
    user.getQuestDb(0);
    EXPECT_EQ(stops.size(), 5u);
}

TEST_F(CUserManagerTest, MasterAndGuestAccountsGoByTheWholeUserId) {
    services::Settings settings;
    settings.apply(R"({"master_ids": ["Boss"]})", "test");
    CUserManager::setServiceSettings(&settings);
    CUserManager user;
    // With no user id set yet, the account is not a master.
    EXPECT_FALSE(user.isMasterAccount());
    // These differ from "Boss" in case, by an extra character and by a missing one, so neither a
    // caseless nor a prefix comparison would pass.
    for (const char* id : {"boss", "Boss2", "Bos"}) {
        user.getCommonDb().userId = id;
        EXPECT_FALSE(user.isMasterAccount()) << id;
    }
    user.getCommonDb().userId = "Boss";
    EXPECT_TRUE(user.isMasterAccount());
    EXPECT_FALSE(user.isGuestDb());
    user.getCommonDb().userId = "WVXHR_USYIRB_UK_FJNPU_ZBNAAD_DR";
    EXPECT_TRUE(user.isGuestDb());
}

TEST_F(CUserManagerTest, LoaderFillsTheRecordFromEveryNode) {
    CUserManager user;
    // The record mixes full and partial nodes. Fields left out keep their defaults, an unknown
    // field inside "common" is skipped without a stop, and a key with no digits after its prefix,
    // such as "index_", is stored under 0.
    load(
        user,
        Map{
            {"common", Map{{"join_time", DbValue(100)},
                           {"last_visited_time", DbValue(200)},
                           {"last_ticket_time", DbValue(std::int64_t{-5})},
                           {"review_rating", DbValue(true)},
                           {"tutorial_state", DbValue("102")},
                           {"auto_use_ingame_item", DbValue("1")},
                           {"used_coupon", DbValue("SPRING FOX")},
                           {"unknown_field", DbValue(1)}}},
            {"item", Map{{"index_12", Map{{"amount", DbValue(7)}}}, {"index_", Map{{"amount", DbValue(3)}}}}},
            {"adventure_difficulty", Map{{"difficulty_7", Map{{"clear_count", DbValue(2)}}}}},
            {"adventure_chapter",
             Map{{"chapter_2", Map{{"locked", DbValue(false)}, {"difficulty_3", DbValue("2340000000")}}}}},
            {"setting", Map{{"right_joystick", DbValue(false)}, {"bgm_volume", DbValue(40)}}},
            {"quest", Map{{"key_5", Map{{"step", DbValue(2)}, {"state", DbValue(1)}}}}},
        });
    // The message is evaluated only when the assertion fails, so front() is never called on an
    // empty list.
    ASSERT_TRUE(stops.empty()) << stops.front();
    EXPECT_TRUE(user.isDataLoadedFromServerDb());
    const UserDb& db = user.getUserDb();
    EXPECT_EQ(db.joinTime, 100);
    EXPECT_EQ(db.lastVisitTime, 200);
    EXPECT_EQ(db.ticketTime, -5);
    EXPECT_TRUE(db.reviewAnswered);
    // Each character is the state of the tutorial at its position: "102" gives 0 the state 1, 1
    // the state 0 and 2 the state 2.
    EXPECT_EQ(db.tutorials, (std::map<int, int>{{0, 1}, {1, 0}, {2, 2}}));
    EXPECT_TRUE(db.autoUseIngameItems[0]);
    EXPECT_FALSE(db.autoUseIngameItems[1]);
    // The text is split at the space into a set, so order and repeats carry no meaning.
    EXPECT_EQ(db.usedCoupons, (std::set<std::string>{"FOX", "SPRING"}));
    EXPECT_EQ(db.items.at(12).amount, 7);
    EXPECT_EQ(db.items.at(0).amount, 3);
    // The loader accepts difficulty 7 although the getter stops above 3, so the entry is read
    // straight from the map.
    EXPECT_EQ(db.difficulties.at(7).clear_count, 2);
    EXPECT_EQ(db.difficulties.at(7).play_count, 0);
    const AdventureChapterDb& chapter = db.chapters.at(2);
    EXPECT_FALSE(chapter.locked);
    // The number in "difficulty_3" is the index into stages; the difficulties not in the record
    // keep their ten zeros.
    EXPECT_EQ(chapter.stages[3], "2340000000");
    EXPECT_EQ(chapter.stages[0], "0000000000");
    EXPECT_FALSE(db.setting.right_joystick);
    EXPECT_EQ(db.setting.bgm_volume, 40);
    EXPECT_TRUE(db.setting.bgm_on);
    EXPECT_EQ(db.quests.at(5).step, 2);
    EXPECT_EQ(db.quests.at(5).value, 0);
    EXPECT_EQ(db.quests.at(5).state, 1);
}

TEST_F(CUserManagerTest, AutoUseFlagsPastTheTextKeepTheirValue) {
    CUserManager user;
    user.getCommonDb().autoUseIngameItems[1] = true;
    // The text has one character, so only flag 0 is written and flag 1 keeps the true set
    // beforehand. With "10" below, the second character overwrites flag 1 with false.
    load(user, Map{{"common", Map{{"auto_use_ingame_item", DbValue("1")}}}});
    EXPECT_TRUE(user.getCommonDb().autoUseIngameItems[0]);
    EXPECT_TRUE(user.getCommonDb().autoUseIngameItems[1]);

    CUserManager second;
    second.getCommonDb().autoUseIngameItems[1] = true;
    load(second, Map{{"common", Map{{"auto_use_ingame_item", DbValue("10")}}}});
    EXPECT_TRUE(second.getCommonDb().autoUseIngameItems[0]);
    EXPECT_FALSE(second.getCommonDb().autoUseIngameItems[1]);
    EXPECT_TRUE(stops.empty());
}

TEST_F(CUserManagerTest, RecordsThatBreakTheSchemaStopTheGame) {
    // A valid item body, so that in the prefix case only the key can cause the stop.
    const Map amount{{"amount", DbValue(1)}};
    // The duplicate cases use map keys that differ as text but give the same number: chapter_1 and
    // chapter_01 both mean 1. The auto-use text may hold at most two characters, each 0 or 1, so
    // both "101" and "12" break it.
    const std::vector<std::pair<const char*, Map>> cases = {
        {"unknown node", Map{{"inventory", Map{{"x", DbValue(1)}}}}},
        {"item without amount", Map{{"item", Map{{"index_12", Map{{"count", DbValue(1)}}}}}}},
        {"amount as text", Map{{"item", Map{{"index_12", Map{{"amount", DbValue("5")}}}}}}},
        {"item key without prefix", Map{{"item", Map{{"item_12", amount}}}}},
        {"item that is no map", Map{{"item", Map{{"index_12", DbValue(5)}}}}},
        {"auto-use of three", Map{{"common", Map{{"auto_use_ingame_item", DbValue("101")}}}}},
        {"auto-use other character", Map{{"common", Map{{"auto_use_ingame_item", DbValue("12")}}}}},
        {"join time as bool", Map{{"common", Map{{"join_time", DbValue(true)}}}}},
        {"join time as double", Map{{"common", Map{{"join_time", DbValue(1.5)}}}}},
        {"chapter difficulty 4",
         Map{{"adventure_chapter", Map{{"chapter_1", Map{{"difficulty_4", DbValue("1")}}}}}}},
        {"chapter other field", Map{{"adventure_chapter", Map{{"chapter_1", Map{{"stars", DbValue(1)}}}}}}},
        {"chapter locked as text",
         Map{{"adventure_chapter", Map{{"chapter_1", Map{{"locked", DbValue("no")}}}}}}},
        {"duplicate chapter",
         Map{{"adventure_chapter", Map{{"chapter_1", Map{{"locked", DbValue(false)}}},
                                       {"chapter_01", Map{{"locked", DbValue(false)}}}}}}},
        {"duplicate difficulty",
         Map{{"adventure_difficulty", Map{{"difficulty_1", Map{{"play_count", DbValue(1)}}},
                                          {"x_difficulty_1", Map{{"play_count", DbValue(1)}}}}}}},
        {"duplicate quest",
         Map{{"quest", Map{{"key_3", Map{{"step", DbValue(1)}}}, {"key_03", Map{{"step", DbValue(1)}}}}}}},
        {"setting volume as text", Map{{"setting", Map{{"bgm_volume", DbValue("50")}}}}},
    };
    // Every case gets a fresh manager and an empty list, since a manager loads only once. Exactly
    // one stop means that loading ends at the first broken rule, and the flag must stay down.
    for (const auto& [name, record] : cases) {
        stops.clear();
        CUserManager user;
        load(user, record);
        EXPECT_EQ(stops.size(), 1u) << name;
        EXPECT_FALSE(user.isDataLoadedFromServerDb()) << name;
    }
}

TEST_F(CUserManagerTest, APlainValueAndASecondLoadStopTheGame) {
    CUserManager plain;
    const DbSnapshot number{"player", DbValue(3)};
    plain.loadDataFromServerDb(&number);
    EXPECT_EQ(stops.size(), 1u);
    EXPECT_FALSE(plain.isDataLoadedFromServerDb());

    // The list still holds the stop from the plain value, so the first load must leave it at 1 and
    // only the second raises it to 2.
    CUserManager twice;
    load(twice, Map{{"common", Map{{"join_time", DbValue(1)}}}});
    EXPECT_EQ(stops.size(), 1u);
    load(twice, Map{{"common", Map{{"join_time", DbValue(1)}}}});
    EXPECT_EQ(stops.size(), 2u);
}

TEST_F(CUserManagerTest, ANullRecordIsAFirstSignIn) {
    CUserManager user;
    // A value built with no argument is null and stands for a player with no record yet. That
    // counts as a successful load and fills in the starting state: chapter 1 open with its first
    // stage at 1, five of item 12, and equal join and visit times.
    const DbSnapshot empty{"player", DbValue()};
    user.loadDataFromServerDb(&empty);
    EXPECT_TRUE(stops.empty());
    EXPECT_TRUE(user.isDataLoadedFromServerDb());
    const UserDb& db = user.getUserDb();
    ASSERT_EQ(db.chapters.count(1), 1u);
    EXPECT_FALSE(db.chapters.at(1).locked);
    EXPECT_EQ(db.chapters.at(1).stages[0], "1000000000");
    EXPECT_EQ(db.items.at(12).amount, 5);
    EXPECT_GT(db.joinTime, 0);
    EXPECT_EQ(db.joinTime, db.lastVisitTime);
}

TEST_F(CUserManagerTest, WritersStopOnFieldsTheyDoNotKnow) {
    // Each of the seven calls must add exactly one stop, with an unknown node, an unknown field or
    // nothing to write. Only the total is checked, so a call added here must raise the expected
    // count as well.
    CUserManager user;
    user.setDataToServer("common", "last_ticket_time");
    user.setDataToServer("common", "tutorial_state"); // no tutorial states yet
    user.setDataToServer("setting", "language");
    user.setDataToServer("ranking", "score");
    user.setDataToServer("setting", 1);
    user.setDataToServer("adventure_chapter", 1, "difficulty_0");
    user.setDataToServer("item", 12, "locked");
    EXPECT_EQ(stops.size(), 7u);
}

} // namespace
