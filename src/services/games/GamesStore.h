#pragma once

#include "services/core/Future.h"
#include "services/games/Leaderboard.h"
#include "services/games/SnapshotMetadata.h"
#include "services/store/SqliteConnection.h"

#include <cstdint>
#include <string>
#include <vector>

namespace services {

// Scores and saved games in "games.db" in the data folder. Each player keeps the best score per
// leaderboard; saved games are kept per player by name. Runs on the games worker thread only; opens
// on first use, and a file it cannot read is left untouched and makes every call fail.
class GamesStore {
public:
    explicit GamesStore(std::string folder);

    Outcome<Done> submitScore(const std::string& board, const std::string& playerId,
                              const std::string& playerName, std::int64_t score);
    Outcome<Leaderboard> leaderboard(const std::string& board);

    Outcome<SnapshotMetadata> describeSnapshot(const std::string& playerId, const std::string& name);
    Outcome<std::vector<std::uint8_t>> readSnapshot(const std::string& playerId, const std::string& name);
    Outcome<Done> writeSnapshot(const std::string& playerId, const std::string& name,
                                const std::string& description, const std::vector<std::uint8_t>& data,
                                std::int64_t modifiedMillis);
    Outcome<Done> deleteSnapshot(const std::string& playerId, const std::string& name);

private:
    template <typename T> bool ensureOpen(Outcome<T>& failure);
    template <typename T> Outcome<T> diskFailure();

    std::string folder_;
    SqliteConnection connection_;
    bool failed_ = false;
    std::string failure_;
};

} // namespace services
