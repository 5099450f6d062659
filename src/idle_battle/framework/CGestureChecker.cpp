/*
 * Turns the points of one touch into at most one swipe. The began, moved and ended calls must come
 * in that order: they fill a list of raw points, and the ended call picks one of four directions
 * from the line between first and last. Averages of the list then show whether the path kept to
 * it. The result goes to this object's own gestureIsRecognized; the delegate serves here only as
 * the switch for recording.
 */
#include "idle_battle/framework/CGestureChecker.h"

#include <chrono>
#include <cmath>

namespace {

// Shortest swipe, straight from its first point to its last.
constexpr float MIN_SWIPE_LENGTH = 100.0f;
// The points are averaged in groups of this many.
constexpr size_t AVERAGE_GROUP = 5;
// The time is checked each time this many points have been recorded.
constexpr size_t TIME_CHECK_EVERY = 100;
constexpr double DEGREES_PER_RADIAN = 57.29578;

} // namespace

void CGestureChecker::setDeligate(CGestureChecker* delegate) {
    _delegate = delegate;
    if (delegate == nullptr) {
        _points.clear();
    }
}

double CGestureChecker::getCurrentTimeInSeconds() {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
    return static_cast<double>(milliseconds) / 1000.0;
}

void CGestureChecker::addTouchEventBegan(const engine::Vec2& point) {
    if (_delegate == nullptr) {
        return;
    }
    _isCancelled = false;
    _startTime = getCurrentTimeInSeconds();
    _points.clear();
    _points.push_back(point);
}

void CGestureChecker::addTouchEventMoved(const engine::Vec2& point) {
    if (_delegate == nullptr || _isCancelled) {
        return;
    }
    // The count first stands at 100 on the hundredth move, so a touch with fewer moves is never
    // timed. A cancelled touch stays ignored until the next began.
    if (!_points.empty() && _points.size() % TIME_CHECK_EVERY == 0 &&
        getCurrentTimeInSeconds() - _startTime > _maxDuration) {
        _isCancelled = true;
        return;
    }
    _points.push_back(point);
}

void CGestureChecker::addTouchEventEnded(const engine::Vec2& point) {
    if (_delegate == nullptr || _isCancelled) {
        return;
    }
    _points.push_back(point);
    recognizeGesture();
}

void CGestureChecker::recognizeGesture() {
    // Both end points count, so at least three moves are needed.
    if (_points.size() < AVERAGE_GROUP) {
        return;
    }
    const engine::Vec2& first = _points.front();
    const engine::Vec2& last = _points.back();
    // Y grows upwards and is negated here, so a swipe straight up, from (0, 0) to (0, 200), gives
    // -90 degrees and one straight down gives 90.
    double angle = std::atan2(-(last.y - first.y), last.x - first.x) * DEGREES_PER_RADIAN;
    equalizePosQ();
    int type = -1;
    // Each direction owns a quarter turn; 45 itself falls through to the downward swipe and -45 to
    // the upward one.
    if (angle > -45.0 && angle < 45.0) {
        type = recognizeGesture_swipe_leftToRight();
    } else if (angle < -135.0 || angle > 135.0) {
        type = recognizeGesture_swipe_rightToLeft();
    } else if (angle <= -45.0) {
        type = recognizeGesture_swipe_downToUp();
    } else {
        type = recognizeGesture_swipe_upToDown();
    }
    if (type != -1) {
        gestureIsRecognized(static_cast<enGestureType>(type));
    }
}

void CGestureChecker::equalizePosQ() {
    _averagedPoints.clear();
    for (size_t start = 0; start < _points.size(); start += AVERAGE_GROUP) {
        // The last group may be short: 12 points give groups of 5, 5 and 2, and the last sum is
        // divided by 2.
        size_t end = std::min(start + AVERAGE_GROUP, _points.size());
        engine::Vec2 sum{0.0f, 0.0f};
        for (size_t i = start; i < end; ++i) {
            sum += _points[i];
        }
        _averagedPoints.push_back(sum / static_cast<float>(end - start));
    }
}

bool CGestureChecker::isLongEnough() const {
    // Measured on the raw end points, limit included: (0, 0) to (60, 80) is exactly 100 and
    // passes.
    return !_points.empty() && _points.front().distance(_points.back()) >= MIN_SWIPE_LENGTH;
}

namespace {

// Whether every averaged point lies no further back along the axis than the one before.
template <typename Step> bool isMonotonic(const std::deque<engine::Vec2>& points, Step forward) {
    // Standing still passes, one step back fails: for a rightward swipe, x of 10, 12, 12 is
    // accepted and 10, 12, 11 is not. A single average has nothing to compare and passes.
    for (size_t i = 1; i < points.size(); ++i) {
        if (!forward(points[i - 1], points[i])) {
            return false;
        }
    }
    return true;
}

} // namespace

int CGestureChecker::recognizeGesture_swipe_leftToRight() {
    if (!isLongEnough()) {
        return -1;
    }
    bool ok =
        isMonotonic(_averagedPoints, [](const engine::Vec2& a, const engine::Vec2& b) { return b.x >= a.x; });
    return ok ? GESTURE_LEFT_TO_RIGHT : -1;
}

int CGestureChecker::recognizeGesture_swipe_rightToLeft() {
    if (!isLongEnough()) {
        return -1;
    }
    bool ok =
        isMonotonic(_averagedPoints, [](const engine::Vec2& a, const engine::Vec2& b) { return b.x <= a.x; });
    return ok ? GESTURE_RIGHT_TO_LEFT : -1;
}

int CGestureChecker::recognizeGesture_swipe_downToUp() {
    if (!isLongEnough()) {
        return -1;
    }
    bool ok =
        isMonotonic(_averagedPoints, [](const engine::Vec2& a, const engine::Vec2& b) { return b.y >= a.y; });
    return ok ? GESTURE_DOWN_TO_UP : -1;
}

int CGestureChecker::recognizeGesture_swipe_upToDown() {
    if (!isLongEnough()) {
        return -1;
    }
    // Downwards means falling y, hence the reversed comparison.
    bool ok =
        isMonotonic(_averagedPoints, [](const engine::Vec2& a, const engine::Vec2& b) { return b.y <= a.y; });
    return ok ? GESTURE_UP_TO_DOWN : -1;
}
