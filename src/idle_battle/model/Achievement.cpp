/*
 * Works out an achievement's reward, target and leaderboard score from its type and step alone.
 * setMaxValueAndReward checks the type and step, then reads the target from a table of first steps
 * or, past its end, from a formula.
 */
#include "idle_battle/model/Achievement.h"

#include "app/GameStop.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

// The targets of the first steps by type, and how later steps go on: a fixed last target, or
// perStep * step + offset.
struct TargetRule {
    std::vector<double> firstSteps;
    double perStep = 0.0;
    double offset = 0.0;
};

// Indexes the table without a check of its own, so the caller must already have limited type to
// 0-8.
const TargetRule& ruleFor(int32_t type) {
    static const TargetRule rules[] = {
        {{10, 100, 500}, 1000, -2000},
        {{10, 100, 500}, 1000, -2000},
        {{1, 10, 100, 300, 600}, 1000, -4000},
        {{100, 500, 1000, 2000, 4000, 6000, 10000, 15000, 21000, 28000, 36000, 45000}, 0, 55000},
        {{10, 100, 500}, 1000, -2000},
        {{100}, 0, 0}, // later steps: 1000 to the power of the step
        {{1000, 5000, 10000, 15000, 20000, 24000, 26500, 27100, 27300, 27500, 27700}, 0, 27900},
        {{10, 200, 1000, 3000, 6000, 10000, 15000, 21000, 30000}, 0, 40000},
        {{5, 20, 100, 250, 500}, 1000, -2000},
    };
    return rules[type];
}

double targetOf(int32_t type, int32_t step) {
    const TargetRule& rule = ruleFor(type);
    if (static_cast<size_t>(step) < rule.firstSteps.size()) {
        return rule.firstSteps[static_cast<size_t>(step)];
    }
    constexpr int32_t kPowerType = 5;
    // Step 0 took its 100 from the table, so the powers start at step 1 with 1000.
    if (type == kPowerType) {
        return std::pow(1000.0, step);
    }
    // Type 0 at step 3 gives 1000 * 3 - 2000 = 1000. A perStep of 0 makes the offset the target of
    // every later step.
    return rule.perStep * step + rule.offset;
}

} // namespace

void Achievement::setMaxValueAndReward() {
    _reward = _step == 0 ? 25 : 50 * _step;
    if (_type < 0 || _type > kLastType || _step < 0) {
        GameStop::Stop("Achievement: no target for type " + std::to_string(_type) + " at step " +
                       std::to_string(_step));
        return;
    }
    _maxValue = targetOf(_type, _step);
}

void Achievement::calculateLeaderboardScore() {
    // The sum of the steps from 1 up to this one: step 3 gives 3 * 4 / 2 = 6.
    _leaderboardScore = _step < 1 ? 0 : _step * (_step + 1) / 2;
}
