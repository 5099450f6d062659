#pragma once

#include "drive/GameHost.h"

#include <vector>

namespace drive {

// The panes of the idle hub's inventory screen: the tab bar, the inventory and stash, the character
// and relic panes, the double-tap menu and the item-info panel. Each entry opens the inventory screen
// as the hub shows it, with the named pane open.
std::vector<GameHost::Screen> inventoryPaneScreens();

} // namespace drive
