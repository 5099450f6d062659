#pragma once

#include "idle_battle/framework/CBaseScene.h"

#include <string>

// The idle-battle screens move along their road by next-scene name ("notice", "prologue", "intro",
// "game_play"). A screen that leads to one further down the road asks here for the factory of that
// name, which the later screen's owner files when it sets the road up; so an early screen needs none
// of the later screens' code. A name that nobody filed has an empty factory, and moving to it stops
// the game through the scene base.
class CIdleSceneRoad {
public:
    CIdleSceneRoad() = delete;

    // An empty factory takes the name off the road.
    static void setFactory(const std::string& name, CBaseScene::SceneFactory factory);
    static CBaseScene::SceneFactory getFactory(const std::string& name);
    // Whether the configured version lets the boot screens move on (only version type 0 does).
    static bool isVersionAccepted();
};
