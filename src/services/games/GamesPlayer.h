#pragma once

#include <string>

namespace services {

// The signed-in player of the games service.
struct GamesPlayer {
    std::string id;
    std::string name;
};

} // namespace services
