// Orvik: steer a fox cub across the ice.
#include "engine/platform/Application.h"
#include "engine/render/GLView.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

// Opens the window on an empty scene until the game's own start-up takes over.
class OrvikApplication : public engine::Application {
public:
    bool applicationDidFinishLaunching() override {
        engine::GLView* view = engine::GLView::create("Orvik");
        if (view == nullptr) {
            return false;
        }
        setGLView(view);
        view->release();
        view->setDesignResolutionSize(1280, 720, engine::ResolutionPolicy::SHOW_ALL);
        engine::Director::getInstance()->runWithScene(engine::Scene::create());
        return true;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

} // namespace

int main() {
    OrvikApplication application;
    return application.run();
}
