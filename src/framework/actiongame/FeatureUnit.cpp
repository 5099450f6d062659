/*
 * Fans each life cycle call out to the attached managers in the order they were attached.
 * Activation attaches them through InitManagers, and deactivation releases them, so a reactivated
 * feature builds its list afresh.
 */
#include "framework/actiongame/FeatureUnit.h"

namespace ActionGame {

CORE_IMPLEMENT_CLASS(FeatureUnit, "FeatureUnit", &Core::RefCount::ms_Rtti, nullptr)

FeatureUnit::~FeatureUnit() = default;

void FeatureUnit::OnActivate() {
    m_IsActive = true;
    InitManagers();
}

void FeatureUnit::OnDeactivate() {
    for (const auto& manager : m_Managers) {
        manager->OnDeactivate();
    }
    m_Managers.clear();
    m_IsActive = false;
}

void FeatureUnit::AttachManager(std::shared_ptr<Manager> manager) {
    // The manager must not be null. It is activated before it joins the list, so GetManagers does
    // not show it during its own OnActivate.
    manager->OnActivate();
    m_Managers.push_back(manager);
}

void FeatureUnit::OnLoad() {
    for (const auto& manager : m_Managers) {
        manager->OnLoad();
    }
}

void FeatureUnit::OnStart() {
    m_RequestedPause = false;
    m_PauseInEffect = false;
    for (const auto& manager : m_Managers) {
        manager->OnStart();
    }
}

void FeatureUnit::OnEnd() {
    for (const auto& manager : m_Managers) {
        manager->OnEnd();
    }
}

void FeatureUnit::OnSave() {
    for (const auto& manager : m_Managers) {
        manager->OnSave();
    }
}

void FeatureUnit::OnBeginFrame() {
    // The request is read once a frame so that all three steps agree: a pause asked for during
    // OnFrame still lets this frame's OnEndFrame run.
    m_PauseInEffect = m_RequestedPause;
    if (m_PauseInEffect) {
        return;
    }
    for (const auto& manager : m_Managers) {
        manager->OnBeginFrame();
    }
}

void FeatureUnit::OnFrame() {
    if (m_PauseInEffect) {
        return;
    }
    for (const auto& manager : m_Managers) {
        manager->OnFrame();
    }
}

void FeatureUnit::OnEndFrame() {
    if (m_PauseInEffect) {
        return;
    }
    for (const auto& manager : m_Managers) {
        manager->OnEndFrame();
    }
}

} // namespace ActionGame
