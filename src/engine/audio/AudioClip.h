#pragma once

#include <future>
#include <memory>
#include <string>
#include <utility>

struct Mix_Chunk;

namespace engine {

// AudioClip is one sound file made ready to play: decoded into the mixer's format when a sound device is
// open, or only measured when the game runs silently, so that a silent clip still lasts as long as the
// real one. A large file (a music track) is checked and measured at once but decoded in the background,
// so starting it does not hold up a frame; its plays begin when the decoding is done. Loading checks the
// file either way, so a broken sound is reported the same with or without a device.
class AudioClip {
public:
    // Files above this size decode in the background.
    static constexpr long kBackgroundBytes = 128 * 1024;

    // Decodes (withDevice) or measures the file at fullPath; null with the reason in error on failure.
    static std::unique_ptr<AudioClip> load(const std::string& fullPath, bool withDevice, std::string& error);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // Whether the decoding is over (always true for a silent or small clip). Main thread only.
    bool isReady();
    // The decoded sound; null for a silent clip or one whose background decoding failed.
    Mix_Chunk* chunk() const { return chunk_; }
    // Length of one pass in seconds.
    float duration() const { return duration_; }

private:
    using Decoded = std::pair<Mix_Chunk*, std::string>;

    AudioClip() = default;
    static bool measure(const std::string& fullPath, float& seconds, std::string& error);
    static Decoded decode(const std::string& fullPath);
    static Decoded decodeLarge(const std::string& fullPath, float seconds);
    static float lengthOf(const Mix_Chunk* chunk);

    std::string path_;
    Mix_Chunk* chunk_ = nullptr;
    float duration_ = 0.0f;
    std::future<Decoded> decoding_;
};

} // namespace engine
