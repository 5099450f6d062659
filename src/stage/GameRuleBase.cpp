/*
 * Runs the stage clock, computes the score through the virtual value getters and passes spell
 * points on to the upgrade manager.
 */
#include "stage/GameRuleBase.h"

#include "app/CEnv.h"
#include "stage/CUpgradeManager.h"

#include <cmath>

GameRuleBase::~GameRuleBase() = default;

void GameRuleBase::initTime(float seconds) {
    _remainedTime = seconds;
    _elapsedTime = 0.0f;
}

void GameRuleBase::addTime(float seconds) {
    _remainedTime += seconds;
}

void GameRuleBase::substractTime(float dt) {
    _remainedTime -= dt;
    _elapsedTime += dt;
    if (_remainedTime < 0.0f) {
        _remainedTime = 0.0f;
    }
}

// At 10000, 1000 and 100, 3 gems, 2 points and 45.5 s give 30000 + 2000 + 4550 = 36550; a fraction
// is cut off.
int GameRuleBase::getScore() const {
    const int itemScore = _acquiredGemCount * getGemScore() + _acquiredSpellPoints * getSpellPointScore();
    return static_cast<int>(static_cast<float>(itemScore) +
                            _remainedTime * static_cast<float>(getScorePerSecond()));
}

void GameRuleBase::addSpellPoints(int points) {
    _acquiredSpellPoints += points;
    CEnv::getInstance()->upgradeManager()->addSpellPoint(points);
}
