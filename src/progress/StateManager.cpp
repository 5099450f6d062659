/*
 * Holds the process-wide link to the games service and turns its sign-in results into the player's
 * identity, the signed-in flag and the bridge's login status. Init hooks the result handler and
 * the leaderboard screen to the service, starts it and then publishes it as gameServices; while
 * that is null, the sign-in, score, leaderboard and achievement calls do nothing. Those calls ask
 * the service itself whether the player is authorized and do not look at isSignedIn. Results
 * arrive in onAuthActionFinished, which requests the player's data and then runs the stored
 * callback.
 */
#include "progress/StateManager.h"

#include "app/MyApplication.h"
#include "data/ResourceManager.h"
#include "engine/base/Log.h"
#include "progress/CGPGBridge.h"
#include "services/games/GamesService.h"
#include "services/games/LeaderboardScreen.h"
#include "ui/LayerDebugView.h"

#include <cstdarg>
#include <cstdio>

namespace {

const char* const kLogTag = "TeapotNativeActivity";

// Null while the application object does not exist, so a line logged that early goes to the system
// log alone.
LayerDebugView* debugView() {
    return MyApplication::ms_pSingleton != nullptr ? MyApplication::ms_pSingleton->GetLayerDebugView()
                                                   : nullptr;
}

// One line to the system log and, for master accounts, to the debug view.
void logLine(DebugLogType level, const char* format, ...) __attribute__((format(printf, 2, 3)));
// The text is formatted once into 512 bytes, so a longer line is cut to 511 characters. Both
// outputs then take it through "%s", so a percent sign in a player's name is not read as a format.
void logLine(DebugLogType level, const char* format, ...) {
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof(text), format, args);
    va_end(args);
    engine::log("%s: %s", kLogTag, text);
    if (LayerDebugView* view = debugView()) {
        view->outputDebugString(level, SUB_DEBUG_LOG_GPGS, "%s", text);
    }
}

CGPGBridge* bridge() {
    return CSingletonBase<CGPGBridge>::getInstance();
}

// The leaderboard screen the service shows, in the game's language.
services::LeaderboardScreen& leaderboardScreen() {
    // Made once and kept for the process, like the service it serves.
    static auto* screen = new services::LeaderboardScreen(
        [](const std::string& key) { return ResourceManager::GetUiString(key); });
    return *screen;
}

} // namespace

// Once gameServices is set, a further call just writes its log lines. A call with null leaves
// gameServices empty, so a later call with a service can still start it.
void StateManager::Init(services::GamesService* platform) {
    // A platform stored earlier by SetPlatform is kept, but the service started below is the one
    // passed in.
    if (_platform == nullptr) {
        _platform = platform;
    }
    logLine(DEBUG_LOG_NORMAL, "Initializing Services");
    if (gameServices == nullptr) {
        logLine(DEBUG_LOG_NORMAL, "Uninitialized services, so creating");
        if (platform == nullptr) {
            logLine(DEBUG_LOG_ERROR, "gameServices == nullptr");
        } else {
            // Handler and presenter are in place before the start, so whatever it sets off finds
            // them.
            platform->setAuthCallback(&StateManager::onAuthActionFinished);
            platform->setLeaderboardPresenter(&leaderboardScreen());
            platform->start();
            gameServices = platform;
        }
    }
    logLine(DEBUG_LOG_NORMAL, "Created");
}

void StateManager::onAuthActionFinished(services::GamesAuthOperation operation, int status) {
    logLine(DEBUG_LOG_NORMAL, "Sign in finished with a result of %d", status);
    if (status == static_cast<int>(services::GamesAuthStatus::Valid)) {
        logLine(DEBUG_LOG_NORMAL, "status == gpg::AuthStatus::VALID");
        if (gameServices != nullptr) {
            gameServices->fetchSelf().onComplete([](const services::Future<services::GamesPlayer>& result) {
                if (const services::GamesPlayer* player = result.result()) {
                    // The identity is stored before the bridge turns to connected, so code that
                    // reacts to the status can already read it.
                    PlayerID = player->id;
                    PlayerName = player->name;
                    bridge()->setLoginStatus(GPG_LOGIN_STATUS_CONNECTED);
                    logLine(DEBUG_LOG_INFO, "Login Success : ID(%s) NAME(%s)", PlayerID.c_str(),
                            PlayerName.c_str());
                    return;
                }
                // Without the player's identity the screens must not wait for it for ever.
                logLine(DEBUG_LOG_WARNING, "FetchSelf failed : %d %s", result.error(),
                        result.errorMessage().c_str());
                bridge()->setLoginStatus(GPG_LOGIN_STATUS_DISCONNECTED);
            });
        }
        // The flag does not wait for the player's data, so it can be true while PlayerID is still
        // empty.
        isSignedIn = true;
    } else {
        logLine(DEBUG_LOG_NORMAL, "isSignedIn = false;");
        bridge()->setLoginStatus(GPG_LOGIN_STATUS_DISCONNECTED);
        // PlayerID and PlayerName keep their last values here, so a filled PlayerID alone does not
        // prove a sign-in.
        isSignedIn = false;
    }
    if (_callback) {
        // A copy, so that a callback that replaces itself stays alive while it runs.
        AuthCallback callback = _callback;
        callback(operation, status);
    }
}

// Flag and login status stay untouched here; they change when a result reaches
// onAuthActionFinished.
void StateManager::SignOut() {
    if (gameServices != nullptr && gameServices->isAuthorized()) {
        logLine(DEBUG_LOG_NORMAL, "SignOut");
        gameServices->signOut();
    }
}

void StateManager::SignIn() {
    if (gameServices != nullptr && !gameServices->isAuthorized()) {
        logLine(DEBUG_LOG_NORMAL, "StartAuthorizationUI");
        gameServices->signIn();
    }
}

// Without an authorized player the score is dropped, not kept for a later sign-in.
void StateManager::SubmitHighScore(const char* leaderboardId, unsigned long long score) {
    if (gameServices != nullptr && gameServices->isAuthorized()) {
        logLine(DEBUG_LOG_NORMAL, "High score submitted");
        gameServices->submitScore(leaderboardId, static_cast<std::int64_t>(score));
    }
}

void StateManager::ShowLeaderboard(const char* leaderboardId) {
    if (gameServices != nullptr && gameServices->isAuthorized()) {
        logLine(DEBUG_LOG_NORMAL, "Show leaderboard");
        // The handler ignores its result, so the line below tells that the request ended, not how.
        gameServices->showLeaderboard(leaderboardId).onComplete([](const services::Future<services::Done>&) {
            logLine(DEBUG_LOG_NORMAL, "Leaderboard shown");
        });
    }
}

// The device's games service keeps no achievements, so these two only say that they were asked.
void StateManager::UnlockAchievement(const char* achievementId) {
    if (gameServices != nullptr && gameServices->isAuthorized()) {
        logLine(DEBUG_LOG_NORMAL, "Achievement unlocked");
        (void)achievementId;
    }
}

void StateManager::ShowAchievements() {
    if (gameServices != nullptr && gameServices->isAuthorized()) {
        logLine(DEBUG_LOG_NORMAL, "Show achievement");
        // Nothing is drawn, so the screen has closed again at once.
        logLine(DEBUG_LOG_NORMAL, "Achievement shown");
    }
}

void OnAuthActionStarted(services::GamesAuthOperation operation) {
    const char* what = operation == services::GamesAuthOperation::SignIn    ? " Signing In"
                       : operation == services::GamesAuthOperation::SignOut ? " Signing Out"
                                                                            : "";
    engine::log("%s: OnAuthActionStarted%s", kLogTag, what);
}

void OnAuthActionFinished(services::GamesAuthOperation, int) {
    engine::log("%s: OnAuthActionFinished", kLogTag);
}

std::string __printf(const char* format, ...) {
    char text[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof(text), format, args);
    va_end(args);
    return text;
}
