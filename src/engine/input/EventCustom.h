#pragma once

#include <string>

#include "engine/input/Event.h"

namespace engine {

// EventCustom is an event the game names itself, with an optional pointer to its data.
class EventCustom : public Event {
public:
    explicit EventCustom(std::string name) : Event(Type::CUSTOM), _name(std::move(name)) {}

    const std::string& getEventName() const { return _name; }
    void* getUserData() const { return _userData; }
    void setUserData(void* data) { _userData = data; }

private:
    std::string _name;
    void* _userData = nullptr;
};

} // namespace engine
