#pragma once

#include "engine/base/RefPtr.h"
#include "engine/render/Texture2D.h"
#include "engine/video/VideoPlayback.h"
#include "engine/widgets/Widget.h"

#include <functional>
#include <string>

namespace engine::ui {

// VideoPlayer shows a video inside its box, with its sound: the picture is decoded as the frames go by and
// drawn beneath the widget's children, stretched over the box or, with the aspect ratio kept, centred in it.
// Full-screen mode draws it over the whole visible screen instead. Events arrive in a later frame than the
// call that caused them; a seek is followed by PLAYING, and a missing or broken file still ends with
// COMPLETED.
class VideoPlayer : public Widget {
public:
    enum class EventType { PLAYING = 0, PAUSED = 1, STOPPED = 2, COMPLETED = 3 };
    using ccVideoPlayerCallback = std::function<void(Ref* sender, EventType event)>;

    static VideoPlayer* create();
    bool init() override;

    void setFileName(const std::string& fileName);
    const std::string& getFileName() const { return _playback.getFileName(); }
    void play();
    void pause();
    void resume();
    void stop();
    void seekTo(float seconds);
    bool isPlaying() const { return _playback.isPlaying(); }
    float getDuration() const { return _playback.getDuration(); }
    float getCurrentTime() const { return _playback.getCurrentTime(); }

    void setKeepAspectRatioEnabled(bool enabled) { _keepAspectRatio = enabled; }
    bool isKeepAspectRatioEnabled() const { return _keepAspectRatio; }
    void setFullScreenEnabled(bool enabled) { _fullScreen = enabled; }
    bool isFullScreenEnabled() const { return _fullScreen; }

    void addEventListener(ccVideoPlayerCallback callback) { _callback = std::move(callback); }

    void update(float dt) override;
    void onEnter() override;
    void draw(Renderer& renderer, const Mat4& transform, uint32_t flags) override;

protected:
    VideoPlayer() = default;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;

private:
    void onPlaybackEvent(VideoPlayback::EventType event);
    void showFrame(const VideoFrame& frame);
    // The rectangle the picture covers, in the widget's own space.
    Rect pictureRect() const;

    VideoPlayback _playback;
    RefPtr<Texture2D> _texture;
    double _shownTime = -1.0;
    bool _keepAspectRatio = false;
    bool _fullScreen = false;
    ccVideoPlayerCallback _callback;
};

} // namespace engine::ui
