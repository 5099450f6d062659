/*
 * Builds a table from message identifier to accepting ports at attach time, and hands each
 * incoming message to its ports in attach order.
 */
#include "framework/messaging/Dispatcher.h"

namespace Messaging {

CORE_IMPLEMENT_CLASS(Dispatcher, "Messaging::Dispatcher", &Port::ms_Rtti, nullptr)

void Dispatcher::AttachPort(const std::shared_ptr<Port>& port) {
    // The accepted set is read only here: identifiers a port registers later get no route.
    for (const Id* id : port->GetAcceptedMessages()) {
        RegisterMessage(*id);
        m_Routes[id].push_back(port);
    }
}

void Dispatcher::HandleMessage(std::shared_ptr<Message> message) {
    auto route = m_Routes.find(message->GetId());
    if (route == m_Routes.end()) {
        return;
    }
    // A copy, so that a port attached during handling cannot invalidate the loop.
    std::vector<std::weak_ptr<Port>> ports = route->second;
    for (const std::weak_ptr<Port>& weak : ports) {
        if (std::shared_ptr<Port> port = weak.lock()) {
            port->HandleMessage(message);
        }
    }
}

} // namespace Messaging
