/*
 * Gives the scene message its type record, default Create and message id.
 */
#include "framework/actiongame/NotifyCommonMessage.h"

namespace ActionGame {

CORE_IMPLEMENT_CLASS(NotifyCommonMessage, "NotifyCommonMessage", &Messaging::Message::ms_Rtti, nullptr)
MESSAGING_IMPLEMENT_ID(NotifyCommonMessage)

} // namespace ActionGame
