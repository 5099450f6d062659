/*
 * Keeps scores and saved games in two SQLite tables, one statement per operation. Each public
 * method first calls ensureOpen, which opens the database on first use, then prepares and binds
 * its statement and turns the result into an Outcome. Both kinds of failure, opening and running,
 * carry StoreUnavailable and differ in their message.
 */
#include "services/games/GamesStore.h"

#include "services/games/GamesError.h"

#include <filesystem>
#include <sqlite3.h>

namespace services {

namespace {

constexpr long long kApplicationId = 0x4f52564e;
// The primary keys are also the conflict targets of the upserts in submitScore and writeSnapshot;
// SQLite rejects an ON CONFLICT target without a matching unique key, so they must change
// together.
constexpr const char* kSchema = "CREATE TABLE score (board TEXT NOT NULL, player TEXT NOT NULL, name TEXT "
                                "NOT NULL, value INTEGER NOT NULL, "
                                "PRIMARY KEY (board, player)) WITHOUT ROWID;"
                                "CREATE TABLE snapshot (player TEXT NOT NULL, name TEXT NOT NULL, "
                                "description TEXT NOT NULL, data BLOB NOT "
                                "NULL, modified INTEGER NOT NULL, PRIMARY KEY (player, name)) WITHOUT ROWID;";

} // namespace

GamesStore::GamesStore(std::string folder) : folder_(std::move(folder)) {}

template <typename T> bool GamesStore::ensureOpen(Outcome<T>& failure) {
    // Opening is tried once: a failure sets failed_, and later calls return the kept message
    // without another try. An error in making the folder is ignored because the open that follows
    // reports the failure. On success the caller's failure is left untouched.
    if (!failed_ && !connection_.isOpen()) {
        std::error_code ignored;
        std::filesystem::create_directories(folder_, ignored);
        failed_ = !connection_.openOwned(folder_ + "/games.db", kApplicationId, kSchema);
        failure_ = connection_.error();
    }
    if (failed_) {
        failure = Outcome<T>::failure(code(GamesError::StoreUnavailable), failure_);
    }
    return !failed_;
}

template <typename T> Outcome<T> GamesStore::diskFailure() {
    // Reads the connection's latest error, so it must be called before another statement runs.
    return Outcome<T>::failure(code(GamesError::StoreUnavailable), connection_.lastError());
}

Outcome<Done> GamesStore::submitScore(const std::string& board, const std::string& playerId,
                                      const std::string& playerName, std::int64_t score) {
    Outcome<Done> failure;
    if (!ensureOpen(failure)) {
        return failure;
    }
    // A bare value is the stored score and excluded.value the submitted one. With 500 stored,
    // submitting 300 keeps 500 and submitting 700 stores 700; the name is replaced in both cases.
    auto upsert = connection_.prepare(
        "INSERT INTO score (board, player, name, value) VALUES (?1, ?2, ?3, ?4) ON CONFLICT (board, player) "
        "DO UPDATE SET name = excluded.name, value = max(value, excluded.value)");
    upsert.bind(1, board).bind(2, playerId).bind(3, playerName).bind(4, score);
    return upsert.run() ? Outcome<Done>::success({}) : diskFailure<Done>();
}

Outcome<Leaderboard> GamesStore::leaderboard(const std::string& board) {
    Outcome<Leaderboard> failure;
    if (!ensureOpen(failure)) {
        return failure;
    }
    // Sorting by score puts equal scores next to each other, which the ranking below relies on;
    // the player id fixes the order among them.
    auto rows = connection_.prepare(
        "SELECT player, name, value FROM score WHERE board = ?1 ORDER BY value DESC, player");
    rows.bind(1, board);
    Leaderboard result{board, {}};
    int rc = rows.step();
    for (; rc == SQLITE_ROW; rc = rows.step()) {
        // The rank starts as the position in the list, and an entry equal to the one before takes
        // over that rank. Scores 90, 70, 70, 50 get ranks 1, 2, 2, 4: the place after a tie is
        // skipped.
        LeaderboardEntry entry{static_cast<int>(result.entries.size()) + 1, rows.columnText(0),
                               rows.columnText(1), rows.columnInt(2)};
        if (!result.entries.empty() && result.entries.back().score == entry.score) {
            entry.rank = result.entries.back().rank;
        }
        result.entries.push_back(std::move(entry));
    }
    // Any end other than SQLITE_DONE is an error, and the rows read so far are dropped rather than
    // returned as a short board.
    return rc == SQLITE_DONE ? Outcome<Leaderboard>::success(std::move(result)) : diskFailure<Leaderboard>();
}

Outcome<SnapshotMetadata> GamesStore::describeSnapshot(const std::string& playerId, const std::string& name) {
    Outcome<SnapshotMetadata> failure;
    if (!ensureOpen(failure)) {
        return failure;
    }
    auto row =
        connection_.prepare("SELECT description, modified FROM snapshot WHERE player = ?1 AND name = ?2");
    row.bind(1, playerId).bind(2, name);
    SnapshotMetadata metadata{name, {}, 0, true, 0};
    // The key matches at most one row, so one step is enough. Without a row the metadata keeps its
    // empty description and time 0 and still counts as success.
    int rc = row.step();
    if (rc == SQLITE_ROW) {
        metadata.description = row.columnText(0);
        metadata.modifiedMillis = row.columnInt(1);
    } else if (rc != SQLITE_DONE) {
        return diskFailure<SnapshotMetadata>();
    }
    return Outcome<SnapshotMetadata>::success(std::move(metadata));
}

Outcome<std::vector<std::uint8_t>> GamesStore::readSnapshot(const std::string& playerId,
                                                            const std::string& name) {
    Outcome<std::vector<std::uint8_t>> failure;
    if (!ensureOpen(failure)) {
        return failure;
    }
    auto row = connection_.prepare("SELECT data FROM snapshot WHERE player = ?1 AND name = ?2");
    row.bind(1, playerId).bind(2, name);
    int rc = row.step();
    if (rc == SQLITE_ROW) {
        return Outcome<std::vector<std::uint8_t>>::success(row.columnBlob(0));
    }
    // No row reads as empty bytes, the same result as a save committed with no data.
    return rc == SQLITE_DONE ? Outcome<std::vector<std::uint8_t>>::success({})
                             : diskFailure<std::vector<std::uint8_t>>();
}

Outcome<Done> GamesStore::writeSnapshot(const std::string& playerId, const std::string& name,
                                        const std::string& description, const std::vector<std::uint8_t>& data,
                                        std::int64_t modifiedMillis) {
    Outcome<Done> failure;
    if (!ensureOpen(failure)) {
        return failure;
    }
    // One statement inserts or replaces, so description, data and time change together or not at
    // all.
    auto upsert = connection_.prepare(
        "INSERT INTO snapshot (player, name, description, data, modified) VALUES (?1, ?2, ?3, ?4, ?5) "
        "ON CONFLICT (player, name) DO UPDATE SET description = excluded.description, data = excluded.data, "
        "modified = excluded.modified");
    upsert.bind(1, playerId).bind(2, name).bind(3, description).bindBlob(4, data).bind(5, modifiedMillis);
    return upsert.run() ? Outcome<Done>::success({}) : diskFailure<Done>();
}

Outcome<Done> GamesStore::deleteSnapshot(const std::string& playerId, const std::string& name) {
    Outcome<Done> failure;
    if (!ensureOpen(failure)) {
        return failure;
    }
    auto remove = connection_.prepare("DELETE FROM snapshot WHERE player = ?1 AND name = ?2");
    remove.bind(1, playerId).bind(2, name);
    // A DELETE that matches no row is no error in SQLite, so deleting a game that was never
    // committed succeeds.
    return remove.run() ? Outcome<Done>::success({}) : diskFailure<Done>();
}

} // namespace services
