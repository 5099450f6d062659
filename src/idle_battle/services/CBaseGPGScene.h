#pragma once

#include "idle_battle/framework/CBaseScene.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <string>

namespace services {
class GamesService;
}

// The base of the idle-battle screens that talk to the games service (the intro screen and the hub).
// Its set-up starts the service, and it offers sign-in and sign-out, the player's saved game (create,
// load, delete) and the leaderboards. Results only set the statuses of the games-service bridge,
// which the screens poll, or replace the saved-game document kept here; they arrive on the main
// thread and are dropped once the scene is gone.
class CBaseGPGScene : public CBaseScene {
public:
    // The saved game's name and description, and the title of the saved-game picker.
    static constexpr const char* kSavedGameName = "GPGSavedGame";
    static constexpr const char* kSavedGameDescription = "Orvik Mobile";
    static constexpr const char* kPickerTitle = "Saved Games";
    // The conflict policies the service is asked for: keep the most recently changed copy, or the
    // one with the most progress.
    static constexpr int kPolicyMostRecentlyModified = 4;
    static constexpr int kPolicyHighestProgress = 5;
    // A commit this soon after the save started counts as the save's own.
    static constexpr int kCommitWindowSeconds = 19;

    CBaseGPGScene();
    ~CBaseGPGScene() override;

    // The base set-up, then the service's start unless turned off.
    bool init() override;

    void initGPG();
    // Without a service the three connection operations stop the game.
    void updateConnectionStatus();
    void gpgLogin();
    void gpgLogout();
    // Saving on demand is not offered: deliberately empty.
    void gpgSaveGame() {}
    void createSave(const std::string& name, const std::string& description, const std::string& data,
                    int conflictPolicy);
    void loadSave(const std::string& name);
    // Takes the player's saved game into play once signed in: it is loaded (a player who never saved
    // starts a new one) and written back as the game goes on from it, so the saved-games status goes
    // on from a load to a save, or reports the failure of either.
    void loadSavedGameForPlay();
    void gpgDeleteGame();
    // The device's games service has no picker of saved games, so there is nothing to show:
    // deliberately empty.
    void gpgManageSavedGame() {}
    void gpgSubmitScore(const std::string& leaderboardId, long score);
    void gpgShowLeaderBoard(const std::string& leaderboardId);
    void gpgShowLeaderBoardAll();

    const nlohmann::json& getSavedData() const { return _savedData; }

    // One for the whole program: whether the set-up starts the service, and whether no scene has
    // started it yet.
    static inline bool _autoInitGpg = true;
    static inline bool _isFirstInit = true;

protected:
    services::GamesService* _gameServices = nullptr;
    nlohmann::json _savedData;
    int32_t _saveStartTime = 0;

private:
    // Results that arrive after the scene has gone find this expired.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    // The scene that the sign-in callback currently calls back.
    static inline CBaseGPGScene* _callbackScene = nullptr;
};
