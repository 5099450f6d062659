/*
 * Plays music and effects through the engine's AudioEngine and mirrors switches and volumes into
 * the player record. Each music channel is entered under its audio id and its name's key, with an
 * optional finish callback, and these maps are guarded by m_ChannelMutex. A natural end and a stop
 * both pass through bgmPlayFinishedCallback, which removes the entries. Effects are not entered
 * there; a set of names limits each to one start per frame until updateTick clears it.
 */
#include "app/CSoundManager.h"

#include "app/CEnv.h"
#include "progress/CUserManager.h"
#include "progress/UserDbKeys.h"

#include <algorithm>

namespace {

const char* const kBgmPrefix = "sound/bgm/";
const char* const kEffectPrefix = "sound/fx/";

// The player's record, which mirrors the switches and volumes; absent before it is created.
CUserManager* userManager() {
    return CSingletonBase<CEnv>::getInstance()->getUserManager();
}

void saveSetting(const std::string& field, bool save) {
    if (CUserManager* user = userManager(); user != nullptr && save) {
        user->setDataToServer(DbKey::SETTING, field);
    }
}

} // namespace

bool CSoundManager::init() {
    CUserManager* user = userManager();
    if (user == nullptr) {
        return true;
    }
    // A copy, because the setters below write back into the same record.
    const SettingDb setting = user->getSettingDb();
    setBgmOn(setting.bgm_on, true);
    setEffectOn(setting.effect_on, true);
    setBgmVolume(setting.bgm_volume, true);
    setEffectVolume(setting.effect_volume, true);
    return true;
}

CSoundManager::CSoundManager() {
    // Without a sound device the engine runs silently and every call still behaves, so a device that
    // does not open is no reason to stop.
    engine::AudioEngine::lazyInit();
}

CSoundManager::~CSoundManager() {
    uncacheAllAudioFiles();
}

uint32_t CSoundManager::getNameKey(const std::string& name) {
    uint32_t key = 0;
    for (char c : name) {
        // Letters are raised to upper case, so "a" and "A" both give 65 and names match whatever
        // their ASCII case. The unsigned byte keeps characters above 127 from turning negative. An
        // empty name gives 0.
        const unsigned char byte = static_cast<unsigned char>(c);
        const unsigned char upper =
            (byte >= 'a' && byte <= 'z') ? static_cast<unsigned char>(byte - 'a' + 'A') : byte;
        key = (key * 16777619u) ^ upper;
    }
    return key;
}

void CSoundManager::setBgmOn(bool on, bool save) {
    if (CUserManager* user = userManager()) {
        user->getSettingDb().bgm_on = on;
    }
    // Saved after the record is updated, since the call passes the field's name and not its value.
    saveSetting(DbKey::BGM_ON, save);
    m_IsBgmOn = on;
    // Stopping discards the finish callbacks, and switching the music on again starts no track by
    // itself.
    if (!on) {
        stopAllBgms("");
    }
}

void CSoundManager::setEffectOn(bool on, bool save) {
    if (CUserManager* user = userManager()) {
        user->getSettingDb().effect_on = on;
    }
    saveSetting(DbKey::EFFECT_ON, save);
    // Affects later calls of playEffect; effects already sounding go on.
    m_IsEffectOn = on;
}

void CSoundManager::setBgmVolume(int volume, bool save) {
    volume = std::clamp(volume, 0, 100);
    if (CUserManager* user = userManager()) {
        user->getSettingDb().bgm_volume = volume;
    }
    saveSetting(DbKey::BGM_VOLUME, save);
    m_BgmVolume = static_cast<float>(volume) / 100.0f;
    // The ids are copied under the lock so that the engine is called without holding it.
    std::vector<int> channels;
    {
        std::lock_guard<std::mutex> lock(m_ChannelMutex);
        for (const auto& [audioId, key] : m_TrackOfChannel) {
            channels.push_back(audioId);
        }
    }
    for (int audioId : channels) {
        engine::AudioEngine::setVolume(audioId, m_BgmVolume);
    }
}

void CSoundManager::setEffectVolume(int volume, bool save) {
    volume = std::clamp(volume, 0, 100);
    if (CUserManager* user = userManager()) {
        user->getSettingDb().effect_volume = volume;
    }
    saveSetting(DbKey::EFFECT_VOLUME, save);
    // Applies to effects started from now on; those already sounding keep their volume.
    m_EffectVolume = static_cast<float>(volume) / 100.0f;
}

int CSoundManager::getBgmVolume() const {
    // The small addition offsets float rounding: a product of 56.99999 would otherwise be cut to
    // 56 instead of 57.
    return static_cast<int>(m_BgmVolume * 100.0f + 0.0001f);
}

int CSoundManager::getEffectVolume() const {
    return static_cast<int>(m_EffectVolume * 100.0f + 0.0001f);
}

void CSoundManager::updateTick() {
    // Needed once per frame, as an effect's name stays blocked until the set is cleared.
    m_EffectsPlayedThisFrame.clear();
}

int CSoundManager::playBgm(const std::string& name, bool loop, bool stopOthers, float volumeScale,
                           FinishCallback callback) {
    if (!m_IsBgmOn) {
        return INVALID_AUDIO_ID;
    }
    const uint32_t key = getNameKey(name);
    int playing = INVALID_AUDIO_ID;
    {
        std::lock_guard<std::mutex> lock(m_ChannelMutex);
        const auto found = m_ChannelsOfTrack.find(key);
        if (found != m_ChannelsOfTrack.end()) {
            playing = found->second;
        }
    }
    // A track that is already entered is not restarted: its id is returned, and the new loop flag,
    // volume scale and callback are ignored. A paused track counts as entered and stays paused.
    if (playing != INVALID_AUDIO_ID) {
        if (stopOthers) {
            stopAllBgms(name);
        }
        return playing;
    }
    // Done before the empty-name check, so an empty name with stopOthers simply silences the
    // music.
    if (stopOthers) {
        stopAllBgms("");
    }
    if (name.empty()) {
        return INVALID_AUDIO_ID;
    }
    // The scale multiplies the user's volume: volume 50 with scale 0.5 plays at 0.25.
    const int audioId = engine::AudioEngine::play2d(kBgmPrefix + name, loop, m_BgmVolume * volumeScale);
    if (audioId == INVALID_AUDIO_ID) {
        return INVALID_AUDIO_ID;
    }
    engine::AudioEngine::setFinishCallback(
        audioId, [this](int id, const std::string& path) { bgmPlayFinishedCallback(id, path); });
    std::lock_guard<std::mutex> lock(m_ChannelMutex);
    m_TrackOfChannel[audioId] = key;
    m_ChannelsOfTrack.emplace(key, audioId);
    if (callback) {
        m_FinishCallbacks[audioId] = std::move(callback);
    }
    return audioId;
}

void CSoundManager::bgmPlayFinishedCallback(int audioId, const std::string& filePath) {
    FinishCallback callback;
    {
        std::lock_guard<std::mutex> lock(m_ChannelMutex);
        const auto track = m_TrackOfChannel.find(audioId);
        if (track != m_TrackOfChannel.end()) {
            const auto [first, last] = m_ChannelsOfTrack.equal_range(track->second);
            // Several channels may share a key, so the loop looks for the pair with this id. It
            // must break after erasing, which invalidates the iterator.
            for (auto channel = first; channel != last; ++channel) {
                if (channel->second == audioId) {
                    m_ChannelsOfTrack.erase(channel);
                    break;
                }
            }
            m_TrackOfChannel.erase(track);
        }
        const auto stored = m_FinishCallbacks.find(audioId);
        if (stored != m_FinishCallbacks.end()) {
            // A non-empty path marks a natural end. stopBgm passes an empty one, so the stored
            // callback is dropped uncalled.
            if (!filePath.empty()) {
                callback = std::move(stored->second);
            }
            m_FinishCallbacks.erase(stored);
        }
    }
    // Called with the lock released, so that a callback may use the sound manager again.
    if (callback) {
        callback(audioId, filePath);
    }
}

void CSoundManager::stopBgm(int audioId) {
    engine::AudioEngine::stop(audioId);
    // Clears the entries at once; a further call for the same id finds nothing and does nothing.
    bgmPlayFinishedCallback(audioId, "");
}

namespace {

template <typename Select>
std::vector<int> collect(std::mutex& mutex, const std::map<int, uint32_t>& tracks, Select select) {
    // Returns a snapshot of the matching ids. Callers may then stop them, which locks the same
    // mutex and erases from the same map; doing that inside this loop would deadlock. For the same
    // reason select must not call back into the sound manager.
    std::vector<int> found;
    std::lock_guard<std::mutex> lock(mutex);
    for (const auto& [audioId, key] : tracks) {
        if (select(key)) {
            found.push_back(audioId);
        }
    }
    return found;
}

} // namespace

void CSoundManager::stopBgm(const std::string& name) {
    const uint32_t key = getNameKey(name);
    for (int audioId : collect(m_ChannelMutex, m_TrackOfChannel, [key](uint32_t k) { return k == key; })) {
        stopBgm(audioId);
    }
}

void CSoundManager::stopAllBgms(const std::string& name) {
    // An empty name means every track; any other name spares the channels with its key.
    const bool all = name.empty();
    const uint32_t key = getNameKey(name);
    for (int audioId :
         collect(m_ChannelMutex, m_TrackOfChannel, [all, key](uint32_t k) { return all || k != key; })) {
        stopBgm(audioId);
    }
}

void CSoundManager::pauseBgm(int audioId) {
    engine::AudioEngine::pause(audioId);
}

void CSoundManager::pauseBgm(const std::string& name) {
    const uint32_t key = getNameKey(name);
    for (int audioId : collect(m_ChannelMutex, m_TrackOfChannel, [key](uint32_t k) { return k == key; })) {
        pauseBgm(audioId);
    }
}

void CSoundManager::resumeBgm(int audioId) {
    engine::AudioEngine::resume(audioId);
}

void CSoundManager::resumeBgm(const std::string& name) {
    const uint32_t key = getNameKey(name);
    for (int audioId : collect(m_ChannelMutex, m_TrackOfChannel, [key](uint32_t k) { return k == key; })) {
        resumeBgm(audioId);
    }
}

void CSoundManager::pauseAllBgm() {
    for (int audioId : collect(m_ChannelMutex, m_TrackOfChannel, [](uint32_t) { return true; })) {
        pauseBgm(audioId);
    }
}

void CSoundManager::resumeAllBgm() {
    // Also resumes tracks that were paused one by one.
    for (int audioId : collect(m_ChannelMutex, m_TrackOfChannel, [](uint32_t) { return true; })) {
        resumeBgm(audioId);
    }
}

bool CSoundManager::isBgmPlaying(int audioId) const {
    // Asks the engine, not the maps, so a paused track answers false though it is still entered.
    return engine::AudioEngine::getState(audioId) == engine::AudioEngine::AudioState::PLAYING;
}

bool CSoundManager::isBgmPlaying(const std::string& name) {
    const uint32_t key = getNameKey(name);
    for (int audioId : collect(m_ChannelMutex, m_TrackOfChannel, [key](uint32_t k) { return k == key; })) {
        if (isBgmPlaying(audioId)) {
            return true;
        }
    }
    return false;
}

bool CSoundManager::isAnyBgmPlaying() {
    for (int audioId : collect(m_ChannelMutex, m_TrackOfChannel, [](uint32_t) { return true; })) {
        if (isBgmPlaying(audioId)) {
            return true;
        }
    }
    return false;
}

int CSoundManager::playEffect(const std::string& name, bool loop, float volumeScale) {
    if (!m_IsEffectOn || name.empty()) {
        return INVALID_AUDIO_ID;
    }
    // The name is recorded before the engine is asked, so even a failed start blocks a second try
    // in the same frame.
    if (!m_EffectsPlayedThisFrame.insert(name).second) {
        return INVALID_AUDIO_ID;
    }
    return engine::AudioEngine::play2d(kEffectPrefix + name, loop, m_EffectVolume * volumeScale);
}

void CSoundManager::stopEffect(int audioId) {
    engine::AudioEngine::stop(audioId);
}

void CSoundManager::pauseEffect(int audioId) {
    engine::AudioEngine::pause(audioId);
}

void CSoundManager::resumeEffect(int audioId) {
    engine::AudioEngine::resume(audioId);
}

void CSoundManager::preloadAudioFile(const std::string& path) {
    // Takes the whole path, as no folder prefix is added here.
    if (m_PreloadedFiles.insert(path).second) {
        engine::AudioEngine::preload(path);
    }
}

void CSoundManager::preloadAudioFiles(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        preloadAudioFile(path);
    }
}

void CSoundManager::uncacheAllAudioFiles() {
    stopAllBgms("");
    engine::AudioEngine::uncacheAll();
    // Forgetting the names lets a later preload reach the engine again.
    m_PreloadedFiles.clear();
}
