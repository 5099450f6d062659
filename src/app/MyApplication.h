#pragma once

#include "app/AppTypes.h"
#include "framework/util/String.h"

#include <memory>
#include <queue>
#include <string>

namespace Core {
class CoreServer;
}
namespace Messaging {
class Message;
}

class k8DataConfig;
class k8UserConfigShared;
class k8UserConfigIndividual;
class LayerDebugView;
class SceneBase;

// The game's application object. It creates the process-wide managers, sets the remaining search
// paths, reads the configuration files, opens the framework's core server, fixes the language and has
// the data tables loaded. Once open it runs the per-frame hook (the running scene, ticket regeneration,
// the ranking cool-down and the scene-message queue), switches scenes through the loading scene and
// keeps the master-account debug view that each scene shows.
class MyApplication {
public:
    MyApplication();
    virtual ~MyApplication();
    MyApplication(const MyApplication&) = delete;
    MyApplication& operator=(const MyApplication&) = delete;

    virtual bool Open();
    virtual void Close();
    virtual void OnFrame(float dt);
    virtual void ChangeStateWithNoLoading(ENUM_SCENE scene);
    virtual void ChangeState(ENUM_SCENE scene);
    virtual void StartScene();
    virtual void UpdateScene(float dt);

    void createManagers();
    static std::string GetResourceRootPath();
    void SetupGameFeatures();
    void LoadDataConfig();
    // Gives up the application's hold on the debug view.
    void AutoreleaseCommonLayers();
    void CreateCommonLayers();

    static AppLanguageType GetAppLangType() { return ms_AppLangType; }
    static void SetAppLangType(AppLanguageType type) { ms_AppLangType = type; }
    static std::string GetAppLangTag(AppLanguageType type);

    // The director's running scene when it is a scene of the game, else null.
    static SceneBase* GetCurrentScene();
    static ENUM_SCENE GetSceneType();
    SceneBase* GetSceneByName(const std::string& name);

    bool IsOpen() const { return m_IsOpen; }
    ENUM_SCENE GetNextSceneType() const { return m_NextSceneType; }
    int getCurrentTickIndex() const { return m_TickIndex; }
    // Null for ordinary accounts; every debug line of the game is guarded by this test.
    LayerDebugView* GetLayerDebugView() const { return m_LayerDebugView; }

    std::shared_ptr<k8DataConfig> GetDataConfig() const { return m_DataConfig; }
    std::shared_ptr<k8UserConfigShared> GetUserConfigShared() const { return m_UserConfigShared; }
    std::shared_ptr<k8UserConfigIndividual> GetUserConfigIndividual() const { return m_UserConfigIndividual; }

    // Queue a message for the running scene; it is delivered at the end of a later frame. Main thread
    // only.
    static void SendSceneMessage(std::shared_ptr<Messaging::Message> message);
    static void SendSceneMessage(Util::String text);

    static inline MyApplication* ms_pSingleton = nullptr;
    static inline AppLanguageType ms_AppLangType = APP_LANGUAGE_EN;

private:
    std::shared_ptr<k8DataConfig> m_DataConfig;
    std::shared_ptr<k8UserConfigShared> m_UserConfigShared;
    std::shared_ptr<k8UserConfigIndividual> m_UserConfigIndividual;
    std::queue<std::shared_ptr<Messaging::Message>> m_SceneMessages;
    bool m_IsOpen = false;
    std::shared_ptr<Core::CoreServer> m_CoreServer;
    LayerDebugView* m_LayerDebugView = nullptr;
    ENUM_SCENE m_NextSceneType = ENUM_SCENE_NONE;
    int m_TickIndex = 0;
};
