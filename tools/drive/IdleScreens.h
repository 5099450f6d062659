#pragma once

#include "drive/GameHost.h"

#include "idle_battle/framework/CBasePopupScene.h"

#include <functional>
#include <string>
#include <vector>

namespace drive {

// The idle battle's screens and popups, in the order --list-screens prints them. Each opens at the
// idle battle's 1280 x 720 design size, in place of the live game's home.
const std::vector<GameHost::Screen>& idleScreens();

// What an idle popup entry may do once its popup is shown: seed what it shows, or tap into it.
// False, with the reason, stops the entry.
using IdlePopupReady = std::function<bool(CBasePopupScene& popup, std::string& error)>;

// An entry that shows a popup of the idle battle under the scene name sceneName, made by factory,
// over the driver's idle showcase, which stands in for the screen that opens it. A zOrder of -1
// puts it two above the showcase's highest record.
GameHost::Screen idlePopupOverShowcase(const std::string& name, const std::string& sceneName,
                                       const CBasePopupScene::PopupFactory& factory, int zOrder = -1,
                                       const IdlePopupReady& ready = {});
// The same over the real hub, with its battle running and its state seeded, as the hub itself would
// show it (its input taken away while the popup is open).
GameHost::Screen idlePopupOverHub(const std::string& name, const std::string& sceneName,
                                  const CBasePopupScene::PopupFactory& factory, int zOrder = -1,
                                  const IdlePopupReady& ready = {});

} // namespace drive
