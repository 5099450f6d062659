#pragma once

#include "engine/video/VideoPlayer.h"
#include "engine/widgets/Widget.h"
#include "ui/LayerBase.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

namespace engine {
class Ref;
namespace ui {
class Button;
class ImageView;
class LoadingBar;
class Text;
} // namespace ui
} // namespace engine

class CVideoPlayer;

// A tutorial video in a popup: title, timed subtitles, play, pause, replay and close, a progress bar,
// and still pictures of the first and last frames while the video is not playing. After a trip of the
// app to the background it reopens the video at the position reached and restores a pause. When it
// closes it ends the tutorial step; a replay from a stage resumes the stage. Its clicks pass while a
// tutorial runs.
class LayerTutorialVideo : public LayerBase {
public:
    // Play states, as the player's events report them.
    enum PlayState {
        PLAY_STATE_STOPPED = 0,
        PLAY_STATE_PLAYING = 1,
        PLAY_STATE_PAUSED = 2,
        PLAY_STATE_COMPLETED = 3,
    };

    // One subtitle: when it is shown, in seconds from the start, and its text.
    struct SmiData {
        float time = 0.0f;
        std::string text;
    };

    // One step of reopening the video after the background.
    struct ActionUnit {
        enum Kind {
            KIND_PLAY_FILE = 0,
            KIND_PAUSE = 1,
            KIND_RESUME = 2,
            KIND_STOP = 3,
            KIND_SEEK = 4,
        };
        int kind = KIND_PLAY_FILE;
        float time = 0.0f;
        std::string path;
    };

    // Delay of the replay and of each reopening step, in seconds.
    static constexpr float kLazyActionDelay = 0.034f;

    static LayerTutorialVideo* create();
    ~LayerTutorialVideo() override;

    void update(float dt) override;
    void SetupLayoutScene() override;
    // "video_path", "title_key", "is_replay" (true when absent) and the subtitles "smi_time_<n>" with
    // "smi_key_<n>".
    void SetData(ArgumentMap* arguments) override;
    bool OnBtnClick(engine::Ref* sender, const std::string& callbackName,
                    const engine::Value& value) override;
    void OnAniEnded(const std::string& name) override;
    // Takes no message.
    bool HandleMessage(std::shared_ptr<Messaging::Message>) override { return false; }
    void OnEnter() override;
    void OnHide() override;

    void onButtonClose();
    void onButtonPlay();
    void playVideo(const std::string& path);
    void lazyPlayVideo(const std::string& path);
    void resetPlayer();
    void closePopup();
    void setSmi();
    void showThumbnail(bool show, bool begin);
    void createVideoPlayer();
    void videoEventCallback(engine::Ref* sender, engine::ui::VideoPlayer::EventType event);
    void playbackIsCompleted();
    void checkAppEnteringForeground();
    void doFirstReservedAction();
    void lazyDoAction(const ActionUnit& action);
    void procAction(const ActionUnit& action);
    // Any touch on the screen area restarts the idle time.
    void onScreenTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

protected:
    LayerTutorialVideo();
    friend class LayerBase;

private:
    std::string m_VideoPath;
    // Only mode 0, the question whether to go on, is used.
    int m_CompletionMode = 0;
    CVideoPlayer* m_VideoPlayer = nullptr;
    int m_PlayState = PLAY_STATE_PAUSED;
    float m_Duration = 0.0f;
    float m_CurrentTime = 0.0f;
    float m_PrevTime = 0.0f;
    engine::ui::LoadingBar* m_ProgressBar = nullptr;
    float m_IdleTime = 0.0f;
    bool m_IsResuming = false;
    int m_SavedState = PLAY_STATE_STOPPED;
    float m_LastTime = 0.0f;
    std::deque<ActionUnit> m_ReservedActions;
    engine::ui::ImageView* m_Thumbnail = nullptr;
    engine::ui::Text* m_TitleText = nullptr;
    engine::ui::Text* m_SmiText = nullptr;
    std::deque<SmiData> m_Smis;
    int m_SmiIndex = 0;
    engine::ui::Button* m_PlayButton = nullptr;
    engine::ui::Button* m_PauseButton = nullptr;
    engine::ui::Button* m_ReplayButton = nullptr;
    engine::ui::Button* m_CloseButton = nullptr;
    bool m_IsReplay = true;
    bool m_HasUpdatedFrame = false;
    uint64_t m_LastUpdateFrame = 0;
};
