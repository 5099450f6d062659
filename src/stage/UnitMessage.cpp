/*
 * Builds a message carrying an id as its text and queues it; callers can fill in more between make
 * and send.
 */
#include "stage/UnitMessage.h"

#include "app/MyApplication.h"

namespace UnitMessage {

std::shared_ptr<ActionGame::NotifyCommonMessage> make(const char* id) {
    auto message = ActionGame::NotifyCommonMessage::Create();
    message->m_Text.SetCharPtr(id);
    return message;
}

void send(const std::shared_ptr<ActionGame::NotifyCommonMessage>& message) {
    MyApplication::SendSceneMessage(std::shared_ptr<Messaging::Message>(message));
}

} // namespace UnitMessage
