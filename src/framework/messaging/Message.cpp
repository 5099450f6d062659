/*
 * Defines the type record and the Id object whose address GetId returns.
 */
#include "framework/messaging/Message.h"

namespace Messaging {

CORE_IMPLEMENT_CLASS(Message, "Messaging::Message", &Core::RefCount::ms_Rtti, nullptr)

const Id Message::Id{};

} // namespace Messaging
