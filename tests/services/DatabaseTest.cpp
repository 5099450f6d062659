/*
 * Exercises Database on real files in a temporary folder, from single values up to a process
 * killed while writing. A call returns a future at once and its result is delivered when a frame
 * runs; waitUntilIdle waits for the work alone, while pump also runs the frames. The fixture's
 * helpers open, write and read with that wait built in, and tests that study timing or errors call
 * the database directly. Values form a tree addressed by slash-separated paths, where null stands
 * for a node that is not there.
 */
#include "ServiceTestSupport.h"

#include "services/database/Database.h"
#include "services/database/DatabaseError.h"

#include <algorithm>
#include <cmath>
#include <csignal>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace services {
namespace {

using testing::pump;
using testing::TempFolder;

class DatabaseTest : public ::testing::Test {
protected:
    // Waits until opening has finished but does not check that it worked; a caller that cares
    // looks at ready().error().
    std::unique_ptr<Database> openDatabase() {
        auto db = std::make_unique<Database>(frames, folder.path());
        EXPECT_TRUE(pump(frames, db->ready()));
        return db;
    }

    void write(Database& db, const std::string& path, DbValue value) {
        auto done = db.set(path, std::move(value));
        ASSERT_TRUE(pump(frames, done));
        ASSERT_EQ(done.error(), 0) << done.errorMessage();
    }

    // A failed read comes back as null, just like a missing node; the EXPECT on the error is what
    // tells them apart.
    DbValue read(Database& db, const std::string& path) {
        auto snapshot = db.get(path);
        EXPECT_TRUE(pump(frames, snapshot));
        EXPECT_EQ(snapshot.error(), 0) << snapshot.errorMessage();
        return snapshot.result() ? snapshot.result()->value : DbValue();
    }

    FrameQueue frames;
    TempFolder folder;
};

TEST_F(DatabaseTest, ValuesKeepTheirTypeAcrossARestart) {
    // The big number is 2^53 + 1, which a double cannot hold, so it would come back changed if it
    // were kept as a real. The texts "1000000000" and "true" must stay texts and not turn into a
    // number or a boolean.
    const std::vector<std::pair<std::string, DbValue>> cases = {
        {"/t/big", DbValue(std::int64_t{9'007'199'254'740'993})},
        {"/t/negative", DbValue(-42)},
        {"/t/zero", DbValue(0)},
        {"/t/real", DbValue(0.1)},
        {"/t/yes", DbValue(true)},
        {"/t/no", DbValue(false)},
        {"/t/digits", DbValue("1000000000")},
        {"/t/word_true", DbValue("true")},
        {"/t/empty_text", DbValue("")},
        {"/t/unicode", DbValue("\xeb\xb3\x84 star")},
    };
    {
        auto db = openDatabase();
        for (const auto& [path, value] : cases) {
            write(*db, path, value);
        }
    }
    auto db = openDatabase();
    for (const auto& [path, value] : cases) {
        DbValue back = read(*db, path);
        EXPECT_EQ(back.type(), value.type()) << path;
        EXPECT_EQ(back, value) << path;
    }
}

TEST_F(DatabaseTest, SetReplacesTheNodeAndItsChildren) {
    auto db = openDatabase();
    write(*db, "/u", DbValue::Map{{"a", 1}, {"b", DbValue::Map{{"c", 2}, {"d", 3}}}});
    // Unlike update, set drops what it does not name: c and d are gone from /u/b, while a, beside
    // it, stays.
    write(*db, "/u/b", DbValue::Map{{"e", 4}});
    EXPECT_EQ(read(*db, "/u"), DbValue(DbValue::Map{{"a", 1}, {"b", DbValue::Map{{"e", 4}}}}));

    write(*db, "/u/a/deeper", "x"); // a plain value becomes a map
    EXPECT_EQ(read(*db, "/u/a"), DbValue(DbValue::Map{{"deeper", "x"}}));

    write(*db, "/u/b", DbValue());      // null deletes
    write(*db, "/u/a", DbValue::Map{}); // so does an empty map
    // With both children deleted /u has nothing left, so it reads as null too.
    EXPECT_TRUE(read(*db, "/u").isNull());
    EXPECT_TRUE(read(*db, "/u/b/e").isNull());
}

TEST_F(DatabaseTest, KeysThatSortNextToAPathAreNotItsChildren) {
    auto db = openDatabase();
    // In ASCII '-' is 45, '/' is 47 and '0' is 48, so /k/a-b and /k/a0 sort on either side of
    // /k/a/c. A lookup by the bare prefix /k/a would take them in, although only paths that go on
    // with a slash are children.
    write(*db, "/k/a", 1);
    write(*db, "/k/a-b", 2);
    write(*db, "/k/a0", 3);
    write(*db, "/k/a/c", 4);
    EXPECT_EQ(read(*db, "/k/a"), DbValue(DbValue::Map{{"c", 4}}));
    write(*db, "/k/a", DbValue());
    EXPECT_EQ(read(*db, "/k"), DbValue(DbValue::Map{{"a-b", 2}, {"a0", 3}}));
}

TEST_F(DatabaseTest, UpdateChangesOnlyTheNamedPaths) {
    auto db = openDatabase();
    write(*db, "/users/u1",
          DbValue::Map{{"common", DbValue::Map{{"join_time", 100}, {"tutorial_state", "0000"}}},
                       {"item", DbValue::Map{{"index_12", DbValue::Map{{"amount", 5}}}}}});
    // One path changes an amount from 5 to 15 and two create nodes; join_time and tutorial_state,
    // which no path names, must survive.
    auto done = db->update({{"/users/u1/item/index_12/amount", 15},
                            {"/users/u1/item/index_20/amount", 5},
                            {"/users/u1/common/review_rating", true}});
    ASSERT_TRUE(pump(frames, done));
    ASSERT_EQ(done.error(), 0) << done.errorMessage();
    EXPECT_EQ(
        read(*db, "/users/u1"),
        DbValue(DbValue::Map{
            {"common", DbValue::Map{{"join_time", 100}, {"review_rating", true}, {"tutorial_state", "0000"}}},
            {"item", DbValue::Map{{"index_12", DbValue::Map{{"amount", 15}}},
                                  {"index_20", DbValue::Map{{"amount", 5}}}}}}));
}

TEST_F(DatabaseTest, AFaultyUpdateWritesNothing) {
    auto db = openDatabase();
    write(*db, "/a", DbValue::Map{{"x", 1}, {"y", 2}});
    // Each update pairs a change of /a/x to 10 with something that spoils the whole. Were the
    // entries applied one by one, the 10 could show in the final read. In the last row both paths
    // are valid alone, but /a contains /a/x, so the outcome would depend on their order.
    const std::vector<std::pair<std::map<std::string, DbValue>, DatabaseError>> cases = {
        {{{"/a/x", 10}, {"/a/$uid/y", 20}}, DatabaseError::InvalidPath},
        {{{"/a/x", 10}, {"a/y", 20}}, DatabaseError::InvalidPath},
        {{{"/a/x", 10}, {"/a/y", std::nan("")}}, DatabaseError::InvalidValue},
        {{{"/a/x", 10}, {"/a/y", DbValue::Map{{"bad.key", 1}}}}, DatabaseError::InvalidValue},
        {{{"/a", DbValue::Map{{"z", 1}}}, {"/a/x", 10}}, DatabaseError::InvalidUpdate},
    };
    for (const auto& [children, error] : cases) {
        auto done = db->update(children);
        ASSERT_TRUE(pump(frames, done));
        EXPECT_EQ(done.error(), code(error)) << children.rbegin()->first;
    }
    EXPECT_EQ(read(*db, "/a"), DbValue(DbValue::Map{{"x", 1}, {"y", 2}}));
}

TEST_F(DatabaseTest, PathsAreCheckedAndNormalised) {
    auto db = openDatabase();
    write(*db, "/a//b/", 7);
    EXPECT_EQ(read(*db, "/a/b"), DbValue(7));
    for (const char* bad : {"", "a/b", "/users/$uid", "/a.b", "/a#", "/a[0]", "/../x", "/a\nb"}) {
        auto done = db->set(bad, 1);
        ASSERT_TRUE(pump(frames, done));
        EXPECT_EQ(done.error(), code(DatabaseError::InvalidPath)) << bad;
    }
    // Reading the root shows the whole tree, so a bad path that had written anywhere would appear
    // here.
    EXPECT_EQ(read(*db, "/"), DbValue(DbValue::Map{{"a", DbValue::Map{{"b", 7}}}}));
}

TEST_F(DatabaseTest, ResultsArriveOnALaterFrameInCallOrder) {
    auto db = openDatabase();
    std::vector<int> order;
    for (int i = 0; i < 3; ++i) {
        db->set("/n", i).onComplete([&order, i](const Future<Done>&) { order.push_back(i); });
    }
    // Called after the three sets, so it has to see the last of them, 2.
    auto last = db->get("/n");
    db->waitUntilIdle();
    EXPECT_TRUE(last.isPending()); // done on disk, but not delivered before a frame runs
    EXPECT_TRUE(order.empty());
    frames.runFrame();
    ASSERT_TRUE(last.isComplete());
    EXPECT_EQ(last.result()->value, DbValue(2));
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}

TEST_F(DatabaseTest, FaultsDelayByFramesOrFailWithoutWriting) {
    auto db = openDatabase();
    db->faults().set("set", Fault{3, 0, {}, 1});
    auto slow = db->set("/s", 1);
    db->waitUntilIdle();
    // A delay of 3 adds three frames to the one that delivery takes, so the result comes on the
    // fourth.
    for (int frame = 0; frame < 3; ++frame) {
        frames.runFrame();
        EXPECT_TRUE(slow.isPending()) << frame;
    }
    frames.runFrame();
    EXPECT_TRUE(slow.succeeded());

    db->faults().set("update", Fault{0, 77, "no network", 1});
    auto failed = db->update({{"/s", 2}});
    ASSERT_TRUE(pump(frames, failed));
    EXPECT_EQ(failed.error(), 77);
    EXPECT_EQ(failed.errorMessage(), "no network");
    EXPECT_EQ(read(*db, "/s"), DbValue(1));

    auto next = db->update({{"/s", 3}}); // the fault was for one call only
    ASSERT_TRUE(pump(frames, next));
    EXPECT_TRUE(next.succeeded());
}

TEST_F(DatabaseTest, OfflineHoldsCallsUntilOnline) {
    auto db = openDatabase();
    db->goOffline();
    auto first = db->set("/o", 1);
    auto second = db->set("/o", 2);
    db->waitUntilIdle();
    for (int frame = 0; frame < 5; ++frame) {
        frames.runFrame();
    }
    EXPECT_TRUE(first.isPending());
    db->goOnline();
    // Waiting for the second call is enough, as held calls are carried out in the order they were
    // made.
    ASSERT_TRUE(pump(frames, second));
    EXPECT_TRUE(first.succeeded());
    EXPECT_EQ(read(*db, "/o"), DbValue(2));
}

class RecordingListener : public DbValueListener {
public:
    void onValueChanged(const DbSnapshot& snapshot) override { values.push_back(snapshot.value); }
    void onCancelled(int error, const std::string&) override { cancelled = error; }
    std::vector<DbValue> values;
    int cancelled = 0;
};

TEST_F(DatabaseTest, ListenersHearTheirValueAndEachChangeOfIt) {
    auto db = openDatabase();
    write(*db, "/l/a", 1);
    RecordingListener listener;
    auto id = db->addValueListener("/l", &listener);
    // The current value arrives as a first call. Waiting for it before writing makes the expected
    // list begin with {a: 1}.
    ASSERT_TRUE(testing::pumpUntil(frames, [&] { return listener.values.size() == 1; }));
    write(*db, "/l/b", 2);                   // below
    write(*db, "/other", 3);                 // elsewhere: no call
    write(*db, "/l/a", 1);                   // unchanged: no call
    write(*db, "/", DbValue::Map{{"l", 9}}); // above
    // Gives a call that should not come the chance to arrive before the list is compared.
    db->waitUntilIdle();
    frames.runFrame();
    EXPECT_EQ(listener.values, (std::vector<DbValue>{DbValue(DbValue::Map{{"a", 1}}),
                                                     DbValue(DbValue::Map{{"a", 1}, {"b", 2}}), DbValue(9)}));
    db->removeValueListener(id);
    write(*db, "/l", 10);
    db->waitUntilIdle();
    frames.runFrame();
    EXPECT_EQ(listener.values.size(), 3u);
}

TEST_F(DatabaseTest, PushedNamesAreUniqueAndRiseWithoutWriting) {
    auto db = openDatabase();
    std::vector<std::string> keys;
    keys.reserve(2000);
    for (int i = 0; i < 2000; ++i) {
        keys.push_back(db->push("/log"));
    }
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
    // In a sorted list equal names stand side by side, so this rules out duplicates anywhere among
    // the 2000.
    EXPECT_EQ(std::adjacent_find(keys.begin(), keys.end()), keys.end());
    EXPECT_TRUE(DbPath::isValidKey(keys.front()));
    EXPECT_TRUE(read(*db, "/log").isNull());
    EXPECT_EQ(db->push("no-slash"), "");
}

// A record database with one row and a page in its middle overwritten.
std::string damagedRecordFile(const std::string& path) {
    {
        // The inner scope closes the database before its file is read back. The database picks the
        // file name itself, which is why only the parent folder of path is passed.
        FrameQueue frames;
        Database db(frames, std::filesystem::path(path).parent_path().string());
        std::map<std::string, DbValue> rows;
        for (int i = 0; i < 400; ++i) {
            rows["/r/key_" + std::to_string(i)] = std::string(100, 'v');
        }
        auto done = db.update(rows);
        EXPECT_TRUE(pump(frames, done));
    }
    std::string bytes = testing::readFile(path);
    // Overwrites bytes 8192 to 12287, so the SQLite header at the start stays intact and the
    // damage lies further in; the 400 values alone come to 40,000 bytes, well past that range. The
    // result is only returned, and the caller writes it to disk.
    for (std::size_t i = 4096 * 2; i < 4096 * 3 && i < bytes.size(); ++i) {
        bytes[i] = static_cast<char>(0x5a);
    }
    return bytes;
}

// Builds a valid SQLite file whose only table is notes. Nothing may exist at path yet, or the
// table would be added to what is there. The file is closed before it is read so that the bytes
// are complete.
std::string foreignSqliteFile(const std::string& path) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE notes(text TEXT); INSERT INTO notes VALUES('hello');", nullptr, nullptr,
                 nullptr);
    sqlite3_close(db);
    return testing::readFile(path);
}

TEST_F(DatabaseTest, AnUnreadableFileIsRefusedAndLeftAlone) {
    const std::string path = folder.file("records.db");
    // The torn header needs its explicit length of 23: 15 characters, a zero byte and 7 more.
    // Without it the string would end at the zero.
    const std::vector<std::pair<const char*, std::function<std::string()>>> cases = {
        {"not a database", [] { return std::string(3000, 'x'); }},
        {"torn header",
         [] { return std::string("SQLite format 3\0garbage", 23) + std::string(2000, '\x01'); }},
        {"damaged page", [&] { return damagedRecordFile(path); }},
        {"someone else's database", [&] { return foreignSqliteFile(path); }},
    };
    for (const auto& [name, make] : cases) {
        // Leftover -wal and -shm files would be taken as belonging to the next file at this path.
        // Removing a file that is not there is no error.
        std::filesystem::remove(path);
        std::filesystem::remove(path + "-wal");
        std::filesystem::remove(path + "-shm");
        std::string bytes = make();
        testing::writeFile(path, bytes);
        {
            Database db(frames, folder.path());
            ASSERT_TRUE(pump(frames, db.ready()));
            EXPECT_EQ(db.ready().error(), code(DatabaseError::Damaged)) << name;
            auto query = db.get("/users/u1");
            auto attempt = db.set("/users/u1/common/join_time", 5);
            ASSERT_TRUE(pump(frames, attempt));
            EXPECT_EQ(query.error(), code(DatabaseError::Damaged)) << name;
            EXPECT_EQ(attempt.error(), code(DatabaseError::Damaged)) << name;
        }
        // Compared after the database has closed, so opening, the refused calls and closing are
        // all covered.
        EXPECT_EQ(testing::readFile(path), bytes) << name;
    }
}

TEST_F(DatabaseTest, ASecondCopyOnTheSameFolderIsRefused) {
    auto first = openDatabase();
    write(*first, "/users/u1/common/join_time", 100);
    first->waitUntilIdle();
    // A write may show only in the -wal file, so both files are compared together.
    std::string before =
        testing::readFile(folder.file("records.db")) + testing::readFile(folder.file("records.db-wal"));
    {
        Database second(frames, folder.path());
        ASSERT_TRUE(pump(frames, second.ready()));
        EXPECT_EQ(second.ready().error(), code(DatabaseError::InUse));
        auto attempt = second.set("/users/u1/common/join_time", 0);
        ASSERT_TRUE(pump(frames, attempt));
        EXPECT_EQ(attempt.error(), code(DatabaseError::InUse));
    }
    EXPECT_EQ(testing::readFile(folder.file("records.db")) + testing::readFile(folder.file("records.db-wal")),
              before);
    EXPECT_EQ(read(*first, "/users/u1/common/join_time"), DbValue(100));
    // The first database has to go before the third opens, or the third would get InUse like the
    // second.
    first.reset();
    auto third = openDatabase(); // the lock goes with its holder
    EXPECT_EQ(third->ready().error(), 0);
}

// The child writes numbered two-path updates, tells the parent each one that completed, and is killed
// at some point while it goes on writing.
[[noreturn]] void writeUntilKilled(const std::string& folder, int pipeOut) {
    // Queue and database are built in the child, since a fork copies only the calling thread and
    // an open SQLite connection must not be carried across one.
    FrameQueue frames;
    Database db(frames, folder);
    for (int i = 0;; ++i) {
        std::string key = "/k/" + std::to_string(i);
        auto done = db.update({{key + "/a", i}, {key + "/b", std::to_string(i)}});
        while (done.isPending()) {
            frames.runFrame();
        }
        // The number goes out only after the update succeeded, so each one the parent reads stands
        // for a completed write. On failure _exit leaves without running the exit handlers and
        // destructors that the child inherited from the test program.
        if (!done.succeeded() || ::write(pipeOut, &i, sizeof i) != sizeof i) {
            ::_exit(1);
        }
    }
}

TEST_F(DatabaseTest, CompletedWritesSurviveKill9) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(fds[0]);
        writeUntilKilled(folder.path(), fds[1]);
    }
    ::close(fds[1]);
    int acknowledged = -1;
    int value = 0;
    // The parent has closed its write end by now, so if the child dies early read returns 0 and
    // the loop ends instead of blocking. Numbers start at 0, so stopping at 30 means that 31
    // updates are known to be complete.
    while (acknowledged < 30 && ::read(fds[0], &value, sizeof value) == sizeof value) {
        acknowledged = value;
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(fds[0]);
    ASSERT_EQ(acknowledged, 30);

    // Comes after waitpid, so the child and its hold on the folder are gone.
    auto db = openDatabase();
    ASSERT_EQ(db->ready().error(), 0) << db->ready().errorMessage();
    DbValue all = read(*db, "/k");
    for (int i = 0; i <= acknowledged; ++i) {
        EXPECT_EQ(all.child(std::to_string(i)), DbValue(DbValue::Map{{"a", i}, {"b", std::to_string(i)}}))
            << i;
    }
    // Updates after 30 may or may not have been finished when the child was killed; those present
    // must have both a and b.
    for (const auto& [key, entry] : all.asMap()) {
        EXPECT_EQ(entry.asMap().size(), 2u) << "torn update " << key;
    }
}

} // namespace
} // namespace services
