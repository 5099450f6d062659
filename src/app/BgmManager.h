#pragma once

#include <string>
#include <vector>

// The playlist of the background music: its tracks play one after another through the sound manager,
// each track's end asking the running scene (by a scene message) to start the next.
class BgmManager {
public:
    BgmManager();

    void playBgm();
    void bgmPlayEndCallback(int audioId, const std::string& filePath);
    void selectNextBgm();
    void stopBgm();

    const std::vector<std::string>& getPlaylist() const { return m_Playlist; }
    int getCurrentIndex() const { return m_CurrentIndex; }

private:
    std::vector<std::string> m_Playlist;
    int m_CurrentIndex = 0;
};
