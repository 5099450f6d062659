#pragma once

#include "data/DataDungeon.h"

#include <memory>

class CItemDragStatus;
class GameDetails;
class PopupSceneResult;

// The play state of a stage shared by the in-game layer, the pause and result popups, the debug tools
// and the application callbacks: entering, playing, defeated or cleared, paused, a pause asked for on
// return from the background, the map zoom, the visual-touch and cheat switches and the ranking
// cool-down. It also carries the state of the older idle-battle screens.
class CGameStatus {
public:
    enum PlayState {
        PLAY_STATE_ENTERING = 0,
        PLAY_STATE_PLAYING = 1,
        PLAY_STATE_DEFEATED = 3,
        PLAY_STATE_CLEARED = 4,
    };

    CGameStatus();
    ~CGameStatus();
    CGameStatus(const CGameStatus&) = delete;
    CGameStatus& operator=(const CGameStatus&) = delete;

    bool init() { return true; }
    // Empties the idle-battle popup result; the live fields are not touched.
    void reset();
    // Kept for the idle-battle screens; deliberately empty.
    void loadStageStatus(GameMode) {}
    bool isNotClearedStageEver() const { return false; }
    void selectRandomTilemap() {}

    int _gameMode = 0;
    int _playState = PLAY_STATE_ENTERING;
    std::unique_ptr<GameDetails> _gameDetails;
    bool _isPaused = false;
    std::unique_ptr<PopupSceneResult> _popupSceneResult;
    int _popupResultCode = -1;
    int _popupResultValue = 0;
    std::unique_ptr<CItemDragStatus> _itemDragStatus;
    bool _pauseOnResume = false;
    float _zoomScale = 0.0f;
    bool _isVisualTouchOn = false;
    bool _isIgnoreSnowMode = false;
    bool _isInvincibleMode = false;
    float _rankingCooldown = 0.0f;
};
