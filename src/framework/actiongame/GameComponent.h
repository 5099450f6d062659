#pragma once

#include <memory>

#include "framework/messaging/Port.h"

namespace ActionGame {

class GameObject;

// A part of a game object. It receives the object's messages as a port and takes part in the frame
// steps it registers for with its object; a component that registers a step overrides it.
class GameComponent : public Messaging::Port, public std::enable_shared_from_this<GameComponent> {
    CORE_DECLARE_CLASS(GameComponent)
public:
    ~GameComponent() override;

    // Receives messages routed by the object's dispatcher; the base uses none.
    void HandleMessage(std::shared_ptr<Messaging::Message>) override {}

    // The steps below are for subclasses; the base component has nothing to set up, load or draw.
    virtual void SetupDefaultProperty() {}
    virtual void SetupCallbacks() {}
    virtual void OnActivate() { m_IsActive = true; }
    virtual void OnDeactivate() { m_IsActive = false; }
    virtual void OnLoad() {}
    virtual void OnStart() {}
    virtual void OnSave() {}
    // Reached only when a component registered the step without overriding it.
    virtual void OnBeginFrame();
    virtual void OnEndFrame();
    virtual void OnFrame();
    virtual void DrawDebug() {}

    void SetGameObject(std::weak_ptr<GameObject> object) { m_GameObject = std::move(object); }
    void ClearGameObject() { m_GameObject.reset(); }
    std::shared_ptr<GameObject> GetGameObject() const { return m_GameObject.lock(); }
    bool IsActive() const { return m_IsActive; }

private:
    std::weak_ptr<GameObject> m_GameObject;
    bool m_IsActive = false;
};

} // namespace ActionGame
