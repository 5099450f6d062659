#pragma once

#include "drive/GameHost.h"

#include <string>

class CGamePlayScene;

namespace drive {

// Replaces home with the idle battle's hub, as the intro leaves it, with a battle's worth of state
// seeded (a lineup of enemies with their hit points, five characters, a chaos-stone count), and runs
// until its loading screen has gone and the battle runs.
bool openIdleHub(GameHost& host, std::string& error);
// The running hub, or null.
CGamePlayScene* runningHub();

} // namespace drive
