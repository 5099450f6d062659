#pragma once

#include "app/SceneBase.h"

// The scene of the logo screen that opens the game; its main layer is LayerLogo.
class SceneSplash : public SceneBase {
public:
    static SceneSplash* create();
    ~SceneSplash() override;

    void onEnter() override;
    void onExit() override;
    void HandleMessage(std::shared_ptr<Messaging::Message> message) override;
    void InitBaseLayer() override;

protected:
    SceneSplash();
};
