/*
 * Connects a layer to the platform's games service: sign-in, leaderboards and one saved game.
 * initGPG fetches the service pointer that the other methods work through, so it has to run first.
 * Outcomes are not returned to the caller but written as statuses on the shared CGPGBridge, some
 * at once and some from a future's callback. Without a service, login and logout stop the game,
 * the leaderboard screens and createSave report failure on the bridge, and score, load and delete
 * send nothing.
 */
#include "progress/LayerBaseGpgService.h"

#include "app/CEnv.h"
#include "app/GameStop.h"
#include "app/MyApplication.h"
#include "app/UsefulFunction.h"
#include "progress/CGPGBridge.h"
#include "progress/CUserManager.h"
#include "progress/SavedGameSnapshot.h"
#include "progress/StateManager.h"
#include "services/games/GamesService.h"
#include "ui/LayerDebugView.h"

#include <nlohmann/json.hpp>

namespace {

// The name of the one saved game.
const char* const kProductName = "Pelvane";
// A save that takes longer than this is reported as late.
constexpr int kSaveTimeoutSeconds = 19;

LayerDebugView* debugView() {
    return MyApplication::ms_pSingleton != nullptr ? MyApplication::ms_pSingleton->GetLayerDebugView()
                                                   : nullptr;
}

CGPGBridge* bridge() {
    return CSingletonBase<CGPGBridge>::getInstance();
}

} // namespace

// The arguments are evaluated only when a debug view exists, so an expensive one such as a JSON
// dump costs nothing otherwise, and none may have a side effect the game relies on. The do/while
// wrapper makes the macro a single statement, usable in an unbraced if.
#define GPG_NOTICE(...)                                                                                      \
    do {                                                                                                     \
        if (LayerDebugView* view = debugView()) {                                                            \
            view->outputDebugString(DEBUG_LOG_NORMAL, SUB_DEBUG_LOG_GPGS, __VA_ARGS__);                      \
        }                                                                                                    \
    } while (0)

// The document is allocated up front because loadSave assigns through the pointer without a null
// check.
LayerBaseGpgService::LayerBaseGpgService() : _savedGameDocument(std::make_unique<nlohmann::json>()) {}

LayerBaseGpgService::~LayerBaseGpgService() {
    // The sign-in callback calls the layer that set it; it must not outlive it.
    if (_callbackLayer == this) {
        StateManager::setCallback(nullptr);
        _callbackLayer = nullptr;
    }
}

void LayerBaseGpgService::checkNeedToInitGpg() {
    if (_autoInitGpg) {
        initGPG();
    }
}

void LayerBaseGpgService::initGPG() {
    // Read and cleared before any early return, so a first call that finds nobody signed in still
    // counts as the first. If the second call then finds a signed-in player, it skips the sign-out
    // below and can reach the connected status.
    const bool first = _isFirstInit;
    _isFirstInit = false;
    bridge()->setLoginStatus(GPG_LOGIN_STATUS_WAITING_RESPONSE);

    // Held weakly so that the callback does not prolong the layer's life: once _alive is released,
    // a late sign-in result is ignored instead of reaching a destroyed layer.
    std::weak_ptr<bool> alive = _alive;
    _callbackLayer = this;
    StateManager::setCallback([this, alive](services::GamesAuthOperation, int) {
        if (!alive.expired()) {
            updateConnectionStatus();
        }
    });

    GPG_NOTICE("will call StateManager::Init");
    StateManager::Init(StateManager::GetPlatform());
    _gameServices = StateManager::GetGameServices();

    if (!StateManager::isSignedIn) {
        bridge()->setLoginStatus(GPG_LOGIN_STATUS_DISCONNECTED);
        return;
    }
    if (first) {
        // A player left signed in from before the game started is signed out once.
        GPG_NOTICE("Called SignOut() on first init");
        // Written before SignOut so that it cannot overwrite a status set during that call.
        bridge()->setLoginStatus(GPG_LOGIN_STATUS_WAITING_RESPONSE);
        StateManager::SignOut();
        return;
    }
    if (_gameServices != nullptr && _gameServices->isAuthorized()) {
        bridge()->setLoginStatus(GPG_LOGIN_STATUS_CONNECTED);
    }
}

void LayerBaseGpgService::gpgSubmitScore(const std::string& leaderboardId, long value) {
    GPG_NOTICE("leaderBoard(%s) value(%d)", leaderboardId.c_str(), static_cast<int>(value));
    CUserManager* users = CSingletonBase<CEnv>::getInstance()->getUserManager();
    // Scores of master accounts are logged but never submitted, which keeps them off the
    // leaderboards. When there is no user manager the score is submitted.
    if (users != nullptr && users->isMasterAccount()) {
        return;
    }
    if (_gameServices != nullptr) {
        _gameServices->submitScore(leaderboardId, static_cast<std::int64_t>(value));
    }
}

namespace {

// Turns the end of a leaderboard screen into a bridge status. The callback captures no layer, so
// it can still run after the layer that opened the screen is gone.
void reportLeaderboardScreen(const services::Future<services::Done>& shown) {
    shown.onComplete([](const services::Future<services::Done>& result) {
        bridge()->setLeaderBoardStatus(result.succeeded() ? GPG_LEADER_BOARD_STATUS_SHOW_SUCCESS
                                                          : GPG_LEADER_BOARD_STATUS_SHOW_FAIL);
    });
}

} // namespace

void LayerBaseGpgService::gpgShowLeaderBoardAll() {
    if (_gameServices == nullptr) {
        // The caller waits for an end; without a service the screen cannot open.
        bridge()->setLeaderBoardStatus(GPG_LEADER_BOARD_STATUS_SHOW_FAIL);
        return;
    }
    reportLeaderboardScreen(_gameServices->showAllLeaderboards());
}

void LayerBaseGpgService::gpgShowLeaderBoard(const std::string& leaderboardId) {
    if (_gameServices == nullptr) {
        bridge()->setLeaderBoardStatus(GPG_LEADER_BOARD_STATUS_SHOW_FAIL);
        return;
    }
    reportLeaderboardScreen(_gameServices->showLeaderboard(leaderboardId));
}

// Acts as a check that a service exists more than as an update: with a service it changes no
// status, without one it marks the bridge as not initialised and stops the game.
void LayerBaseGpgService::updateConnectionStatus() {
    if (_gameServices != nullptr) {
        // The bridge's status is kept by the sign-in result itself.
        (void)_gameServices->isAuthorized();
        return;
    }
    bridge()->setLoginStatus(GPG_LOGIN_STATUS_NOT_INITIALIZED);
    GameStop::Stop("LayerBaseGpgService : no games service");
}

void LayerBaseGpgService::gpgLogin() {
    if (_gameServices == nullptr) {
        GameStop::Stop("LayerBaseGpgService : gpgLogin without a games service");
        return;
    }
    // An already authorised player is not asked again. What signIn returns is not looked at here;
    // the outcome reaches the bridge by way of the sign-in result.
    if (!_gameServices->isAuthorized()) {
        GPG_NOTICE("Called _gameServices->StartAuthorizationUI()");
        _gameServices->signIn();
    }
    updateConnectionStatus();
}

void LayerBaseGpgService::gpgLogout() {
    if (_gameServices == nullptr) {
        GameStop::Stop("LayerBaseGpgService : gpgLogout without a games service");
        return;
    }
    if (_gameServices->isAuthorized()) {
        GPG_NOTICE("Called _gameServices->SignOut()");
        _gameServices->signOut();
    }
    updateConnectionStatus();
}

// Saved games ---------------------------------------------------------------------------------------

void LayerBaseGpgService::gpgLoadGame() {
    loadSave(kProductName);
}

void LayerBaseGpgService::loadSave(const std::string& name) {
    if (_gameServices == nullptr) {
        return;
    }
    // The layer's document keeps its old content until this callback runs, then is replaced as a
    // whole. The callback writes through this, which is why _alive is handed over along with it.
    SavedGameSnapshot::load(*_gameServices, name, _alive, [this](nlohmann::json&& document) {
        *_savedGameDocument = std::move(document);
        GPG_NOTICE("loadSave() : json dump");
        GPG_NOTICE("%s", _savedGameDocument->dump().c_str());
    });
}

void LayerBaseGpgService::createSave(const std::string& name, const std::string& description,
                                     const std::string& data, int conflictPolicy) {
    (void)conflictPolicy; // the device keeps one copy per name
    if (_gameServices == nullptr) {
        bridge()->setSavedGamesStatus(GPG_SAVED_GAMES_GAME_SAVE_FAIL);
        return;
    }
    // The name is captured by value because the callback may run after the caller's string is
    // gone.
    SavedGameSnapshot::commit(*_gameServices, name, description, str_to_vector(data), _alive, [this, name]() {
        GPG_NOTICE("createSave() : Snapshots().Commit Success - file(%s)", name.c_str());
        // Lateness only adds a log line; the commit still counts as a success. The comparison is
        // strict: with a start time of 100, finishing at 119 gives 19 and is on time, while 120
        // gives 20 and is late.
        if (__UsefulFunction::getCurrentTime() - _saveStartTime > kSaveTimeoutSeconds) {
            GPG_NOTICE("createSave() : but timeout");
        }
    });
}

// Deleting takes two steps, since deleteSnapshot wants the metadata that opening the save by name
// yields. If the open fails, result() is null and nothing is deleted. The callback captures the
// service pointer instead of this, so it does not depend on the layer, and no status reports the
// outcome.
void LayerBaseGpgService::gpgDeleteGame() {
    if (_gameServices == nullptr) {
        return;
    }
    services::GamesService* games = _gameServices;
    games->openSnapshot(kProductName)
        .onComplete([games](const services::Future<services::SnapshotMetadata>& opened) {
            if (const services::SnapshotMetadata* snapshot = opened.result()) {
                games->deleteSnapshot(*snapshot);
            }
        });
}

void LayerBaseGpgService::gpgManageSavedGame() {
    // The device's games service has no picker of saved games to show, so there is nothing to manage
    // here; the one saved game is reached through gpgLoadGame and createSave.
}

// Copies byte for byte, zero bytes included, because the range constructor does not stop at a
// terminator. Empty input gives an empty string.
std::string vec_to_string(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// The inverse of vec_to_string. No encoding is applied: the UTF-8 text "é" becomes the two bytes
// 195 and 169, and converting back restores the same text.
std::vector<std::uint8_t> str_to_vector(const std::string& text) {
    return std::vector<std::uint8_t>(text.begin(), text.end());
}
