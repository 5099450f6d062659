#pragma once

#include <memory>
#include <string>

struct Mix_Chunk;

namespace engine {

// AudioClip is one sound file made ready to play: decoded into the mixer's format when a sound device is
// open, or only measured when the game runs silently, so that a silent clip still lasts as long as the
// real one. Loading checks the file either way, so a broken sound is reported the same with or without a
// device.
class AudioClip {
public:
    // Decodes (withDevice) or measures the file at fullPath; null with the reason in error on failure.
    static std::unique_ptr<AudioClip> load(const std::string& fullPath, bool withDevice, std::string& error);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    Mix_Chunk* chunk() const { return chunk_; }
    // Length of one pass in seconds.
    float duration() const { return duration_; }

private:
    AudioClip() = default;
    static bool measure(const std::string& fullPath, float& seconds, std::string& error);

    Mix_Chunk* chunk_ = nullptr;
    float duration_ = 0.0f;
};

} // namespace engine
