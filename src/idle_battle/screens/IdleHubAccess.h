#pragma once

#include "engine/base/Vec2.h"
#include "idle_battle/constants/InvenSceneType.h"

#include <functional>
#include <string>

class CGamePlayScene;
class GameDetails;

// What the inventory panes ask of the idle-battle hub, in one place. Each call goes to the hub that
// the game-details record names and does nothing while there is none (a pane shown on its own). The
// hub's side fills in the table of calls when the program starts, so that the panes never name the
// hub's operations themselves.
namespace IdleHubAccess {

struct HubCalls {
    std::function<void(CGamePlayScene&, const engine::Vec2&)> showSlotTarget;
    std::function<void(CGamePlayScene&)> refreshFragmentsAndStones;
    std::function<void(CGamePlayScene&, int)> openUnlockRelicSlot;
    std::function<void(CGamePlayScene&, bool)> closeDoubleTap;
    std::function<void(CGamePlayScene&, enInvenSceneType)> openItemEnchant;
    std::function<void(CGamePlayScene&)> questionItemDecomposition;
    std::function<void(CGamePlayScene&, const std::string&, float)> showInventoryTooltip;
    bool installed = false;
};

void installHubCalls(const HubCalls& calls);

// The marker of the slot that a dragged item would land on.
void showSlotTarget(GameDetails* details, const engine::Vec2& worldPosition);
// The shiny-fragment and dark-soul-stone labels of every pane, after a decomposition.
void refreshFragmentsAndStones(GameDetails* details);
void openUnlockRelicSlot(GameDetails* details, int slot);
// Closes the double-tap menu; with keepPanesDeaf the open panes stay without touch.
void closeDoubleTap(GameDetails* details, bool keepPanesDeaf);
void openItemEnchant(GameDetails* details, enInvenSceneType pane);
void questionItemDecomposition(GameDetails* details);
void showInventoryTooltip(GameDetails* details, const std::string& key, float seconds);

} // namespace IdleHubAccess
