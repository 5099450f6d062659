#pragma once

#include <memory>

#include "framework/core/RefCount.h"

namespace Messaging {

class Message;

// A receiver of the messages a port sends; open while it is attached to a port.
class Handler : public Core::RefCount {
    CORE_DECLARE_CLASS(Handler)
public:
    ~Handler() override;

    virtual void Open() { m_IsOpen = true; }
    virtual void Close() { m_IsOpen = false; }
    // True when the message was handled; the base handles nothing.
    virtual bool HandleMessage(std::shared_ptr<Message> message);
    // Work between messages: none in the base.
    virtual void DoWork() {}

    bool IsOpen() const { return m_IsOpen; }

private:
    bool m_IsOpen = false;
};

} // namespace Messaging
