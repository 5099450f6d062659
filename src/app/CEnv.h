#pragma once

#include "app/CSingletonBase.h"
#include "engine/base/Rect.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

#include <limits>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

class CCharacterManager;
class CConfigManager;
class CFileServerBridge;
class CGameStatus;
class CPreparedBigInteger;
class CSoundManager;
class CStringTable;
class CTilemapInfo;
class CUpgradeManager;
class CUserManager;
class SpellManager;

// The environment of the running game: the frame rate, tile and design sizes and scale fixed at
// start-up, random numbers, and the services that are not singletons of their own (configuration,
// player record, game status, tile-map info, the spell, character and upgrade managers and the file
// server bridge), which it creates and holds.
class CEnv : public CSingletonBase<CEnv> {
public:
    // The task name of the file-server bridge.
    static constexpr const char* kFileServerBridgeTaskName = "pelvane";

    CEnv();
    // Destroys the random engine, string table, tile-map info, player-record manager, game status,
    // file-server bridges and configuration manager, in that order.
    ~CEnv();
    CEnv(const CEnv&) = delete;
    CEnv& operator=(const CEnv&) = delete;

    void setDesignSize(int width, int height);
    const engine::Size& getDesignSize() const { return m_DesignSize; }
    void setTileSize(int width, int height);
    const engine::Size& getTileSize() const { return m_TileSize; }
    void setTileHeightOffset(int offset) { m_TileHeightOffset = offset; }
    int getTileHeightOffset() const { return m_TileHeightOffset; }

    // Rates above 60 are ignored, and so are rates below 1, which would give no interval.
    void setFps(int fps);
    int getFps() const { return m_Fps; }
    float getInterval() const { return m_Interval; }
    // Also sets the reduced scale.
    void setScale(float scale);
    float getScale() const { return m_Scale; }
    float getReducedScale() const { return m_ReducedScale; }
    // A position given as fractions of the design size.
    engine::Vec2 getScreenPos(engine::Vec2 fraction) const;

    static void setAssertionFailed() { _isAssertionFailed = true; }
    static bool isAssertionFailed() { return _isAssertionFailed; }
    static void setMaxSchedulerInterval(float interval) { _maxSchedulerInterval = interval; }
    static float getMaxInterval() { return _maxSchedulerInterval; }

    // A uniform draw from [min, max], drawn again while it equals the excluded value (or is one of
    // the excluded values). When every value of the range is excluded the answer is min. The largest
    // int excludes nothing.
    int getRandomNumber(int min, int max, int exclude = std::numeric_limits<int>::max());
    int getRandomNumber(int min, int max, const std::vector<int>& exclusions);
    engine::Vec2 getRandomPosition(engine::Rect area);
    // Makes every later draw follow from the seed, for runs that must repeat exactly.
    void setRandomSeed(uint32_t seed) { m_RandomEngine = std::make_unique<std::mt19937>(seed); }

    void addWritablePathToSearchPath();

    // Each creates its service when absent; a service whose own init fails is destroyed and the
    // answer is false.
    bool initConfigManager();
    bool initUserManager();
    bool initGameStatus();
    bool initTilemapInfo();
    bool initSpellManager();
    bool initCharacterManager();
    bool initUpgradeManager();
    bool initSoundManager();
    bool initFileServerBridge();
    void initStringTable();
    void initPreparedBigInteger();
    // Creates the player-record manager and the game-status record anew.
    void gameVersionIsChanged();

    SpellManager* spellManager();
    CCharacterManager* characterManager();
    CUpgradeManager* upgradeManager();
    // An unregistered name stops the game.
    CFileServerBridge* fileServerBridge(const std::string& taskName);

    CConfigManager* getConfigManager() const { return m_ConfigManager; }
    CUserManager* getUserManager() const { return m_UserManager; }
    CGameStatus* getGameStatus() const { return m_GameStatus; }
    CTilemapInfo* getTilemapInfo() const { return m_TilemapInfo; }
    CSoundManager* getSoundManager() const { return m_SoundManager; }
    CPreparedBigInteger* getPreparedBigInteger() const { return m_PreparedBigInteger; }
    CStringTable* getStringTable() const { return m_StringTable; }
    // Takes the idle battle's string table, deleting the one held before; the live game sets none.
    void setStringTable(CStringTable* table);

    void setGuestMode(bool guest) { m_IsGuestMode = guest; }
    bool isGuestMode() const { return m_IsGuestMode; }

    void appWillEnterForeground() { m_IsAppEnteredForeground = true; }
    // True once after each return to the foreground.
    bool isAppEnteredForeground();

    static inline bool _isAssertionFailed = false;
    static inline float _maxSchedulerInterval = 0.0f;

private:
    bool m_IsGuestMode = false;
    engine::Size m_DesignSize;
    engine::Size m_TileSize;
    int m_TileHeightOffset = 0;
    int m_Fps = 60;
    float m_Interval = 1.0f / 60.0f;
    float m_Scale = 1.0f;
    float m_ReducedScale = 1.0f;
    // Created at the first draw.
    std::unique_ptr<std::mt19937> m_RandomEngine;
    // The services below are created here and deleted by the destructor (which the process never
    // reaches, as the environment lives to the end); plain pointers, so that a service's own class is
    // needed only where it is created or deleted.
    CTilemapInfo* m_TilemapInfo = nullptr;
    CConfigManager* m_ConfigManager = nullptr;
    std::map<std::string, CFileServerBridge*> m_FileServerBridges;
    CGameStatus* m_GameStatus = nullptr;
    CUserManager* m_UserManager = nullptr;
    // The sound singleton and the prepared big numbers are not owned.
    CSoundManager* m_SoundManager = nullptr;
    CPreparedBigInteger* m_PreparedBigInteger = nullptr;
    CStringTable* m_StringTable = nullptr;
    SpellManager* m_SpellManager = nullptr;
    CCharacterManager* m_CharacterManager = nullptr;
    CUpgradeManager* m_UpgradeManager = nullptr;
    bool m_IsAppEnteredForeground = false;
};
