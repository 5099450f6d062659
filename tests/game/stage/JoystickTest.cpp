/*
 * Checks the on-screen stick without a scene or input events: the fixture builds a holder node
 * with a base and a ball, and the tests feed touch ids and positions straight into the controller.
 * setTouchId() with a finger's id starts a hold and moves the base there, setTouchPos() then moves
 * the ball and sets the direction, and setTouchId() with -1 ends the hold and sends everything
 * home.
 */
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "stage/JoystickController.h"

#include <gtest/gtest.h>

namespace {

// The stick as the in-game layout holds it: a node on the left with its base and ball, in a
// 1280 x 720 window. Before the player's record is loaded the stick takes its default side, the right.
class Joystick : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::getInstance()->setDesignSize(engine::Size(1280.0f, 720.0f));
        root = engine::Node::create();
        root->retain();
        node = engine::Node::create();
        ball = engine::Node::create();
        node->addChild(engine::Node::create(), 0, "controller_base");
        node->addChild(ball, 1, "controller_ball");
        // Set before init(), which mirrors it in the window: 1280 - 200 = 1080 is the home x the
        // tests expect, while y stays 150.
        node->setPosition(engine::Vec2(200.0f, 150.0f));
        root->addChild(node);
        stick = std::make_unique<JoystickController>();
        ASSERT_TRUE(stick->init(node));
    }
    void TearDown() override {
        // The stick goes first, so it does not outlive the nodes it was given.
        stick.reset();
        root->release();
    }

    engine::Node* root = nullptr;
    engine::Node* node = nullptr;
    engine::Node* ball = nullptr;
    std::unique_ptr<JoystickController> stick;
};

void expectNear(const engine::Vec2& actual, const engine::Vec2& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

} // namespace

TEST_F(Joystick, OnTheRightItMirrorsTheLayoutAndTakesOnlyRightHandTouches) {
    expectNear(node->getPosition(), engine::Vec2(1080.0f, 150.0f), "home");
    EXPECT_EQ(node->getOpacity(), JoystickController::OPACITY_FREE);
    // The valid half starts at 640 inclusive: 639 is refused and 640 taken.
    const struct {
        float x;
        float y;
        bool valid;
    } touches[] = {
        {100.0f, 300.0f, false}, {639.0f, 10.0f, false}, {640.0f, 10.0f, true}, {1279.0f, 719.0f, true}};
    for (const auto& t : touches) {
        EXPECT_EQ(JoystickController::isValidRegion(engine::Vec2(t.x, t.y)), t.valid) << t.x << "," << t.y;
    }
}

TEST_F(Joystick, TheBallFollowsTheFingerWithinItsRadius) {
    const engine::Vec2 base(900.0f, 300.0f);
    stick->setTouchId(3, base);
    EXPECT_EQ(stick->getTouchId(), 3);
    expectNear(node->getPosition(), base, "the base jumps under the finger");
    EXPECT_EQ(node->getOpacity(), JoystickController::OPACITY_HELD);
    expectNear(stick->getUnitVector(), engine::Vec2::ZERO, "no direction yet");

    // The ball reaches 84 at most. The first offset is 200 long, so its unit vector is (0.6, 0.8)
    // and the ball stops at 84 times that, (50.4, 67.2); the second is 50 long and the ball sits
    // under the finger. The order matters, since the last row expects the direction left by the
    // row before it.
    const struct {
        engine::Vec2 offset;
        engine::Vec2 unit;
        engine::Vec2 ball;
    } moves[] = {
        {{120.0f, 160.0f}, {0.6f, 0.8f}, {50.4f, 67.2f}}, // 200 away: on the rim
        {{30.0f, -40.0f}, {0.6f, -0.8f}, {30.0f, -40.0f}},
        {{-84.0f, 0.0f}, {-1.0f, 0.0f}, {-84.0f, 0.0f}},
        {{0.0f, 0.0f}, {-1.0f, 0.0f}, {0.0f, 0.0f}}, // on the centre the direction stays
    };
    for (const auto& m : moves) {
        stick->setTouchPos(base + m.offset);
        expectNear(stick->getUnitVector(), m.unit, "unit vector");
        expectNear(ball->getPosition(), m.ball, "ball");
    }
    expectNear(stick->getTouchPos(), base, "touch position");
}

TEST_F(Joystick, ReleasingSendsItHomeWithoutDirection) {
    stick->setTouchId(1, engine::Vec2(900.0f, 300.0f));
    // The drag gives the stick a direction and moves the ball, so the release has something to
    // clear.
    stick->setTouchPos(engine::Vec2(1100.0f, 300.0f));
    stick->setTouchId(-1, engine::Vec2(1100.0f, 300.0f));
    EXPECT_EQ(stick->getTouchId(), -1);
    expectNear(stick->getUnitVector(), engine::Vec2::ZERO, "direction");
    expectNear(node->getPosition(), engine::Vec2(1080.0f, 150.0f), "home");
    expectNear(ball->getPosition(), engine::Vec2::ZERO, "ball");
    EXPECT_EQ(node->getOpacity(), JoystickController::OPACITY_FREE);
}
