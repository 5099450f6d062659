#pragma once

#include "app/SceneBase.h"

// The scene of a stage being played; its main layer is the in-game layer. It listens to the keyboard
// and clears the in-game state when it is left.
class SceneInGame : public SceneBase {
public:
    static SceneInGame* create();
    ~SceneInGame() override;

    void onEnter() override;
    void onExit() override;
    void HandleMessage(std::shared_ptr<Messaging::Message> message) override;
    void InitBaseLayer() override;
    void onKeyPressed(engine::EventKeyboard::KeyCode code, engine::Event* event) override;
    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event) override;

protected:
    SceneInGame();
};
