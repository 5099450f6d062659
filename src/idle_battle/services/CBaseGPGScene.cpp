/*
 * Connects a scene to the games service: initGPG registers the sign-in callback, starts
 * StateManager and takes from it the service pointer that the other operations use. Answers come
 * back later and end in a status on the bridge, in _savedData or in the committed flag of the game
 * details. Until initGPG has supplied a service, sign-in and sign-out stop the game, while the
 * save, score and leaderboard calls just return, loadSavedGameForPlay after reporting a failed
 * load.
 */
#include "idle_battle/services/CBaseGPGScene.h"

#include "app/CEnv.h"
#include "app/CGameStatus.h"
#include "app/GameStop.h"
#include "app/UsefulFunction.h"
#include "idle_battle/model/GameDetails.h"
#include "progress/CGPGBridge.h"
#include "progress/LayerBaseGpgService.h"
#include "progress/SavedGameSnapshot.h"
#include "progress/StateManager.h"
#include "services/games/GamesService.h"

#include <utility>
#include <vector>

namespace {

CGPGBridge* bridge() {
    return CSingletonBase<CGPGBridge>::getInstance();
}

// Captures the weak token and not the scene, since the result goes to the bridge alone; an answer
// that comes after the scene's end leaves the status as it was.
void reportLeaderboardScreen(const services::Future<services::Done>& shown,
                             const std::weak_ptr<bool>& alive) {
    shown.onComplete([alive](const services::Future<services::Done>& result) {
        if (!alive.expired()) {
            bridge()->setLeaderBoardStatus(result.succeeded() ? GPG_LEADER_BOARD_STATUS_SHOW_SUCCESS
                                                              : GPG_LEADER_BOARD_STATUS_SHOW_FAIL);
        }
    });
}

void markSavedGameCommitted() {
    CGameStatus* status = CEnv::getInstance()->getGameStatus();
    if (status != nullptr && status->_gameDetails != nullptr) {
        status->_gameDetails->common.isSavedGameCommitted = true;
    }
}

} // namespace

CBaseGPGScene::CBaseGPGScene() = default;

// Only the scene that registered last clears the callback: if scene B has run initGPG before scene
// A is destroyed, _callbackScene is B and A leaves B's callback in place.
CBaseGPGScene::~CBaseGPGScene() {
    // The sign-in callback calls the scene that set it; it must not outlive it.
    if (_callbackScene == this) {
        StateManager::setCallback(nullptr);
        _callbackScene = nullptr;
    }
}

bool CBaseGPGScene::init() {
    if (!CBaseScene::init()) {
        return false;
    }
    if (_autoInitGpg) {
        initGPG();
    }
    return true;
}

void CBaseGPGScene::initGPG() {
    // The flag is shared by all scenes and cleared at once, so a later scene finds it false; the
    // local copy still decides about the sign-out below.
    const bool first = _isFirstInit;
    _isFirstInit = false;
    bridge()->setLoginStatus(GPG_LOGIN_STATUS_WAITING_RESPONSE);

    // _alive dies with the scene, so the callback tests this token before it touches the captured
    // this.
    std::weak_ptr<bool> alive = _alive;
    _callbackScene = this;
    StateManager::setCallback([this, alive](services::GamesAuthOperation, int) {
        if (!alive.expired()) {
            updateConnectionStatus();
        }
    });
    StateManager::Init(StateManager::GetPlatform());
    _gameServices = StateManager::GetGameServices();

    // A player found signed in by a later scene matches neither branch: that player stays signed
    // in, with the status as it stood after Init.
    if (!StateManager::isSignedIn) {
        bridge()->setLoginStatus(GPG_LOGIN_STATUS_DISCONNECTED);
    } else if (first) {
        // Every run starts signed out.
        bridge()->setLoginStatus(GPG_LOGIN_STATUS_WAITING_RESPONSE);
        StateManager::SignOut();
    }
}

void CBaseGPGScene::updateConnectionStatus() {
    if (_gameServices != nullptr) {
        // The bridge's status is kept by the sign-in result itself.
        (void)_gameServices->isAuthorized();
        return;
    }
    bridge()->setLoginStatus(GPG_LOGIN_STATUS_NOT_INITIALIZED);
    GameStop::Stop("CBaseGPGScene: no games service");
}

void CBaseGPGScene::gpgLogin() {
    if (_gameServices == nullptr) {
        GameStop::Stop("CBaseGPGScene: sign-in without a games service");
        return;
    }
    if (!_gameServices->isAuthorized()) {
        _gameServices->signIn();
    }
    // Does not wait for the sign-in's answer; with a service present it leaves the bridge's status
    // alone.
    updateConnectionStatus();
}

void CBaseGPGScene::gpgLogout() {
    if (_gameServices == nullptr) {
        GameStop::Stop("CBaseGPGScene: sign-out without a games service");
        return;
    }
    if (_gameServices->isAuthorized()) {
        _gameServices->signOut();
    }
    updateConnectionStatus();
}

void CBaseGPGScene::createSave(const std::string& name, const std::string& description,
                               const std::string& data, int conflictPolicy) {
    // The device's service keeps one copy per name, so there is no conflict to resolve.
    (void)conflictPolicy;
    if (_gameServices == nullptr) {
        return;
    }
    // Copied, so that the callback needs no scene and a later change of _saveStartTime cannot move
    // this commit's window. With a start of 1000, a commit answered at 1019 still sets the flag
    // and one at 1020 does not.
    const int32_t startTime = _saveStartTime;
    SavedGameSnapshot::commit(*_gameServices, name, description, str_to_vector(data), _alive, [startTime]() {
        if (__UsefulFunction::getCurrentTime() - startTime <= kCommitWindowSeconds) {
            markSavedGameCommitted();
        }
    });
}

void CBaseGPGScene::loadSave(const std::string& name) {
    if (_gameServices == nullptr) {
        return;
    }
    // The lambda uses this without a test of its own, which is why _alive goes along with the
    // request.
    SavedGameSnapshot::load(*_gameServices, name, _alive,
                            [this](nlohmann::json&& document) { _savedData = std::move(document); });
}

void CBaseGPGScene::loadSavedGameForPlay() {
    if (_gameServices == nullptr) {
        bridge()->setSavedGamesStatus(GPG_SAVED_GAMES_GAME_LOAD_FAIL);
        return;
    }
    SavedGameSnapshot::loadOrStart(*_gameServices, kSavedGameName, _alive, [this](nlohmann::json&& document) {
        // The document is moved into the member first, and the text to write back is dumped from
        // there, because the parameter no longer holds it after the move.
        _savedData = std::move(document);
        createSave(kSavedGameName, kSavedGameDescription, _savedData.dump(), kPolicyMostRecentlyModified);
    });
}

void CBaseGPGScene::gpgDeleteGame() {
    if (_gameServices == nullptr) {
        return;
    }
    // Service and token are copied into locals so that the lambda does not capture the scene. A
    // null result, like an expired token, ends the deletion with nothing done.
    services::GamesService* games = _gameServices;
    std::weak_ptr<bool> alive = _alive;
    games->openSnapshot(kSavedGameName)
        .onComplete([games, alive](const services::Future<services::SnapshotMetadata>& opened) {
            const services::SnapshotMetadata* snapshot = opened.result();
            if (!alive.expired() && snapshot != nullptr) {
                games->deleteSnapshot(*snapshot);
            }
        });
}

void CBaseGPGScene::gpgSubmitScore(const std::string& leaderboardId, long score) {
    if (_gameServices != nullptr) {
        // long is 32 bits wide on some platforms and 64 on others, so the score is widened to a
        // fixed size.
        _gameServices->submitScore(leaderboardId, static_cast<std::int64_t>(score));
    }
}

void CBaseGPGScene::gpgShowLeaderBoard(const std::string& leaderboardId) {
    if (_gameServices == nullptr) {
        return;
    }
    reportLeaderboardScreen(_gameServices->showLeaderboard(leaderboardId), _alive);
}

void CBaseGPGScene::gpgShowLeaderBoardAll() {
    if (_gameServices == nullptr) {
        return;
    }
    // Sets the same bridge status as a single board does, so a screen that polls it cannot tell
    // which of the two was shown.
    reportLeaderboardScreen(_gameServices->showAllLeaderboards(), _alive);
}
