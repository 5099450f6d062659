#pragma once

#include "services/games/Leaderboard.h"

#include <functional>
#include <vector>

namespace services {

// The game's leaderboard screen, as the games service sees it. The service calls present on the main
// thread with the boards to show; the screen calls closed once, true when it was shown and the player
// closed it, false when it could not be shown.
class LeaderboardPresenter {
public:
    virtual ~LeaderboardPresenter() = default;
    virtual void presentLeaderboards(const std::vector<Leaderboard>& boards,
                                     std::function<void(bool shown)> closed) = 0;
};

} // namespace services
