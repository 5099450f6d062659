#pragma once

#include <functional>

#include "engine/input/EventListener.h"
#include "engine/input/EventMouse.h"

namespace engine {

// EventListenerMouse receives mouse events other than the ones that stand in for touch 0.
class EventListenerMouse : public EventListener {
public:
    using Callback = std::function<void(EventMouse*)>;

    static EventListenerMouse* create();

    Callback onMouseDown;
    Callback onMouseUp;
    Callback onMouseMove;
    Callback onMouseScroll;

private:
    EventListenerMouse() : EventListener(Type::MOUSE) {}
};

} // namespace engine
