#include "idle_battle/framework/CGestureChecker.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A recogniser with a clock the test moves, that remembers what it recognised.
class RecordingChecker : public CGestureChecker {
public:
    RecordingChecker() { setDeligate(this); }
    double getCurrentTimeInSeconds() override { return now; }
    void gestureIsRecognized(enGestureType type) override { recognised.push_back(type); }

    // A straight swipe of count points (began, moves, end) taking seconds.
    void swipe(engine::Vec2 from, engine::Vec2 to, int count, double seconds) {
        for (int i = 0; i < count; ++i) {
            float t = count == 1 ? 0.0f : static_cast<float>(i) / static_cast<float>(count - 1);
            engine::Vec2 point = from + (to - from) * t;
            now = seconds * t;
            if (i == 0) {
                addTouchEventBegan(point);
            } else if (i == count - 1) {
                addTouchEventEnded(point);
            } else {
                addTouchEventMoved(point);
            }
        }
    }

    double now = 0.0;
    std::vector<enGestureType> recognised;
};

} // namespace

TEST(CGestureCheckerTest, RecognisesEachDirection) {
    struct Case {
        engine::Vec2 from, to;
        enGestureType type{};
    };
    // The engine's y axis points up, so a finger going down the screen lowers y.
    const Case cases[] = {
        {{0, 0}, {300, 0}, GESTURE_LEFT_TO_RIGHT},
        {{300, 0}, {0, 0}, GESTURE_RIGHT_TO_LEFT},
        {{0, 300}, {0, 0}, GESTURE_UP_TO_DOWN},
        {{0, 0}, {0, 300}, GESTURE_DOWN_TO_UP},
        // Exactly 45 degrees down and to the right counts as a swipe down.
        {{0, 100}, {100, 0}, GESTURE_UP_TO_DOWN},
    };
    for (const Case& c : cases) {
        RecordingChecker checker;
        checker.swipe(c.from, c.to, 20, 0.5);
        ASSERT_EQ(checker.recognised.size(), 1u) << c.type;
        EXPECT_EQ(checker.recognised[0], c.type);
    }
}

TEST(CGestureCheckerTest, NeedsFivePointsAndAHundredPointsOfTravel) {
    RecordingChecker four;
    four.swipe({0, 0}, {300, 0}, 4, 0.2);
    EXPECT_TRUE(four.recognised.empty());

    RecordingChecker short99;
    short99.swipe({0, 0}, {99, 0}, 10, 0.2);
    EXPECT_TRUE(short99.recognised.empty());

    RecordingChecker long100;
    long100.swipe({0, 0}, {100, 0}, 10, 0.2);
    EXPECT_EQ(long100.recognised.size(), 1u);
}

TEST(CGestureCheckerTest, TimeIsCheckedOnlyEveryHundredPoints) {
    RecordingChecker slowLong;
    slowLong.swipe({0, 0}, {300, 0}, 120, 2.0);
    EXPECT_TRUE(slowLong.isCancelled());
    EXPECT_TRUE(slowLong.recognised.empty());

    RecordingChecker quickLong;
    quickLong.swipe({0, 0}, {300, 0}, 120, 1.0);
    EXPECT_EQ(quickLong.recognised.size(), 1u);

    RecordingChecker slowShort;
    slowShort.swipe({0, 0}, {300, 0}, 30, 3.0);
    EXPECT_EQ(slowShort.recognised.size(), 1u);
}

TEST(CGestureCheckerTest, AZigZagIsNoSwipe) {
    RecordingChecker checker;
    // Averaged in fives, x goes 10, 40, 35, 80.
    const float xs[] = {10, 40, 35, 80};
    bool first = true;
    for (float x : xs) {
        for (int i = 0; i < 5; ++i) {
            engine::Vec2 point{x, 0};
            if (first) {
                checker.addTouchEventBegan(point);
                first = false;
            } else {
                checker.addTouchEventMoved(point);
            }
        }
    }
    // The end point continues the last group's average only; the swipe still turns back once.
    checker.addTouchEventEnded({110, 0});
    EXPECT_TRUE(checker.recognised.empty());
    ASSERT_GE(checker.getAveragedPoints().size(), 4u);
    EXPECT_FLOAT_EQ(checker.getAveragedPoints()[2].x, 35.0f);
}

TEST(CGestureCheckerTest, NothingIsRecordedWithoutADelegate) {
    RecordingChecker checker;
    checker.setDeligate(nullptr);
    checker.swipe({0, 0}, {300, 0}, 20, 0.5);
    EXPECT_TRUE(checker.recognised.empty());
    EXPECT_TRUE(checker.getPoints().empty());
}
