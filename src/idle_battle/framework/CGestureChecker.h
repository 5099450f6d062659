#pragma once

#include "engine/base/Vec2.h"

#include <deque>

// The four straight swipes the idle-battle screens react to, in screen directions.
enum enGestureType : int {
    GESTURE_LEFT_TO_RIGHT = 0,
    GESTURE_RIGHT_TO_LEFT = 1,
    GESTURE_UP_TO_DOWN = 2,
    GESTURE_DOWN_TO_UP = 3,
};

// Recognises a straight one-finger swipe from the points of one touch. A scene feeds it the began,
// moved and ended points of the touch it follows; once the touch ends, a swipe of at least 100 points
// whose averaged path never turns back along its main axis is reported to gestureIsRecognized. A
// touch that is still going after 1.5 seconds (checked every hundred points) is given up. Recording
// runs only while a delegate is set.
class CGestureChecker {
public:
    CGestureChecker() = default;
    virtual ~CGestureChecker() = default;

    virtual void gestureIsRecognized(enGestureType) {}

    // Null stops the recording and forgets the points.
    void setDeligate(CGestureChecker* delegate);
    CGestureChecker* getDeligate() const { return _delegate; }

    void addTouchEventBegan(const engine::Vec2& point);
    void addTouchEventMoved(const engine::Vec2& point);
    void addTouchEventEnded(const engine::Vec2& point);

    // Wall-clock seconds with millisecond resolution.
    virtual double getCurrentTimeInSeconds();

    void recognizeGesture();
    void equalizePosQ();
    // Each answers its enGestureType, or -1 when the points do not make that swipe.
    int recognizeGesture_swipe_leftToRight();
    int recognizeGesture_swipe_rightToLeft();
    int recognizeGesture_swipe_downToUp();
    int recognizeGesture_swipe_upToDown();

    const std::deque<engine::Vec2>& getPoints() const { return _points; }
    const std::deque<engine::Vec2>& getAveragedPoints() const { return _averagedPoints; }
    bool isCancelled() const { return _isCancelled; }

private:
    bool isLongEnough() const;

    CGestureChecker* _delegate = nullptr;
    std::deque<engine::Vec2> _points;
    std::deque<engine::Vec2> _averagedPoints;
    bool _isCancelled = false;
    double _startTime = 0.0;
    double _maxDuration = 1.5;
};
