#pragma once

#include <memory>

#include "framework/core/RefCount.h"

namespace Messaging {

// The identity of a message class: the address of its static Id object.
struct Id {};

// A message between parts of the program, held by shared pointer. Receivers test the class with
// CheckId and then read the concrete message.
class Message : public Core::RefCount, public std::enable_shared_from_this<Message> {
    CORE_DECLARE_CLASS(Message)
public:
    static const Messaging::Id Id;
    virtual const Messaging::Id* GetId() const { return &Id; }
    bool CheckId(const Messaging::Id& id) const { return GetId() == &id; }
};

} // namespace Messaging

// The identity members of a message class: its static Id and GetId.
#define MESSAGING_DECLARE_ID()                                                                               \
public:                                                                                                      \
    static const Messaging::Id Id;                                                                           \
    const Messaging::Id* GetId() const override {                                                            \
        return &Id;                                                                                          \
    }

#define MESSAGING_IMPLEMENT_ID(type) const Messaging::Id type::Id{};
