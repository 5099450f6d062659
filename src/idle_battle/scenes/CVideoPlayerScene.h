#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"
#include "idle_battle/framework/CBaseScene.h"

#include <deque>
#include <map>
#include <string>

namespace engine {
class Label;
class Ref;
class Scene;
} // namespace engine

class CProgressTimer;
class CVideoPlayer;

// The idle battle's full-screen video player: the video view with play and pause buttons, a big play
// button over the preview, backward and forward, a play-option button that cycles through four modes,
// a lock that freezes the controls, the elapsed and remaining time and a gauge that seeks when
// touched. Five seconds without a touch while a video plays turn the view to full screen. When the
// game comes back from the background the screen replays what the player was doing: the same video,
// at the same place, paused if it was paused.
//
// The caller sets the video and the play option before it creates the screen.
class CVideoPlayerScene : public CBaseScene {
public:
    enum PlayOption { PLAY_ONE = 0, PLAY_ALL = 1, REPEAT_ONE = 2, REPEAT_ALL = 3, PLAY_OPTION_COUNT = 4 };
    enum PlayerState { STATE_IDLE = 0, STATE_PLAYING = 1, STATE_PAUSED = 2, STATE_COMPLETED = 3 };

    // A player action kept for later, so that a run of them follows each other's events.
    struct ActionUnit {
        enum Type { PLAY = 0, PAUSE = 1, RESUME = 2, STOP = 3, SEEK = 4 };
        int type = PLAY;
        float time = 0.0f;
        std::string videoPath;
    };

    static constexpr const char* kRecordName = "video_player";
    static constexpr float kIdleSecondsToFullScreen = 5.0f;
    // How far the search for a stored episode looks before it gives up.
    static constexpr int kMaxEpisodeSearch = 100;

    static void setInitialVideoPath(const std::string& path) { _curVideoPath = path; }
    static const std::string& getCurrentVideoPath() { return _curVideoPath; }
    static void setPlayOption(int option) { _playOption = option; }
    static int getPlayOption() { return _playOption; }

    static CVideoPlayerScene* create();
    static engine::Scene* createScene();
    ~CVideoPlayerScene() override;

    bool init() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void update(float dt) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;
    void procMenu(const std::string& name) override;

    void showPlayOptionMenu(int option);
    void syncMenus();
    void createPreviewImages();
    void showPreviewImage(bool reset);
    void activatePlayMenu(bool play);
    void videoEventCallback(engine::Ref* sender, int event);
    void playbackIsCompleted();
    void lazyPlayVideo(const std::string& path);
    void playVideo(const std::string& path);
    void resetPlayer();
    void checkAppEnteringForeground();
    void doFirstReservedAction();
    void procAction(const ActionUnit& action);

    // Neighbouring episodes are not kept on this device: both are empty.
    std::string getPrevAniPath() const { return std::string(); }
    std::string getNextAniPath() const { return std::string(); }
    // The first stored episode of the current video's series, counting from the first when restart is
    // set and from the one after the last found otherwise; empty when none is stored.
    std::string getFirstExistingAniPath(bool restart);

    bool isPlayerLocked() const;
    bool isProgressBarTouched(const engine::Vec2& point) const;
    float getPercentageOfProgressBarFromTouchPoint(const engine::Vec2& point) const;

    CVideoPlayer* getVideoView() const { return _videoView; }
    int getState() const { return _state; }
    int getReportedState() const { return _reportedState; }
    float getDuration() const { return _duration; }
    float getPosition() const { return _position; }
    float getIdleTime() const { return _idleTime; }
    bool isRestoring() const { return _isRestoring; }
    size_t getReservedActionCount() const { return _reservedActions.size(); }
    const engine::Rect& getSeekArea() const { return _seekArea; }

    // The labels' "mm:ss" of whole seconds.
    static std::string formatTime(float seconds);

protected:
    CVideoPlayerScene() = default;

private:
    void showTimes();
    // What plays after the end, by the play option; empty for nothing.
    std::string nextVideoAfterCompletion();
    void pressMenu(const std::string& name);

    static inline int _playOption = PLAY_ONE;
    static inline std::string _curVideoPath;
    static inline int _episodeCounter = 0;

    CVideoPlayer* _videoView = nullptr;
    int _state = STATE_IDLE;
    float _duration = 0.0f;
    float _position = 0.0f;
    float _prevPosition = 0.0f;
    engine::Label* _elapsedLabel = nullptr;
    engine::Label* _remainedLabel = nullptr;
    CProgressTimer* _progress = nullptr;
    float _idleTime = 0.0f;
    bool _isRestoring = false;
    int _reportedState = STATE_IDLE;
    float _resumePosition = 0.0f;
    std::deque<ActionUnit> _reservedActions;
    std::map<int, engine::Node*> _previews;
    engine::Rect _seekArea;
};
