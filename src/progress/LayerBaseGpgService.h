#pragma once

#include "ui/LayerBase.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace services {
class GamesService;
}

// The base of the layers that talk to the games service (the home, in-game and older sign-in
// layers): it starts the service and refreshes the sign-in status whenever such a layer is entered,
// and offers score submission, the leaderboard screen and, for the older sign-in layer only, saved
// games. The results only set the statuses of the bridge, which the screens poll.
class LayerBaseGpgService : public LayerBase {
public:
    ~LayerBaseGpgService() override;

    void checkNeedToInitGpg();
    void initGPG();
    // Master accounts submit nothing; no result is awaited.
    void gpgSubmitScore(const std::string& leaderboardId, long value);
    void gpgShowLeaderBoardAll();
    void gpgShowLeaderBoard(const std::string& leaderboardId);
    // The forwarded sign-in callback; without a service it stops the game.
    void updateConnectionStatus();
    void gpgLogin();
    void gpgLogout();

    // Saved games, reached only from the older sign-in layer. The conflict policy is carried as a
    // number (4 keeps the most recently changed copy); the local service keeps one copy per name.
    void gpgLoadGame();
    void loadSave(const std::string& name);
    void gpgDeleteGame();
    void gpgManageSavedGame();
    void createSave(const std::string& name, const std::string& description, const std::string& data,
                    int conflictPolicy);
    // Saving on demand is not offered: deliberately empty.
    void gpgSaveGame() {}

    static inline bool _autoInitGpg = true;
    static inline bool _isFirstInit = true;

protected:
    LayerBaseGpgService();

    // The saved-game document.
    std::unique_ptr<nlohmann::json> _savedGameDocument;
    services::GamesService* _gameServices = nullptr;
    int _saveStartTime = 0;

private:
    // Results that arrive after the layer has gone find this expired and are dropped.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    // The layer that the sign-in callback currently calls back.
    static inline LayerBaseGpgService* _callbackLayer = nullptr;
};

// The bytes of a saved game as text and back, every byte kept, zero bytes included.
std::string vec_to_string(const std::vector<std::uint8_t>& bytes);
std::vector<std::uint8_t> str_to_vector(const std::string& text);
