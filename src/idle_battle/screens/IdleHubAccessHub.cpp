#include "idle_battle/scenes/CGamePlayScene.h"
#include "idle_battle/screens/IdleHubAccess.h"

// The hub's side of what the inventory panes ask of it. It is built with the hub, so that the panes
// link whether or not the hub is in the program.
namespace {

const bool kInstalled = [] {
    IdleHubAccess::HubCalls calls;
    calls.showSlotTarget = [](CGamePlayScene& hub, const engine::Vec2& at) {
        hub.setSlotTargetAniVisible(true, at);
    };
    calls.refreshFragmentsAndStones = [](CGamePlayScene& hub) {
        hub.updateAllShinyFragmentUI(false, true);
        hub.updateAllDarkSoulStoneUI(false, true);
    };
    calls.openUnlockRelicSlot = [](CGamePlayScene& hub, int slot) { hub.openUnlockRelicSlotScene(slot); };
    calls.closeDoubleTap = [](CGamePlayScene& hub, bool keepOff) { hub.closeInvenDoubleTapScene(keepOff); };
    calls.openItemEnchant = [](CGamePlayScene& hub, enInvenSceneType pane) {
        hub.openItemEnchantScene(pane);
    };
    calls.questionItemDecomposition = [](CGamePlayScene& hub) { hub.questionItemDecomposition(); };
    calls.showInventoryTooltip = [](CGamePlayScene& hub, const std::string& key, float seconds) {
        hub.showInvenTooltip(key, seconds);
    };
    IdleHubAccess::installHubCalls(calls);
    return true;
}();

} // namespace
