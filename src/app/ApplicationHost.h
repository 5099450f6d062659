#pragma once

#include "engine/platform/Application.h"

#include <memory>

class MyApplication;
namespace services {
class AdService;
class Analytics;
class Auth;
class Database;
class Dispatcher;
class GamesService;
class ReviewService;
class Settings;
} // namespace services

// The local services the game talks to, made once at launch and handed to the bridges that use them.
// The dispatcher comes first so that it outlives the services that deliver through it.
struct ApplicationServices {
    ApplicationServices();
    ~ApplicationServices();

    std::unique_ptr<services::Dispatcher> dispatcher;
    std::unique_ptr<services::Settings> settings;
    std::unique_ptr<services::Database> database;
    std::unique_ptr<services::Auth> auth;
    std::unique_ptr<services::GamesService> games;
    std::unique_ptr<services::AdService> ads;
    std::unique_ptr<services::ReviewService> review;
    std::unique_ptr<services::Analytics> analytics;
};

// The one object that the engine reports the application's life to: it performs the whole start-up of
// the game at launch, forwards the per-frame update to the application object and handles going to
// the background and coming back.
class ApplicationHost : private engine::Application {
public:
    // The start hook of the program: logs its own name, creates a new host and keeps it as the one
    // host of the process (a later call replaces and destroys the one held before).
    static ApplicationHost* NativeStart();
    // The end of the program: closes the held host (its queued record writes are sent first) and
    // destroys it with the services it made.
    static void NativeStop();
    // The host that NativeStart made and still holds; null before it and after NativeStop.
    static ApplicationHost* getInstance();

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
    // Hands the record and its queue their settings, the scene-message queue and the debug log.
    void wireRecordServices();
    // The local services, made before anything asks for them.
    void createServices();

    void setGameSceneInited(bool inited) { m_IsGameSceneInited = inited; }
    bool isGameSceneInited() const { return m_IsGameSceneInited; }

    using engine::Application::getGLView;
    using engine::Application::launch;
    using engine::Application::loop;
    using engine::Application::run;

    // The engine's side of the host, for tools that step its frames themselves.
    engine::Application& engineApplication() { return *this; }
    // The local services; null before the launch.
    ApplicationServices* services() const { return m_Services.get(); }

private:
    std::unique_ptr<ApplicationServices> m_Services;
    std::shared_ptr<MyApplication> m_Application;
    bool m_IsGameSceneInited = false;
    bool m_IsEnteredBackground = false;
};
