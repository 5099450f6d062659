#pragma once

#include <memory>
#include <set>

#include "framework/core/RefCount.h"
#include "framework/messaging/Handler.h"
#include "framework/messaging/Message.h"
#include "framework/util/Array.h"

namespace Messaging {

// A port forwards every message it sends to each attached handler, and names the message classes it
// accepts so that a dispatcher can route them to it.
class Port : public Core::RefCount {
    CORE_DECLARE_CLASS(Port)
public:
    // A subclass registers the identifiers it accepts here; the base accepts none.
    virtual void SetupAcceptedMessages() {}
    virtual void Send(std::shared_ptr<Message> message);
    // Receives what a dispatcher routes here; the base does nothing with it.
    virtual void HandleMessage(std::shared_ptr<Message> message);

    void AttachHandler(std::shared_ptr<Handler> handler);
    // A handler that is not attached is left alone.
    void RemoveHandler(std::shared_ptr<Handler> handler);
    void RemoveAllHandlers();
    const Util::Array<std::shared_ptr<Handler>>& GetHandlers() const { return m_Handlers; }

    void RegisterMessage(const Id& id) { m_Accepted.insert(&id); }
    bool AcceptsMessage(const Id& id) const { return m_Accepted.count(&id) != 0; }
    const std::set<const Id*>& GetAcceptedMessages() const { return m_Accepted; }

private:
    Util::Array<std::shared_ptr<Handler>> m_Handlers;
    std::set<const Id*> m_Accepted;
};

} // namespace Messaging
