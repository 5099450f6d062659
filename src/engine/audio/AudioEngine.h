#pragma once

#include <functional>
#include <string>

namespace engine {

// AudioEngine plays the game's music and sound effects. Every play gets a fresh id, and music tracks and
// effects share that one id space, so several tracks can play at once beside the effects. Finish callbacks
// report a natural end only (a stop reports nothing) and are delivered on the main thread by update(),
// which the director calls once a frame. Without a sound device the engine runs silently: every call
// behaves the same and a clip still ends after its real length, so game logic that waits for the end
// goes on. A music track starts without holding up the frame: it is decoded in the background and
// heard once that is done. A sound that is missing or cannot be decoded yields INVALID_AUDIO_ID and one
// logged error naming the file.
class AudioEngine {
public:
    static constexpr int INVALID_AUDIO_ID = -1;
    static constexpr float TIME_UNKNOWN = -1.0f;

    enum class AudioState { ERROR = -1, INITIALIZING = 0, PLAYING = 1, PAUSED = 2 };

    using FinishCallback = std::function<void(int audioId, const std::string& filePath)>;

    // Opens the sound device; false means the game runs silently (which still works). Called by the
    // first play or preload when the game has not called it.
    static bool lazyInit();
    static bool isSilent();
    // Stops everything, drops the cache and closes the device.
    static void end();

    // Plays a resource name or absolute path; volume is 0..1. Returns the id or INVALID_AUDIO_ID.
    static int play2d(const std::string& filePath, bool loop = false, float volume = 1.0f);
    static void stop(int audioId);
    static void stopAll();
    static void pause(int audioId);
    static void resume(int audioId);
    static void pauseAll();
    static void resumeAll();
    static void setVolume(int audioId, float volume);
    static float getVolume(int audioId);
    static void setLoop(int audioId, bool loop);
    static bool isLoop(int audioId);
    static AudioState getState(int audioId);
    // Length of one pass of the id's clip in seconds, or TIME_UNKNOWN.
    static float getDuration(int audioId);
    // Moves a play to a time in seconds into its clip (clamped to the clip); false for an unknown id.
    static bool setCurrentTime(int audioId, float seconds);
    static float getCurrentTime(int audioId);
    static void setFinishCallback(int audioId, FinishCallback callback);

    // Loads a clip ahead of its first play; false when it is missing or broken.
    static bool preload(const std::string& filePath);
    // Stops the plays of a clip and frees it.
    static void uncache(const std::string& filePath);
    static void uncacheAll();

    // Once a frame on the main thread: notices the clips that ended (a silent clip ends after dt has
    // added up to its length) and calls their finish callbacks.
    static void update(float dt);
};

} // namespace engine
