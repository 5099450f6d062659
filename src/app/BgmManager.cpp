/*
 * Cycles a fixed playlist: playBgm starts the current track without looping, and its end callback
 * advances the index and sends a scene message. A track stopped by hand does not advance the
 * index, because the sound manager drops its callback.
 */
#include "app/BgmManager.h"

#include "app/CEnv.h"
#include "app/CSoundManager.h"
#include "app/MyApplication.h"

BgmManager::BgmManager() : m_Playlist{"bgm_0.mp3", "bgm_1.mp3", "bgm_0.mp3"} {}

void BgmManager::playBgm() {
    CSoundManager* sound = CSingletonBase<CEnv>::getInstance()->getSoundManager();
    if (sound == nullptr || m_Playlist.empty()) {
        return;
    }
    sound->playBgm(m_Playlist[static_cast<size_t>(m_CurrentIndex)], false, true, 1.0f,
                   [this](int audioId, const std::string& path) { bgmPlayEndCallback(audioId, path); });
}

void BgmManager::bgmPlayEndCallback(int audioId, const std::string& filePath) {
    selectNextBgm();
    // The next track starts from the scene's handling of the message, in a later frame.
    MyApplication::SendSceneMessage(Util::String("play_bgm"));
}

void BgmManager::selectNextBgm() {
    // Wraps from 2 to 0 with three tracks; an empty playlist would divide by zero.
    m_CurrentIndex = (m_CurrentIndex + 1) % static_cast<int>(m_Playlist.size());
}

void BgmManager::stopBgm() {
    if (CSoundManager* sound = CSingletonBase<CEnv>::getInstance()->getSoundManager()) {
        sound->stopAllBgms("");
    }
}
