/*
 * Passes the request to set up the current level on to the game server, and does nothing when no
 * server exists.
 */
#include "framework/actiongame/BaseGameFeatureUnit.h"

#include "framework/actiongame/GameServer.h"

namespace BaseGameFeature {

CORE_IMPLEMENT_RTTI(BaseGameFeatureUnit, "BaseGameFeatureUnit", &ActionGame::FeatureUnit::ms_Rtti, nullptr)

BaseGameFeatureUnit* BaseGameFeatureUnit::ms_pSingleton = nullptr;

std::shared_ptr<BaseGameFeatureUnit> BaseGameFeatureUnit::Create() {
    return std::make_shared<BaseGameFeatureUnit>();
}

BaseGameFeatureUnit::BaseGameFeatureUnit() {
    ms_pSingleton = this;
}

BaseGameFeatureUnit::~BaseGameFeatureUnit() {
    // The newest instance holds the slot, so an older one that dies later must leave it alone.
    if (ms_pSingleton == this) {
        ms_pSingleton = nullptr;
    }
}

void BaseGameFeatureUnit::SetupWorldFromCurrentLevel() {
    if (ActionGame::GameServer* server = ActionGame::GameServer::Instance()) {
        server->NotifyGameLoad();
    }
}

} // namespace BaseGameFeature
