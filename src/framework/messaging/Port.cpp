/*
 * Keeps the attached handlers, opening them on attach and closing them on removal, and passes each
 * sent message to them in order.
 */
#include "framework/messaging/Port.h"

namespace Messaging {

CORE_IMPLEMENT_CLASS(Port, "Messaging::Port", &Core::RefCount::ms_Rtti, nullptr)

void Port::Send(std::shared_ptr<Message> message) {
    // A copy: a handler may detach itself while it handles.
    Util::Array<std::shared_ptr<Handler>> handlers(m_Handlers);
    for (const std::shared_ptr<Handler>& handler : handlers) {
        // The result is ignored: a message one handler has handled still reaches the rest.
        handler->HandleMessage(message);
    }
}

void Port::HandleMessage(std::shared_ptr<Message>) {}

void Port::AttachHandler(std::shared_ptr<Handler> handler) {
    m_Handlers.Append(handler);
    handler->Open();
}

void Port::RemoveHandler(std::shared_ptr<Handler> handler) {
    int index = m_Handlers.FindIndex(handler);
    if (index == -1) {
        return;
    }
    handler->Close();
    m_Handlers.EraseIndex(index);
}

void Port::RemoveAllHandlers() {
    for (const std::shared_ptr<Handler>& handler : m_Handlers) {
        // Skips a handler that is already closed, such as the second entry of one attached twice.
        if (handler->IsOpen()) {
            handler->Close();
        }
    }
    m_Handlers.Clear();
}

} // namespace Messaging
