#pragma once

namespace services {

// Error codes of the games service's results. Any non-zero code is a failure; the numbers are fixed.
enum class GamesError : int {
    None = 0,
    NotAuthorized = 1,      // the service is not started or nobody is signed in
    UnknownLeaderboard = 2, // an id that is not one of the configured leaderboards
    InvalidName = 3,        // a saved-game name outside 1..100 of letters, digits, '-', '.', '_', '~'
    NotOpen = 4,            // a saved game that was not opened, or was committed already
    StoreUnavailable = 5,   // the file of scores and saved games cannot be read or written
    ScreenFailed = 6,       // no leaderboard screen is there, or it could not be shown
};

inline int code(GamesError error) {
    return static_cast<int>(error);
}

// What a sign-in or sign-out reports: 1 when the player is signed in, any other status otherwise.
enum class GamesAuthStatus : int {
    NotAuthorized = 0,
    Valid = 1,
};

enum class GamesAuthOperation : int {
    SignIn = 1,
    SignOut = 2,
};

} // namespace services
