/*
 * Keeps the playing time of a video and drives the decoder and the audio engine from it. The
 * control calls change the state at once but only queue their events; update() advances the time,
 * fetches the frame and then delivers the queue.
 */
#include "engine/video/VideoPlayback.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"

#include <algorithm>

namespace engine {

VideoPlayback::~VideoPlayback() {
    stopSound();
}

void VideoPlayback::startSound(double t) {
    // Ends the earlier play first, so one video has at most one sound running.
    stopSound();
    if (!decoder_.hasSoundTrack()) {
        return;
    }
    audioId_ = AudioEngine::play2d(fileName_);
    if (t > 0) {
        AudioEngine::setCurrentTime(audioId_, float(t));
    }
}

void VideoPlayback::stopSound() {
    if (audioId_ != AudioEngine::INVALID_AUDIO_ID) {
        AudioEngine::stop(audioId_);
        audioId_ = AudioEngine::INVALID_AUDIO_ID;
    }
}

void VideoPlayback::setFileName(const std::string& fileName) {
    // Setting the same name again changes nothing: playback goes on, and a file that failed is not
    // tried again.
    if (fileName == fileName_) {
        return;
    }
    stopSound();
    fileName_ = fileName;
    decoder_.close();
    openedName_.clear();
    failed_ = false;
    // Closing the decoder frees the picture this pointed to.
    frame_ = nullptr;
    time_ = 0.0;
    state_ = State::IDLE;
}

bool VideoPlayback::ensureOpen() {
    if (decoder_.isOpen() && openedName_ == fileName_) {
        return true;
    }
    // Remembers the failure, so repeated calls neither reopen the file nor log again until another
    // name is set.
    if (failed_) {
        return false;
    }
    openedName_ = fileName_;
    if (!decoder_.open(fileName_)) {
        failed_ = true;
        log("VideoPlayback: %s", decoder_.getError().c_str());
        return false;
    }
    return true;
}

void VideoPlayback::complete() {
    stopSound();
    state_ = State::COMPLETED;
    emit(EventType::COMPLETED);
}

void VideoPlayback::play() {
    if (state_ == State::PAUSED) {
        resume();
        return;
    }
    if (!ensureOpen()) {
        complete();
        return;
    }
    // Reached from each state but PAUSED, so calling play() while playing starts over.
    time_ = 0.0;
    frame_ = decoder_.frameAt(0.0);
    startSound(0.0);
    state_ = State::PLAYING;
    emit(EventType::PLAYING);
}

void VideoPlayback::pause() {
    if (state_ != State::PLAYING) {
        return;
    }
    state_ = State::PAUSED;
    AudioEngine::pause(audioId_);
    emit(EventType::PAUSED);
}

void VideoPlayback::resume() {
    if (state_ != State::PAUSED) {
        return;
    }
    state_ = State::PLAYING;
    AudioEngine::resume(audioId_);
    emit(EventType::PLAYING);
}

void VideoPlayback::stop() {
    if (state_ == State::IDLE || state_ == State::STOPPED) {
        return;
    }
    state_ = State::STOPPED;
    stopSound();
    // The time returns to 0 but frame_ is kept, so the last picture remains available.
    time_ = 0.0;
    emit(EventType::STOPPED);
}

void VideoPlayback::seekTo(float seconds) {
    if (!ensureOpen()) {
        complete();
        return;
    }
    time_ = std::max(0.0, std::min(double(seconds), decoder_.getDuration()));
    decoder_.seek(time_);
    frame_ = decoder_.frameAt(time_);
    // ERROR is taken to mean that no sound is left under this id, as after complete() or stop(),
    // so a new one starts at the new time.
    if (AudioEngine::getState(audioId_) == AudioEngine::AudioState::ERROR) {
        startSound(time_);
    } else {
        AudioEngine::setCurrentTime(audioId_, float(time_));
        AudioEngine::resume(audioId_);
    }
    state_ = State::PLAYING;
    emit(EventType::PLAYING);
}

float VideoPlayback::getDuration() const {
    return float(decoder_.getDuration());
}

const VideoFrame* VideoPlayback::update(float dt) {
    if (state_ == State::PLAYING && decoder_.isOpen()) {
        // Stops exactly at the end: 9.99 plus 0.05 in a 10 s video gives 10, which isEnded()
        // accepts.
        time_ = std::min(time_ + double(dt), decoder_.getDuration());
        frame_ = decoder_.frameAt(time_);
        if (!frame_ || decoder_.isEnded(time_)) {
            if (!frame_) {
                log("VideoPlayback: %s", decoder_.getError().c_str());
            }
            complete();
        }
    }
    // Events that a callback causes wait for the next update, so a callback can never loop here.
    std::deque<EventType> events;
    events.swap(pending_);
    for (const EventType type : events) {
        if (callback_) {
            callback_(type);
        }
    }
    // Read after the callbacks, because one may call setFileName(), which clears it.
    return frame_;
}

} // namespace engine
