#pragma once

#include "app/SceneBase.h"

// The scene of the home screen and the out-game screens opened from it; its main layer is LayerHome.
class SceneOutGame : public SceneBase {
public:
    static SceneOutGame* create();
    ~SceneOutGame() override;

    void onEnter() override;
    void onExit() override;
    void HandleMessage(std::shared_ptr<Messaging::Message> message) override;
    void InitBaseLayer() override;

protected:
    SceneOutGame();
};
