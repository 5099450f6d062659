#pragma once

#include "app/CSingletonBase.h"
#include "engine/audio/AudioEngine.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

// The game's voice: background music on named channels with end-of-track callbacks, and sound
// effects, each effect name at most once a frame. Its on/off switches and 0-100 volumes mirror the
// player's settings record, to which every change is written back on request.
class CSoundManager : public CSingletonBase<CSoundManager> {
public:
    using FinishCallback = std::function<void(int audioId, const std::string& filePath)>;

    static constexpr int INVALID_AUDIO_ID = engine::AudioEngine::INVALID_AUDIO_ID;
    static constexpr float TIME_UNKNOWN = engine::AudioEngine::TIME_UNKNOWN;

    // An audio engine that cannot start stops the game.
    CSoundManager();
    ~CSoundManager();
    CSoundManager(const CSoundManager&) = delete;
    CSoundManager& operator=(const CSoundManager&) = delete;

    // Applies the settings record (and writes each value back).
    bool init();

    void setBgmOn(bool on, bool save);
    void setEffectOn(bool on, bool save);
    // Clamped to 0-100.
    void setBgmVolume(int volume, bool save);
    void setEffectVolume(int volume, bool save);
    bool isBgmOn() const { return m_IsBgmOn; }
    bool isEffectOn() const { return m_IsEffectOn; }
    int getBgmVolume() const;
    int getEffectVolume() const;

    // Forgets the effects played in the previous frame; first thing of every frame.
    void updateTick();

    // The channel already playing the name is kept and answered; otherwise a new channel, or
    // INVALID_AUDIO_ID.
    int playBgm(const std::string& name, bool loop, bool stopOthers, float volumeScale,
                FinishCallback callback);
    // The engine's end of a channel, and the forgetting of a stopped one (empty path: no callback).
    void bgmPlayFinishedCallback(int audioId, const std::string& filePath);
    void stopBgm(int audioId);
    void stopBgm(const std::string& name);
    // An empty name stops every channel; otherwise every channel of another track.
    void stopAllBgms(const std::string& name);
    void pauseBgm(int audioId);
    void pauseBgm(const std::string& name);
    void resumeBgm(int audioId);
    void resumeBgm(const std::string& name);
    void pauseAllBgm();
    void resumeAllBgm();
    bool isBgmPlaying(int audioId) const;
    bool isBgmPlaying(const std::string& name);
    bool isAnyBgmPlaying();

    int playEffect(const std::string& name, bool loop, float volumeScale);
    void stopEffect(int audioId);
    void pauseEffect(int audioId);
    void resumeEffect(int audioId);

    void preloadAudioFile(const std::string& path);
    void preloadAudioFiles(const std::vector<std::string>& paths);
    void uncacheAllAudioFiles();

    // The channel key of a track name: letter case does not count.
    static uint32_t getNameKey(const std::string& name);

private:
    bool m_IsBgmOn = true;
    bool m_IsEffectOn = true;
    float m_BgmVolume = 1.0f;
    float m_EffectVolume = 1.0f;
    std::set<std::string> m_PreloadedFiles;
    std::unordered_set<std::string> m_EffectsPlayedThisFrame;
    // Guards the three channel maps; end-of-track reports come through it too.
    std::mutex m_ChannelMutex;
    std::map<int, uint32_t> m_TrackOfChannel;
    std::multimap<uint32_t, int> m_ChannelsOfTrack;
    std::map<int, FinishCallback> m_FinishCallbacks;
};
