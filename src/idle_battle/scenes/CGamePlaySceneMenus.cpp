// The hub's menus, the switching of its panes and the results of its popups.
#include "idle_battle/scenes/CGamePlayScene.h"

#include "app/CEnv.h"
#include "app/CGameStatus.h"
#include "engine/scene/LayerColor.h"
#include "idle_battle/framework/CAlmightyMenu.h"
#include "idle_battle/framework/CMessageBoxScene.h"
#include "idle_battle/framework/CProgressTimer.h"
#include "idle_battle/model/CStringTable.h"
#include "idle_battle/model/GameDetails.h"
#include "idle_battle/model/PopupSceneResult.h"
#include "idle_battle/scenes/CPurchaseScene.h"
#include "idle_battle/screens/CAchievementScene.h"
#include "idle_battle/screens/CChaosPortalScene.h"
#include "idle_battle/screens/CCharacterDetailScene.h"
#include "idle_battle/screens/CCharacterScene.h"
#include "idle_battle/screens/CDroppedItemScene.h"
#include "idle_battle/screens/CEnhancementScene.h"
#include "idle_battle/screens/CInvenDoubleTapScene.h"
#include "idle_battle/screens/CInventoryMenuScene.h"
#include "idle_battle/screens/CInventoryScene.h"
#include "idle_battle/screens/CItemDecompositionScene.h"
#include "idle_battle/screens/CItemInfoScene.h"
#include "idle_battle/screens/CRelicInventoryScene.h"
#include "idle_battle/screens/CRepeatQuestScene.h"
#include "idle_battle/screens/CSettingsScene.h"
#include "idle_battle/screens/CStashScene.h"
#include "idle_battle/screens/CTutorialScene.h"
#include "idle_battle/screens/CUnityAdsScene.h"
#include "idle_battle/screens/CUnlockRelicSlotScene.h"

namespace {

// Message-box answers.
constexpr int kAnswerYes = 1;
// The tutorials that lead somewhere when they close.

std::string tableText(enTableType table, const std::string& key) {
    // Without a string table the text is empty, so the caller still shows its box, just with no
    // question in it.
    CStringTable* strings = CEnv::getInstance()->getStringTable();
    return strings != nullptr ? strings->getString(table, key) : std::string();
}

// The open check keeps a repeated tab choice from running open() twice on a pane that is already
// up. A null pane is skipped, so results of live() can be passed in directly.
template <class T> void openIfClosed(T* pane) {
    if (pane != nullptr && !pane->isOpened()) {
        pane->open();
    }
}

template <class T> void closeIfOpened(T* pane) {
    if (pane != nullptr && pane->isOpened()) {
        pane->close();
    }
}

// The inventory, stash and character panes are shown and hidden from outside: their own close does
// nothing, so one that is still shown is hidden here, its touches off as when it was made.
template <class T> void closeAndHide(T* pane) {
    closeIfOpened(pane);
    if (pane != nullptr && pane->isOpened()) {
        pane->setTouchEnabled(false);
        pane->setVisible(false);
        pane->enableTouch(false);
    }
}

} // namespace

// Turns off input to the panes that belong to the running battle and locks the reward menu. It
// does not touch _playState or any scheduled stage change, and it keeps no count of nested pauses.
// withAds decides whether the ads menu is paused too, so resumeGame should get the same value.
void CGamePlayScene::pauseGame(bool withAds) {
    if (_characterScene != nullptr) {
        _characterScene->enableTouch(false);
    }
    if (CDroppedItemScene* dropped = live(_gameDetails->droppedItemScene)) {
        dropped->enableTouch(false);
    }
    if (withAds) {
        pauseUnityAdsMenuAction();
    }
    getMenu("disconnection_reward")->lock();
    if (CRepeatQuestScene* quest = live(_gameDetails->repeatQuestScene)) {
        quest->enableTouch(false);
    }
}

void CGamePlayScene::resumeGame(bool withAds) {
    if (_characterScene != nullptr) {
        _characterScene->enableTouch(true);
    }
    if (CDroppedItemScene* dropped = live(_gameDetails->droppedItemScene)) {
        dropped->enableTouch(true);
    }
    if (withAds) {
        resumeUnityAdsMenuAction();
    }
    getMenu("disconnection_reward")->unlock();
    if (CRepeatQuestScene* quest = live(_gameDetails->repeatQuestScene)) {
        quest->enableTouch(true);
    }
}

// Works through the hub's three lists and gives every entry the same visibility. Earlier states
// are not remembered, so a call with true also shows entries that were hidden one by one before.
// Code that wants something hidden afterwards must hide it after this call.
void CGamePlayScene::setAllNodeVisible(bool visible) {
    for (CAlmightyMenu* menu : _hubMenus) {
        menu->setVisible(visible);
    }
    for (engine::Node* node : _hubNodes) {
        node->setVisible(visible);
    }
    for (CProgressTimer* bar : _hubProgressBars) {
        bar->setVisible(visible);
    }
    // No underline shows before the stage level was first shown.
    if (_stageUnderline != nullptr) {
        _stageUnderline->setVisible(visible);
    }
}

// Each pane is listed twice because the open state is read through CModalessPopupSupport while
// touch is switched through CBaseScene. Both pointers come from the same object, so they are null
// together and one null check covers both. Closed panes are skipped, and a pane opened after this
// call is not affected by it.
void CGamePlayScene::enableTouchOfAllOpenedPopupScene(bool enabled) {
    GameDetails& d = *_gameDetails;
    const std::vector<std::pair<CBaseScene*, CModalessPopupSupport*>> panes = {
        {live(d.inventoryScene), live(d.inventoryScene)},
        {live(d.relicInventoryScene), live(d.relicInventoryScene)},
        {live(d.characterDetailScene), live(d.characterDetailScene)},
        {live(d.stashScene), live(d.stashScene)},
        {live(d.itemInfoScene), live(d.itemInfoScene)}};
    for (const auto& [scene, pane] : panes) {
        if (scene != nullptr && pane->isOpened()) {
            scene->enableTouch(enabled);
        }
    }
}

// Visibility and the enabled state change together, so the menu is not left hidden yet enabled.
void CGamePlayScene::showInvenMainMenu(bool visible) {
    CAlmightyMenu* menu = getMenu("inven_main_menu");
    menu->setVisible(visible);
    menu->setEnabled(visible);
}

engine::Vec2 CGamePlayScene::getInventoryMenuPosition() const {
    return getMenu("inventory")->getPosition();
}

// Used before a popup is laid over the inventory. The popup's result has to lead to
// reopenInventoryControls, otherwise the open panes stay without touch and the menu stays hidden.
void CGamePlayScene::hideInvenMainMenu() {
    showInvenMainMenu(false);
    enableTouchOfAllOpenedPopupScene(false);
}

void CGamePlayScene::reopenInventoryControls() {
    showInvenMainMenu(true);
    enableTouchOfAllOpenedPopupScene(true);
}

// The reverse of coverWithFullScreenPane: touch, the full-screen flag and the hub's nodes all come
// back. procTutorialResult uses it as well, although showTutorial only hides the nodes.
void CGamePlayScene::closeFullScreenPane() {
    resumeGame(true);
    _gameDetails->common.isFullScreenPaneOpen = false;
    setAllNodeVisible(true);
}

void CGamePlayScene::coverWithFullScreenPane() {
    pauseGame(true);
    _gameDetails->common.isFullScreenPaneOpen = true;
    setAllNodeVisible(false);
}

// The text goes in through a static call because the factory passed to showPopupScene takes no
// arguments; it must be set before the box is created. Callers also set questionKey, which is how
// the answer finds its question.
void CGamePlayScene::showMessageBox(const std::string& suffix, const std::string& text, int zOrder) {
    CMessageBoxScene::setText(text, "");
    CBasePopupScene::showPopupScene(
        this, "message_box", suffix, [] { return CMessageBoxScene::create(); }, zOrder, false);
}

// Only starts things: panes and popups opened here report back later through
// procCallbackFromPopupScene, which undoes the pause or cover made in the matching branch.
void CGamePlayScene::procMenu(const std::string& name) {
    GameDetails& d = *_gameDetails;
    if (name == "inven_main_menu") {
        if (CInventoryMenuScene* tabs = live(d.inventoryMenuScene)) {
            tabs->open();
        }
        hideInvenMainMenu();
    } else if (name == "achievement" || name == "settings") {
        coverWithFullScreenPane();
        if (name == "achievement") {
            openIfClosed(live(d.achievementScene));
        } else {
            openIfClosed(live(d.settingsScene));
        }
    } else if (name == "store") {
        showPopup(
            "purchase", [] { return CPurchaseScene::create(); }, zOrderOf("zorder_purchase_scene"));
        coverWithFullScreenPane();
    } else if (name == "chaos_portal_exit") {
        CMessageBoxScene::setText(tableText(TABLE_CHAOS_MODE, "exit_question"), "");
        CBasePopupScene::showPopupScene(
            this, "message_box", "yes_no", [] { return CMessageBoxScene::create(); },
            zOrderOf("zorder_popup_scene"), false);
        // Message boxes share one result branch, so this key is what leads the answer to the right
        // case in procMessageBoxResult. Any answer but yes resumes the game paused just below.
        _gameStatus->_popupSceneResult->questionKey = "chaos_portal_exit";
        pauseGame(true);
    } else if (name == "ads_menu") {
        procAdsMenu();
    } else if (name == "disconnection_reward") {
        getMenu("disconnection_reward")->setVisible(false);
        getSprite("disconnection_reward_effect")->setVisible(false);
        getLayer("disconnection_reward_base_layer")->setVisible(false);
        // The menu may have no picture node, so the pointer is checked before its running actions
        // are stopped.
        if (engine::Node* picture = getMenu("disconnection_reward")->getNode()) {
            picture->stopAllActions();
        }
        getSprite("disconnection_reward_effect")->stopAllActions();
    }
    // "inventory", "chaos_portal" and every other name do nothing.
}

// Opens the item panes over a covered hub. The "close_all" command in procInventoryMenuResult is
// the way back.
void CGamePlayScene::openInventory() {
    coverWithFullScreenPane();
    GameDetails& d = *_gameDetails;
    if (CInventoryScene* inventory = live(d.inventoryScene)) {
        inventory->open();
    }
    if (CCharacterDetailScene* detail = live(d.characterDetailScene)) {
        detail->open();
    }
    if (CItemInfoScene* info = live(d.itemInfoScene)) {
        info->open();
    }
    // These two are shown after the cover, because coverWithFullScreenPane hides the hub's nodes
    // and would hide them again if they are among those.
    getLayer("inventory_base_layer")->setVisible(true);
    showInvenMainMenu(true);
}

// The hub is paused but not covered, so its nodes stay visible behind this popup. The
// "chaos_portal" result resumes it whatever the command was.
void CGamePlayScene::openChaosPortalMenu() {
    showPopup(
        "chaos_portal", [] { return CChaosPortalScene::create(); }, zOrderOf("zorder_chaos_portal_scene"));
    pauseGame(true);
}

void CGamePlayScene::openUnlockRelicSlotScene(int slot) {
    hideInvenMainMenu();
    // The slot is stored statically before the popup is created, since the factory has no
    // parameter to carry it.
    CUnlockRelicSlotScene::setTargetSlotIndex(slot);
    showPopup(
        "unlock_relic_slot", [] { return CUnlockRelicSlotScene::create(); },
        zOrderOf("zorder_unlock_relic_slot_scene"));
}

void CGamePlayScene::openItemDecompositionScene(enInvenSceneType pane) {
    hideInvenMainMenu();
    CItemDecompositionScene::setParentScene(pane);
    showPopup(
        "item_decomposition", [] { return CItemDecompositionScene::create(); },
        zOrderOf("zorder_item_decomposition"));
}

// The main menu is only locked here, not hidden, while the open panes lose touch. The tag is set
// before open() so that the menu already knows its pane and entry when it appears.
void CGamePlayScene::openInvenDoubleTapScene(enInvenSceneType pane, const std::string& tag) {
    getMenu("inven_main_menu")->lock();
    enableTouchOfAllOpenedPopupScene(false);
    if (CInvenDoubleTapScene* menu = live(_gameDetails->invenDoubleTapScene)) {
        menu->setMenuTag(pane, tag);
        menu->open();
    }
}

// With keepTouchOff the open panes stay without touch until a later call, such as
// reopenInventoryControls, turns it back on. The main menu is unlocked in both cases.
void CGamePlayScene::closeInvenDoubleTapScene(bool keepTouchOff) {
    getMenu("inven_main_menu")->unlock();
    if (!keepTouchOff) {
        enableTouchOfAllOpenedPopupScene(true);
    }
    if (CInvenDoubleTapScene* menu = live(_gameDetails->invenDoubleTapScene)) {
        menu->close();
    }
}

// Asks the given pane for its selection and shows a notice if there is none. A pane type other
// than the three handled here leaves source null, and nothing happens.
void CGamePlayScene::openItemEnchantScene(enInvenSceneType pane) {
    GameDetails& d = *_gameDetails;
    CItemInfoSync* source = nullptr;
    if (pane == INVEN_SCENE_INVENTORY) {
        source = live(d.inventoryScene);
    } else if (pane == INVEN_SCENE_CHARACTER_DETAIL) {
        source = live(d.characterDetailScene);
    } else if (pane == INVEN_SCENE_STASH) {
        source = live(d.stashScene);
    }
    // With an item selected the enchant screen would open; the hub leaves that to it.
    if (source == nullptr || source->getCurrentSelectedItem() >= 0) {
        return;
    }
    hideInvenMainMenu();
    _gameStatus->_popupSceneResult->questionKey = "need_select_item";
    showMessageBox("ok", tableText(TABLE_ENCHANT, "need_select_item"), -1);
}

// Only asks. The item is decomposed in procMessageBoxResult once the answer is yes.
void CGamePlayScene::questionItemDecomposition() {
    hideInvenMainMenu();
    _gameStatus->_popupSceneResult->questionKey = "question_decompose";
    showMessageBox("yes_no", tableText(TABLE_ITEM_INFO, "question_decompose"),
                   zOrderOf("zorder_popup_scene"));
}

void CGamePlayScene::showTutorial(enTutorialType type) {
    setAllNodeVisible(false);
    // Kept until the tutorial closes, when procTutorialResult uses it to decide which screen
    // follows.
    _tutorialContext = type;
    CTutorialScene::setTutorial(type, 0, -1);
    showPopup(
        "tutorial", [] { return CTutorialScene::create(); }, -1);
}

// Takes the result of whichever popup has just finished and undoes what was done when it was
// opened. The scene name picks the branch and the command says how the popup ended; several
// branches act only on certain commands.
void CGamePlayScene::procCallbackFromPopupScene() {
    const PopupSceneResult& result = *_gameStatus->_popupSceneResult;
    const std::string scene = result.sceneName;
    const std::string command = result.command;
    GameDetails& d = *_gameDetails;
    if (scene == "inventory_menu_scene") {
        procInventoryMenuResult(command);
    } else if (scene == "chaos_portal") {
        resumeGame(true);
        if (command == "start") {
            // Chaos mode swaps the portal button for the exit button and blocks the inventory
            // until the "chaos_result" branch restores both. The exit button is enabled explicitly
            // because procGameOverOfChaosMode disabled it at the end of an earlier run.
            getMenu("chaos_portal")->setVisible(false);
            getMenu("chaos_portal_exit")->setVisible(true);
            getMenu("chaos_portal_exit")->setEnabled(true);
            getMenu("inventory")->setEnabled(false);
        }
    } else if (scene == "chaos_result") {
        resumeGame(true);
        if (command == "ok" || command == "close") {
            getMenu("chaos_portal")->setVisible(true);
            getMenu("chaos_portal_exit")->setVisible(false);
            getMenu("inventory")->setEnabled(true);
        }
    } else if (scene == "unlock_relic_slot" || scene == "item_decomposition" || scene == "item_enchant") {
        reopenInventoryControls();
    } else if (scene == "unity_ads") {
        if (command == "close") {
            resumeGame(true);
        }
    } else if (scene == "purchase") {
        if (command == "close") {
            closeFullScreenPane();
        }
    } else if (scene.find("message_box") != std::string::npos) {
        procMessageBoxResult(result.questionKey, _gameStatus->_popupResultCode);
    } else if (scene == "achievement" || scene == "settings") {
        if (command == "close" || command == "ok") {
            closeFullScreenPane();
            if (scene == "achievement") {
                closeIfOpened(live(d.achievementScene));
            } else {
                closeIfOpened(live(d.settingsScene));
            }
        }
    } else if (scene == "tutorial") {
        procTutorialResult(command);
    }
    // No branch above returns early, so the base class gets to handle every result, including
    // names unknown to the hub.
    CBaseGPGScene::procCallbackFromPopupScene();
}

// Two groups of panes switch independently: "inventory", "relic_inventory" and "enhancement" form
// one, "character" and "stash" the other. A choice asks the rest of its own group to close, then
// opens its own pane. Any other command, apart from "close_all", just closes the tabs and gives
// the controls back.
void CGamePlayScene::procInventoryMenuResult(const std::string& command) {
    GameDetails& d = *_gameDetails;
    closeIfOpened(live(d.inventoryMenuScene));
    if (command != "close_all") {
        reopenInventoryControls();
    }
    if (command == "close_all") {
        closeAndHide(live(d.characterDetailScene));
        closeAndHide(live(d.inventoryScene));
        closeIfOpened(live(d.relicInventoryScene));
        closeAndHide(live(d.stashScene));
        closeIfOpened(live(d.itemInfoScene));
        closeIfOpened(live(d.enhancementScene));
        // Comes before the inventory's layer and menu are hidden: it makes the hub's nodes
        // visible, and in the reverse order it could bring those two back.
        closeFullScreenPane();
        getLayer("inventory_base_layer")->setVisible(false);
        showInvenMainMenu(false);
        // Items may have changed while the panes were open, so the best score is brought up to
        // date on leaving.
        checkTotalItemScore();
    } else if (command == "inventory") {
        closeIfOpened(live(d.enhancementScene));
        closeIfOpened(live(d.relicInventoryScene));
        openIfClosed(live(d.inventoryScene));
        openIfClosed(live(d.itemInfoScene));
    } else if (command == "relic_inventory") {
        closeIfOpened(live(d.enhancementScene));
        closeIfOpened(live(d.inventoryScene));
        openIfClosed(live(d.relicInventoryScene));
        openIfClosed(live(d.itemInfoScene));
    } else if (command == "enhancement") {
        closeIfOpened(live(d.inventoryScene));
        closeIfOpened(live(d.relicInventoryScene));
        closeIfOpened(live(d.itemInfoScene));
        openIfClosed(live(d.enhancementScene));
    } else if (command == "character") {
        closeIfOpened(live(d.stashScene));
        openIfClosed(live(d.characterDetailScene));
    } else if (command == "stash") {
        closeIfOpened(live(d.characterDetailScene));
        openIfClosed(live(d.stashScene));
    }
}

// Only kAnswerYes counts as consent; any other code is treated as a refusal.
void CGamePlayScene::procMessageBoxResult(const std::string& key, int answer) {
    if (key == "chaos_portal_exit") {
        if (answer == kAnswerYes) {
            // No resume here: ending chaos mode pauses the hub itself, and the result popup
            // resumes it when it finishes.
            procGameOverOfChaosMode();
        } else {
            resumeGame(true);
        }
    } else if (key == "need_select_item") {
        reopenInventoryControls();
    } else if (key == "question_decompose") {
        reopenInventoryControls();
        CItemInfoScene* info = live(_gameDetails->itemInfoScene);
        if (answer == kAnswerYes && info != nullptr) {
            // Both counts start at zero and are filled in by decomposeItem, then passed on to show
            // what the item yielded.
            int shinyFragments = 0;
            int darkSoulStones = 0;
            info->decomposeItem(shinyFragments, darkSoulStones);
            showDecompositionResultAction(shinyFragments, darkSoulStones);
        }
    }
}

void CGamePlayScene::procTutorialResult(const std::string& command) {
    if (command != "close") {
        return;
    }
    // Returns before closeFullScreenPane, so the hub stays hidden behind the inventory panes from
    // which enchanting is reached.
    if (_tutorialContext == TUTORIAL_TYPE_ENCHANT) {
        openItemEnchantScene(_enchantPaneAfterTutorial);
        return;
    }
    // The hub is restored first and the next screen opened after it. The other way round, this
    // resume would cancel the pause that openChaosPortalMenu or openInventory has just made.
    closeFullScreenPane();
    unlockAllMenus();
    if (_tutorialContext == TUTORIAL_TYPE_CHAOS) {
        openChaosPortalMenu();
    } else if (_tutorialContext == TUTORIAL_TYPE_INVENTORY) {
        openInventory();
    }
}
