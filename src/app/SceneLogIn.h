#pragma once

#include "app/SceneBase.h"

// The scene of the sign-in screen; its main layer is LayerLoginWithFirebase.
class SceneLogIn : public SceneBase {
public:
    static SceneLogIn* create();
    ~SceneLogIn() override;

    void onEnter() override;
    void onExit() override;
    void HandleMessage(std::shared_ptr<Messaging::Message> message) override;
    void InitBaseLayer() override;

protected:
    SceneLogIn();
};
