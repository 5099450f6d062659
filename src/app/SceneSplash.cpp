/*
 * Hosts the logo layer on top of SceneBase, loading the script data on construction and starting
 * the layer in onEnter after the base has entered.
 */
#include "app/SceneSplash.h"

#include "data/ResourceManager.h"
#include "screens/LayerLogo.h"

#include <new>

SceneSplash* SceneSplash::create() {
    auto* scene = new (std::nothrow) SceneSplash();
    // The nothrow new yields null instead of throwing, so the pointer is tested before init is
    // called on it.
    if (scene != nullptr && scene->init()) {
        scene->autorelease();
        return scene;
    }
    delete scene;
    return nullptr;
}

SceneSplash::SceneSplash() {
    CSingletonBase<ResourceManager>::getInstance()->LoadScriptData(false);
}

SceneSplash::~SceneSplash() = default;

void SceneSplash::onEnter() {
    SceneBase::onEnter();
    if (m_MainLayer != nullptr) {
        m_MainLayer->OnEnter();
    }
}

void SceneSplash::onExit() {
    SceneBase::onExit();
}

void SceneSplash::HandleMessage(std::shared_ptr<Messaging::Message> message) {
    SceneBase::HandleMessage(message);
}

void SceneSplash::InitBaseLayer() {
    LayerLogo* layer = LayerLogo::create();
    m_MainLayer = layer;
    if (layer != nullptr) {
        layer->SetLayerName("LayerLogo");
    }
}
