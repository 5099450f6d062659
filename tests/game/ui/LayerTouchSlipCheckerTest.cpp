#include "ui/LayerTouchSlipChecker.h"
#include "engine/base/RefPtr.h"
#include "engine/input/Touch.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

using Direction = ENUM_SLIP_CHECK_DIRECTION;

class SlipCheckerTest : public ::testing::Test {
protected:
    void SetUp() override {
        checker = LayerTouchSlipChecker::create();
        ASSERT_NE(checker.get(), nullptr);
    }

    // One touch from the start through each point to the last, which is where it is lifted.
    void drag(int id, engine::Vec2 start, std::initializer_list<engine::Vec2> path) {
        engine::Touch* touch = engine::Touch::create(id, start);
        checker->onTouchBegan(touch, nullptr);
        for (const engine::Vec2& point : path) {
            touch->moveTo(point);
            checker->onTouchMoved(touch, nullptr);
        }
        checker->onTouchEnded(touch, nullptr);
    }

    engine::RefPtr<LayerTouchSlipChecker> checker;
};

TEST_F(SlipCheckerTest, ASlipIsMoreThanTheThresholdOnTheAxisInUse) {
    checker->UseTouchSlipChecker(true, Direction::HORIZON);
    drag(0, {100, 100}, {{140, 100}});
    EXPECT_FALSE(checker->IsLastTouchSlipped(Direction::HORIZON)) << "exactly the threshold is no slip";
    drag(0, {100, 100}, {{140.5f, 100}});
    EXPECT_TRUE(checker->IsLastTouchSlipped(Direction::HORIZON));
    // The other axis is not watched, however far the touch goes along it.
    drag(0, {100, 100}, {{100, 300}});
    EXPECT_FALSE(checker->IsLastTouchSlipped(Direction::HORIZON));
    EXPECT_FALSE(checker->IsLastTouchSlipped(Direction::VERTICAL));
}

TEST_F(SlipCheckerTest, TheVerdictRestsOnWhereTheTouchIsLifted) {
    checker->UseTouchSlipChecker(true, Direction::VERTICAL);
    drag(0, {100, 100}, {{100, 150}, {100, 100}});
    EXPECT_FALSE(checker->IsLastTouchSlipped(Direction::VERTICAL));
}

TEST_F(SlipCheckerTest, OnlyTheFirstTouchIsFollowed) {
    checker->UseTouchSlipChecker(true, Direction::HORIZON);
    engine::Touch* first = engine::Touch::create(0, {100, 100});
    engine::Touch* second = engine::Touch::create(1, {500, 100});
    checker->onTouchBegan(first, nullptr);
    checker->onTouchBegan(second, nullptr);
    second->moveTo({900, 100});
    checker->onTouchMoved(second, nullptr);
    checker->onTouchEnded(second, nullptr);
    EXPECT_FALSE(checker->IsLastTouchSlipped(Direction::HORIZON));
    first->moveTo({200, 100});
    checker->onTouchEnded(first, nullptr);
    EXPECT_TRUE(checker->IsLastTouchSlipped(Direction::HORIZON));
    // A direction switched off answers false whatever the last touch did.
    checker->UseTouchSlipChecker(false, Direction::HORIZON);
    EXPECT_FALSE(checker->IsLastTouchSlipped(Direction::HORIZON));
}

} // namespace
