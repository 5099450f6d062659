/*
 * Defines the type record of the handler base and its fallback HandleMessage, which reports each
 * message as not handled.
 */
#include "framework/messaging/Handler.h"

#include "framework/messaging/Message.h"

namespace Messaging {

CORE_IMPLEMENT_CLASS(Handler, "Messaging::Handler", &Core::RefCount::ms_Rtti, nullptr)

Handler::~Handler() = default;

bool Handler::HandleMessage(std::shared_ptr<Message>) {
    return false;
}

} // namespace Messaging
