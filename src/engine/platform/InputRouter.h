#pragma once

#include "engine/base/Vec2.h"
#include "engine/input/EventKeyboard.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace engine {

class EventDispatcher;
class GLView;

// InputRouter turns what the window reports (points in window coordinates, x from the left and y from the
// top) into the engine's input, in design units with y up. The left mouse button is touch 0; each finger
// on a touch screen gets the lowest id that no held touch uses. Keys and the wheel go to the dispatcher
// as they are; typed text is sent as the custom event TEXT_INPUT_EVENT whose user data points to the
// UTF-8 std::string. When the window loses the focus, every held touch is cancelled and every held key
// released, so nothing stays pressed.
class InputRouter {
public:
    static constexpr const char* TEXT_INPUT_EVENT = "engine.text_input";

    InputRouter(const GLView* view, EventDispatcher* dispatcher) : _view(view), _dispatcher(dispatcher) {}

    void mouseDown(float x, float y);
    void mouseMove(float x, float y);
    void mouseUp(float x, float y);
    void fingerDown(int64_t finger, float x, float y);
    void fingerMove(int64_t finger, float x, float y);
    void fingerUp(int64_t finger, float x, float y);
    void key(EventKeyboard::KeyCode code, bool pressed);
    // A positive y turns the wheel away from the player; the location is the mouse's.
    void wheel(float scrollX, float scrollY, float x, float y);
    void text(const std::string& utf8);
    void focusLost();

    // Ids of the touches now held, for checks.
    std::set<int> heldTouches() const;

private:
    Vec2 toDesign(float x, float y) const;
    int lowestFreeId() const;

    const GLView* _view;
    EventDispatcher* _dispatcher;
    bool _mouseHeld = false;
    Vec2 _mouseLast;
    std::map<int64_t, int> _fingers;
    std::map<int, Vec2> _lastPoint;
    std::set<EventKeyboard::KeyCode> _keysHeld;
};

} // namespace engine
