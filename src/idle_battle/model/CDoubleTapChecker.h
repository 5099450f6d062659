#pragma once

#include <cstdint>
#include <functional>
#include <string>

// Tells whether two taps on the same menu came within one second of each other. Time is the elapsed
// time of the system's steady clock, so a busy or idle processor does not stretch or shrink it.
class CDoubleTapChecker {
public:
    using Clock = std::function<int64_t()>;

    static constexpr int64_t kDoubleTapMillis = 1000;

    // The steady clock in milliseconds.
    static int64_t elapsedMillis();

    explicit CDoubleTapChecker(Clock clock = elapsedMillis) : _clock(std::move(clock)) {}

    // True for the second tap of a pair; that tap does not start another pair. An empty name stops the
    // game.
    bool isDoubleTapped(const std::string& name);

private:
    Clock _clock;
    std::string _lastName;
    int64_t _lastTapTime = 0;
};
