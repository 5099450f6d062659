/*
 * Shows a loading layer between two scenes and waits for a message to move on. The target is set
 * through SetNextScene, and HandleMessage passes it to the application when the start text
 * arrives.
 */
#include "app/SceneLoading.h"

#include "app/MyApplication.h"
#include "framework/actiongame/NotifyCommonMessage.h"
#include "screens/LayerLoading.h"

#include <new>

SceneLoading* SceneLoading::create() {
    auto* scene = new (std::nothrow) SceneLoading();
    if (scene != nullptr && scene->init()) {
        scene->autorelease();
        return scene;
    }
    delete scene;
    return nullptr;
}

// The loading scene leaves the data tables alone: it stands between scenes that have loaded them.
SceneLoading::SceneLoading() = default;

SceneLoading::~SceneLoading() = default;

void SceneLoading::onEnter() {
    SceneBase::onEnter();
    if (m_MainLayer != nullptr) {
        m_MainLayer->OnEnter();
    }
}

void SceneLoading::onExit() {
    SceneBase::onExit();
}

void SceneLoading::HandleMessage(std::shared_ptr<Messaging::Message> message) {
    SceneBase::HandleMessage(message);
    if (!message || !message->CheckId(ActionGame::NotifyCommonMessage::Id)) {
        return;
    }
    // The id check above is what makes this unchecked downcast valid.
    auto* common = static_cast<ActionGame::NotifyCommonMessage*>(message.get());
    // The base has already handled the message by now. Without an earlier SetNextScene the state
    // passed on is ENUM_SCENE_NONE.
    if (common->m_Text == "START_NEXT_SCENE" && MyApplication::ms_pSingleton != nullptr) {
        MyApplication::ms_pSingleton->ChangeState(m_NextScene);
    }
}

void SceneLoading::InitBaseLayer() {
    LayerLoading* layer = LayerLoading::create();
    m_MainLayer = layer;
    if (layer != nullptr) {
        layer->SetLayerName("LayerLoading");
        LayerLoading::setNextTipIndex();
    }
}
