#pragma once

#include "framework/messaging/Message.h"
#include "framework/util/Array.h"
#include "framework/util/String.h"
#include "framework/util/Variant.h"

namespace ActionGame {

// The scene message: a name such as "TRIGGER" plus a list of arguments. Senders fill both after Create.
class NotifyCommonMessage : public Messaging::Message {
    CORE_DECLARE_CLASS(NotifyCommonMessage)
    MESSAGING_DECLARE_ID()
public:
    Util::String m_Text;
    Util::Array<Util::Variant> m_Args;
};

} // namespace ActionGame
