/*
 * Pairs an event name with a callback; create sets both and no setter changes them afterwards.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/input/EventCustom.h"
#include "engine/input/EventListener.h"

namespace engine {

// EventListenerCustom receives the custom events of one name.
class EventListenerCustom : public EventListener {
public:
    using Callback = std::function<void(EventCustom*)>;

    static EventListenerCustom* create(std::string eventName, Callback callback);

    const std::string& getEventName() const { return _eventName; }
    void invoke(EventCustom* event) const;

private:
    // Private, so listeners come from create, which puts them on the heap and autoreleases them.
    EventListenerCustom() : EventListener(Type::CUSTOM) {}

    std::string _eventName;
    Callback _callback;
};

} // namespace engine
