// The hub's autosave to the games service and its check that the device is online before it waits
// for a saved game to load.
#include "idle_battle/scenes/CGamePlayScene.h"

#include "app/UsefulFunction.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "progress/CGPGBridge.h"

namespace {

constexpr float kNetworkJoinDelay = 0.5f;
constexpr float kNetworkPollSeconds = 0.1f;
constexpr float kLoadPollSeconds = 0.1f;
constexpr const char* kNetworkWaitKey = "wait_network_thread";
constexpr const char* kLoadPollKey = "check_gpg_game_data_load";

CGPGBridge* bridge() {
    return CSingletonBase<CGPGBridge>::getInstance();
}

} // namespace

void CGamePlayScene::autoSaveGameToGPG() {
    if (_autoGpgSaveTimer <= kAutoGpgSaveSeconds) {
        return;
    }
    _autoGpgSaveTimer = 0.0f;
    if (bridge()->getSavedGamesStatus() == GPG_SAVED_GAMES_WAITING_RESPONSE) {
        return;
    }
    bridge()->setSavedGamesStatus(GPG_SAVED_GAMES_WAITING_RESPONSE);
    gpgSaveGame();
}

void CGamePlayScene::startNetworkCheck() {
    // A request while a saved game is awaited is dropped; so is one while a check still runs.
    if (bridge()->getSavedGamesStatus() == GPG_SAVED_GAMES_WAITING_RESPONSE || _networkThread.joinable()) {
        return;
    }
    bridge()->setSavedGamesStatus(GPG_SAVED_GAMES_WAITING_RESPONSE);
    getSprite("loading")->setVisible(true);
    _waitingForNetwork = true;
    checkNetworkConnection();
}

void CGamePlayScene::checkNetworkConnection() {
    _networkCheckDone = false;
    scheduleOnce([this](float elapsed) { waitNetworkThread(elapsed); }, kNetworkJoinDelay, kNetworkWaitKey);
    _networkThread = std::thread([this] { networkCheckingThread(); });
}

void CGamePlayScene::networkCheckingThread() {
    _isNetworkConnected = __UsefulFunction::isInternetConnected();
    _networkCheckDone = true;
}

void CGamePlayScene::waitNetworkThread(float /*elapsed*/) {
    // The web answer reaches the check on this thread, so blocking here until the check ends would
    // hold its answer back; look again shortly instead.
    if (!_networkCheckDone) {
        scheduleOnce([this](float elapsed) { waitNetworkThread(elapsed); }, kNetworkPollSeconds,
                     kNetworkWaitKey);
        return;
    }
    if (_networkThread.joinable()) {
        _networkThread.join();
    }
    if (!_isNetworkConnected) {
        // Nothing will load: the saved game is no longer awaited and the hub runs on.
        bridge()->setSavedGamesStatus(GPG_SAVED_GAMES_GAME_LOAD_FAIL);
        endNetworkWait();
        return;
    }
    _isNetworkConnected = false;
    bridge()->setSavedGamesStatus(GPG_SAVED_GAMES_WAITING_RESPONSE);
    schedule([this](float elapsed) { checkGpgGameDataLoad(elapsed); }, kLoadPollSeconds, kLoadPollKey);
}

void CGamePlayScene::checkGpgGameDataLoad(float /*elapsed*/) {
    const GpgSavedGamesStatus status = bridge()->getSavedGamesStatus();
    if (status == GPG_SAVED_GAMES_GAME_LOAD_SUCCESS || status == GPG_SAVED_GAMES_GAME_LOAD_FAIL) {
        unschedule(kLoadPollKey);
        endNetworkWait();
    }
}

void CGamePlayScene::endNetworkWait() {
    _waitingForNetwork = false;
    getSprite("loading")->setVisible(false);
}

void CGamePlayScene::terminateApp() {
    engine::Director::getInstance()->end();
}
