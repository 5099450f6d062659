/*
 * Checks the frame-driven core of the game: clocks that supply frame times, a server that hands
 * each frame through features to their managers, and objects that hand it on to their components.
 * The tests call the frame steps by hand and set the frame time directly or through a fake clock,
 * so no result depends on real time. Managers write their calls to one shared list and components
 * count theirs, which makes both order and number visible.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/RecordingHandler.h"
#include "framework/actiongame/ActionFeatureUnit.h"
#include "framework/actiongame/ActionTimeServer.h"
#include "framework/actiongame/GameObject.h"
#include "framework/actiongame/GameServer.h"
#include "framework/actiongame/GraphicsFeatureUnit.h"
#include "framework/actiongame/NotifyCommonMessage.h"

using ActionGame::GameComponent;
using ActionGame::GameObject;

namespace entity_test {

// Shared by all logging managers, so that the order across features can be seen. Tests clear it
// before each step whose calls they compare.
std::vector<std::string> g_Calls;

class LoggingManager : public ActionGame::Manager {
public:
    explicit LoggingManager(std::string name) : m_Name(std::move(name)) {}
    void OnBeginFrame() override { g_Calls.push_back(m_Name + ".begin"); }
    void OnFrame() override { g_Calls.push_back(m_Name + ".frame"); }
    void OnEndFrame() override { g_Calls.push_back(m_Name + ".end"); }
    void OnLoad() override { g_Calls.push_back(m_Name + ".load"); }
    void OnDeactivate() override {
        g_Calls.push_back(m_Name + ".off");
        // The override replaces the base step, so it has to be called on from here.
        ActionGame::Manager::OnDeactivate();
    }
    std::string m_Name;
};

class PlayerController : public GameComponent {
    CORE_DECLARE_CLASS(PlayerController)
public:
    void SetupAcceptedMessages() override { RegisterMessage(ActionGame::NotifyCommonMessage::Id); }
    void SetupCallbacks() override {
        auto object = GetGameObject();
        object->RegisterGameComponentCallback(weak_from_this(), GameObject::FrameList);
        // Registered a second time on purpose: the object must still call OnFrame() once a frame.
        // The weak pointer gives the object no ownership through its callback lists.
        object->RegisterGameComponentCallback(weak_from_this(), GameObject::FrameList);
        object->RegisterGameComponentCallback(weak_from_this(), GameObject::BeginFrameList);
    }
    void OnFrame() override { ++frames; }
    void OnBeginFrame() override { ++begins; }
    void HandleMessage(std::shared_ptr<Messaging::Message>) override { ++messages; }
    int frames = 0;
    int begins = 0;
    int messages = 0;
};

CORE_IMPLEMENT_CLASS(PlayerController, "k8CmpPlayerController", &GameComponent::ms_Rtti, nullptr)

} // namespace entity_test

using entity_test::PlayerController;

TEST(TimeServer, ScaleRecoversThenSnapsToOne) {
    auto time = ActionGame::TimeServer::Create();
    EXPECT_EQ(ActionGame::TimeServer::Instance(), time.get());
    // The slow motion lasts 0.25 seconds. The first two frames of 0.1 lie within it and raise the
    // scale by 0.03 each; the third brings the total to 0.3, past the end, and the scale jumps to
    // 1.
    time->SetTimeScale(0.4f, 0.25f);
    time->SetFrameTime(0.1f);
    time->OnFrame();
    EXPECT_NEAR(time->GetTimeScale(), 0.43f, 1e-6);
    time->OnFrame();
    EXPECT_NEAR(time->GetTimeScale(), 0.46f, 1e-6);
    time->OnFrame();
    EXPECT_EQ(time->GetTimeScale(), 1.0f);
}

namespace {

// Counts in microseconds: a step of 20000 is measured as 0.02 seconds.
int64_t g_Now = 0;
int64_t FakeClock() {
    return g_Now;
}

} // namespace

TEST(ActionTimeServer, MeasuresFramesOfAtMostATenth) {
    auto time = ActionTimeServer::Create();
    // Set before Open(), so that no reading is taken from the real clock.
    time->SetClock(&FakeClock);
    g_Now = 5000000;
    time->Open();
    // A quarter of a second passes, but one frame counts for at most 0.1.
    g_Now += 250000;
    time->OnFrame();
    EXPECT_FLOAT_EQ(time->GetFrameTime(), 0.1f);
    g_Now += 20000;
    time->OnFrame();
    EXPECT_FLOAT_EQ(time->GetFrameTime(), 0.02f);
    // The running time adds up the limited frames, 0.1 + 0.02, and not the 0.27 that the clock has
    // moved.
    EXPECT_FLOAT_EQ(time->GetTime(), 0.12f);
    EXPECT_EQ(ActionGame::TimeServer::Instance(), time.get());
    // The object is the one that ActionGame::TimeServer::Instance() returns, yet its run-time type
    // names RefCount as the parent. Code that walks the type chain depends on this.
    EXPECT_EQ(ActionTimeServer::ms_Rtti.GetParent(), &Core::RefCount::ms_Rtti);
}

TEST(GameServer, DrivesFeaturesInThreePassesAndHonoursPause) {
    entity_test::g_Calls.clear();
    auto server = ActionGame::GameServer::Create();
    auto first = ActionFeatureUnit::Create();
    auto second = GraphicsFeature::GraphicsFeatureUnit::Create();
    server->AttachGameFeature(first);
    server->AttachGameFeature(second);
    first->AttachManager(std::make_shared<entity_test::LoggingManager>("a"));
    second->AttachManager(std::make_shared<entity_test::LoggingManager>("b"));
    // Attaching is enough to activate a manager, even before the server has started.
    EXPECT_TRUE(first->GetManagers()[0]->IsActive());

    EXPECT_TRUE(server->Start());
    EXPECT_TRUE(server->HasStarted());
    // Each pass goes through both features before the next pass begins, so every begin comes
    // before the first frame call.
    server->OnFrame();
    EXPECT_EQ(entity_test::g_Calls,
              (std::vector<std::string>{"a.begin", "b.begin", "a.frame", "b.frame", "a.end", "b.end"}));

    entity_test::g_Calls.clear();
    first->SetPause(true);
    EXPECT_FALSE(first->IsPause()); // takes effect at the next frame's start
    server->OnFrame();
    EXPECT_TRUE(first->IsPause());
    EXPECT_EQ(entity_test::g_Calls, (std::vector<std::string>{"b.begin", "b.frame", "b.end"}));

    entity_test::g_Calls.clear();
    // The call is made on one feature but reaches the managers of both, and the pause of the first
    // does not hold its load back.
    first->SetupWorldFromCurrentLevel();
    EXPECT_EQ(entity_test::g_Calls, (std::vector<std::string>{"a.load", "b.load"}));

    EXPECT_TRUE(server->IsFeatureAttached("ActionFeatureUnit"));
    EXPECT_FALSE(server->IsFeatureAttached("BaseGameFeatureUnit"));
    entity_test::g_Calls.clear();
    server->RemoveGameFeature(first);
    // Removing a feature that is already gone does nothing, so "a.off" appears once.
    server->RemoveGameFeature(first);
    EXPECT_EQ(entity_test::g_Calls, (std::vector<std::string>{"a.off"}));
    EXPECT_FALSE(server->IsFeatureAttached("ActionFeatureUnit"));
    server->Stop();
    EXPECT_FALSE(server->HasStarted());
}

TEST(GameObject, ComponentsActivateRouteMessagesAndAreCalledOnceAFrame) {
    auto object = GameObject::Create();
    auto other = GameObject::Create();
    // Ids are handed out in order of creation, one apart.
    EXPECT_EQ(other->GetUniqueId(), object->GetUniqueId() + 1);
    auto player = PlayerController::Create();
    object->AttachGameComponent(player);
    EXPECT_EQ(player->GetGameObject(), object);
    // Holds while this component is attached and turns false once it is removed.
    EXPECT_TRUE(object->IsMe());
    // A search by type accepts derived classes and so finds the player through its base. The
    // search by name below it needs the component's own class name and finds nothing.
    EXPECT_EQ(object->FindGameComponent(GameComponent::ms_Rtti), player);
    EXPECT_EQ(object->FindGameComponent(Util::String("ActionGame::GameComponent")), nullptr);

    object->OnActivate();
    EXPECT_TRUE(player->IsActive());
    // The transform points back to its object through a weak pointer, so the two do not keep each
    // other alive.
    EXPECT_EQ(object->GetTransform()->owner.lock(), object);
    object->GetDispatcher()->HandleMessage(ActionGame::NotifyCommonMessage::Create());
    EXPECT_EQ(player->messages, 1);

    object->OnFrame(); // not started yet
    EXPECT_EQ(player->frames, 0);
    object->OnStart();
    object->OnBeginFrame();
    object->OnFrame();
    EXPECT_EQ(player->frames, 1); // registered twice, called once
    EXPECT_EQ(player->begins, 1);

    // Removal deactivates the component and also ends its frame calls, so the count stays at 1.
    object->RemoveGameComponent(player);
    EXPECT_FALSE(player->IsActive());
    object->OnFrame();
    EXPECT_EQ(player->frames, 1);
    EXPECT_FALSE(object->IsMe());

    object->OnDeactivate();
    EXPECT_EQ(object->GetTransform(), nullptr);
    EXPECT_FALSE(object->IsActive());
}

TEST(GameObject, BaseComponentStepsReportASetupError) {
    ConsoleFixture console;
    auto object = GameObject::Create();
    auto plain = GameComponent::Create();
    object->AttachGameComponent(plain);
    // The plain component does not override this step, so the call lands in the base version,
    // which reports the mistake to the console.
    object->RegisterGameComponentCallback(plain, GameObject::EndFrameList);
    // The captured text is thrown away; capturing keeps the expected error out of the test output.
    testing::internal::CaptureStderr();
    object->OnEndFrame();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(console.handler->lines,
              (std::vector<std::string>{"E:GameComponent::OnEndFrame() called (callback setup error?)\n"}));
}

TEST(GameObject, DeltaTimeFollowsTheScaleAndTheModifiers) {
    auto time = ActionGame::TimeServer::Create();
    time->SetFrameTime(0.1f);
    time->SetTimeScale(0.5f, 10.0f);
    auto object = GameObject::Create();
    // The first modifier gives a factor of 0.5 for 0.12 seconds, the second 0.25 for a whole
    // second.
    object->SetDelayTime(0.5f, 0.12f);
    object->SetDelayTime(0.25f, 1.0f);
    object->OnBeginFrame();
    EXPECT_FLOAT_EQ(object->GetDeltaTimeNoDelay(), 0.05f);
    // Running modifiers are added and not multiplied: 0.5 + 0.25 = 0.75. The unmodified value is
    // just 0.1 * 0.5 = 0.05.
    EXPECT_FLOAT_EQ(object->GetDeltaTime(), 0.05f * 0.75f);
    object->OnBeginFrame();
    object->OnBeginFrame(); // the first modifier has run out
    EXPECT_FLOAT_EQ(object->GetDeltaTime(), 0.05f * 0.25f);
    object->ClearDeltaTime();
    object->OnBeginFrame();
    // With no modifier left the factor is 1 and not an empty sum of 0.
    EXPECT_FLOAT_EQ(object->GetDeltaTime(), 0.05f);
}

TEST(GameObject, TopOwnerFollowsLiveParents) {
    auto root = GameObject::Create();
    auto mid = GameObject::Create();
    auto leaf = GameObject::Create();
    mid->SetParent(root);
    leaf->SetParent(mid);
    EXPECT_EQ(leaf->GetTopOwner(), root);
    // Parents are held weakly, so dropping the last pointer to root destroys it and the walk then
    // ends at mid.
    root.reset();
    EXPECT_EQ(leaf->GetTopOwner(), mid);
    EXPECT_EQ(mid->GetTopOwner(), mid);

    auto a = GameObject::Create();
    auto b = GameObject::Create();
    a->SetParent(b);
    b->SetParent(a); // a loop ends the walk
    // From a the walk goes to b, whose parent is the start again, so it stops at b.
    EXPECT_EQ(a->GetTopOwner(), b);
    a->SetParent(std::weak_ptr<GameObject>());
}

// States 0, 1 and 3 let the object move, while 2 and 4 hold both position and velocity. State 0
// differs in leaving velocityChanged unset. A forced unit moves even in state 2, but neither flag
// is set.
TEST(MoveUnit, OwnerStatesHoldOrMarkMovement) {
    struct Case {
        int state;
        bool forced;
        bool moves;
        bool movedFlag;
        bool velocityFlag;
    };
    const Case cases[] = {
        {0, false, true, true, false},   {1, false, true, true, true},    {3, false, true, true, true},
        {2, false, false, false, false}, {4, false, false, false, false}, {2, true, true, false, false},
    };
    for (const Case& c : cases) {
        // Names the failing row by a number, such as 21 for state 2 with forced set.
        SCOPED_TRACE(c.state * 10 + c.forced);
        auto object = GameObject::Create();
        object->OnActivate();
        object->SetState(c.state);
        auto& move = *object->GetTransform();
        move.forced = c.forced;
        move.SetPos(Math::float2(3, 4));
        move.SetVelocity(Math::float2(1, 0));
        EXPECT_EQ(move.GetPos() == Math::float2(3, 4), c.moves);
        EXPECT_EQ(move.GetVelocity() == Math::float2(1, 0), c.moves);
        EXPECT_EQ(move.moved, c.movedFlag);
        EXPECT_EQ(move.velocityChanged, c.velocityFlag);
    }

    ActionGame::GameObject::stMoveUnit orphan; // no owner: nothing holds it
    // Facing left mirrors x when a speed or direction is set, so 2 becomes -2 and (3, 5) becomes
    // (-3, 5). AddVelocity() adds its argument as it stands: -2 + 1 = -1.
    orphan.facingLeft = true;
    orphan.SetSpeedX(2);
    EXPECT_EQ(orphan.GetVelocity(), Math::float2(-2, 0));
    orphan.AddVelocity(Math::float2(1, 1));
    EXPECT_EQ(orphan.GetVelocity(), Math::float2(-1, 1));
    orphan.SetDirectionVelocity(Math::float2(3, 5));
    EXPECT_EQ(orphan.GetVelocity(), Math::float2(-3, 5));
    orphan.height = 2;
    orphan.SetScale(2);
    EXPECT_TRUE(orphan.scaled);
    orphan.SyncMovement(Math::float2(1, 1), Math::float2());
    // The height counts with the scale, 2 * 2 = 4, so from y 1 the head is at 5 and the centre at
    // 3.
    EXPECT_EQ(orphan.GetHeadPos(), Math::float2(1, 5));
    EXPECT_EQ(orphan.GetCenterPos(), Math::float2(1, 3));
    orphan.SetPos(Math::float2(2, 2));
    // SetPos() keeps the position it replaces, here the one given by SyncMovement().
    EXPECT_EQ(orphan.GetPrevPos(), Math::float2(1, 1));
}
