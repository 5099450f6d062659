/*
 * Turns one finger's position into a unit vector for steering. init reads the side from the
 * player's settings and fixes the home position and the half window for first touches; setTouchId
 * then places the base, and setTouchPos measures each later position from that base. The touch
 * rectangle and the init flag are static, so all sticks share them.
 */
#include "stage/JoystickController.h"

#include "app/CEnv.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "framework/core/Log.h"
#include "progress/CUserManager.h"
#include "progress/UserDb.h"

#include <cstdint>

namespace {

// The player's side for the stick; before a record is loaded, the record's default side.
bool isRightSide() {
    CUserManager* users = CEnv::getInstance()->getUserManager();
    return users != nullptr ? users->getSettingDb().right_joystick : SettingDb{}.right_joystick;
}

} // namespace

JoystickController::~JoystickController() {
    // The flag is shared, so destroying one stick marks the class as not set up.
    _isInited = false;
}

bool JoystickController::init(engine::Node* node) {
    if (node == nullptr) {
        return false;
    }
    _node = node;
    _ball = node->getChildByName("controller_ball");
    _base = node->getChildByName("controller_base");

    const engine::Size& window = engine::Director::getInstance()->getWinSize();
    const engine::Vec2 laidOut = node->getPosition();
    if (isRightSide()) {
        // The layout places the stick on the left; the right side mirrors it.
        _vaildFirstTouchRect = engine::Rect(window.width * 0.5f, 0.0f, window.width * 0.5f, window.height);
        // In a window 1280 wide, a stick laid out at x 200 moves to x 1080.
        _homePosition = engine::Vec2(window.width - laidOut.x, laidOut.y);
    } else {
        _vaildFirstTouchRect = engine::Rect(0.0f, 0.0f, window.width * 0.5f, window.height);
        _homePosition = laidOut;
    }
    _basePosition = _homePosition;
    _node->setPosition(_homePosition);
    updateOpacity();
    _isInited = true;
    return true;
}

void JoystickController::setTouchId(int touchId, const engine::Vec2& position) {
    _touchId = touchId;
    _unitVector = engine::Vec2::ZERO;
    _ballOffset = engine::Vec2::ZERO;
    _basePosition = touchId == -1 ? _homePosition : position;
    if (_node != nullptr) {
        _node->setPosition(_basePosition);
    }
    updateBall();
    updateOpacity();
}

void JoystickController::setTouchPos(const engine::Vec2& position) {
    _touchPos = position;
    const float distance = _basePosition.distance(position);
    // At distance 0 the division is skipped and the last direction stays; right after setTouchId
    // that is zero.
    if (distance != 0.0f) {
        const engine::Vec2 offset = position - _basePosition;
        _unitVector = engine::Vec2(offset.x / distance, offset.y / distance);
    }
    // With the base at (200, 200), a finger at (368, 200) is 168 away: the unit vector is (1, 0)
    // and the ball stops at (84, 0).
    if (distance <= BALL_RADIUS) {
        _ballOffset = _node != nullptr ? _node->convertToNodeSpace(position) : position - _basePosition;
    } else {
        _ballOffset = _unitVector * BALL_RADIUS;
    }
    updateBall();
}

bool JoystickController::isValidRegion(const engine::Vec2& point) {
    if (!_isInited) {
        g_error("%s function:%s line:%d\n", __FILE__, __func__, __LINE__);
    }
    return _vaildFirstTouchRect.containsPoint(point);
}

void JoystickController::updateOpacity() {
    if (_node != nullptr) {
        _node->setOpacity(static_cast<std::uint8_t>(_touchId == -1 ? OPACITY_FREE : OPACITY_HELD));
    }
}

void JoystickController::updateBall() {
    if (_ball != nullptr) {
        _ball->setPosition(_ballOffset);
    }
}
