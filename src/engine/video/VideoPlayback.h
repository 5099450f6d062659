#pragma once

#include "engine/video/VideoDecoder.h"

#include <deque>
#include <functional>
#include <string>

namespace engine {

// VideoPlayback is the clock and the state of a playing video, apart from how it is shown: play, pause,
// resume, stop and seek move it between its states, update(dt) runs the clock and hands out the frame to
// show. Its events come from update(), never from inside the call that caused them, in the order they
// happened. A seek goes on playing and says so with PLAYING. A file that is missing or broken is
// reported once in the log and still completes, so whoever waits for the end is never stuck. A sound track
// plays through the audio engine and follows the picture's play, pause, seek and stop.
class VideoPlayback {
public:
    VideoPlayback() = default;
    ~VideoPlayback();
    VideoPlayback(const VideoPlayback&) = delete;
    VideoPlayback& operator=(const VideoPlayback&) = delete;

    enum class EventType { PLAYING = 0, PAUSED = 1, STOPPED = 2, COMPLETED = 3 };
    enum class State { IDLE = 0, PLAYING = 1, PAUSED = 2, STOPPED = 3, COMPLETED = 4 };
    using EventCallback = std::function<void(EventType)>;

    void setFileName(const std::string& fileName);
    const std::string& getFileName() const { return fileName_; }
    void setEventCallback(EventCallback callback) { callback_ = std::move(callback); }

    // Starts from the beginning (or goes on after a pause).
    void play();
    void pause();
    void resume();
    void stop();
    void seekTo(float seconds);

    bool isPlaying() const { return state_ == State::PLAYING; }
    State getState() const { return state_; }
    float getDuration() const;
    float getCurrentTime() const { return float(time_); }

    // Runs the clock by dt while playing, then delivers the events. Returns the frame to show now, or null
    // when there is none (nothing opened, or the file could not be read).
    const VideoFrame* update(float dt);
    // The frame shown at the current time, or null.
    const VideoFrame* getFrame() const { return frame_; }
    // The audio engine's id of the sound track's play, or INVALID_AUDIO_ID when none plays.
    int getAudioId() const { return audioId_; }

private:
    bool ensureOpen();
    void emit(EventType type) { pending_.push_back(type); }
    void complete();
    void startSound(double t);
    void stopSound();

    VideoDecoder decoder_;
    std::string fileName_;
    std::string openedName_;
    bool failed_ = false;
    State state_ = State::IDLE;
    double time_ = 0.0;
    const VideoFrame* frame_ = nullptr;
    std::deque<EventType> pending_;
    int audioId_ = -1;
    EventCallback callback_;
};

} // namespace engine
