#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace services {

// One player's best score on a leaderboard. Equal scores share a rank.
struct LeaderboardEntry {
    int rank = 0;
    std::string playerId;
    std::string playerName;
    std::int64_t score = 0;
};

// A leaderboard with its entries, best first.
struct Leaderboard {
    std::string id;
    std::vector<LeaderboardEntry> entries;
};

} // namespace services
