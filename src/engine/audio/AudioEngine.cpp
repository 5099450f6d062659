/*
 * Keeps a table of plays by id and runs them either on mixer channels or, without sound, on a
 * clock advanced by update. Clips are cached by full path and shared between plays. A play whose
 * clip is still decoding waits until update finds it ready and gives it a channel. Plays that end
 * by themselves move to the ended list, and update calls their finish callbacks last; stopped
 * plays are dropped without one. The device is opened on first use and closed by end, after which
 * the next use tries again.
 */
#include "engine/audio/AudioEngine.h"

#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace engine {

namespace {

constexpr int kInitialChannels = 32;

// One play of a clip. With a device it owns a mixer channel; without one (or while its clip cannot be
// heard) it keeps its own position.
struct Play {
    std::string path;
    std::shared_ptr<AudioClip> clip;
    // A value of -1 means no channel, and the play's own clock in played applies.
    int channel = -1;
    bool loop = false;
    // Can differ from loop: after a seek into the clip, the mixer plays the rest once while loop
    // stays set.
    bool loopedByMixer = false;
    bool paused = false;
    bool waiting = false; // its clip is still decoding; the sound starts when it is done
    float volume = 1.0f;
    double base = 0.0;               // seconds into the clip where the current run on the channel began
    // The mixer reads this chunk while the run lasts, so it must live until the channel is halted
    // or given another chunk.
    std::unique_ptr<Mix_Chunk> view; // the clip from base on, for a run that starts inside it
    double played = 0.0;  // seconds before the last resume (device) or position in the pass (silent)
    Uint64 resumedAt = 0; // SDL ticks of the last start or resume, device only
    AudioEngine::FinishCallback onFinish;
};

struct State {
    bool initialized = false;
    bool silent = true;
    int nextId = 0;
    std::map<std::string, std::shared_ptr<AudioClip>> cache;
    std::set<std::string> reported;
    std::map<int, Play> plays;
    // Plays that are over but whose callbacks have not run yet; they can no longer be found by id.
    std::vector<std::pair<int, Play>> ended;
};

State& state() {
    static State instance;
    return instance;
}

void reportOnce(const std::string& path, const std::string& message) {
    // The insertion succeeds just the first time a path is seen, so one file gives one log line
    // even if it is requested every frame.
    if (state().reported.insert(path).second) {
        log("AudioEngine: %s", message.c_str());
    }
}

int mixerVolume(float volume) {
    // The mixer's scale ends at 128, so 0.5 becomes 64.
    return int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

std::shared_ptr<AudioClip> clipFor(const std::string& filePath) {
    // Must come first, because whether a device opened decides if the clip is decoded or measured.
    AudioEngine::lazyInit();
    const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(filePath);
    if (fullPath.empty() || !FileUtils::getInstance()->isFileExist(fullPath)) {
        FileUtils::getInstance()->reportMissing(filePath);
        reportOnce(filePath, "sound file not found: " + filePath);
        return nullptr;
    }
    State& s = state();
    if (const auto it = s.cache.find(fullPath); it != s.cache.end()) {
        return it->second;
    }
    std::string error;
    std::shared_ptr<AudioClip> clip = AudioClip::load(fullPath, !s.silent, error);
    if (!clip) {
        reportOnce(filePath, "cannot decode sound file " + fullPath + ": " + error);
        return nullptr;
    }
    // Failures are not cached, so a later request tries the file again.
    s.cache[fullPath] = clip;
    return clip;
}

Play* find(int audioId) {
    const auto it = state().plays.find(audioId);
    return it == state().plays.end() ? nullptr : &it->second;
}

// A channel that the mixer hands out again has finished its previous clip on its own.
void reapChannel(int channel, int newId) {
    State& s = state();
    for (auto it = s.plays.begin(); it != s.plays.end();) {
        // The new play may already be in the table with this channel, so it is excluded. The old
        // one must leave, or it would take the new sound's playing state for its own.
        if (it->first != newId && it->second.channel == channel) {
            s.ended.emplace_back(it->first, std::move(it->second));
            it = s.plays.erase(it);
        } else {
            ++it;
        }
    }
}

int startChannel(Mix_Chunk* chunk, bool loop) {
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) {
        // Passing -1 just asks for the count, so a full mixer grows from 32 channels to 64 and the
        // play is tried again.
        Mix_AllocateChannels(Mix_AllocateChannels(-1) * 2);
        channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    }
    return channel;
}

// Seconds played since the current run began, without base. With 2.0 stored and a resume 1500 ms
// ago the result is 3.5; while paused the stored value stands still.
double elapsed(const Play& play) {
    if (play.channel < 0 || play.paused) {
        return play.played;
    }
    return play.played + double(SDL_GetTicks64() - play.resumedAt) / 1000.0;
}

void pauseChannel(int channel) {
    // The mixer takes -1 to mean all channels, so a play without one must not get through.
    if (channel < 0) {
        return;
    }
    Mix_Pause(channel);
    if (!Mix_Paused(channel)) {
        // The mixer marks a pause with the current tick, which is 0 in SDL's first millisecond.
        SDL_Delay(1);
        Mix_Pause(channel);
    }
}

// Starts the clip from play.base on the given channel, or on any free one for -1. A run from the top loops
// in the mixer; one from inside the clip plays to the end and starts again from the top if it loops.
int startRun(Play& play, int channel) {
    Mix_Chunk* chunk = play.clip->chunk();
    std::unique_ptr<Mix_Chunk> view;
    if (play.base > 0) {
        int frequency = 0;
        int channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&frequency, &format, &channels);
        const Uint32 frameBytes = Uint32(channels * (SDL_AUDIO_BITSIZE(format) / 8));
        // Leaves out a partial frame at the end, so the offset stays on a frame boundary even when
        // it is capped.
        const Uint32 whole = chunk->alen - chunk->alen % std::max<Uint32>(frameBytes, 1);
        // At 44100 Hz with 4-byte frames, a base of 1.5 seconds gives 66150 frames, or 264600
        // bytes. Rounding down to whole frames before multiplying keeps samples and channels
        // aligned.
        const Uint32 offset = std::min(whole, Uint32(play.base * frequency) * frameBytes);
        view = std::make_unique<Mix_Chunk>(*chunk);
        // The view borrows the clip's samples, and this marks them as not its own to free. The
        // play's shared clip keeps them alive.
        view->allocated = 0;
        view->abuf += offset;
        view->alen -= offset;
        chunk = view.get();
    }
    // Looping a view in the mixer would repeat just the tail of the clip, so hasEnded restarts
    // such a run from the top instead.
    const bool loopRun = play.loop && play.base <= 0;
    const int used =
        channel < 0 ? startChannel(chunk, loopRun) : Mix_PlayChannel(channel, chunk, loopRun ? -1 : 0);
    // On failure the play's channel, view and clock are left as they were.
    if (used < 0) {
        log("AudioEngine: cannot play %s: %s", play.path.c_str(), Mix_GetError());
        return used;
    }
    play.view = std::move(view); // the mixer has let go of the previous run
    play.channel = used;
    play.loopedByMixer = loopRun;
    play.played = 0.0;
    play.resumedAt = SDL_GetTicks64();
    // A channel keeps the volume of its previous user, so it is set for every run.
    Mix_Volume(used, mixerVolume(play.volume));
    // A play can be paused while waiting, or moved while paused; it must take its channel and stay
    // paused.
    if (play.paused) {
        pauseChannel(used);
    }
    return used;
}

// Gives a play its channel once its clip is decoded; a clip that failed to decode keeps time silently.
bool startOnChannel(Play& play) {
    play.waiting = false;
    if (!play.clip->chunk()) {
        // The silent clock starts from any position that was set while the clip was decoding.
        play.played = play.base;
        return false;
    }
    return startRun(play, -1) >= 0;
}

void startDecodedPlays() {
    // Started channels are noted first and reaped afterwards, because reaping erases from the
    // table being walked.
    std::vector<std::pair<int, int>> started;
    for (auto& [id, play] : state().plays) {
        if (play.waiting && play.clip->isReady() && startOnChannel(play)) {
            started.emplace_back(id, play.channel);
        }
    }
    for (const auto& [id, channel] : started) {
        reapChannel(channel, id);
    }
}

void halt(Play& play) {
    // Halting channel -1 would silence every channel.
    if (play.channel >= 0) {
        Mix_HaltChannel(play.channel);
    }
}

// Reports whether a play is over, and on the way advances the silent clock or restarts a loop the
// mixer did not repeat. It must therefore run once per play and frame.
bool hasEnded(Play& play, float dt) {
    if (play.waiting) {
        return false;
    }
    const double length = play.clip->duration();
    if (play.channel < 0) {
        if (play.paused) {
            return false;
        }
        play.played += dt;
        if (play.played < length) {
            return false;
        }
        if (play.loop) {
            // Keeps the overshoot: with a length of 2, a position of 2.3 becomes 0.3.
            play.played = length > 0 ? std::fmod(play.played, length) : 0.0;
            return false;
        }
        return true;
    }
    // The mixer also counts a paused channel as playing, so a pause does not look like an end.
    if (Mix_Playing(play.channel)) {
        return false;
    }
    if (play.loop) {
        // A run that the mixer did not repeat itself: carry on from the top, on the same channel so that
        // no other play's finished channel is taken before its end is seen.
        play.base = 0.0;
        if (startRun(play, play.channel) >= 0) {
            return false;
        }
    }
    return true;
}

} // namespace

bool AudioEngine::lazyInit() {
    State& s = state();
    if (s.initialized) {
        return !s.silent;
    }
    // Set before the attempt, so a missing device is not tried again on each call.
    s.initialized = true;
    s.silent = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("AudioEngine: no sound device (%s); running silently", SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log("AudioEngine: cannot open the sound device (%s); running silently", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kInitialChannels);
    s.silent = false;
    return true;
}

bool AudioEngine::isSilent() {
    lazyInit();
    return state().silent;
}

void AudioEngine::end() {
    State& s = state();
    if (!s.initialized) {
        return;
    }
    // Plays and cached clips go before the device closes: channels are halted while their chunks
    // still exist, and a clip's destructor waits for its background decode, which needs the mixer.
    // Pending finish callbacks are dropped.
    stopAll();
    s.ended.clear();
    s.cache.clear();
    s.reported.clear();
    if (!s.silent) {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    s.initialized = false;
    s.silent = true;
}

int AudioEngine::play2d(const std::string& filePath, bool loop, float volume) {
    std::shared_ptr<AudioClip> clip = clipFor(filePath);
    if (!clip) {
        return INVALID_AUDIO_ID;
    }
    State& s = state();
    Play play;
    play.path = filePath;
    play.clip = clip;
    play.loop = loop;
    play.loopedByMixer = loop;
    play.volume = std::clamp(volume, 0.0f, 1.0f);
    if (!s.silent) {
        play.waiting = true;
        // A clip still decoding leaves the play waiting, and one that failed to decode plays
        // silently; both get an id. Just a decoded clip that found no channel makes the call fail.
        if (clip->isReady() && !startOnChannel(play) && clip->chunk()) {
            return INVALID_AUDIO_ID;
        }
    }
    const int id = s.nextId++;
    if (s.nextId < 0) {
        s.nextId = 0;
    }
    const int channel = play.channel;
    s.plays[id] = std::move(play);
    if (channel >= 0) {
        // Done after the play is stored, so the finished play that held this channel before is
        // moved to the ended list and still gets its callback.
        reapChannel(channel, id);
    }
    return id;
}

void AudioEngine::stop(int audioId) {
    const auto it = state().plays.find(audioId);
    if (it == state().plays.end()) {
        return;
    }
    // Moved out of the table but kept alive until after the halt, since the mixer may be reading
    // its view.
    Play play = std::move(it->second);
    state().plays.erase(it);
    halt(play);
}

void AudioEngine::stopAll() {
    // Plays already in the ended list are not touched, so their callbacks still run at the next
    // update.
    std::map<int, Play> plays = std::exchange(state().plays, {});
    for (auto& [id, play] : plays) {
        halt(play);
    }
}

void AudioEngine::pause(int audioId) {
    Play* play = find(audioId);
    if (!play || play->paused) {
        return;
    }
    // Must be read before paused is set, because elapsed then returns the old stored value.
    play->played = elapsed(*play);
    play->paused = true;
    pauseChannel(play->channel);
}

void AudioEngine::resume(int audioId) {
    Play* play = find(audioId);
    if (!play || !play->paused) {
        return;
    }
    play->paused = false;
    // The clock restarts from now, so the time spent paused is not counted.
    play->resumedAt = SDL_GetTicks64();
    if (play->channel >= 0) {
        Mix_Resume(play->channel);
    }
}

void AudioEngine::pauseAll() {
    for (auto& [id, play] : state().plays) {
        pause(id);
    }
}

void AudioEngine::resumeAll() {
    for (auto& [id, play] : state().plays) {
        resume(id);
    }
}

void AudioEngine::setVolume(int audioId, float volume) {
    if (Play* play = find(audioId)) {
        // Stored even without a channel; startRun applies it when a waiting play starts.
        play->volume = std::clamp(volume, 0.0f, 1.0f);
        if (play->channel >= 0) {
            Mix_Volume(play->channel, mixerVolume(play->volume));
        }
    }
}

float AudioEngine::getVolume(int audioId) {
    const Play* play = find(audioId);
    return play ? play->volume : 0.0f;
}

void AudioEngine::setLoop(int audioId, bool loop) {
    Play* play = find(audioId);
    if (!play || play->loop == loop) {
        return;
    }
    play->loop = loop;
    if (!loop && play->loopedByMixer && play->channel >= 0) {
        // The mixer repeats this channel by itself: let it run to the end of the current pass.
        const double length = play->clip->duration();
        // With a length of 10 and 23.5 seconds elapsed, 6.5 seconds remain and the channel expires
        // after 6500 ms. The minimum of 1 matters because the mixer reads zero as no expiry.
        const double left = length > 0 ? length - std::fmod(elapsed(*play), length) : 0.0;
        Mix_ExpireChannel(play->channel, std::max(1, int(std::lround(left * 1000))));
    } else if (loop && play->loopedByMixer && play->channel >= 0) {
        // Looping was switched off and on again within a pass, so the pending expiry is cancelled.
        // A run the mixer plays once needs nothing here, as hasEnded looks at loop when it
        // finishes.
        Mix_ExpireChannel(play->channel, -1);
    }
}

bool AudioEngine::setCurrentTime(int audioId, float seconds) {
    Play* play = find(audioId);
    if (!play) {
        return false;
    }
    const double t = std::clamp(double(seconds), 0.0, double(play->clip->duration()));
    play->base = t;
    // The position is just remembered, and the run starts there once the clip is decoded.
    if (play->waiting) {
        return true;
    }
    if (play->channel < 0) {
        play->played = t;
        return true;
    }
    // Starting on the same channel replaces the current sound and resets the elapsed time, so base
    // alone carries the new position.
    return startRun(*play, play->channel) >= 0;
}

float AudioEngine::getCurrentTime(int audioId) {
    const Play* play = find(audioId);
    if (!play) {
        return TIME_UNKNOWN;
    }
    if (play->waiting) {
        return float(play->base);
    }
    if (play->channel < 0) {
        return float(play->played);
    }
    const double length = play->clip->duration();
    const double t = play->base + elapsed(*play);
    // With base 8, 5 seconds elapsed and length 10, a looping play is at 3 and a single one is
    // held at 10.
    return float(play->loop && length > 0 ? std::fmod(t, length) : std::min(t, length));
}

bool AudioEngine::isLoop(int audioId) {
    const Play* play = find(audioId);
    return play && play->loop;
}

AudioEngine::AudioState AudioEngine::getState(int audioId) {
    const Play* play = find(audioId);
    if (!play) {
        return AudioState::ERROR;
    }
    // A play waiting for its clip counts as playing.
    return play->paused ? AudioState::PAUSED : AudioState::PLAYING;
}

float AudioEngine::getDuration(int audioId) {
    const Play* play = find(audioId);
    return play ? play->clip->duration() : TIME_UNKNOWN;
}

void AudioEngine::setFinishCallback(int audioId, FinishCallback callback) {
    // Replaces any earlier callback. A play that has already ended is no longer found, so setting
    // one then has no effect.
    if (Play* play = find(audioId)) {
        play->onFinish = std::move(callback);
    }
}

bool AudioEngine::preload(const std::string& filePath) {
    // For a large file true means it was found and measured; its decoding may still be running or
    // fail later.
    return clipFor(filePath) != nullptr;
}

void AudioEngine::uncache(const std::string& filePath) {
    State& s = state();
    const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(filePath);
    const auto it = s.cache.find(fullPath);
    if (it == s.cache.end()) {
        return;
    }
    // Ids are collected first because stop erases from the table being walked.
    std::vector<int> users;
    for (const auto& [id, play] : s.plays) {
        if (play.clip == it->second) {
            users.push_back(id);
        }
    }
    for (const int id : users) {
        stop(id);
    }
    // Ended plays hold the clip too; removing them also drops their callbacks.
    std::erase_if(s.ended, [&](const auto& entry) { return entry.second.clip == it->second; });
    s.cache.erase(it);
}

void AudioEngine::uncacheAll() {
    stopAll();
    state().ended.clear();
    state().cache.clear();
}

void AudioEngine::update(float dt) {
    State& s = state();
    // Runs before the end check, so a finished play whose channel is taken here still gets its
    // callback in this update.
    startDecodedPlays();
    for (auto it = s.plays.begin(); it != s.plays.end();) {
        if (hasEnded(it->second, dt)) {
            s.ended.emplace_back(it->first, std::move(it->second));
            it = s.plays.erase(it);
        } else {
            ++it;
        }
    }
    std::vector<std::pair<int, Play>> ended;
    // Callbacks may start, stop or uncache sounds and so change the shared lists, so they run from
    // a local list. Plays that end meanwhile wait for the next update.
    ended.swap(s.ended);
    for (auto& [id, play] : ended) {
        if (play.onFinish) {
            play.onFinish(id, play.path);
        }
    }
}

} // namespace engine
