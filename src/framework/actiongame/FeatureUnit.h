#pragma once

#include <memory>
#include <vector>

#include "framework/actiongame/Manager.h"
#include "framework/core/RefCount.h"

namespace ActionGame {

// A feature of the game server: drives its managers through the life cycle and the three frame steps,
// and can be paused (the request takes effect at the next frame's start).
class FeatureUnit : public Core::RefCount {
    CORE_DECLARE_CLASS(FeatureUnit)
public:
    ~FeatureUnit() override;

    virtual void OnActivate();
    virtual void OnDeactivate();
    virtual void OnLoad();
    virtual void OnStart();
    virtual void OnEnd();
    virtual void OnSave();
    virtual void OnBeginFrame();
    virtual void OnFrame();
    virtual void OnEndFrame();
    virtual void AttachManager(std::shared_ptr<Manager> manager);
    virtual void SetPause(bool pause) { m_RequestedPause = pause; }
    // A subclass attaches its managers here; the base has none.
    virtual void InitManagers() {}

    bool IsPause() const { return m_PauseInEffect; }
    bool IsActive() const { return m_IsActive; }
    const std::vector<std::shared_ptr<Manager>>& GetManagers() const { return m_Managers; }

private:
    std::vector<std::shared_ptr<Manager>> m_Managers;
    bool m_IsActive = false;
    bool m_RequestedPause = false;
    bool m_PauseInEffect = false;
};

} // namespace ActionGame
