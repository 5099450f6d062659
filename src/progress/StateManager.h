#pragma once

#include "services/games/GamesError.h"

#include <functional>
#include <string>

namespace services {
class GamesService;
}

// The holder of the games service with its sign-in callback. The device's games service stands in
// for the platform's: the start-up hands it over with SetPlatform, and Init starts it once. The
// sign-in operation and status are the service's (status 1 is a signed-in player). Besides storing
// the player's identity and the signed-in flag, results only set the bridge's status and call the
// stored callback.
class StateManager {
public:
    using AuthCallback = std::function<void(services::GamesAuthOperation operation, int status)>;

    // The service of the device; not owned.
    static void SetPlatform(services::GamesService* platform) { _platform = platform; }
    static services::GamesService* GetPlatform() { return _platform; }

    static void Init(services::GamesService* platform);
    static services::GamesService* GetGameServices() { return gameServices; }
    static void setCallback(AuthCallback callback) { _callback = std::move(callback); }
    static void SignOut();
    // Kept for completeness; the game goes through its layers' operations instead.
    static void SignIn();
    static void SubmitHighScore(const char* leaderboardId, unsigned long long score);
    static void ShowLeaderboard(const char* leaderboardId);
    static void UnlockAchievement(const char* achievementId);
    static void ShowAchievements();

    static inline services::GamesService* gameServices = nullptr;
    static inline bool isSignedIn = false;
    static inline std::string PlayerID;
    static inline std::string PlayerName;
    static inline AuthCallback _callback;

private:
    static void onAuthActionFinished(services::GamesAuthOperation operation, int status);

    static inline services::GamesService* _platform = nullptr;
};

// Log lines of the start and end of a sign-in; nothing calls them.
void OnAuthActionStarted(services::GamesAuthOperation operation);
void OnAuthActionFinished(services::GamesAuthOperation operation, int status);

// The text that printf would write, cut to 255 characters; nothing calls it.
std::string __printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
