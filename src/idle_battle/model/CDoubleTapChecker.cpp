/*
 * Remembers the last tap's menu name and time, and reports a pair when the same name returns less
 * than 1000 ms later.
 */
#include "idle_battle/model/CDoubleTapChecker.h"

#include "app/GameStop.h"

#include <chrono>

int64_t CDoubleTapChecker::elapsedMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

bool CDoubleTapChecker::isDoubleTapped(const std::string& name) {
    if (name.empty()) {
        GameStop::Stop("CDoubleTapChecker: a tap without a menu name");
        return false;
    }
    const int64_t now = _clock();
    if (name == _lastName && now - _lastTapTime < kDoubleTapMillis) {
        // With the name cleared, a third quick tap counts as a first one.
        _lastName.clear();
        return true;
    }
    _lastName = name;
    _lastTapTime = now;
    return false;
}
