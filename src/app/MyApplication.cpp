/*
 * Runs the game from start-up through the frame loop. Opening creates the managers, registers the
 * search paths, reads the configuration through them, starts the core server and picks Korean or
 * English before the data tables load. Each frame updates the running scene first and then hands
 * it the queued messages. Scene changes replace the director's scene, in most cases by way of a
 * loading scene that is told the real target. The static calls reach the instance through
 * ms_pSingleton, which the constructor sets.
 */
#include "app/MyApplication.h"

#include "app/CEnv.h"
#include "app/CGameStatus.h"
#include "app/CSoundManager.h"
#include "app/ConfigXml.h"
#include "app/GameStop.h"
#include "app/SceneBase.h"
#include "app/SceneInGame.h"
#include "app/SceneLoading.h"
#include "app/SceneLogIn.h"
#include "app/SceneOutGame.h"
#include "app/SceneSplash.h"
#include "app/UtilManager.h"
#include "app/k8DataConfig.h"
#include "app/k8UserConfigIndividual.h"
#include "app/k8UserConfigShared.h"
#include "data/ResourceManager.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/Director.h"
#include "framework/actiongame/NotifyCommonMessage.h"
#include "framework/core/CoreServer.h"
#include "framework/core/Log.h"
#include "progress/CUserManager.h"
#include "progress/InGameInfo.h"
#include "progress/TutorialManager.h"
#include "progress/UserInfoManager.h"
#include "ui/LayerDebugView.h"
#include "ui/LayerManager.h"

#include <cstdlib>
#include <cstring>

namespace {

// The folder below the resource root that holds the engine's own resources.
const char* const kEngineResourceFolder = "/engine";

// The device language as the locale names it: LC_ALL, then LC_MESSAGES, then LANG.
bool deviceLanguageIsKorean() {
    // The first variable that is set and not empty decides alone: with LC_ALL=en_US.UTF-8 and
    // LANG=ko_KR.UTF-8 the answer is false, because LANG is never reached. Only two characters are
    // compared, so both ko and ko_KR.UTF-8 count as Korean.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            return std::strncmp(value, "ko", 2) == 0;
        }
    }
    return false;
}

} // namespace

MyApplication::MyApplication()
    : m_DataConfig(k8DataConfig::Create()), m_UserConfigShared(k8UserConfigShared::Create()),
      m_UserConfigIndividual(k8UserConfigIndividual::Create()) {
    ms_pSingleton = this;
}

MyApplication::~MyApplication() {
    // Inside a destructor the virtual call resolves to this class's own Close, not to an override
    // in a derived class.
    if (m_IsOpen) {
        Close();
    }
    // Cleared only while it still names this object, so an older instance that dies late does not
    // wipe out the entry of a newer one.
    if (ms_pSingleton == this) {
        ms_pSingleton = nullptr;
    }
}

bool MyApplication::Open() {
    m_IsOpen = true;
    createManagers();
    SetupGameFeatures();
    m_CoreServer = Core::CoreServer::Create();
    m_CoreServer->Open();
    ms_AppLangType = deviceLanguageIsKorean() ? APP_LANGUAGE_KR : APP_LANGUAGE_EN;
    CSingletonBase<ResourceManager>::getInstance()->LoadScriptData(false);
    return true;
}

void MyApplication::Close() {
    m_IsOpen = false;
    m_CoreServer.reset();
    AutoreleaseCommonLayers();
}

void MyApplication::createManagers() {
    CSingletonBase<ResourceManager>::getInstance();
    CSingletonBase<UtilManager>::getInstance();
    CSingletonBase<UserInfoManager>::getInstance();
    CSingletonBase<TutorialManager>::getInstance();
    CSingletonBase<LayerManager>::getInstance();
}

std::string MyApplication::GetResourceRootPath() {
    return "res";
}

void MyApplication::SetupGameFeatures() {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string root = GetResourceRootPath();
    // With the root res, the folders added are res/base/, res/, res/engine/ and ./sprite. They are
    // registered before LoadDataConfig, which asks for its file by a relative name.
    files->addSearchPath(root + "/base/");
    files->addSearchPath(root + "/");
    files->addSearchPath(root + kEngineResourceFolder + "/");
    files->addSearchPath("./sprite");
    LoadDataConfig();
    m_UserConfigShared->LoadUserConfig();
}

void MyApplication::LoadDataConfig() {
    const std::string text = engine::FileUtils::getInstance()->getStringFromFile("base/data_config.xml");
    // Text that is empty or not XML is logged and start-up goes on; Setup is then skipped, as it
    // would work on values that were not read.
    if (!ConfigXml::ReadObjectFromText(m_DataConfig.get(), text)) {
        g_error("MyApplication::LoadDataConfig() : base/data_config.xml file open failed\n");
        return;
    }
    m_DataConfig->Setup();
}

void MyApplication::AutoreleaseCommonLayers() {
    if (m_LayerDebugView != nullptr) {
        // Gives back the reference taken in CreateCommonLayers. Clearing the pointer afterwards
        // keeps a second call from giving it back twice.
        m_LayerDebugView->autorelease();
        m_LayerDebugView = nullptr;
    }
}

void MyApplication::CreateCommonLayers() {
    if (m_LayerDebugView != nullptr) {
        return;
    }
    // With no user manager yet, or an ordinary account, nothing is created. A later call tries
    // again, since only an existing view ends the function early.
    CUserManager* user = CSingletonBase<CEnv>::getInstance()->getUserManager();
    if (user == nullptr || !user->isMasterAccount()) {
        return;
    }
    m_LayerDebugView = LayerDebugView::create();
    if (m_LayerDebugView != nullptr) {
        // The application's own reference keeps the view alive between scenes, when one scene has
        // detached it and the next has not yet attached it.
        m_LayerDebugView->retain();
    }
}

std::string MyApplication::GetAppLangTag(AppLanguageType type) {
    // The "current" value is resolved to the real language first; a type without a case of its
    // own, English included, gives "en".
    if (type == APP_LANGUAGE_CURRENT) {
        type = ms_AppLangType;
    }
    switch (type) {
    case APP_LANGUAGE_KR:
        return "kr";
    case APP_LANGUAGE_CN:
        return "cn";
    case APP_LANGUAGE_JP:
        return "jp";
    default:
        return "en";
    }
}

SceneBase* MyApplication::GetCurrentScene() {
    return dynamic_cast<SceneBase*>(engine::Director::getInstance()->getRunningScene());
}

ENUM_SCENE MyApplication::GetSceneType() {
    SceneBase* scene = GetCurrentScene();
    return scene != nullptr ? scene->GetSceneType() : ENUM_SCENE_NONE;
}

SceneBase* MyApplication::GetSceneByName(const std::string&) {
    return nullptr;
}

void MyApplication::SendSceneMessage(std::shared_ptr<Messaging::Message> message) {
    // A null message, or one sent while no application object exists, is dropped silently.
    if (ms_pSingleton != nullptr && message) {
        ms_pSingleton->m_SceneMessages.push(std::move(message));
    }
}

void MyApplication::SendSceneMessage(Util::String text) {
    auto message = ActionGame::NotifyCommonMessage::Create();
    message->m_Text = std::move(text);
    SendSceneMessage(std::shared_ptr<Messaging::Message>(message));
}

void MyApplication::StartScene() {
    SceneSplash* scene = SceneSplash::create();
    if (scene == nullptr) {
        GameStop::Stop("MyApplication: the splash scene cannot be created");
        return;
    }
    scene->SetSceneType(ENUM_SCENE_SPLASH);
    engine::Director* director = engine::Director::getInstance();
    // The first scene has nothing to replace and is started with runWithScene; a later call swaps
    // out the running scene instead.
    if (director->getRunningScene() == nullptr) {
        director->runWithScene(scene);
    } else {
        director->replaceScene(scene);
    }
}

namespace {

SceneBase* createScene(ENUM_SCENE type) {
    switch (type) {
    case ENUM_SCENE_SPLASH:
        return SceneSplash::create();
    case ENUM_SCENE_LOGIN:
        return SceneLogIn::create();
    case ENUM_SCENE_LOADING:
        return SceneLoading::create();
    case ENUM_SCENE_OUTGAME:
        return SceneOutGame::create();
    case ENUM_SCENE_INGAME:
        return SceneInGame::create();
    default:
        return nullptr;
    }
}

bool isSceneOfTheGame(ENUM_SCENE type) {
    // A range test, so it depends on the scene enumerators lying together between splash and
    // in-game. A new scene type must fall inside that range and also get a case in createScene.
    return type >= ENUM_SCENE_SPLASH && type <= ENUM_SCENE_INGAME;
}

} // namespace

void MyApplication::ChangeState(ENUM_SCENE target) {
    // A target that names no scene would leave the game in the loading scene for good.
    if (!isSceneOfTheGame(target)) {
        g_error("MyApplication::ChangeState : refused scene type %d\n", static_cast<int>(target));
        return;
    }
    SceneBase* current = GetCurrentScene();
    const ENUM_SCENE currentType = current != nullptr ? current->GetSceneType() : ENUM_SCENE_NONE;
    // Leaving the in-game scene resets the shared in-game info, even when the target is the
    // in-game scene again.
    if (currentType == ENUM_SCENE_INGAME) {
        std::shared_ptr<InGameInfo> info = CSingletonBase<UserInfoManager>::getInstance()->getInGameInfo();
        if (info) {
            info->reset();
        }
    }
    engine::Director* director = engine::Director::getInstance();
    // Going from out-game to in-game takes two calls: the first enters the loading scene with
    // in-game as its next scene, and a second one, made while loading runs, fails this test and
    // creates in-game directly. Moves to or from the login scene skip the loading scene.
    if (currentType != ENUM_SCENE_LOADING && target != ENUM_SCENE_LOGIN && currentType != ENUM_SCENE_LOGIN) {
        SceneLoading* loading = SceneLoading::create();
        if (loading == nullptr) {
            return;
        }
        loading->SetSceneType(ENUM_SCENE_LOADING);
        loading->SetNextScene(target);
        director->replaceScene(loading);
        // This records the scene being entered now, which is the loading scene; the final target
        // is kept by the loading scene itself.
        m_NextSceneType = ENUM_SCENE_LOADING;
        return;
    }
    SceneBase* scene = createScene(target);
    if (scene == nullptr) {
        return;
    }
    scene->SetSceneType(target);
    m_NextSceneType = target;
    director->replaceScene(scene);
}

void MyApplication::ChangeStateWithNoLoading(ENUM_SCENE target) {
    ChangeState(target);
}

void MyApplication::OnFrame(float dt) {
    // The tick count and the sound manager's per-frame reset advance even while the application is
    // not open; everything after the open test waits for Open.
    ++m_TickIndex;
    if (CSoundManager* sound = CSingletonBase<CEnv>::getInstance()->getSoundManager()) {
        sound->updateTick();
    }
    if (!m_IsOpen) {
        return;
    }
    UpdateScene(dt);
    // Each message is popped before delivery, so a handler may queue more and they are delivered
    // in this same loop. The scene is looked up anew for each one; when no game scene is running,
    // the rest stay queued for a later frame.
    while (!m_SceneMessages.empty()) {
        SceneBase* scene = GetCurrentScene();
        if (scene == nullptr) {
            break;
        }
        std::shared_ptr<Messaging::Message> message = m_SceneMessages.front();
        m_SceneMessages.pop();
        scene->PostMessage(message);
    }
    if (m_LayerDebugView != nullptr) {
        m_LayerDebugView->printRemainedLogDatas();
    }
}

void MyApplication::UpdateScene(float dt) {
    if (engine::Scene* running = engine::Director::getInstance()->getRunningScene()) {
        running->update(dt);
    }
    CSingletonBase<UserInfoManager>::getInstance()->updateTicketTime(dt);
    CGameStatus* status = CSingletonBase<CEnv>::getInstance()->getGameStatus();
    // Counted down only while positive, so it may end slightly below zero: 0.010 less a frame of
    // 0.016 leaves -0.006. Test it with "greater than zero", not for equality.
    if (status != nullptr && status->_rankingCooldown > 0.0f) {
        status->_rankingCooldown -= dt;
    }
}
