/*
 * The base frame steps report an error where the other hooks stay silent, because GameObject calls
 * a step just on components registered for it.
 */
#include "framework/actiongame/GameComponent.h"

#include "framework/core/Log.h"

namespace ActionGame {

CORE_IMPLEMENT_CLASS(GameComponent, "ActionGame::GameComponent", &Messaging::Port::ms_Rtti, nullptr)

GameComponent::~GameComponent() = default;

void GameComponent::OnBeginFrame() {
    g_error("GameComponent::OnBeginFrame() called (callback setup error?)");
}

void GameComponent::OnEndFrame() {
    g_error("GameComponent::OnEndFrame() called (callback setup error?)");
}

void GameComponent::OnFrame() {
    g_error("GameComponent::OnFrame() called (callback setup error?)");
}

} // namespace ActionGame
