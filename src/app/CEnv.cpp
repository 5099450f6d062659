/*
 * Holds the running game's settings, draws its random numbers and creates its services on request.
 * The init methods hand an owned pointer to initOwnedService, and the spell, character and upgrade
 * accessors call their init method first, so these managers appear at first use. File-server
 * bridges are kept in a map by task name. The draws share one random engine, seeded from the
 * system unless setRandomSeed came earlier.
 */
#include "app/CEnv.h"

#include "app/CConfigManager.h"
#include "app/CGameStatus.h"
#include "app/GameStop.h"
#include "app/OwnedService.h"
#include "engine/files/FileUtils.h"
#include "framework/core/Log.h"
#include "idle_battle/services/CFileServerBridge.h"
#include "stage/CCharacterManager.h"
#include "stage/CTilemapInfo.h"
#include "stage/CUpgradeManager.h"
#include "stage/SpellManager.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <set>

namespace {

// The number of download slots of the file-server bridge.
constexpr int kFileServerBridgeSlots = 10;

// One seed from the system's random device; the clock stands in on a system without one.
uint32_t systemSeed() {
    uint32_t seed = 0;
    std::ifstream device("/dev/urandom", std::ios::binary);
    // A short read counts as a failure too, so a partly filled seed is not returned.
    if (device.read(reinterpret_cast<char*>(&seed), sizeof seed)) {
        return seed;
    }
    return std::random_device{}();
}

} // namespace

CEnv::CEnv() = default;

void CEnv::setDesignSize(int width, int height) {
    m_DesignSize = engine::Size(static_cast<float>(width), static_cast<float>(height));
}

void CEnv::setTileSize(int width, int height) {
    m_TileSize = engine::Size(static_cast<float>(width), static_cast<float>(height));
}

void CEnv::setFps(int fps) {
    if (fps > 60) {
        return;
    }
    if (fps < 1) {
        g_error("CEnv::setFps : refused %d frames per second\n", fps);
        return;
    }
    // Rate and interval change together: 50 frames per second gives an interval of 0.02. A refused
    // rate leaves both as they were.
    m_Fps = fps;
    m_Interval = 1.0f / static_cast<float>(fps);
}

void CEnv::setScale(float scale) {
    m_Scale = scale;
    // A scale of 2 gives a reduced scale of 0.71. Until the first call both scales are 1.
    m_ReducedScale = scale * 0.355f;
}

engine::Vec2 CEnv::getScreenPos(engine::Vec2 fraction) const {
    return engine::Vec2(fraction.x * m_DesignSize.width, fraction.y * m_DesignSize.height);
}

int CEnv::getRandomNumber(int min, int max, int exclude) {
    // Answers the fully excluded single value without creating the random engine.
    if (min == max && min == exclude) {
        return min;
    }
    return getRandomNumber(min, max, std::vector<int>{exclude});
}

int CEnv::getRandomNumber(int min, int max, const std::vector<int>& exclusions) {
    if (!m_RandomEngine) {
        m_RandomEngine = std::make_unique<std::mt19937>(systemSeed());
    }
    // The set drops duplicates and values outside the range, so its size is the number of values
    // really lost. For 1 to 3 with exclusions 2, 2 and 9 it holds just 2, leaving two allowed
    // values.
    std::set<int> excluded;
    for (int value : exclusions) {
        if (value >= min && value <= max) {
            excluded.insert(value);
        }
    }
    // Counted in 64 bits because the full int range does not fit in 32. A reversed range also
    // gives zero or less and returns min, which keeps it from the distribution, where min must not
    // exceed max.
    const int64_t allowed = int64_t{max} - int64_t{min} + 1 - static_cast<int64_t>(excluded.size());
    if (allowed <= 0) {
        return min;
    }
    std::uniform_int_distribution<int> distribution(min, max);
    int value = distribution(*m_RandomEngine);
    // Redrawing keeps the remaining values equally likely, and the check above ensures that at
    // least one of them can end the loop.
    while (excluded.count(value) != 0) {
        value = distribution(*m_RandomEngine);
    }
    return value;
}

engine::Vec2 CEnv::getRandomPosition(engine::Rect area) {
    // Works in whole units with both edges included: an origin of 10 and a width of 5 give x from
    // 10 to 15.
    const int x = static_cast<int>(area.origin.x);
    const int y = static_cast<int>(area.origin.y);
    const int noExclusion = std::numeric_limits<int>::max();
    return engine::Vec2(
        static_cast<float>(getRandomNumber(x, x + static_cast<int>(area.size.width), noExclusion)),
        static_cast<float>(getRandomNumber(y, y + static_cast<int>(area.size.height), noExclusion)));
}

void CEnv::addWritablePathToSearchPath() {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->addSearchPath(files->getWritablePath());
}

bool CEnv::initConfigManager() {
    return initOwnedService(m_ConfigManager);
}

bool CEnv::initGameStatus() {
    return initOwnedService(m_GameStatus);
}

bool CEnv::initTilemapInfo() {
    return initOwnedService(m_TilemapInfo);
}

bool CEnv::initSpellManager() {
    return initOwnedService(m_SpellManager);
}

bool CEnv::initCharacterManager() {
    return initOwnedService(m_CharacterManager);
}

bool CEnv::initUpgradeManager() {
    return initOwnedService(m_UpgradeManager);
}

SpellManager* CEnv::spellManager() {
    initSpellManager();
    return m_SpellManager;
}

CCharacterManager* CEnv::characterManager() {
    initCharacterManager();
    return m_CharacterManager;
}

CUpgradeManager* CEnv::upgradeManager() {
    initUpgradeManager();
    return m_UpgradeManager;
}

bool CEnv::initFileServerBridge() {
    if (m_FileServerBridges.count(kFileServerBridgeTaskName) != 0) {
        return true;
    }
    // The bridge enters the map after its init has succeeded, so a failed attempt leaves no entry
    // and a later call can try again.
    CFileServerBridge* bridge = nullptr;
    if (!initOwnedService(bridge, kFileServerBridgeSlots)) {
        return false;
    }
    bridge->setTaskName(kFileServerBridgeTaskName);
    m_FileServerBridges[kFileServerBridgeTaskName] = bridge;
    return true;
}

CFileServerBridge* CEnv::fileServerBridge(const std::string& taskName) {
    // Uses find because operator[] would insert a null bridge for an unknown name.
    const auto found = m_FileServerBridges.find(taskName);
    if (found == m_FileServerBridges.end()) {
        GameStop::Stop("CEnv: no file-server bridge for the task \"" + taskName + "\"");
        return nullptr;
    }
    return found->second;
}

void CEnv::initStringTable() {
    // The idle-battle screens' string table is never built by the live game.
}

bool CEnv::isAppEnteredForeground() {
    // Reading clears the flag, so one caller consumes the event, and several returns between two
    // reads count as one.
    const bool entered = m_IsAppEnteredForeground;
    m_IsAppEnteredForeground = false;
    return entered;
}
