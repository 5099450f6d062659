/*
 * Runs whole applications from launch to exit and checks the exit code and the order of the
 * callbacks. The main one opens a window at launch, starts a scene and schedules a counter that
 * quits on the fifth frame. Application and scene write to one list of notes, which shows their
 * calls in a single order.
 */
#include "engine/platform/Application.h"

#include "engine/render/GLView.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// A scene that notes when it enters and exits.
struct NotingScene : Scene {
    // Points at the application's list and must be set before the scene runs, since onEnter writes
    // through it at once.
    std::vector<std::string>* notes = nullptr;
    void onEnter() override {
        Scene::onEnter();
        notes->push_back("enter");
    }
    void onExit() override {
        notes->push_back("exit");
        Scene::onExit();
    }
};

struct TestApplication : Application {
    std::vector<std::string> notes;
    int frames = 0;
    Size design;
    bool applicationDidFinishLaunching() override {
        notes.push_back("launch");
        GLView* view = GLView::createWithSize("test", 320, 180);
        if (view == nullptr) {
            return false;
        }
        setGLView(view);
        // Drops the reference that creation gave. The view is still used below, kept alive by the
        // application that took it in setGLView.
        view->release();
        view->setDesignResolutionSize(1280, 720, ResolutionPolicy::SHOW_ALL);
        // Read after the design resolution is set, so it is 1280 x 720 and not the window's 320 x
        // 180.
        design = Director::getInstance()->getWinSize();
        auto* scene = new NotingScene();
        scene->init();
        scene->autorelease();
        scene->notes = &notes;
        scene->schedule(
            [this](float) {
                if (++frames == 5) {
                    quit();
                }
            },
            "count");
        Director::getInstance()->runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override { notes.push_back("background"); }
    void applicationWillEnterForeground() override { notes.push_back("foreground"); }
};

} // namespace

TEST(Application, RunsFramesUntilQuitThenLetsTheSceneExit) {
    TestApplication app;
    const int code = app.run();
    ASSERT_EQ(code, 0) << GLView::getLastError();
    // Exactly five also shows that no further frame ticked the counter after quit().
    EXPECT_EQ(app.frames, 5);
    EXPECT_EQ(app.design, Size(1280, 720));
    // No foreground call at launch, and the scene exits when the loop ends.
    EXPECT_EQ(app.notes, (std::vector<std::string>{"launch", "enter", "exit"}));
    EXPECT_EQ(app.getGLView(), nullptr);
}

TEST(Application, FailsWithoutAWindow) {
    struct NoWindow : Application {
        bool applicationDidFinishLaunching() override { return true; } // never opens one
        void applicationDidEnterBackground() override {}
        void applicationWillEnterForeground() override {}
    } app;
    // Launch reports success here, yet run() must still fail because there is no view to draw to.
    EXPECT_NE(app.run(), 0);
}
