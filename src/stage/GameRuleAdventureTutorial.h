#pragma once

#include "stage/GameRuleAdventureNormal.h"

// The rule of a tutorial stage: scored like an ordinary stage, but its clock stands still.
class GameRuleAdventureTutorial : public GameRuleAdventureNormal {
public:
    void substractTime(float dt) override;
};
