/*
 * Runs an entity through its components: they are attached, activated with the object, started,
 * and then called in the frame steps they registered for. The object shares ownership of its
 * components, while the callback lists hold weak pointers and keep nothing alive. Each begin step
 * refreshes the object's delta time before the components read it. The movement record asks for
 * its owner's state before it accepts a position or velocity.
 */
#include "framework/actiongame/GameObject.h"

#include <algorithm>

#include "framework/actiongame/TimeServer.h"

namespace ActionGame {

CORE_IMPLEMENT_CLASS(GameObject, "ActionGame::GameObject", &Core::RefCount::ms_Rtti, nullptr)

int GameObject::ms_UniqueIdCounter = 0;

namespace {

// Compares ownership instead of locking, so entries whose component has already died can still be
// matched.
bool SameComponent(const std::weak_ptr<GameComponent>& a, const std::weak_ptr<GameComponent>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

} // namespace

GameObject::GameObject()
    : m_Dispatcher(Messaging::Dispatcher::Create()), m_UniqueId(++ms_UniqueIdCounter),
      m_Transform(std::make_shared<stMoveUnit>()) {}

GameObject::~GameObject() = default;

void GameObject::AttachGameComponent(std::shared_ptr<GameComponent> component) {
    m_Components.push_back(component);
    // The back link works only if a shared_ptr owns this object; otherwise the component gets an
    // empty pointer. Attaching neither connects the port nor activates the component, as
    // OnActivate does both.
    component->SetGameObject(weak_from_this());
}

void GameObject::RegisterGameComponentCallback(std::weak_ptr<GameComponent> component, int list) {
    // The list number indexes m_Callbacks, so anything outside 0 to 2 is ignored. A repeated
    // registration is dropped too, which keeps a component to one call per step.
    if (list < BeginFrameList || list > FrameList) {
        return;
    }
    auto& callbacks = m_Callbacks[list];
    for (const auto& existing : callbacks) {
        if (SameComponent(existing, component)) {
            return;
        }
    }
    callbacks.push_back(component);
}

void GameObject::RemoveGameComponent(std::shared_ptr<GameComponent> component) {
    auto found = std::find(m_Components.begin(), m_Components.end(), component);
    if (found == m_Components.end()) {
        return;
    }
    if (component->IsActive()) {
        component->OnDeactivate();
    }
    m_Components.erase(found);
    std::weak_ptr<GameComponent> weak = component;
    for (auto& callbacks : m_Callbacks) {
        callbacks.erase(
            std::remove_if(callbacks.begin(), callbacks.end(),
                           [&](const std::weak_ptr<GameComponent>& c) { return SameComponent(c, weak); }),
            callbacks.end());
    }
}

std::shared_ptr<GameComponent> GameObject::FindGameComponent(const Core::Rtti& rtti) const {
    for (const auto& component : m_Components) {
        if (component->GetRtti()->IsDerivedFrom(rtti)) {
            return component;
        }
    }
    return nullptr;
}

std::shared_ptr<GameComponent> GameObject::FindGameComponent(const Util::String& className) const {
    for (const auto& component : m_Components) {
        // Matches the exact class name, so a subclass with a name of its own is not found under
        // its base's name.
        if (component->GetRtti()->GetName() == className) {
            return component;
        }
    }
    return nullptr;
}

bool GameObject::IsMe() const {
    return FindGameComponent(Util::String("k8CmpPlayerController")) != nullptr ||
           FindGameComponent(Util::String("k8CmpAIPlayerController")) != nullptr;
}

// With A under B, B under C and C under B again, a call on A visits B and C, meets B a second time
// and returns C. The result is null when no shared_ptr owns this object.
std::shared_ptr<GameObject> GameObject::GetTopOwner() {
    std::shared_ptr<GameObject> top = weak_from_this().lock();
    if (top == nullptr) {
        return nullptr;
    }
    // Parents that lead back into the chain end the walk instead of looping.
    std::vector<const GameObject*> seen{top.get()};
    for (std::shared_ptr<GameObject> parent = top->GetParent(); parent != nullptr;
         parent = parent->GetParent()) {
        if (std::find(seen.begin(), seen.end(), parent.get()) != seen.end()) {
            break;
        }
        seen.push_back(parent.get());
        top = parent;
    }
    return top;
}

void GameObject::SetDelayTime(float factor, float duration) {
    stTimeDelta delta;
    delta.timeLeft = duration;
    delta.factor = factor;
    m_TimeDeltas.Append(delta);
}

void GameObject::OnActivate() {
    m_IsActivating = true;
    // A pass of its own, so that no component is activated while another has yet to set up its
    // accepted messages.
    for (const auto& component : m_Components) {
        component->SetupAcceptedMessages();
    }
    for (const auto& component : m_Components) {
        m_Dispatcher->AttachPort(component);
        component->SetupCallbacks();
        component->OnActivate();
    }
    m_IsActive = true;
    m_IsActivating = false;
    if (m_Transform != nullptr) {
        // The link is made here because weak_from_this is still empty in the constructor. Until it
        // is set, the owner state reads as 0 and moves are not held.
        m_Transform->owner = weak_from_this();
    }
}

void GameObject::OnDeactivate() {
    m_IsActive = false;
    m_IsDeactivating = true;
    for (auto& callbacks : m_Callbacks) {
        callbacks.clear();
    }
    for (const auto& component : m_Components) {
        component->OnDeactivate();
    }
    m_Parent.reset();
    // GetTransform returns null from here on, so callers that outlive the deactivation must check
    // it.
    m_Transform.reset();
    m_Components.clear();
    m_IsDeactivating = false;
}

void GameObject::OnLoad() {
    if (!m_IsActive) {
        return;
    }
    for (const auto& component : m_Components) {
        component->OnLoad();
    }
}

void GameObject::OnStart() {
    if (!m_IsActive) {
        return;
    }
    for (const auto& component : m_Components) {
        component->OnStart();
    }
    // Set after the loop, so OnFrame stays idle until every component has started. The begin and
    // end steps do not wait for this.
    m_Started = true;
}

void GameObject::OnSave() {
    if (!m_IsActive) {
        return;
    }
    for (const auto& component : m_Components) {
        component->OnSave();
    }
}

void GameObject::UpdateDeltaTime() {
    TimeServer* time = TimeServer::Instance();
    float d = time ? time->GetFrameTime() * time->GetTimeScale() : 0.0f;
    m_UndelayedDeltaTime = d;
    float factors = 0.0f;
    for (int i = 0; i < m_TimeDeltas.Size();) {
        // Time left runs down by the undelayed time, so even a modifier with factor 0 expires. One
        // that runs out this frame no longer counts.
        m_TimeDeltas[i].timeLeft -= d;
        if (m_TimeDeltas[i].timeLeft <= 0.0f) {
            m_TimeDeltas.EraseIndex(i);
            // The index stays put because erasing shortens the array and i must be checked again.
            continue;
        }
        factors += m_TimeDeltas[i].factor;
        ++i;
    }
    // Factors of live modifiers add up: with d at 0.02, factors 0.25 and 0.5 give 0.015.
    m_DeltaTime = m_TimeDeltas.IsEmpty() ? d : d * factors;
}

void GameObject::OnBeginFrame() {
    UpdateDeltaTime();
    // Works on a copy, since a component may register or remove callbacks during its step. Changes
    // to the list show from the next call, and entries whose component has died are skipped.
    auto callbacks = m_Callbacks[BeginFrameList];
    for (const auto& weak : callbacks) {
        if (auto component = weak.lock()) {
            component->OnBeginFrame();
        }
    }
}

void GameObject::OnEndFrame() {
    auto callbacks = m_Callbacks[EndFrameList];
    for (const auto& weak : callbacks) {
        if (auto component = weak.lock()) {
            component->OnEndFrame();
        }
    }
}

void GameObject::OnFrame() {
    if (!m_Started) {
        return;
    }
    OnUpdate();
    auto callbacks = m_Callbacks[FrameList];
    for (const auto& weak : callbacks) {
        if (auto component = weak.lock()) {
            component->OnFrame();
        }
    }
}

int GameObject::stMoveUnit::OwnerState() const {
    std::shared_ptr<GameObject> object = owner.lock();
    return object ? object->GetState() : 0;
}

void GameObject::stMoveUnit::SetPos(const Math::float2& pos) {
    int state = OwnerState();
    // In states 2 and 4 an unforced move is dropped whole. A forced one updates both positions but
    // leaves the moved mark as it was.
    if ((state == 2 || state == 4) && !forced) {
        return;
    }
    prevPosition = position;
    position = pos;
    if (state != 2 && state != 4) {
        moved = true;
    }
}

void GameObject::stMoveUnit::SetVelocity(const Math::float2& v) {
    int state = OwnerState();
    if (state == 2 || state == 4) {
        // A forced change in a held state sets the velocity without marking it. Outside states 1
        // to 4 the velocity is also set unmarked.
        if (forced) {
            velocity = v;
        }
        return;
    }
    velocity = v;
    if (state == 1 || state == 3) {
        velocityChanged = true;
    }
}

void GameObject::stMoveUnit::SetSpeedX(float x) {
    // The speed is relative to the facing: 5 becomes -5 when facing left. The vertical part is
    // kept.
    SetVelocity(Math::float2(facingLeft ? -x : x, velocity.y));
}

void GameObject::stMoveUnit::SetForceMove(float x, float) {
    SetSpeedX(x);
}

void GameObject::stMoveUnit::SetDirectionVelocity(const Math::float2& v) {
    SetVelocity(Math::float2(facingLeft ? -v.x : v.x, v.y));
}

void GameObject::stMoveUnit::AddVelocity(const Math::float2& v) {
    // The sum is not mirrored by the facing, unlike SetDirectionVelocity, but the owner state can
    // still refuse it.
    SetVelocity(Math::float2(velocity.x + v.x, velocity.y + v.y));
}

void GameObject::stMoveUnit::SyncMovement(const Math::float2& pos, const Math::float2& v) {
    // Writes directly, past the state check, and leaves the previous position and the marks
    // untouched.
    position = pos;
    velocity = v;
}

Math::float2 GameObject::stMoveUnit::GetHeadPos() const {
    // The position is the object's base: at y 1 with height 2 and scale 1.5, the head is at 4 and
    // the centre at 2.5.
    return Math::float2(position.x, position.y + height * scale);
}

Math::float2 GameObject::stMoveUnit::GetCenterPos() const {
    return Math::float2(position.x, position.y + height * scale * 0.5f);
}

void GameObject::stMoveUnit::SetScale(float s) {
    scale = s;
    scaled = true;
}

} // namespace ActionGame
