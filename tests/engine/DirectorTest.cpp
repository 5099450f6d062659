/*
 * Pins down when the director changes scenes, how it normalises frame time, how it stops, and when
 * it draws. Scene requests are only queued by the calls; the tests then step whole frames and look
 * at the running scene, at tick counters and at a shared log of enters and exits. Drawing is
 * observed through a recording renderer, and the last test uses a real GL view to follow textures
 * through a scene change.
 */
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/support/GLTestView.h"
#include "engine/support/TempDir.h"

using namespace engine;
using namespace enginetest;

namespace {

// A scene that reports its enter and exit, and which scene was running at the time.
class LoggingScene : public Scene {
public:
    // The label and log are set before the scene is handed out, because onEnter and onExit use
    // both without a check. The result is autoreleased, so the caller must pass it to the director
    // or retain it to keep it.
    static LoggingScene* create(std::string name, std::vector<std::string>* log) {
        auto* scene = new LoggingScene();
        scene->init();
        scene->_label = std::move(name);
        scene->_log = log;
        scene->autorelease();
        return scene;
    }
    void onEnter() override {
        Scene::onEnter();
        // Asking during onEnter shows whether the director had already made this scene the running
        // one before entering it.
        const bool running = Director::getInstance()->getRunningScene() == this;
        _log->push_back(_label + " enter" + (running ? " running" : " not-running"));
    }
    void onExit() override {
        _log->push_back(_label + " exit");
        Scene::onExit();
    }

private:
    std::string _label;
    std::vector<std::string>* _log = nullptr;
};

class DirectorTest : public EngineTest {
protected:
    // Outlives the scenes, which write to it until the fixture resets the director.
    std::vector<std::string> log;
};

} // namespace

TEST_F(DirectorTest, ReplacementWaitsForFrameEndAndOldExitsBeforeNewEnters) {
    auto* a = LoggingScene::create("A", &log);
    director()->runWithScene(a);
    // runWithScene only queues the scene, so nothing is running until a frame has passed.
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    frames(1);
    ASSERT_EQ(director()->getRunningScene(), a);

    int ticksOfA = 0;
    a->schedule([&](float) { ++ticksOfA; }, "tick");
    auto* b = LoggingScene::create("B", &log);
    director()->replaceScene(b);
    EXPECT_EQ(director()->getRunningScene(), a);
    frames(1);
    EXPECT_EQ(ticksOfA, 1) << "the old scene still gets the frame in which the change was asked for";
    EXPECT_EQ(director()->getRunningScene(), b);
    EXPECT_EQ(log, (std::vector<std::string>{"A enter running", "A exit", "B enter running"}));
    frames(2);
    EXPECT_EQ(ticksOfA, 1) << "the replaced scene is cleaned up";
}

TEST_F(DirectorTest, SecondReplacementInOneFrameSupersedesTheFirst) {
    director()->runWithScene(LoggingScene::create("A", &log));
    frames(1);
    // B is superseded before the frame ends, so it is neither entered nor exited and leaves no
    // trace in the log.
    director()->replaceScene(LoggingScene::create("B", &log));
    auto* c = LoggingScene::create("C", &log);
    director()->replaceScene(c);
    frames(1);
    EXPECT_EQ(director()->getRunningScene(), c);
    EXPECT_EQ(log, (std::vector<std::string>{"A enter running", "A exit", "C enter running"}));
}

TEST_F(DirectorTest, ReplacementAskedForWhileEnteringWaitsForTheNextFrame) {
    auto* a = LoggingScene::create("A", &log);
    // create returns an autoreleased scene and nothing else owns B until the timer passes it on,
    // so this reference carries it across the frames.
    RefPtr<Scene> b = LoggingScene::create("B", &log);
    a->scheduleOnce([&](float) { director()->replaceScene(b); }, 0.0f, "go");
    director()->runWithScene(a);
    frames(1);
    EXPECT_EQ(director()->getRunningScene(), a);
    frames(1);
    EXPECT_EQ(director()->getRunningScene(), b);
}

TEST_F(DirectorTest, PushedOverSceneKeepsItsStateAndResumesOnPop) {
    Scene* base = runScene();
    int ticks = 0;
    base->schedule([&](float) { ++ticks; }, "tick");
    frames(1);
    director()->pushScene(Scene::create());
    // The first of these frames still ticks the base scene, raising the count from 1 to 2, and the
    // push takes effect at its end. The other two run while it is covered. After the pop, one
    // frame passes without a tick and the next brings the count to 3.
    frames(3);
    EXPECT_EQ(ticks, 2) << "one tick before the push took effect, none while covered";
    director()->popScene();
    frames(2);
    EXPECT_EQ(director()->getRunningScene(), base);
    EXPECT_EQ(ticks, 3) << "the pop takes effect at the end of its frame, then the timer runs again";
}

TEST_F(DirectorTest, EndNeverReturnsAndReportsItsReason) {
    // A try block, unlike EXPECT_THROW, leaves the exception at hand so that its text and exit
    // code can both be checked.
    try {
        director()->end("table checksum differs");
        FAIL() << "end returned";
    } catch (const GameStopped& stop) {
        EXPECT_STREQ(stop.what(), "table checksum differs");
        EXPECT_EQ(stop.exitCode, Director::EXIT_FAILURE_STOP);
    }
}

// Uses plain TEST so that the fixture's throwing stop handler is not installed and the default one
// ends the process.
TEST(DirectorExitTest, DefaultStopLogsAndExitsWithItsCode) {
    // The threadsafe style starts the test binary afresh for the child process instead of
    // continuing from a bare fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The stop happens in a child process, and the last argument is a pattern matched against what
    // that child wrote to stderr.
    EXPECT_EXIT(Director::getInstance()->end("corrupt chapter record"), ::testing::ExitedWithCode(1),
                "corrupt chapter record");
    EXPECT_EXIT(Director::getInstance()->end("the player quit", Director::EXIT_PLAYER_QUIT),
                ::testing::ExitedWithCode(0), "the player quit");
}

TEST_F(DirectorTest, FrameTimeCloseToTheIntervalIsTheInterval) {
    const float interval = 1.0f / 60.0f;
    // With an interval of about 0.0167, readings of 0.0170 and 0.0150 snap to it, while 0.0300 and
    // 0.0080 are too far off and pass unchanged. A 5 second stall counts as one interval, and a
    // negative time becomes zero.
    struct Case {
        float measured;
        float expected;
    } cases[] = {{interval, interval}, {0.0170f, interval}, {0.0150f, interval}, {0.0300f, 0.0300f},
                 {0.0080f, 0.0080f},   {5.0f, interval},    {0.0f, 0.0f},        {-1.0f, 0.0f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(director()->normalizeFrameTime(c.measured), c.expected) << c.measured;
    }
    runScene();
    const uint64_t before = director()->getTotalFrames();
    director()->mainLoop(0.0171f);
    EXPECT_EQ(director()->getTotalFrames(), before + 1);
    EXPECT_FLOAT_EQ(director()->getDeltaTime(), interval);
}

TEST_F(DirectorTest, FramesDrawThroughTheRendererOnlyWhenOneIsSetAndDrawingIsOn) {
    Scene* scene = runScene();
    auto* layer = LayerColor::create(Color4B(10, 20, 30, 128), 100, 50);
    layer->setPosition(5, 7);
    scene->addChild(layer);
    // This frame runs before a renderer is set, so it must leave nothing in the recording made
    // below.
    frames(1);

    RecordingRenderer renderer;
    director()->setRenderer(&renderer);
    frames(1);
    // Frames that do not draw leave the renderer reachable for pictures drawn between frames.
    director()->setFrameDrawing(false);
    frames(1);
    EXPECT_EQ(director()->getRenderer(), &renderer);
    director()->setFrameDrawing(true);
    // The renderer is local to this test, so the director has to let go of it before the body
    // ends; the fixture's reset comes later.
    director()->setRenderer(nullptr);
    frames(1);

    EXPECT_EQ(renderer.events, (std::vector<std::string>{"begin", "quads", "end"}));
    ASSERT_EQ(renderer.draws.size(), 1u);
    const auto& draw = renderer.draws[0];
    EXPECT_EQ(draw.texture, 0u);
    EXPECT_EQ(draw.quad.tr.position, Vec2(100, 50));
    // Each colour channel is scaled by 128/255, so 10, 20 and 30 become 5, 10 and 15, while alpha
    // stays 128.
    EXPECT_EQ(draw.quad.bl.color, Color4B(5, 10, 15, 128)) << "premultiplied by its opacity";
    // Quad corners stay in the layer's own space and the transform adds its position: (100, 50)
    // plus (5, 7) gives (105, 57).
    EXPECT_EQ(draw.transform.transformPoint(draw.quad.tr.position), Vec2(105, 57));
}

TEST_F(DirectorTest, TheCachesLetGoOfWhatOnlyTheEndedSceneUsedOnceItIsReleased) {
    enginetest::GLTestView gl;
    REQUIRE_GL(gl);
    enginetest::TempDir dir;
    // The returned string serves both as the sprite's file name and as the key looked up in the
    // caches.
    const std::string first =
        enginetest::writePicture(dir.path() + "first.png", 2, 2, enginetest::blocks({{0xFF0000FF}}, 2));
    const std::string shared =
        enginetest::writePicture(dir.path() + "shared.png", 2, 2, enginetest::blocks({{0x00FF00FF}}, 2));
    TextureCache* textures = TextureCache::getInstance();
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();

    auto* a = LoggingScene::create("A", &log);
    a->addChild(Sprite::create(first));
    a->addChild(Sprite::create(shared));
    director()->runWithScene(a);
    // The local variable named frames hides the fixture's function, hence the explicit this.
    this->frames(1);
    auto* b = LoggingScene::create("B", &log);
    b->addChild(Sprite::create(shared));
    director()->replaceScene(b);
    EXPECT_NE(textures->getTextureForKey(first), nullptr) << "A still runs";
    this->frames(1);
    ASSERT_EQ(director()->getRunningScene(), b);
    // Only A's sprite used this picture, so it goes when A is released at the switch; the shared
    // one survives through B's sprite.
    EXPECT_EQ(textures->getTextureForKey(first), nullptr);
    EXPECT_FALSE(frames->hasSpriteFrame(first));
    EXPECT_NE(textures->getTextureForKey(shared), nullptr) << "B draws it";
    // The director is reset first so that B's sprite is released, then the caches are emptied.
    // Both must happen while gl still exists, and it is destroyed when this body ends, before
    // TearDown.
    director()->reset();
    frames->removeSpriteFrames();
    textures->removeAllTextures();
}
