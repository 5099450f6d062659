#pragma once

#include "framework/messaging/Dispatcher.h"

namespace ActionGame {

// A manager of a feature unit: a dispatcher with life-cycle and per-frame steps, all empty here.
class Manager : public Messaging::Dispatcher {
    CORE_DECLARE_CLASS(Manager)
public:
    ~Manager() override;

    virtual void OnActivate() { m_IsActive = true; }
    virtual void OnDeactivate() { m_IsActive = false; }
    // The steps below are for subclasses; the base manager has nothing to do in them.
    virtual void OnBeginFrame() {}
    virtual void OnFrame() {}
    virtual void OnEndFrame() {}
    virtual void OnLoad() {}
    virtual void OnSave() {}
    virtual void OnStart() {}
    virtual void OnEnd() {}
    // Routes the message through this manager's dispatcher.
    virtual void SendMsg(const std::shared_ptr<Messaging::Message>& message) { HandleMessage(message); }

    void SetGameKey(int key) { m_GameKey = key; }
    int GetGameKey() const { return m_GameKey; }
    bool IsActive() const { return m_IsActive; }

private:
    int m_GameKey = -1;
    bool m_IsActive = false;
};

} // namespace ActionGame
