#pragma once

#include "engine/base/Vec2.h"
#include "engine/input/Event.h"

namespace engine {

// EventMouse is what the mouse does beyond standing in for touch 0: chiefly the wheel. Locations
// are in design units with y up; a positive scroll y turns the wheel away from the player.
class EventMouse : public Event {
public:
    enum class MouseEventType { DOWN = 0, UP = 1, MOVE = 2, SCROLL = 3 };
    enum class MouseButton { NONE = -1, LEFT = 0, RIGHT = 1, MIDDLE = 2 };

    explicit EventMouse(MouseEventType type) : Event(Type::MOUSE), _mouseType(type) {}

    MouseEventType getMouseEventType() const { return _mouseType; }
    const Vec2& getLocation() const { return _location; }
    void setLocation(const Vec2& location) { _location = location; }
    float getScrollX() const { return _scrollX; }
    float getScrollY() const { return _scrollY; }
    void setScrollData(float x, float y) {
        _scrollX = x;
        _scrollY = y;
    }
    MouseButton getMouseButton() const { return _button; }
    void setMouseButton(MouseButton button) { _button = button; }

private:
    MouseEventType _mouseType;
    Vec2 _location;
    float _scrollX = 0.0f;
    float _scrollY = 0.0f;
    MouseButton _button = MouseButton::NONE;
};

} // namespace engine
