/*
 * Defines this message's type record, Create and id, separate from the scene message's.
 */
#include "framework/actiongame/NotifyTutorialMessage.h"

namespace ActionGame {

CORE_IMPLEMENT_CLASS(NotifyTutorialMessage, "NotifyTutorialMessage", &Messaging::Message::ms_Rtti, nullptr)
MESSAGING_IMPLEMENT_ID(NotifyTutorialMessage)

} // namespace ActionGame
