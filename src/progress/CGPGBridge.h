#pragma once

#include "app/CSingletonBase.h"
#include "progress/ProgressTypes.h"

// The three statuses of the games service that the screens poll every frame: sign-in, saved games
// and the leaderboard screen. The service's results set them; a change is written to the debug log
// with the old and new names.
class CGPGBridge : public CSingletonBase<CGPGBridge> {
public:
    static const char* const LOGIN_STATUS_NAMES[4];
    static const char* const SAVED_GAMES_STATUS_NAMES[10];
    static const char* const LEADER_BOARD_STATUS_NAMES[4];

    enGpgLoginStatus getLoginStatus() const { return _loginStatus; }
    GpgSavedGamesStatus getSavedGamesStatus() const { return _savedGamesStatus; }
    enGpgLeaderBoardStatus getLeaderBoardStatus() const { return _leaderBoardStatus; }
    // Setting a status to its current value does nothing.
    void setLoginStatus(enGpgLoginStatus status);
    void setSavedGamesStatus(GpgSavedGamesStatus status);
    void setLeaderBoardStatus(enGpgLeaderBoardStatus status);

private:
    enGpgLoginStatus _loginStatus = GPG_LOGIN_STATUS_NOT_INITIALIZED;
    GpgSavedGamesStatus _savedGamesStatus = GPG_SAVED_GAMES_NORMAL;
    enGpgLeaderBoardStatus _leaderBoardStatus = GPG_LEADER_BOARD_STATUS_NORMAL;
};
