#pragma once

#include "idle_battle/model/BigInteger.h"

#include <cstdint>

// One achievement of the idle battle: from its type (0-8) and the step reached it works out the
// target of the step, its reward and the score the step is worth on the leaderboard.
class Achievement {
public:
    static constexpr int32_t kLastType = 8;

    Achievement() = default;

    // Achievements carry no data of their own yet: deliberately empty.
    void init() {}
    void setConstData() {}
    // The reward and target of the current step; an unknown type or a negative step stops the game.
    void setMaxValueAndReward();
    void calculateLeaderboardScore();

    int32_t _type = 0;
    int32_t _step = 0;
    BigInteger _currentValue;
    BigInteger _maxValue;
    int32_t _reward = 0;
    int32_t _leaderboardScore = 0;
};
