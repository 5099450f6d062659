/*
 * Holds separate public callbacks for key presses and releases, which the caller assigns after
 * create.
 */
#pragma once

#include <functional>

#include "engine/input/EventKeyboard.h"
#include "engine/input/EventListener.h"

namespace engine {

// EventListenerKeyboard receives keys going down and up.
class EventListenerKeyboard : public EventListener {
public:
    using Callback = std::function<void(EventKeyboard::KeyCode, Event*)>;

    static EventListenerKeyboard* create();

    Callback onKeyPressed;
    Callback onKeyReleased;

private:
    // The type tag is fixed here and has no setter in the base class.
    EventListenerKeyboard() : EventListener(Type::KEYBOARD) {}
};

} // namespace engine
