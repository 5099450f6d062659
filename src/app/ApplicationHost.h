#pragma once

#include "engine/platform/Application.h"

#include <memory>

class MyApplication;

// The one object that the engine reports the application's life to: it performs the whole start-up of
// the game at launch, forwards the per-frame update to the application object and handles going to
// the background and coming back.
class ApplicationHost : private engine::Application {
public:
    // The start hook of the program: logs its own name, creates a new host and keeps it as the one
    // host of the process (a later call replaces and destroys the one held before).
    static ApplicationHost* NativeStart();

    ApplicationHost();
    ~ApplicationHost() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void initGLContextAttrs() override;
    virtual void Close();

    // The per-frame update, scheduled with the director at the end of the launch.
    void update(float dt);
    void initEnv();
    void createFirebase();

    void setGameSceneInited(bool inited) { m_IsGameSceneInited = inited; }
    bool isGameSceneInited() const { return m_IsGameSceneInited; }

    using engine::Application::getGLView;
    using engine::Application::run;

private:
    std::shared_ptr<MyApplication> m_Application;
    bool m_IsGameSceneInited = false;
    bool m_IsEnteredBackground = false;
};
