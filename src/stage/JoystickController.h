#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"

namespace engine {
class Node;
}

// The on-screen stick of a stage: a base that jumps to the finger's first touch and a ball that
// follows the finger within a fixed radius, giving the unit vector the player steers by. It sits on
// the side the player chose; a first touch must land on that half of the window.
class JoystickController {
public:
    static constexpr float BALL_RADIUS = 84.0f;
    static constexpr int OPACITY_FREE = 64;
    static constexpr int OPACITY_HELD = 192;

    JoystickController() = default;
    virtual ~JoystickController();
    JoystickController(const JoystickController&) = delete;
    JoystickController& operator=(const JoystickController&) = delete;

    bool init(engine::Node* node);
    // -1 frees the stick and sends it home.
    void setTouchId(int touchId, const engine::Vec2& position);
    void setTouchPos(const engine::Vec2& position);
    int getTouchId() const { return _touchId; }
    const engine::Vec2& getTouchPos() const { return _touchPos; }
    const engine::Vec2& getUnitVector() const { return _unitVector; }
    static bool isValidRegion(const engine::Vec2& point);
    void updateOpacity();
    void updateBall();

private:
    engine::Vec2 _homePosition;
    int _touchId = -1;
    engine::Vec2 _touchPos;
    engine::Vec2 _unitVector;
    engine::Vec2 _ballOffset;
    engine::Vec2 _basePosition;
    engine::Node* _node = nullptr;
    engine::Node* _ball = nullptr;
    engine::Node* _base = nullptr;
    bool _isFollowing = false;

    static inline engine::Rect _vaildFirstTouchRect;
    static inline bool _isInited = false;
};
