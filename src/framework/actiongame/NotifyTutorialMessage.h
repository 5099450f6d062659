#pragma once

#include "framework/messaging/Message.h"
#include "framework/util/Array.h"
#include "framework/util/String.h"
#include "framework/util/Variant.h"

namespace ActionGame {

// The message of tutorial steps; the same shape as the scene message, with an identity of its own.
class NotifyTutorialMessage : public Messaging::Message {
    CORE_DECLARE_CLASS(NotifyTutorialMessage)
    MESSAGING_DECLARE_ID()
public:
    Util::String m_Text;
    Util::Array<Util::Variant> m_Args;
};

} // namespace ActionGame
