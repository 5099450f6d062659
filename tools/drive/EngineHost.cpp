/*
 * Starts the engine in a window on an empty scene and answers each request for a screen, a stage
 * or the record with an error. start() creates the App and launches it, and a false from launch()
 * becomes its error text.
 */
#include "drive/EngineHost.h"

#include "engine/platform/Application.h"
#include "engine/render/GLView.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace drive {

// The engine's application with nothing of the game in it: a window and an empty scene.
class EngineHost::App : public engine::Application {
public:
    bool applicationDidFinishLaunching() override {
        engine::GLView* view = engine::GLView::createWithSize("Orvik", 1280, 720);
        if (view == nullptr) {
            return false;
        }
        setGLView(view);
        // The view is handed over before this method drops its own reference. The next call still
        // uses it, so it relies on the application holding a reference by then.
        view->release();
        view->setDesignResolutionSize(1280, 720, engine::ResolutionPolicy::SHOW_ALL);
        engine::Director::getInstance()->runWithScene(engine::Scene::create());
        return true;
    }
    // Nothing runs that would need to know.
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

EngineHost::EngineHost() = default;
// Defaulted here, where App is a complete type, because the unique_ptr member must be able to
// delete it.
EngineHost::~EngineHost() = default;

bool EngineHost::start(const DriveOptions&, std::string& error) {
    _app = std::make_unique<App>();
    // The App is stored before the launch, so application() returns it even when the launch fails.
    if (!_app->launch()) {
        error = "the engine did not start";
        return false;
    }
    return true;
}

engine::Application* EngineHost::application() {
    return _app.get();
}

bool EngineHost::openScreen(const std::string& name, std::string& error) {
    error = "unknown screen " + name;
    return false;
}

bool EngineHost::enterStage(const std::string& key, std::string& error) {
    error = "unknown stage " + key;
    return false;
}

void EngineHost::readRecord(const std::string&, RecordCallback done) {
    // The callback runs before readRecord() returns.
    done(false, "this build has no player record");
}

} // namespace drive
