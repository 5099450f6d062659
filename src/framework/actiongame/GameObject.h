#pragma once

#include <memory>
#include <vector>

#include "framework/actiongame/GameComponent.h"
#include "framework/core/RefCount.h"
#include "framework/math/float2.h"
#include "framework/messaging/Dispatcher.h"
#include "framework/util/Array.h"
#include "framework/util/String.h"

namespace ActionGame {

// An entity made of components that talk through the object's dispatcher. It keeps its own delta time
// (the time server's scaled frame time, slowed by timed modifiers) and a movement record.
class GameObject : public Core::RefCount, public std::enable_shared_from_this<GameObject> {
    CORE_DECLARE_CLASS(GameObject)
public:
    enum CallbackList {
        BeginFrameList = 0,
        EndFrameList = 1,
        FrameList = 2,
    };

    // A timed change of the object's clock: `factor` for `timeLeft` more seconds.
    struct stTimeDelta {
        float timeLeft = 0.0f;
        float factor = 1.0f;
    };

    // Where the object is and how it moves. Owner states 2 and 4 hold it in place unless the move is
    // forced; states 1 and 3 mark velocity changes.
    struct stMoveUnit {
        float height = 0.0f;
        std::weak_ptr<GameObject> owner;
        bool moved = false;
        bool velocityChanged = false;
        bool scaled = false;
        bool forced = false;
        bool facingLeft = false;
        Math::float2 velocity;
        Math::float2 position;
        Math::float2 prevPosition;
        float scale = 1.0f;
        float rotation = 0.0f;
        float gravity = 0.0f;
        float damageVelocity = 0.0f;

        void SetPos(const Math::float2& pos);
        void SetVelocity(const Math::float2& v);
        void SetSpeedX(float x);
        void SetForceMove(float x, float y);
        void SetDirectionVelocity(const Math::float2& v);
        void AddVelocity(const Math::float2& v);
        void SyncMovement(const Math::float2& pos, const Math::float2& v);
        // Movement that only a remote copy would show: nothing to do here.
        void SyncVirtualMovement() {}
        const Math::float2& GetPos() const { return position; }
        const Math::float2& GetPrevPos() const { return prevPosition; }
        const Math::float2& GetVelocity() const { return velocity; }
        Math::float2 GetHeadPos() const;
        Math::float2 GetCenterPos() const;
        void SetScale(float s);
        float GetScale() const { return scale; }
        void SetRotate(float r) { rotation = r; }
        float GetRotate() const { return rotation; }
        void SetGravity(float g) { gravity = g; }
        float GetGravity() const { return gravity; }
        void SetDamageVelocity(float v) { damageVelocity = v; }
        float GetDamageVelocity() const { return damageVelocity; }

    private:
        // The owner's state; an owner that is gone holds nothing in place.
        int OwnerState() const;
    };

    GameObject();
    ~GameObject() override;

    virtual void HandleMessage(std::shared_ptr<Messaging::Message>) {}
    // Per-frame work of a subclass; the base object has none.
    virtual void OnUpdate() {}

    void AttachGameComponent(std::shared_ptr<GameComponent> component);
    void RegisterGameComponentCallback(std::weak_ptr<GameComponent> component, int list);
    void RemoveGameComponent(std::shared_ptr<GameComponent> component);
    std::shared_ptr<GameComponent> FindGameComponent(const Core::Rtti& rtti) const;
    std::shared_ptr<GameComponent> FindGameComponent(const Util::String& className) const;
    bool IsMe() const;

    void SetParent(std::weak_ptr<GameObject> parent) { m_Parent = std::move(parent); }
    std::shared_ptr<GameObject> GetParent() const { return m_Parent.lock(); }
    // The last live parent up the chain; this object when it has none.
    std::shared_ptr<GameObject> GetTopOwner();
    const std::shared_ptr<stMoveUnit>& GetTransform() const { return m_Transform; }
    const std::shared_ptr<Messaging::Dispatcher>& GetDispatcher() const { return m_Dispatcher; }

    void SetName(const Util::String& name) { m_Name = name; }
    const Util::String& GetName() const { return m_Name; }
    void SetState(int state) { m_State = state; }
    int GetState() const { return m_State; }
    void SetType(int type) { m_Type = type; }
    int GetType() const { return m_Type; }
    void SetTeam(int team) { m_Team = team; }
    int GetTeam() const { return m_Team; }
    void SetGroup(int group) { m_Group = group; }
    int GetGroup() const { return m_Group; }
    void SetGameKey(int key) { m_GameKey = key; }
    int GetGameKey() const { return m_GameKey; }
    int GetUniqueId() const { return m_UniqueId; }
    float GetDeltaTime() const { return m_DeltaTime; }
    float GetDeltaTimeNoDelay() const { return m_UndelayedDeltaTime; }
    // Nothing of its own to draw.
    void DrawDebug() {}

    void SetDelayTime(float factor, float duration);
    void ClearDeltaTime() { m_TimeDeltas.Clear(); }

    void OnActivate();
    void OnDeactivate();
    void OnLoad();
    void OnStart();
    void OnSave();
    void OnBeginFrame();
    void OnEndFrame();
    void OnFrame();

    bool IsActive() const { return m_IsActive; }
    bool IsStarted() const { return m_Started; }
    const std::vector<std::shared_ptr<GameComponent>>& GetComponents() const { return m_Components; }

private:
    void UpdateDeltaTime();

    static int ms_UniqueIdCounter;

    std::shared_ptr<Messaging::Dispatcher> m_Dispatcher;
    Util::String m_Name;
    int m_State = 0;
    bool m_Flag = false;
    std::vector<std::shared_ptr<GameComponent>> m_Components;
    std::vector<std::weak_ptr<GameComponent>> m_Callbacks[3];
    std::weak_ptr<GameObject> m_Parent;
    int m_UniqueId;
    int m_Type = -1;
    int m_Team = -1;
    int m_Group = -1;
    bool m_IsActive = false;
    bool m_IsActivating = false;
    bool m_IsDeactivating = false;
    float m_DeltaTime = 0.0f;
    float m_UndelayedDeltaTime = 0.0f;
    Util::Array<stTimeDelta> m_TimeDeltas;
    std::shared_ptr<stMoveUnit> m_Transform;
    bool m_Started = false;
    int m_GameKey = -1;
};

} // namespace ActionGame
