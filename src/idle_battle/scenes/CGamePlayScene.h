#pragma once

#include "engine/base/Vec2.h"
#include "idle_battle/constants/InvenSceneType.h"
#include "idle_battle/constants/TutorialType.h"
#include "idle_battle/services/CBaseGPGScene.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace engine {
class Action;
class Node;
class Scene;
} // namespace engine

class CAlmightyMenu;
class CBasePopupScene;
class CCharacterScene;
class CGameStatus;
class CHubSlotExchange;
class CProgressTimer;
class GameDetails;
class InGameObjectInfo;
struct TmxInfo;

// The hub of the idle battle: one scene that shows the battle in its lower layers (enemy lineups,
// skills, dropped items, centre texts) and the player's panes above it (inventory, relics, character,
// stash, enhancement, achievements, settings). Every pane is made once while the hub sets up, filed
// in the game details so that the panes reach one another, and afterwards only opened and closed.
// The hub switches between the panes, pauses the battle while a full-screen pane covers it, reads
// every popup's result, checks each frame whether the stage is cleared or lost, runs chaos mode's
// gauge and ending, flies the ad menu across the screen now and then, and saves to the games service
// every 660 seconds of hub time.
class CGamePlayScene : public CBaseGPGScene {
public:
    static constexpr const char* kRecordName = "game_play";
    static constexpr float kRealInitDelay = 0.1f;
    static constexpr float kAutoGpgSaveSeconds = 660.0f;
    static constexpr float kFirstAdsSeconds = 60.0f;
    static constexpr float kNextAdsSeconds = 180.0f;
    static constexpr float kAdsFlightSeconds = 14.0f;
    // Offline periods beyond this many earn nothing more.
    static constexpr int kMaxOfflinePeriods = 288;
    // The play states of the game status that the hub uses.
    static constexpr int kPlayStatePlaying = 1;
    static constexpr int kPlayStateLost = 3;
    static constexpr int kPlayStateCleared = 4;

    static engine::Scene* createScene();
    static CGamePlayScene* create();
    ~CGamePlayScene() override;

    bool init() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void update(float dt) override;
    void procMenu(const std::string& name) override;
    void procCallbackFromPopupScene() override;

    // Set-up and the loading screen.
    void realInit();
    void loadPopupScenes();
    void initMenu();
    void fillProgressGaugeFull(float duration);
    void startGame();
    // The hub plays no music of its own: deliberately empty.
    void playBgm(const std::string& name) {}
    int confirmItemOption(int option) { return option; }
    // Counters the hub does not keep: deliberately empty.
    void updatePerOneSec() {}
    void initAchievement() {}
    void updateChaosStone() {}
    void updateInvenCapacity() {}

    // Menus, panes and popups.
    void pauseGame(bool withAds);
    void resumeGame(bool withAds);
    void setAllNodeVisible(bool visible);
    void enableTouchOfAllOpenedPopupScene(bool enabled);
    void showInvenMainMenu(bool visible);
    engine::Vec2 getInventoryMenuPosition() const;
    void openInventory();
    void openChaosPortalMenu();
    void openUnlockRelicSlotScene(int slot);
    void openItemDecompositionScene(enInvenSceneType pane);
    void openInvenDoubleTapScene(enInvenSceneType pane, const std::string& tag);
    void closeInvenDoubleTapScene(bool keepTouchOff);
    void openItemEnchantScene(enInvenSceneType pane);
    void questionItemDecomposition();
    void showTutorial(enTutorialType type);

    // The stage battle and chaos mode.
    // Whoever loads a stage hands the hub its map and where to place it.
    void setStageMap(std::shared_ptr<TmxInfo> info, const engine::Vec2& position);
    void showTilemap(int unused);
    void createAllObjects();
    void createObject(const std::shared_ptr<InGameObjectInfo>& object);
    void checkTotalItemScore();
    void checkGameClear();
    void checkGameOver();
    void procGameOverByDestinationArrival();
    void procGameOverOfChaosMode();
    void showChaosResultScene();
    void updateChaosGage();
    void procFullGageOnChaosMode();
    void closeChaosPortal();
    // Entering chaos mode and loading the next stage are not part of the hub: deliberately empty.
    void openChaosPortal(int level, int chaosStoneCost, int cashCost) {}
    void loadNextStage(int stageSequence) {}
    void showCurrentStageLevel();

    // Rewards, the ad menu and the display effects.
    void offerDisconnectionRewards(int periods);
    void initUnityAdsVariables();
    bool showAdsMenu();
    void unityAdsMenuActionBegan();
    void unityAdsMenuActionEnded();
    void pauseUnityAdsMenuAction();
    void resumeUnityAdsMenuAction();
    void initDecompositionResultUI();
    void showDecompositionResultAction(int shinyFragments, int darkSoulStones);
    void setDecompositionLabelText();
    void updateAllResourcesUI(bool whileClosed, bool moveIcon);
    void updateAllCashUI(bool whileClosed, bool moveIcon);
    void updateAllGoldUI(bool whileClosed, bool moveIcon);
    void updateAllShinyFragmentUI(bool whileClosed, bool moveIcon);
    void updateAllDarkSoulStoneUI(bool whileClosed, bool moveIcon);
    void showInvenTooltip(const std::string& key, float duration);
    void showAchievementAlarmIcon(bool visible);
    void setSlotTargetAniVisible(bool visible, const engine::Vec2& position);
    void setStartSlotAniVisible(bool visible, const engine::Vec2& position);

    // The games-service autosave and the network check.
    void autoSaveGameToGPG();
    static void resetAutoGpgSaveTimer() { _autoGpgSaveTimer = 0.0f; }
    static void checkServerUpdateTime() { _needServerUpdateTimeCheck = true; }
    void checkNetworkConnection();
    void networkCheckingThread();
    void waitNetworkThread(float elapsed);
    void checkGpgGameDataLoad(float elapsed);
    static void terminateApp();
    // The hub never quits on its own: deliberately empty.
    void autoAppExit(const std::string& reason) {}

    // What the hub's state shows to its callers and tests.
    static float getAutoGpgSaveTimer() { return _autoGpgSaveTimer; }
    static bool isServerUpdateTimeCheckNeeded() { return _needServerUpdateTimeCheck; }
    bool isWaitingForNetwork() const { return _waitingForNetwork; }
    float getPlayTime() const { return _playTime; }
    float getAdsTimer() const { return _adsTimer; }
    bool isAdsFlying() const { return _adsFlying; }
    bool isAdsPaused() const { return _adsPaused; }
    int getBestTotalItemScore() const { return _bestTotalItemScore; }
    int getTutorialContext() const { return _tutorialContext; }
    bool isGameStarted() const { return _started; }

    // The offline reward for a count of offline periods, as the reward popup is given it.
    struct OfflineReward {
        int gold = 0;
        int cash = 0;
        int shinyFragments = 0;
        int darkSoulStones = 0;
        int chaosStones = 0;
    };
    static OfflineReward offlineRewardFor(int periods);

    static inline float _autoGpgSaveTimer = 0.0f;
    static inline bool _needServerUpdateTimeCheck = false;

protected:
    CGamePlayScene();

private:
    // A z-order from the records' detail texts; 0 when the entry is absent or not a number.
    int zOrderOf(const std::string& key) const;
    // False, after stopping the game, when the layout lacks a node the hub uses.
    bool hasAllNodes() const;
    void buildBattleNodes();
    void showBattlePanes();
    // Shows a pane over the hub, keeping the hub's input, files it in the game details and keeps its
    // life, so that the hub never calls one that is gone.
    template <class T>
    T* fileNewPane(const std::string& name, const std::function<CBasePopupScene*()>& factory, int zOrder,
                   T* GameDetails::*slot);
    // Shows a popup that takes the hub's input while it is open.
    CBasePopupScene* showPopup(const std::string& name, const std::function<CBasePopupScene*()>& factory,
                               int zOrder);
    // The pane, or null when there is none or it has gone.
    template <class T> T* live(T* pane) const {
        auto found = _paneLives.find(pane);
        return found != _paneLives.end() && !found->second.expired() ? pane : nullptr;
    }
    void forgetPanes();
    void hidePanes();
    void stepBattlePanes(float t);
    void startNetworkCheck();
    void updateTotalHp();
    void closeFullScreenPane();
    void reopenInventoryControls();
    void hideInvenMainMenu();
    void procInventoryMenuResult(const std::string& command);
    void procMessageBoxResult(const std::string& key, int answer);
    void procTutorialResult(const std::string& command);
    void showMessageBox(const std::string& suffix, const std::string& text, int zOrder);
    void scheduleNextStage(float delay);
    void stepAdsMenu(float dt);
    void runAdsFlight();
    void endNetworkWait();
    // One node's run of the decomposition effect, retained; dx places it beside the screen centre.
    engine::Action* makeDecompositionAction(float dx, bool callsLabelText);
    template <class Call> void forEachResourcePane(const Call& call);
    void setSlotMarkerVisible(const std::string& name, bool visible, const engine::Vec2& position);
    void procAdsMenu();
    void coverWithFullScreenPane();
    void setChaosIndicatorPosition(const std::string& name, const engine::Vec2& base, float fraction);

    engine::Node* _tilemapNode = nullptr;
    engine::Vec2 _tilemapPosition;
    std::shared_ptr<TmxInfo> _tmxInfo;
    float _playTime = 0.0f;
    CGameStatus* _gameStatus = nullptr;
    GameDetails* _gameDetails = nullptr;
    int _stageUnderlineDigits = 0;
    int _tutorialContext = -1;
    enInvenSceneType _enchantPaneAfterTutorial = INVEN_SCENE_INVENTORY;
    bool _waitingForNetwork = false;
    std::thread _networkThread;
    bool _isNetworkConnected = false;
    // Set by the check's thread as its last step, so that the hub joins it without waiting.
    std::atomic<bool> _networkCheckDone{false};
    int _bestTotalItemScore = 0;
    std::vector<CAlmightyMenu*> _hubMenus;
    std::vector<engine::Node*> _hubNodes;
    std::vector<CProgressTimer*> _hubProgressBars;
    float _adsTimer = 0.0f;
    bool _adsPaused = false;
    bool _adsFlying = false;
    int _shinyFragmentGain = 0;
    int _darkSoulStoneGain = 0;

    bool _started = false;
    engine::Node* _stageUnderline = nullptr;
    CCharacterScene* _characterScene = nullptr;
    // The chaos gauge's geometry, kept at set-up.
    engine::Vec2 _chaosIndicatorBase;
    engine::Vec2 _chaosTimeIndicatorBase;
    float _chaosGaugeWidth = 0.0f;
    // Retained actions, built once and released with the hub.
    engine::Action* _adsFlight = nullptr;
    engine::Action* _tooltipBgAction = nullptr;
    engine::Action* _tooltipLabelAction = nullptr;
    std::vector<engine::Action*> _decompositionActions;
    // Each pane's life, by the pane.
    std::map<const void*, std::weak_ptr<void>> _paneLives;
    // The drag status's way to the hub's markers and the panes' slots.
    std::unique_ptr<CHubSlotExchange> _slotExchange;
};
