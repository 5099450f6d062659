#pragma once

#include <cstdint>
#include <string>

namespace services {

// A saved game as opened by GamesService::openSnapshot. A name that was never committed opens as an
// empty saved game. The metadata of one opening serves one commit.
struct SnapshotMetadata {
    std::string name;
    std::string description;
    std::int64_t modifiedMillis = 0; // 0 when nothing was committed yet
    bool valid = false;
    std::uint64_t openId = 0;
};

} // namespace services
