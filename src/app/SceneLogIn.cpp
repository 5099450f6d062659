/*
 * Puts the sign-in layer on top of SceneBase: construction loads the script data, InitBaseLayer
 * creates and names the layer, and onEnter starts it once the base has entered.
 */
#include "app/SceneLogIn.h"

#include "data/ResourceManager.h"
#include "screens/LayerLoginWithFirebase.h"

#include <new>

SceneLogIn* SceneLogIn::create() {
    auto* scene = new (std::nothrow) SceneLogIn();
    if (scene != nullptr && scene->init()) {
        scene->autorelease();
        return scene;
    }
    delete scene;
    return nullptr;
}

SceneLogIn::SceneLogIn() {
    CSingletonBase<ResourceManager>::getInstance()->LoadScriptData(false);
}

SceneLogIn::~SceneLogIn() = default;

void SceneLogIn::onEnter() {
    SceneBase::onEnter();
    if (m_MainLayer != nullptr) {
        m_MainLayer->OnEnter();
    }
}

void SceneLogIn::onExit() {
    SceneBase::onExit();
}

void SceneLogIn::HandleMessage(std::shared_ptr<Messaging::Message> message) {
    SceneBase::HandleMessage(message);
}

void SceneLogIn::InitBaseLayer() {
    LayerLoginWithFirebase* layer = LayerLoginWithFirebase::create();
    // Stored even when creation failed, so m_MainLayer can be null and onEnter has to test it.
    m_MainLayer = layer;
    if (layer != nullptr) {
        layer->SetLayerName("LayerLoginWithFirebase");
    }
}
