/*
 * Hosts the home layer on top of SceneBase: the script data is loaded in the constructor, before
 * init runs, and the layer made by InitBaseLayer is started in onEnter after the base.
 */
#include "app/SceneOutGame.h"

#include "data/ResourceManager.h"
#include "screens/LayerHome.h"

#include <new>

SceneOutGame* SceneOutGame::create() {
    auto* scene = new (std::nothrow) SceneOutGame();
    if (scene != nullptr && scene->init()) {
        scene->autorelease();
        return scene;
    }
    delete scene;
    return nullptr;
}

SceneOutGame::SceneOutGame() {
    CSingletonBase<ResourceManager>::getInstance()->LoadScriptData(false);
}

SceneOutGame::~SceneOutGame() = default;

void SceneOutGame::onEnter() {
    SceneBase::onEnter();
    // InitBaseLayer leaves this null when LayerHome could not be created.
    if (m_MainLayer != nullptr) {
        m_MainLayer->OnEnter();
    }
}

void SceneOutGame::onExit() {
    SceneBase::onExit();
}

void SceneOutGame::HandleMessage(std::shared_ptr<Messaging::Message> message) {
    SceneBase::HandleMessage(message);
}

void SceneOutGame::InitBaseLayer() {
    LayerHome* layer = LayerHome::create();
    m_MainLayer = layer;
    if (layer != nullptr) {
        layer->SetLayerName("LayerHome");
    }
}
