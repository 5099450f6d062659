/*
 * Builds autoreleased listeners for named events and runs their callbacks.
 */
#include "engine/input/EventListenerCustom.h"

namespace engine {

EventListenerCustom* EventListenerCustom::create(std::string eventName, Callback callback) {
    auto* listener = new EventListenerCustom();
    listener->_eventName = std::move(eventName);
    listener->_callback = std::move(callback);
    listener->autorelease();
    return listener;
}

void EventListenerCustom::invoke(EventCustom* event) const {
    // Calling an empty std::function throws std::bad_function_call, so a listener created without
    // a callback ignores the event.
    if (_callback) {
        _callback(event);
    }
}

} // namespace engine
