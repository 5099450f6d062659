#pragma once

#include "app/SceneBase.h"

// The scene that stands between two scenes: its loading screen runs its progress and then the scene
// switches on to the scene that was asked for.
class SceneLoading : public SceneBase {
public:
    static SceneLoading* create();
    ~SceneLoading() override;

    void onEnter() override;
    void onExit() override;
    // Besides the common handling, "START_NEXT_SCENE" switches to the next scene.
    void HandleMessage(std::shared_ptr<Messaging::Message> message) override;
    void InitBaseLayer() override;

    void SetNextScene(ENUM_SCENE scene) { m_NextScene = scene; }
    ENUM_SCENE GetNextScene() const { return m_NextScene; }

protected:
    SceneLoading();

private:
    ENUM_SCENE m_NextScene = ENUM_SCENE_NONE;
};
