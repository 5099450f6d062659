#pragma once

#include "services/core/DataFolder.h"
#include "services/core/Dispatcher.h"
#include "services/core/FaultInjector.h"
#include "services/core/Future.h"
#include "services/core/Worker.h"
#include "services/games/GamesError.h"
#include "services/games/GamesPlayer.h"
#include "services/games/Leaderboard.h"
#include "services/games/LeaderboardPresenter.h"
#include "services/games/SnapshotMetadata.h"
#include "services/settings/Settings.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace services {

// The games service of the device: whether the player is signed in, the best scores on the configured
// leaderboards, the leaderboard screen and saved games. The player is the local player of the device
// (the same id as LocalIdentity gives). Scores and saved games are kept on disk by GamesStore.
//
// Results are Futures, and sign-in results go to the auth callback; all arrive on the main thread
// on a later frame. Error codes are those of GamesError.
//
// Fault injection, by operation name: "signin" (its code becomes the reported status), "player",
// "score", "leaderboards", "show", "open", "commit", "read", "delete".
class GamesService {
public:
    using AuthCallback = std::function<void(GamesAuthOperation operation, int status)>;

    GamesService(Dispatcher& dispatcher, const Settings& settings, std::string folder = dataFolder());
    ~GamesService();
    GamesService(const GamesService&) = delete;
    GamesService& operator=(const GamesService&) = delete;

    // Starts the service once; later calls do nothing. The device keeps its player signed in, so a
    // sign-in follows by itself and is reported to the auth callback as (SignIn, status).
    void start();
    bool isStarted() const;

    // Replaces the callback that sign-in and sign-out results go to.
    void setAuthCallback(AuthCallback callback);
    bool isAuthorized() const;

    // Signs the player in when started and not signed in; the result goes to the auth callback.
    void signIn();
    // Signs the player out when signed in; reported as (SignOut, NotAuthorized).
    void signOut();

    // The signed-in player's id and name.
    Future<GamesPlayer> fetchSelf();

    // Records a score; the board keeps the player's best. The id must be a configured leaderboard.
    Future<Done> submitScore(const std::string& leaderboardId, std::int64_t score);

    // Every configured leaderboard with its entries, in the order of the settings.
    Future<std::vector<Leaderboard>> fetchLeaderboards();

    // Shows every leaderboard, or one, on the presenter's screen; completes when the screen closes, and
    // fails with ScreenFailed when no screen is set or it could not be shown.
    Future<Done> showAllLeaderboards();
    Future<Done> showLeaderboard(const std::string& leaderboardId);
    // The screen to show leaderboards on; null for none. Not owned.
    void setLeaderboardPresenter(LeaderboardPresenter* presenter);

    // Opens a saved game of the player by name (1 to 100 of letters, digits, '-', '.', '_', '~'); a
    // name never committed opens empty. The metadata serves one commit.
    Future<SnapshotMetadata> openSnapshot(const std::string& name);
    // The bytes of an opened saved game.
    Future<std::vector<std::uint8_t>> readSnapshot(const SnapshotMetadata& snapshot);
    // Stores the bytes and description under the opened saved game's name and closes the opening.
    Future<Done> commitSnapshot(const SnapshotMetadata& snapshot, const std::string& description,
                                std::vector<std::uint8_t> data);
    Future<Done> deleteSnapshot(const SnapshotMetadata& snapshot);

    static bool isValidSnapshotName(const std::string& name);

    FaultInjector& faults() { return faults_; }
    // Blocks until the disk work given so far is done. For shutdown and tests.
    void waitUntilIdle() { worker_.waitIdle(); }

private:
    struct Core;
    struct MainSide;

    void startSignIn();
    Future<Done> show(const std::vector<std::string>& ids);
    template <typename T> Future<T> refuse(GamesError error, const std::string& message);
    bool isConfigured(const std::string& leaderboardId) const;

    Dispatcher& dispatcher_;
    Settings settings_;
    std::shared_ptr<Core> core_;
    std::shared_ptr<MainSide> mainSide_;
    FaultInjector faults_;
    Worker worker_; // last: it finishes its jobs before the rest goes
};

} // namespace services
