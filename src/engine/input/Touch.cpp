/*
 * Creates touches and tracks their movement.
 */
#include "engine/input/Touch.h"

namespace engine {

Touch* Touch::create(int id, const Vec2& location) {
    auto* touch = new Touch();
    touch->_id = id;
    touch->_location = location;
    // All three locations start equal, so getDelta is zero until the first move.
    touch->_previousLocation = location;
    touch->_startLocation = location;
    touch->autorelease();
    return touch;
}

void Touch::moveTo(const Vec2& location) {
    // Must come first, or getDelta would be zero after each move.
    _previousLocation = _location;
    _location = location;
}

} // namespace engine
