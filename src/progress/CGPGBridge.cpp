/*
 * Holds the last reported status of sign-in, saved games and the leaderboard, and logs each real
 * change. The three setters share one pattern: return on an equal value, log old and new names
 * through logChange, then store. Nothing here calls the games service or notifies a listener;
 * readers see a change at their next poll.
 */
#include "progress/CGPGBridge.h"

#include "app/MyApplication.h"
#include "ui/LayerDebugView.h"

// The enum's numeric value is the index into its table, so the entries must stay in the order of
// the enum.
const char* const CGPGBridge::LOGIN_STATUS_NAMES[4] = {"notInitialized", "disconnected", "connected",
                                                       "waitingResponse"};
const char* const CGPGBridge::SAVED_GAMES_STATUS_NAMES[10] = {"NORMAL",
                                                              "WAITING_RESPONSE",
                                                              "SHOW_APP_UPDATE_POPUP",
                                                              "NEED_SAVE_LOCAL_DATA_TO_SERVER",
                                                              "NEED_SAVE_FIRST_SAVED_GAMES",
                                                              "GAME_LOAD_SUCCESS",
                                                              "GAME_LOAD_FAIL",
                                                              "GAME_SAVE_SUCCESS",
                                                              "GAME_SAVE_FAIL",
                                                              "LOGINED_WITH_DIFFERENT_ACCOUNT"};
const char* const CGPGBridge::LEADER_BOARD_STATUS_NAMES[4] = {
    "normal", "waitingResponse", "showLeaderBoardSuccess", "showLeaderBoardFail"};

namespace {

// A value outside its table is named by a question mark rather than read past the table.
template <size_t N> const char* nameOf(const char* const (&names)[N], int value) {
    // The sign test comes before the cast, because a negative value would turn into a huge size_t.
    // With the 4 login names, 2 gives "connected", while 4 and -1 give "?".
    return value >= 0 && static_cast<size_t>(value) < N ? names[value] : "?";
}

template <size_t N, typename Status>
void logChange(const char* label, const char* const (&names)[N], Status from, Status to) {
    // The application or its debug view may not exist yet; the line is then skipped and the setter
    // still stores the status.
    LayerDebugView* view =
        MyApplication::ms_pSingleton != nullptr ? MyApplication::ms_pSingleton->GetLayerDebugView() : nullptr;
    if (view != nullptr) {
        view->outputDebugString(DEBUG_LOG_NORMAL, SUB_DEBUG_LOG_GPGS, "%s : %s >> %s", label,
                                nameOf(names, static_cast<int>(from)), nameOf(names, static_cast<int>(to)));
    }
}

} // namespace

void CGPGBridge::setLoginStatus(enGpgLoginStatus status) {
    if (status == _loginStatus) {
        return;
    }
    // Logged before the assignment, since _loginStatus still has to supply the old name.
    logChange("Login", LOGIN_STATUS_NAMES, _loginStatus, status);
    _loginStatus = status;
}

void CGPGBridge::setSavedGamesStatus(GpgSavedGamesStatus status) {
    if (status == _savedGamesStatus) {
        return;
    }
    logChange("SavedGame", SAVED_GAMES_STATUS_NAMES, _savedGamesStatus, status);
    _savedGamesStatus = status;
}

void CGPGBridge::setLeaderBoardStatus(enGpgLeaderBoardStatus status) {
    if (status == _leaderBoardStatus) {
        return;
    }
    logChange("LeaderBoard", LEADER_BOARD_STATUS_NAMES, _leaderBoardStatus, status);
    _leaderBoardStatus = status;
}
