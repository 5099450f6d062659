/*
 * Checks the queue that carries the player's record between memory and the database: the full
 * query at sign-in, the writes after it, failures and quitting. The fixture wires local services
 * to a temporary folder. frame() runs the frame queue and then the queue's update, so a test waits
 * by running frames until a message or a log line appears. Messages, stops and both logs are
 * collected in lists. A restart on the same folder replaces the record in memory, so what is read
 * afterwards comes from disk.
 */
#include "progress/FirebaseDbManager.h"
#include "../TempFolder.h"
#include "app/CEnv.h"
#include "app/GameStop.h"
#include "engine/base/Log.h"
#include "framework/actiongame/NotifyCommonMessage.h"
#include "progress/CUserManager.h"
#include "progress/UserInfoManager.h"
#include "services/auth/Auth.h"
#include "services/core/FrameQueue.h"
#include "services/database/Database.h"
#include "services/settings/Settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

namespace {

using services::DbValue;
using Map = DbValue::Map;

using gametest::TempFolder;

std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A player signing in on a data folder: the local services, the queue wired to them, and the record
// in the environment, as the start-up sets them up. Messages and debug lines are collected.
class FirebaseDbManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameStop::SetHook([this](const std::string& reason) { stops.push_back(reason); });
        FirebaseDbManager::setSceneMessageSender([this](std::shared_ptr<Messaging::Message> message) {
            // The cast is unchecked: whatever the manager sends through here must be a
            // NotifyCommonMessage.
            messages.push_back(std::static_pointer_cast<ActionGame::NotifyCommonMessage>(message));
        });
        FirebaseDbManager::setDebugLogSink(
            [this](DebugLogType, const std::string& line) { debugLines.push_back(line); });
        engine::setLogSink([this](std::string_view line) { systemLines.emplace_back(line); });
        CEnv::getInstance()->gameVersionIsChanged();
        CEnv::getInstance()->initUserManager();
        user()->getCommonDb().userId = "player_1";
        startServices();
    }

    void TearDown() override {
        // The services go while the collecting hooks still work. The hooks capture the fixture and
        // are stored outside it, so they are removed before it is destroyed.
        stopServices();
        UserInfoManager::_firebaseDbManager.reset();
        FirebaseDbManager::setSceneMessageSender({});
        FirebaseDbManager::setDebugLogSink({});
        engine::setLogSink({});
        GameStop::SetHook({});
    }

    CUserManager* user() { return CEnv::getInstance()->getUserManager(); }

    void startServices() {
        database = std::make_unique<services::Database>(frames, folder.path());
        auth = std::make_unique<services::Auth>(frames, settings, folder.path());
        queue = std::make_shared<FirebaseDbManager>();
        // The queue gets plain pointers, so both services must exist before it and outlive it.
        queue->setServices(auth.get(), database.get());
        UserInfoManager::_firebaseDbManager = queue;
        user()->init();
    }

    void stopServices() {
        // Both shared owners of the queue let go first, since it points to the services destroyed
        // after it.
        queue.reset();
        UserInfoManager::_firebaseDbManager.reset();
        auth.reset();
        database.reset();
    }

    // The game restarted on the same folder: a new record, new services.
    void restart() {
        // Messages and debug lines are emptied on the way, so later counts of them begin at zero,
        // while stops and system lines stay. The id is set back to player_1, whatever a test had
        // put there.
        stopServices();
        CEnv::getInstance()->gameVersionIsChanged();
        user()->getCommonDb().userId = "player_1";
        messages.clear();
        debugLines.clear();
        startServices();
    }

    void frame() {
        frames.runFrame();
        queue->update(1.0f / 60.0f);
    }

    // Runs frames until the condition holds or 20 seconds pass; a condition that holds already
    // costs no frame. It is asked again at the end, so one that turns true in the last frame still
    // counts. The condition is called in every pass and may do work of its own, as in the test
    // with the second copy.
    template <typename Condition> bool runUntil(Condition condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            frame();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return condition();
    }

    int count(const std::vector<std::string>& lines, const std::string& piece) const {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(piece) != std::string::npos;
        }));
    }

    // Signs in and waits for the full query's message.
    std::string signIn() {
        // The text returned is that of the first message in the list, so a second sign-in needs an
        // emptied list, as restart() leaves it.
        queue->lazyInit();
        queue->queryEntireDataOfCurrentUser();
        EXPECT_TRUE(runUntil([this] { return !messages.empty(); }));
        return messages.empty() ? std::string() : messages.front()->m_Text.AsStdString();
    }

    // The total counts from the last time the debug lines were emptied and includes the starting
    // record after a first sign-in. A failed write adds no such line.
    void waitForWrites(int total) {
        EXPECT_TRUE(runUntil([&] { return count(debugLines, "Database updated.") >= total; }));
    }

    DbValue storedRecord() {
        auto snapshot = database->get("/users/player_1");
        EXPECT_TRUE(runUntil([&] { return snapshot.isComplete(); }));
        return snapshot.result() != nullptr ? snapshot.result()->value : DbValue();
    }

    TempFolder folder;
    services::FrameQueue frames;
    services::Settings settings;
    std::unique_ptr<services::Database> database;
    std::unique_ptr<services::Auth> auth;
    std::shared_ptr<FirebaseDbManager> queue;
    std::vector<std::string> stops;
    std::vector<std::shared_ptr<ActionGame::NotifyCommonMessage>> messages;
    std::vector<std::string> debugLines;
    std::vector<std::string> systemLines;
};

// The whole record is compared, so an extra key fails as surely as a missing one. The join time
// cannot be known beforehand: it is held between two clock readings and then put into the expected
// record, where both times must be equal.
TEST_F(FirebaseDbManagerTest, AFirstSignInWritesExactlyTheStartingRecord) {
    const auto before = static_cast<std::int64_t>(std::time(nullptr));
    ASSERT_EQ(signIn(), "server_db_is_loaded");
    EXPECT_TRUE(user()->isDataLoadedFromServerDb());
    waitForWrites(1);
    const auto after = static_cast<std::int64_t>(std::time(nullptr));

    restart();
    const DbValue record = storedRecord();
    const std::int64_t joined = record.child("common").child("join_time").asInt();
    EXPECT_GE(joined, before);
    EXPECT_LE(joined, after);
    const DbValue expected(Map{
        {"adventure_chapter",
         Map{{"chapter_1", Map{{"locked", DbValue(false)}, {"difficulty_0", DbValue("1000000000")}}}}},
        {"item", Map{{"index_12", Map{{"amount", DbValue(5)}}}}},
        {"common", Map{{"join_time", DbValue(joined)}, {"last_visited_time", DbValue(joined)}}},
    });
    EXPECT_EQ(record, expected);
    EXPECT_TRUE(stops.empty());
}

TEST_F(FirebaseDbManagerTest, EveryWritersChangeIsOnDiskAfterARestart) {
    ASSERT_EQ(signIn(), "server_db_is_loaded");
    UserDb& db = user()->getUserDb();
    // Tutorial states are stored as one string with a digit per index. Index 1 is missing here and
    // becomes 0, so the string is "101" and the loaded map has three entries instead of two.
    db.tutorials = {{0, 1}, {2, 1}};
    db.lastVisitTime = 1234;
    db.reviewAnswered = true;
    db.usedCoupons = {"SPRING", "FOX"};
    db.autoUseIngameItems[1] = true;
    db.setting.right_joystick = false;
    db.setting.bgm_on = false;
    db.setting.effect_on = false;
    db.setting.bgm_volume = 30;
    db.setting.effect_volume = 0;
    db.items[10].amount = 250;
    db.items[20].amount = 2;
    db.items[21].amount = -3;
    // No call below names item 12, yet its amount must come back as 4 and not as the starting 5:
    // one of the last writers carries it along.
    db.items[12].amount = 4;
    db.ticketTime = 777;
    db.chapters[1].stages[0] = "4320000000";
    db.chapters[1].stages[3] = "1000000000";
    db.chapters[2].locked = false;
    db.difficulties[1] = {3, 2, 1, 90};
    db.quests[4] = {1, 7, 0};
    db.quests[9] = {2, 0, 1};
    for (const char* field : {"tutorial_state", "last_visited_time", "review_rating", "used_coupon"}) {
        user()->setDataToServer("common", field);
    }
    for (const char* field : {"right_joystick", "bgm_on", "effect_on", "bgm_volume", "effect_volume"}) {
        user()->setDataToServer("setting", field);
    }
    user()->setDataToServer("item", 10);
    user()->setDataToServer("adventure_chapter", 1);
    user()->setDataToServer("adventure_difficulty", 1);
    user()->setDataToServer("adventure_chapter", 2, "locked");
    user()->setMultipleItemData({20, 21, 20});
    user()->setMultipleQuestData({9, 4});
    user()->setTicketTimeData();
    user()->setGameReadyPopupData(true, {}, true);
    // The starting record, four common fields, five settings, the four single calls after them,
    // and five writes from the last four calls: 19 in all. Too low a number would let the restart
    // come before the last write has finished.
    const int writes = 1 + 4 + 5 + 4 + 1 + 2 + 1 + 1;
    waitForWrites(writes);
    EXPECT_TRUE(stops.empty());

    restart();
    EXPECT_EQ(storedRecord().child("common").child("tutorial_state"), DbValue("101"));
    ASSERT_EQ(signIn(), "server_db_is_loaded");
    const UserDb& loaded = user()->getUserDb();
    EXPECT_EQ(loaded.tutorials, (std::map<int, int>{{0, 1}, {1, 0}, {2, 1}}));
    EXPECT_EQ(loaded.lastVisitTime, 1234);
    EXPECT_TRUE(loaded.reviewAnswered);
    EXPECT_EQ(loaded.usedCoupons, (std::set<std::string>{"SPRING", "FOX"}));
    EXPECT_FALSE(loaded.autoUseIngameItems[0]);
    EXPECT_TRUE(loaded.autoUseIngameItems[1]);
    EXPECT_FALSE(loaded.setting.right_joystick);
    EXPECT_FALSE(loaded.setting.bgm_on);
    EXPECT_FALSE(loaded.setting.effect_on);
    EXPECT_EQ(loaded.setting.bgm_volume, 30);
    EXPECT_EQ(loaded.setting.effect_volume, 0);
    EXPECT_EQ(loaded.items.at(10).amount, 250);
    EXPECT_EQ(loaded.items.at(20).amount, 2);
    EXPECT_EQ(loaded.items.at(21).amount, -3);
    EXPECT_EQ(loaded.items.at(12).amount, 4);
    EXPECT_EQ(loaded.ticketTime, 777);
    EXPECT_EQ(loaded.chapters.at(1).stages[0], "4320000000");
    EXPECT_EQ(loaded.chapters.at(1).stages[3], "1000000000");
    EXPECT_FALSE(loaded.chapters.at(1).locked);
    EXPECT_FALSE(loaded.chapters.at(2).locked);
    const AdventureDifficultyDb& difficulty = loaded.difficulties.at(1);
    EXPECT_EQ(std::vector<int>({difficulty.play_count, difficulty.clear_count, difficulty.defeat_count,
                                difficulty.play_time}),
              std::vector<int>({3, 2, 1, 90}));
    EXPECT_EQ(loaded.quests.at(4).value, 7);
    EXPECT_EQ(loaded.quests.at(9).state, 1);
    EXPECT_EQ(loaded.quests.at(9).step, 2);
    EXPECT_TRUE(stops.empty());
}

TEST_F(FirebaseDbManagerTest, WritesLeaveInOrderOneAtATimeAlsoWhenSlow) {
    ASSERT_EQ(signIn(), "server_db_is_loaded");
    waitForWrites(1);
    debugLines.clear();
    // Error code 0 makes this a fault that fails nothing: all three writes still succeed, only
    // slowly.
    database->faults().set("set", services::Fault{4, 0, "", -1});
    for (int value : {1, 2, 3}) {
        queue->setValue("/users/$uid/common/join_time", DbValue(value));
    }
    // An empty update logs no path but still ends with "Database updated.", which gives the fourth
    // such line and the two in a row at the end of the expected list.
    queue->updateChildren({});
    waitForWrites(4);
    std::vector<std::string> order;
    for (const auto& line : debugLines) {
        if (line.find("Setting path") != std::string::npos || line.find("UpdateChildren path") == 0 ||
            line == "Database updated.") {
            order.push_back(line.substr(0, 7));
        }
    }
    // Start and end alternate, which shows that a write leaves only after the one before it has
    // ended; two sent together would put "Setting" twice in a row.
    EXPECT_EQ(order, (std::vector<std::string>{"Setting", "Databas", "Setting", "Databas", "Setting",
                                               "Databas", "Databas"}));
    EXPECT_EQ(storedRecord().child("common").child("join_time"), DbValue(3));
}

TEST_F(FirebaseDbManagerTest, AFailedWriteIsLoggedOnceAndTheNextOneGoesOn) {
    ASSERT_EQ(signIn(), "server_db_is_loaded");
    waitForWrites(1);
    database->faults().set("set", services::Fault{0, 3, "disk full", 1});
    queue->setValue("/users/$uid/common/review_rating", DbValue(true));
    queue->setValue("/users/$uid/common/last_visited_time", DbValue(99));
    // Two updates: the starting record and the visit time. The failed write between them does not
    // count.
    waitForWrites(2);
    // A few more frames give a retry the chance to show up; the counts of one below rule it out.
    for (int i = 0; i < 5; ++i) {
        frame();
    }
    EXPECT_EQ(count(debugLines, "Could not update value. Error 3: disk full"), 1);
    EXPECT_EQ(count(systemLines, "/users/player_1/common/review_rating"), 1);
    EXPECT_EQ(count(debugLines, "Setting path `/users/player_1/common/review_rating`"), 1);
    const DbValue common = storedRecord().child("common");
    EXPECT_TRUE(common.child("review_rating").isNull());
    EXPECT_EQ(common.child("last_visited_time"), DbValue(99));
}

TEST_F(FirebaseDbManagerTest, WritesBeforeTheFullQueryAreDroppedForGood) {
    queue->setValue("/users/$uid/common/review_rating", DbValue(true));
    queue->updateChildren({{"/users/$uid/item/index_10/amount", DbValue(9)}});
    ASSERT_EQ(signIn(), "server_db_is_loaded");
    queue->flush();
    restart();
    const DbValue record = storedRecord();
    EXPECT_TRUE(record.child("common").child("review_rating").isNull());
    EXPECT_TRUE(record.child("item").child("index_10").isNull());
    EXPECT_EQ(record.child("item").child("index_12").child("amount"), DbValue(5));
}

TEST_F(FirebaseDbManagerTest, AQuitSendsEveryQueuedWriteFirst) {
    ASSERT_EQ(signIn(), "server_db_is_loaded");
    for (int item = 30; item < 36; ++item) {
        user()->getItemDb(item).amount = item;
        user()->setDataToServer("item", item);
    }
    queue->flush(); // no frame runs after this
    restart();
    const DbValue items = storedRecord().child("item");
    for (int item = 30; item < 36; ++item) {
        EXPECT_EQ(items.child("index_" + std::to_string(item)).child("amount"), DbValue(item)) << item;
    }
    // Nothing waited for the starting record, so it too may still have been in the queue when the
    // flush began.
    EXPECT_EQ(items.child("index_12").child("amount"), DbValue(5));
}

TEST_F(FirebaseDbManagerTest, AWriteThatFailsOnTheWayOutIsLogged) {
    ASSERT_EQ(signIn(), "server_db_is_loaded");
    // The starting record must be out before the fault is set, or it could use up the single
    // failure meant for the item update.
    waitForWrites(1);
    database->faults().set("update", services::Fault{0, 3, "disk full", 1});
    user()->getItemDb(30).amount = 1;
    user()->setMultipleItemData({30});
    // This write uses another operation than the faulted update and must still arrive after the
    // failure.
    queue->setValue("/users/$uid/common/last_visited_time", DbValue(99));
    queue->flush();
    frame();
    EXPECT_EQ(count(systemLines, "/users/player_1/item/index_30/amount"), 1);
    EXPECT_EQ(count(systemLines, "failed and is dropped"), 1);
    EXPECT_EQ(storedRecord().child("common").child("last_visited_time"), DbValue(99));
}

TEST_F(FirebaseDbManagerTest, UserIdsThatCannotNameARecordFailTheFullQuery) {
    for (const char* id : {"", "a/b", "a.b", "a#b", "a$b", "a[b", "a]b"}) {
        restart();
        user()->getCommonDb().userId = id;
        EXPECT_EQ(signIn(), "failed_to_load_server_db") << id;
        EXPECT_FALSE(user()->isDataLoadedFromServerDb()) << id;
    }
    queue->flush();
    database->waitUntilIdle();
    // The rounds share one folder, so an empty root shows that none of the seven ids left anything
    // behind.
    auto root = database->get("/");
    ASSERT_TRUE(runUntil([&] { return root.isComplete(); }));
    EXPECT_TRUE(root.result()->value.isNull());
}

TEST_F(FirebaseDbManagerTest, AnUnusableDatabaseIsNeverTakenForAFirstSignIn) {
    stopServices();
    const std::string file = folder.path() + "/records.db";
    // The stream is a temporary that closes at the end of the statement, so the bytes are in the
    // file when they are read back.
    std::ofstream(file, std::ios::binary) << "this is not a database, but it is the player's";
    const std::string bytes = readBytes(file);
    startServices();
    ASSERT_EQ(signIn(), "failed_to_load_server_db");
    ASSERT_EQ(messages.front()->m_Args.Size(), 2);
    EXPECT_NE(messages.front()->m_Args[0].GetInt(), 0);
    EXPECT_FALSE(user()->isDataLoadedFromServerDb());
    // The record in memory stays empty: the failure did not set up a starting one, which a later
    // write could have put over the player's data.
    EXPECT_TRUE(user()->getUserDb().chapters.empty());
    stopServices();
    EXPECT_EQ(readBytes(file), bytes);
    startServices();
}

TEST_F(FirebaseDbManagerTest, ASecondCopyOfTheGameGetsTheFailureMessage) {
    ASSERT_EQ(signIn(), "server_db_is_loaded");
    waitForWrites(1);
    services::FrameQueue otherFrames;
    services::Database other(otherFrames, folder.path());
    // Declared after its database and the frame queue, so it is destroyed before them. Its
    // messages land in the fixture's list because the sender is static and shared by the
    // instances.
    FirebaseDbManager second;
    second.setServices(auth.get(), &other);
    messages.clear();
    second.lazyInit();
    second.queryEntireDataOfCurrentUser();
    // The second copy has a frame queue of its own that frame() does not run, so the condition
    // drives it.
    EXPECT_TRUE(runUntil([&] {
        otherFrames.runFrame();
        second.update(1.0f / 60.0f);
        return !messages.empty();
    }));
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.front()->m_Text.AsStdString(), "failed_to_load_server_db");
}

TEST_F(FirebaseDbManagerTest, AFailedStartFailsTheFullQuery) {
    queue->setServices(nullptr, nullptr);
    EXPECT_EQ(signIn(), "failed_to_load_server_db");
    EXPECT_FALSE(user()->isDataLoadedFromServerDb());
}

TEST_F(FirebaseDbManagerTest, AFailedFullQueryMayBeAskedAgainAndASucceededOneNot) {
    // The fault holds for one read: the first query fails with error 3 and the second gets
    // through. The failure message carries the code and the text as its two arguments.
    database->faults().set("get", services::Fault{2, 3, "no answer", 1});
    ASSERT_EQ(signIn(), "failed_to_load_server_db");
    EXPECT_EQ(messages.front()->m_Args[1].GetString(), "no answer");
    messages.clear();
    queue->queryEntireDataOfCurrentUser();
    ASSERT_TRUE(runUntil([this] { return !messages.empty(); }));
    EXPECT_EQ(messages.front()->m_Text.AsStdString(), "server_db_is_loaded");
    messages.clear();
    queue->queryEntireDataOfCurrentUser();
    for (int i = 0; i < 10; ++i) {
        frame();
    }
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(count(debugLines, "Full Query FAIL: Already did full query!"), 1);
}

TEST_F(FirebaseDbManagerTest, TheUserIdStandsForEveryPlaceholder) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"/users/$uid/common", "/users/player_1/common"},
        {"/x/$uid/$uid", "/x/player_1/player_1"},
        {"/users/other/common", "/users/other/common"},
    };
    // The pair is taken by copy because the path is replaced in place and the cases are const.
    for (auto [path, expected] : cases) {
        FirebaseDbManager::replaceToReservedString(path);
        EXPECT_EQ(path, expected);
    }
}

TEST_F(FirebaseDbManagerTest, DebugToolsWaitForTheFullQueryAndListenOncePerPath) {
    queue->addListener("/users/$uid/item");
    EXPECT_EQ(count(debugLines, "AddListener FAIL: need first full query. (path: /users/$uid/item)"), 1);
    ASSERT_EQ(signIn(), "server_db_is_loaded");
    waitForWrites(1);
    queue->addListener("/users/$uid/item");
    queue->addListener("/users/$uid/item");
    EXPECT_TRUE(runUntil([&] { return count(debugLines, "ValueListener::OnValueChanged") >= 1; }));
    // Further frames would deliver a second value if the repeated call had added another listener.
    for (int i = 0; i < 10; ++i) {
        frame();
    }
    EXPECT_EQ(count(debugLines, "Adding ValueListener"), 1);
    EXPECT_EQ(count(debugLines, "ValueListener::OnValueChanged"), 1);
    queue->push("users");
    EXPECT_EQ(stops.size(), 1u);

    // Before the services go, the listener leaves the database: a later change reaches nobody.
    queue->setServices(nullptr, nullptr);
    // Goes straight to the database, and 1 differs from the stored 5, so a listener still attached
    // would be told of a change.
    auto written = database->set("/users/player_1/item/index_12/amount", DbValue(1));
    ASSERT_TRUE(runUntil([&] { return written.isComplete(); }));
    database->waitUntilIdle();
    for (int i = 0; i < 10; ++i) {
        frames.runFrame();
    }
    EXPECT_EQ(count(debugLines, "ValueListener::OnValueChanged"), 1);
}

} // namespace
