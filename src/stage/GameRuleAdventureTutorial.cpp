#include "stage/GameRuleAdventureTutorial.h"

void GameRuleAdventureTutorial::substractTime(float dt) {
    // The tutorial's clock stands still, however long the player takes.
    GameRuleAdventureNormal::substractTime(0.0f);
}
