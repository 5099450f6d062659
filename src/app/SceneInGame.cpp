/*
 * Runs a stage in play as a thin layer over SceneBase, whose own handlers the overrides call.
 * Construction loads the script data and raises the key flags, InitBaseLayer supplies the main
 * layer, and entering shows and starts that layer after the base has entered. Leaving goes the
 * other way round: the pause flag and the stage manager are cleared first and the base exits last.
 */
#include "app/SceneInGame.h"

#include "app/CEnv.h"
#include "app/CGameStatus.h"
#include "data/ResourceManager.h"
#include "stage/InGameManager.h"
#include "stage/LayerInGame.h"

#include <new>

SceneInGame* SceneInGame::create() {
    auto* scene = new (std::nothrow) SceneInGame();
    if (scene != nullptr && scene->init()) {
        scene->autorelease();
        return scene;
    }
    // A scene whose init failed is freed here; after a failed allocation the pointer is null and
    // delete does nothing.
    delete scene;
    return nullptr;
}

SceneInGame::SceneInGame() {
    CSingletonBase<ResourceManager>::getInstance()->LoadScriptData(false);
    m_ListenKeyPressed = true;
    m_ListenKeyReleased = true;
}

SceneInGame::~SceneInGame() = default;

void SceneInGame::onEnter() {
    SceneBase::onEnter();
    if (m_MainLayer != nullptr) {
        m_MainLayer->setVisible(true);
        m_MainLayer->OnEnter();
    }
}

void SceneInGame::onExit() {
    // A stage left while paused must not leave the next stage paused.
    if (CGameStatus* status = CSingletonBase<CEnv>::getInstance()->getGameStatus()) {
        status->_isPaused = false;
    }
    CSingletonBase<InGameManager>::getInstance()->reset();
    SceneBase::onExit();
}

void SceneInGame::HandleMessage(std::shared_ptr<Messaging::Message> message) {
    SceneBase::HandleMessage(message);
}

void SceneInGame::InitBaseLayer() {
    LayerInGame* layer = LayerInGame::create();
    m_MainLayer = layer;
    if (layer != nullptr) {
        layer->SetLayerName("LayerInGame");
    }
}

void SceneInGame::onKeyPressed(engine::EventKeyboard::KeyCode code, engine::Event* event) {
    SceneBase::onKeyPressed(code, event);
}

void SceneInGame::onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event) {
    SceneBase::onKeyReleased(code, event);
}
