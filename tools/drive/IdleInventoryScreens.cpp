/*
 * Builds the driver entries that open the idle battle's inventory with a chosen pane showing. An
 * entry first gets the panes made, by the hub or over the showcase, then opens the inventory,
 * shows the character pane, ties the item info to both and runs its own step. All of this reaches
 * the panes through pointers in the shared game-details record, so they must be filed there before
 * a step runs. Building the entries opens nothing; the work waits in their lambdas until the
 * driver calls open.
 */
#include "drive/IdleInventoryScreens.h"

#include "drive/IdleHub.h"
#include "drive/IdleScreens.h"

#include "app/CEnv.h"
#include "app/CGameStatus.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "idle_battle/model/GameDetails.h"
#include "idle_battle/scenes/CGamePlayScene.h"
#include "idle_battle/screens/CCharacterDetailScene.h"
#include "idle_battle/screens/CInvenDoubleTapScene.h"
#include "idle_battle/screens/CInventoryMenuScene.h"
#include "idle_battle/screens/CInventoryScene.h"
#include "idle_battle/screens/CItemInfoScene.h"
#include "idle_battle/screens/CRelicInventoryScene.h"
#include "idle_battle/screens/CStashScene.h"

#include <functional>

namespace drive {

namespace {

constexpr int kFramesToOpen = 60;

// Null when there is no game status or it holds no record yet, so callers check it unless
// openPanes has already succeeded.
GameDetails* gameDetails() {
    CGameStatus* status = CEnv::getInstance()->getGameStatus();
    return status != nullptr ? status->_gameDetails.get() : nullptr;
}

// Call this only while an entry is being opened. idleScreens() fills its static list by calling
// inventoryPaneScreens(), so a lookup made while the entries are being built would re-enter that
// initialisation. The returned pointer stays good because the list is static and const.
const GameHost::Screen* idleScreen(const std::string& name) {
    for (const GameHost::Screen& screen : idleScreens()) {
        if (screen.name == name) {
            return &screen;
        }
    }
    return nullptr;
}

// The hub makes its panes when it sets up; the entries find them in the game-details record.
bool panesAreMade(const GameDetails* details) {
    return details != nullptr && details->inventoryMenuScene != nullptr &&
           details->itemInfoScene != nullptr && details->characterDetailScene != nullptr &&
           details->relicInventoryScene != nullptr && details->invenDoubleTapScene != nullptr;
}

// The cast is unchecked and relies on the popup that comes back being the T the factory made. The
// pane starts hidden, so that only those opened or revealed later are seen.
template <typename T> T* makePane(CBaseScene* parent, const std::string& name, int zOrder) {
    auto* pane = static_cast<T*>(CBasePopupScene::showPopupScene(
        parent, name, [] { return T::create(); }, zOrder, true));
    if (pane != nullptr) {
        pane->setVisible(false);
    }
    return pane;
}

// Without the hub, its panes are made over the showcase in the hub's order and filed as it files them.
bool makePanesOver(CBaseScene* parent, GameDetails& details, std::string& error) {
    if (parent == nullptr) {
        error = "no screen to show the inventory panes over";
        return false;
    }
    // The z orders stack the panes: the item info at 21 lies just over the four at 20, the tab bar
    // at 30 over those, and the double-tap menu at 40 over everything.
    details.inventoryMenuScene = makePane<CInventoryMenuScene>(parent, "inventory_menu_scene", 30);
    details.inventoryScene = makePane<CInventoryScene>(parent, "inventory", 20);
    details.relicInventoryScene = makePane<CRelicInventoryScene>(parent, "relic_inventory", 20);
    details.characterDetailScene = makePane<CCharacterDetailScene>(parent, "character_detail", 20);
    details.stashScene = makePane<CStashScene>(parent, "stash", 20);
    details.itemInfoScene = makePane<CItemInfoScene>(parent, "item_info", 21);
    details.invenDoubleTapScene = makePane<CInvenDoubleTapScene>(parent, "inven_double_tap", 40);
    if (!panesAreMade(&details)) {
        error = "the inventory panes could not be made";
        return false;
    }
    return true;
}

// The hub with its panes when the driver has it, else the showcase with the panes made over it.
bool openPanes(GameHost& host, std::string& error) {
    if (const GameHost::Screen* hub = idleScreen("CGamePlayScene")) {
        if (!hub->open(host, error)) {
            return false;
        }
        // A successful open only says that the hub's battle has started, so the panes are checked
        // separately before any step follows their pointers.
        if (!panesAreMade(gameDetails())) {
            error = "the idle hub made no inventory panes";
            return false;
        }
        return true;
    }
    const GameHost::Screen* showcase = idleScreen("IdleShowcase");
    if (showcase == nullptr || !showcase->open(host, error)) {
        return false;
    }
    CBaseScene* parent = nullptr;
    if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) {
        // The search does not stop at a match, so with several CBaseScene children the last one
        // becomes the parent. With none, parent stays null and makePanesOver reports it.
        for (engine::Node* child : scene->getChildren()) {
            if (auto* screen = dynamic_cast<CBaseScene*>(child)) {
                parent = screen;
            }
        }
    }
    return gameDetails() != nullptr && makePanesOver(parent, *gameDetails(), error);
}

// Shows a pane that the hub shows and hides itself, its menus listening.
void reveal(CBaseScene* pane) {
    pane->setVisible(true);
    pane->setTouchEnabled(true);
    pane->enableTouch(true);
}

// The inventory screen as the hub opens it (its battle paused and covered, the inventory, character
// pane and item info up), then what the entry opens in it.
using PaneStep = std::function<bool(GameDetails& details, std::string& error)>;

// The step is captured by value because the lambda outlives this call, and with it the temporary
// function object the caller passed in.
GameHost::Screen inventoryEntry(const std::string& name, const PaneStep& step) {
    return {name, [step](GameHost& host, std::string& error) {
                if (!openPanes(host, error)) {
                    return false;
                }
                // No null check is needed here: both ways through openPanes succeed only when the
                // record exists.
                GameDetails* details = gameDetails();
                // Asks the scene tree which case applies instead of having openPanes report it.
                // Without a hub, the inventory and item info are opened one by one.
                if (CGamePlayScene* hub = runningHub()) {
                    hub->openInventory();
                } else {
                    details->inventoryScene->open();
                    details->itemInfoScene->open();
                }
                // The hub's own open of the character pane does nothing; the entry shows it.
                reveal(details->characterDetailScene);
                details->itemInfoScene->setItemInfoSync(details->characterDetailScene, UI_POS_LEFT);
                details->itemInfoScene->setItemInfoSync(details->inventoryScene, UI_POS_RIGHT);
                // The step comes before the frames are run, so that whatever it opens gets the
                // same time to finish opening as the inventory itself.
                if (!step(*details, error)) {
                    return false;
                }
                // The condition never holds, so this is a plain wait of 60 frames.
                host.runUntil([] { return false; }, kFramesToOpen);
                return true;
            }};
}

} // namespace

std::vector<GameHost::Screen> inventoryPaneScreens() {
    return {
        // The tab bar opens from the hub's own inventory button, which it hides.
        inventoryEntry("CInventoryMenuScene",
                       [](GameDetails& details, std::string&) {
                           if (CGamePlayScene* hub = runningHub()) {
                               hub->procMenu("inven_main_menu");
                           } else {
                               details.inventoryMenuScene->open();
                           }
                           return true;
                       }),
        inventoryEntry("CInventoryScene", [](GameDetails&, std::string&) { return true; }),
        inventoryEntry("CCharacterDetailScene", [](GameDetails&, std::string&) { return true; }),
        inventoryEntry("CItemInfoScene", [](GameDetails&, std::string&) { return true; }),
        inventoryEntry("CStashScene",
                       [](GameDetails& details, std::string&) {
                           // The shared part of the entry has just shown the character pane, which
                           // would otherwise stay visible along with the stash.
                           details.characterDetailScene->setVisible(false);
                           details.stashScene->open();
                           return true;
                       }),
        inventoryEntry("CRelicInventoryScene",
                       [](GameDetails& details, std::string&) {
                           details.relicInventoryScene->open();
                           return true;
                       }),
        inventoryEntry("CInvenDoubleTapScene",
                       [](GameDetails& details, std::string&) {
                           // The tag is set before opening, so the menu already knows its screen
                           // and slot when it comes up.
                           details.invenDoubleTapScene->setMenuTag(INVEN_SCENE_INVENTORY, "slot_0_0");
                           details.invenDoubleTapScene->open();
                           return true;
                       }),
    };
}

} // namespace drive
