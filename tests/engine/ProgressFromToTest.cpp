/*
 * Runs a progress action on a timer for half its time, past its end and with zero duration, and
 * then on a plain node, checking the percentage and that each action is removed when done.
 */
#include "engine/EngineFixture.h"

#include "engine/actions/ProgressFromTo.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"

#include <gtest/gtest.h>

using enginetest::EngineTest;

class ProgressFromToTest : public EngineTest {};

TEST_F(ProgressFromToTest, MovesTheTimerLinearlyAndInstantOnesAtOnce) {
    engine::Scene* scene = runScene();
    engine::ProgressTimer* timer = engine::ProgressTimer::create(engine::Sprite::create());
    scene->addChild(timer);
    timer->runAction(engine::ProgressFromTo::create(1.0f, 20.0f, 80.0f));
    frames(1);
    frames(30);
    // From 20 to 80 in 60 frames is one point a frame, so 30 frames give 50, and the tolerance
    // spans one frame of starting up.
    EXPECT_NEAR(timer->getPercentage(), 50.0f, 1.5f);
    frames(40);
    EXPECT_FLOAT_EQ(timer->getPercentage(), 80.0f);
    EXPECT_EQ(timer->getNumberOfRunningActions(), 0);

    timer->runAction(engine::ProgressFromTo::create(0.0f, 5.0f, 5.0f));
    frames(1);
    EXPECT_FLOAT_EQ(timer->getPercentage(), 5.0f);
    EXPECT_EQ(timer->getNumberOfRunningActions(), 0);

    // Anything but a progress timer is left alone.
    engine::Node* plain = engine::Node::create();
    scene->addChild(plain);
    plain->runAction(engine::ProgressFromTo::create(0.1f, 0.0f, 100.0f));
    frames(10);
    EXPECT_EQ(plain->getNumberOfRunningActions(), 0);
}
