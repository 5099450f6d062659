/*
 * Deletes the environment's services and handles those tied to the player's record, the string
 * table and the sound. The sound manager reads its settings from the player record during its
 * init, so initUserManager has to come before initSoundManager for them to apply.
 */
#include "app/CEnv.h"

#include "app/CConfigManager.h"
#include "app/CGameStatus.h"
#include "app/CSingletonBase.h"
#include "app/CSoundManager.h"
#include "app/OwnedService.h"
#include "idle_battle/model/CPreparedBigInteger.h"
#include "idle_battle/model/CStringTable.h"
#include "idle_battle/services/CFileServerBridge.h"
#include "progress/CUserManager.h"
#include "stage/CTilemapInfo.h"

// The part of the environment that creates and deletes the player's record. It joins the build
// together with that class.

CEnv::~CEnv() {
    m_RandomEngine.reset();
    delete m_StringTable;
    delete m_TilemapInfo;
    delete m_UserManager;
    delete m_GameStatus;
    for (auto& [name, bridge] : m_FileServerBridges) {
        delete bridge;
    }
    m_FileServerBridges.clear();
    delete m_ConfigManager;
}

void CEnv::setStringTable(CStringTable* table) {
    // Setting the table already held must not delete it.
    if (table != m_StringTable) {
        delete m_StringTable;
        m_StringTable = table;
    }
}

void CEnv::initPreparedBigInteger() {
    m_PreparedBigInteger = CSingletonBase<CPreparedBigInteger>::getInstance();
}

bool CEnv::initUserManager() {
    return initOwnedService(m_UserManager);
}

bool CEnv::initSoundManager() {
    CSoundManager* sound = CSingletonBase<CSoundManager>::getInstance();
    // The pointer is published after a successful init; until then getSoundManager answers null.
    if (!sound->init()) {
        return false;
    }
    m_SoundManager = sound;
    return true;
}

void CEnv::gameVersionIsChanged() {
    delete m_UserManager;
    // Nulled so that the init calls below see an absent service, and so that the getters return no
    // deleted object when a pending reload skips those calls.
    m_UserManager = nullptr;
    delete m_GameStatus;
    m_GameStatus = nullptr;
    const bool reloading = m_ConfigManager != nullptr && m_ConfigManager->getAllDataManagerWillBeReloaded();
    if (!reloading) {
        initUserManager();
        initGameStatus();
    }
}
