#pragma once

#include "framework/actiongame/NotifyCommonMessage.h"

#include <memory>

// The scene messages by which units speak to the rest of the game.
namespace UnitMessage {

std::shared_ptr<ActionGame::NotifyCommonMessage> make(const char* id);
// Hands the message to the application's queue, delivered at the end of the frame.
void send(const std::shared_ptr<ActionGame::NotifyCommonMessage>& message);

} // namespace UnitMessage
