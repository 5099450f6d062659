/*
 * Passes life-cycle, save and frame calls on to the attached units in list order. Attaching
 * activates a unit and then lists it; removing deactivates it and then drops it, and the
 * broadcasts in between walk that same list. Instance() returns the newest server, including one
 * made by name through the factory.
 */
#include "framework/actiongame/GameServer.h"

namespace ActionGame {

CORE_IMPLEMENT_RTTI(GameServer, "ActionGame::GameServer", &Core::RefCount::ms_Rtti, nullptr)

GameServer* GameServer::ms_pSingleton = nullptr;

std::shared_ptr<GameServer> GameServer::Create() {
    return std::make_shared<GameServer>();
}

GameServer::GameServer() {
    ms_pSingleton = this;
}

GameServer::~GameServer() {
    // A later server may have taken the pointer over, so it is cleared only while it still names
    // this one.
    if (ms_pSingleton == this) {
        ms_pSingleton = nullptr;
    }
}

void GameServer::AttachGameFeature(const std::shared_ptr<FeatureUnit>& unit) {
    // The unit is not in the list yet while its OnActivate runs. One attached after Start gets no
    // OnStart from here.
    unit->OnActivate();
    m_Features.Append(unit);
}

void GameServer::RemoveGameFeature(const std::shared_ptr<FeatureUnit>& unit) {
    int index = m_Features.FindIndex(unit);
    if (index == -1) {
        return;
    }
    unit->OnDeactivate();
    m_Features.EraseIndex(index);
}

bool GameServer::Start() {
    for (const auto& unit : m_Features) {
        unit->OnStart();
    }
    m_Started = true;
    return true;
}

void GameServer::Stop() {
    for (const auto& unit : m_Features) {
        unit->OnEnd();
    }
    m_Started = false;
}

void GameServer::OnFrame() {
    for (const auto& unit : m_Features) {
        unit->OnBeginFrame();
    }
    // Separate loops let every unit finish OnBeginFrame before the first OnFrame: A begin, B
    // begin, A frame, B frame, A end, B end.
    for (const auto& unit : m_Features) {
        unit->OnFrame();
    }
    for (const auto& unit : m_Features) {
        unit->OnEndFrame();
    }
}

void GameServer::NotifyGameLoad() {
    for (const auto& unit : m_Features) {
        unit->OnLoad();
    }
}

void GameServer::NotifyGameSave() {
    for (const auto& unit : m_Features) {
        unit->OnSave();
    }
}

bool GameServer::IsFeatureAttached(const Util::String& className) const {
    for (const auto& unit : m_Features) {
        if (unit->GetRtti()->GetName() == className) {
            return true;
        }
    }
    return false;
}

} // namespace ActionGame
