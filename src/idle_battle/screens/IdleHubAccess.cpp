/*
 * Passes each request of the panes through one table of functions, which installHubCalls replaces
 * as a whole. hubOf is the gate in front of every call: it gives a hub only when there is a
 * details record, the table has been filled and the record names a hub, so a request made too
 * early ends without effect.
 */
#include "idle_battle/screens/IdleHubAccess.h"

#include "idle_battle/model/GameDetails.h"

namespace IdleHubAccess {

namespace {

// Built on first use, because installHubCalls runs while another source file's constants are being
// initialised, when a table at namespace level here might not exist yet.
HubCalls& calls() {
    static HubCalls table;
    return table;
}

// The hub, when there is one and its side of the table is filled in.
CGamePlayScene* hubOf(GameDetails* details) {
    return details != nullptr && calls().installed ? details->hubScene : nullptr;
}

} // namespace

void installHubCalls(const HubCalls& hubCalls) {
    calls() = hubCalls;
    // Set after the assignment, which copies the caller's flag as well, and that one is false
    // unless the caller changed it.
    calls().installed = true;
}

void showSlotTarget(GameDetails* details, const engine::Vec2& worldPosition) {
    if (CGamePlayScene* hub = hubOf(details)) {
        calls().showSlotTarget(*hub, worldPosition);
    }
}

void refreshFragmentsAndStones(GameDetails* details) {
    if (CGamePlayScene* hub = hubOf(details)) {
        calls().refreshFragmentsAndStones(*hub);
    }
}

void openUnlockRelicSlot(GameDetails* details, int slot) {
    if (CGamePlayScene* hub = hubOf(details)) {
        calls().openUnlockRelicSlot(*hub, slot);
    }
}

void closeDoubleTap(GameDetails* details, bool keepPanesDeaf) {
    if (CGamePlayScene* hub = hubOf(details)) {
        calls().closeDoubleTap(*hub, keepPanesDeaf);
    }
}

void openItemEnchant(GameDetails* details, enInvenSceneType pane) {
    if (CGamePlayScene* hub = hubOf(details)) {
        calls().openItemEnchant(*hub, pane);
    }
}

void questionItemDecomposition(GameDetails* details) {
    if (CGamePlayScene* hub = hubOf(details)) {
        calls().questionItemDecomposition(*hub);
    }
}

void showInventoryTooltip(GameDetails* details, const std::string& key, float seconds) {
    if (CGamePlayScene* hub = hubOf(details)) {
        calls().showInventoryTooltip(*hub, key, seconds);
    }
}

} // namespace IdleHubAccess
