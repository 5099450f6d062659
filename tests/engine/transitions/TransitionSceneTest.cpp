/*
 * Runs scene transitions through the director and checks both their bookkeeping and their
 * pictures. The fixture tests step the director frame by frame and read how often a scene was
 * entered, finished and left. The drawing tests stop a one-second transition part of the way, draw
 * it and compare the pictures of the kinds with each other. The director is one shared object, so
 * it is reset after each kind, and the drawing tests set its design size again at the end.
 */
#include "engine/transitions/TransitionScene.h"
#include "engine/EngineFixture.h"
#include "engine/scene/LayerColor.h"
#include "engine/support/GLTestView.h"

using namespace engine;
using enginetest::GLTestView;

namespace {

// A scene that counts what the director and the transition do to it.
class CountingScene : public Scene {
public:
    static CountingScene* create() {
        auto* scene = new CountingScene();
        scene->init();
        // The new scene goes to the autorelease pool, so a caller that wants to read the counters
        // later has to hold it in a RefPtr.
        scene->autorelease();
        return scene;
    }
    void onEnter() override {
        // The base call keeps this a working scene; with the counter alone it would be counted as
        // entered without being started.
        Scene::onEnter();
        ++entered;
    }
    void onExit() override {
        Scene::onExit();
        ++exited;
    }
    void onEnterTransitionDidFinish() override {
        Scene::onEnterTransitionDidFinish();
        ++finished;
    }
    int entered = 0;
    int exited = 0;
    int finished = 0;
};

class TransitionTest : public enginetest::EngineTest {
protected:
    // Runs the kind to its end with a timer on the incoming scene; returns whether the timer ran
    // while the transition still showed.
    void runToEnd(TransitionKind kind) {
        // Held in a RefPtr so that the counters can still be read after the director has let the
        // scene go.
        RefPtr<CountingScene> out = CountingScene::create();
        director()->runWithScene(out.get());
        frames(1);
        RefPtr<CountingScene> in = CountingScene::create();
        bool tickedDuringTransition = false;
        // While the transition shows, the running scene is the transition itself, so a tick turns
        // the flag true. The |= keeps it true when ticks after the takeover compare as false. The
        // lambda refers to locals of this method, so the timer must not run after the method
        // returns.
        in->schedule([&](float) { tickedDuringTransition |= director()->getRunningScene() != in.get(); }, 0,
                     "tick");
        TransitionScene* transition = TransitionScene::create(kind, 0.25f, in.get());
        ASSERT_NE(transition, nullptr);
        director()->replaceScene(transition);
        // Two frames are inside the 0.25 s: the transition is still the running scene, although
        // the incoming one has been entered and runs under it.
        frames(2);
        EXPECT_EQ(director()->getRunningScene(), transition);
        EXPECT_TRUE(in->isRunning());
        EXPECT_EQ(in->entered, 1);
        // After 22 frames in all the 0.25 s are over. From here on the transition pointer is not
        // used again, as the director no longer runs that scene.
        frames(20);
        EXPECT_EQ(director()->getRunningScene(), in.get());
        EXPECT_TRUE(in->isRunning());
        EXPECT_EQ(in->entered, 1) << "entered again when it took over";
        EXPECT_EQ(in->finished, 1);
        EXPECT_EQ(in->exited, 0);
        EXPECT_FALSE(out->isRunning());
        EXPECT_EQ(out->exited, 1);
        EXPECT_TRUE(tickedDuringTransition);
        // Ends the incoming scene and its timer before the locals that the timer refers to go out
        // of scope, and clears the director for the next kind.
        director()->reset();
    }
};

} // namespace

TEST_F(TransitionTest, EveryKindEndsWithTheIncomingSceneRunning) {
    // The kinds are the numbers from 0 to TRANSITION_KIND_COUNT - 1, so a new kind is tested here
    // without a change as long as the count grows with it.
    for (int number = 0; number < TRANSITION_KIND_COUNT; ++number) {
        SCOPED_TRACE("transition " + std::to_string(number));
        runToEnd(TransitionKind(number));
    }
}

TEST_F(TransitionTest, UnknownKindsAndMissingScenesMakeNoTransition) {
    // The count itself is the first number past the last kind, and -1 is the one before the first,
    // so these two calls check both ends of the range.
    EXPECT_EQ(TransitionScene::create(TransitionKind(TRANSITION_KIND_COUNT), 1, Scene::create()), nullptr);
    EXPECT_EQ(TransitionScene::create(TransitionKind(-1), 1, Scene::create()), nullptr);
    EXPECT_EQ(TransitionScene::create(TransitionKind::CROSS_FADE, 1, nullptr), nullptr);
}

TEST_F(TransitionTest, AReplacedTransitionTakesItsIncomingSceneWithIt) {
    runScene();
    RefPtr<CountingScene> in = CountingScene::create();
    director()->replaceScene(TransitionScene::create(TransitionKind::FADE_BLACK, 1, in.get()));
    // After 5 frames the one-second fade is under way and has already started the incoming scene,
    // which the next replacement has to undo.
    frames(5);
    ASSERT_TRUE(in->isRunning());
    Scene* other = Scene::create();
    director()->replaceScene(other);
    // Many more frames follow, so that a fade still going on would show itself by putting its
    // incoming scene in the place of the other.
    frames(80);
    EXPECT_EQ(director()->getRunningScene(), other);
    EXPECT_FALSE(in->isRunning());
    EXPECT_EQ(in->exited, 1);
}

TEST(TransitionDrawing, KindsLookDifferentHalfWay) {
    constexpr int W = 64, H = 48;
    // The view and the design size are both 64 x 48, so one design unit is one pixel.
    GLTestView gl(W, H);
    REQUIRE_GL(gl);
    Director* director = Director::getInstance();
    director->reset();
    director->setDesignSize(Size(W, H));
    auto solid = [](const Color4B& colour) {
        Scene* scene = Scene::create();
        scene->addChild(LayerColor::create(colour, W, H));
        return scene;
    };
    const uint32_t RED = 0xFF0000FF, BLUE = 0x0000FFFF;
    const std::vector<TransitionKind> kinds = {
        TransitionKind::MOVE_IN_LEFT,
        TransitionKind::SLIDE_IN_TOP,
        TransitionKind::RADIAL_WIPE_CLOCKWISE,
        TransitionKind::RADIAL_WIPE_ANTICLOCKWISE,
        TransitionKind::FADE_WHITE,
        TransitionKind::CROSS_FADE,
        TransitionKind::SPLIT_COLUMNS,
        TransitionKind::TURN_OFF_TILES,
        TransitionKind::PAGE_TURN_FORWARD,
        TransitionKind::SHRINK_GROW,
        TransitionKind::FLIP_X_LEFT_OVER,
        TransitionKind::FADE_TILES_TO_TOP_RIGHT,
        TransitionKind::WIPE_EDGES_IN,
        TransitionKind::JUMP_ZOOM,
    };
    std::vector<std::vector<uint8_t>> pictures;
    for (TransitionKind kind : kinds) {
        SCOPED_TRACE("transition " + std::to_string(int(kind)));
        director->runWithScene(solid(Color4B(255, 0, 0, 255)));
        director->mainLoop(enginetest::kFrame);
        // Both end pictures are drawn before the transition starts, so that the middle one can be
        // shown to match neither.
        const Image before = gl.draw(director->getRunningScene());
        Scene* in = solid(Color4B(0, 0, 255, 255));
        const Image after = gl.draw(in);
        director->replaceScene(TransitionScene::create(kind, 1.0f, in));
        // The steps have to stop short of the end of the transition; if they reached it, mid would
        // equal after and the check below would fail.
        for (int i = 0; i < 25; ++i) {
            director->mainLoop(enginetest::kFrame);
        }
        const Image mid = gl.draw(director->getRunningScene());
        EXPECT_NE(mid.getData(), before.getData());
        EXPECT_NE(mid.getData(), after.getData());
        if (kind == TransitionKind::MOVE_IN_LEFT) {
            // Coming from the left, the new scene covers the left part first.
            EXPECT_EQ(GLTestView::at(mid, 3, H / 2), BLUE);
            EXPECT_EQ(GLTestView::at(mid, W - 3, H / 2), RED);
        }
        if (kind == TransitionKind::RADIAL_WIPE_CLOCKWISE ||
            kind == TransitionKind::RADIAL_WIPE_ANTICLOCKWISE) {
            const bool clockwise = kind == TransitionKind::RADIAL_WIPE_CLOCKWISE;
            // A clockwise wipe uncovers the right half first and an anticlockwise one the left
            // half, so the points at x = 48 and x = 16 show opposite colours.
            EXPECT_EQ(GLTestView::at(mid, W * 3 / 4, H - 3), clockwise ? BLUE : RED);
            EXPECT_EQ(GLTestView::at(mid, W / 4, H - 3), clockwise ? RED : BLUE);
        }
        pictures.push_back(mid.getData());
        director->reset();
    }
    // Compares each pair once: 14 kinds make 14 * 13 / 2 = 91 pairs. The pictures are in the order
    // of kinds, so the same index names the kind in the message.
    for (size_t a = 0; a < pictures.size(); ++a) {
        for (size_t b = a + 1; b < pictures.size(); ++b) {
            EXPECT_NE(pictures[a], pictures[b])
                << "transitions " << int(kinds[a]) << " and " << int(kinds[b]);
        }
    }
    // Keeps the 64 x 48 design size from staying in the shared director for later tests.
    director->setDesignSize(Size(1280, 720));
}

TEST(TransitionDrawing, EveryKindLooksItsOwnWay) {
    constexpr int W = 64, H = 48;
    GLTestView gl(W, H);
    REQUIRE_GL(gl);
    Director* director = Director::getInstance();
    director->reset();
    director->setDesignSize(Size(W, H));
    // Each scene has a corner of another colour, so that mirrored kinds (left over / right over, up /
    // down) do not draw the same picture.
    auto marked = [](const Color4B& colour, const Color4B& mark, bool markBottomLeft) {
        Scene* scene = Scene::create();
        scene->addChild(LayerColor::create(colour, W, H));
        // 64 / 3 gives 21 and 48 / 3 gives 16, so the mark that is not at the bottom left sits at
        // (64 - 21, 48 - 16) = (43, 32).
        const int markW = W / 3; // whole pixels
        const int markH = H / 3;
        LayerColor* corner = LayerColor::create(mark, markW, markH);
        corner->setPosition(markBottomLeft ? Vec2(0, 0) : Vec2(W - markW, H - markH));
        scene->addChild(corner);
        return scene;
    };
    std::vector<std::vector<uint8_t>> pictures;
    for (int number = 0; number < TRANSITION_KIND_COUNT; ++number) {
        SCOPED_TRACE("transition " + std::to_string(number));
        // The outgoing scene is red with green at the bottom left, the incoming one blue with
        // yellow in the opposite corner. No colour is used twice, so the picture shows which scene
        // a part came from and which way round it lies.
        director->runWithScene(marked(Color4B(255, 0, 0, 255), Color4B(0, 255, 0, 255), true));
        director->mainLoop(enginetest::kFrame);
        const Image before = gl.draw(director->getRunningScene());
        Scene* in = marked(Color4B(0, 0, 255, 255), Color4B(255, 255, 0, 255), false);
        const Image after = gl.draw(in);
        director->replaceScene(TransitionScene::create(TransitionKind(number), 1.0f, in));
        for (int i = 0; i < 20; ++i) {
            director->mainLoop(enginetest::kFrame);
        }
        const Image mid = gl.draw(director->getRunningScene());
        EXPECT_NE(mid.getData(), before.getData());
        EXPECT_NE(mid.getData(), after.getData());
        pictures.push_back(mid.getData());
        director->reset();
    }
    // Each kind is drawn in turn from 0, so here the index is the kind's own number.
    for (size_t a = 0; a < pictures.size(); ++a) {
        for (size_t b = a + 1; b < pictures.size(); ++b) {
            EXPECT_NE(pictures[a], pictures[b]) << "transitions " << a << " and " << b;
        }
    }
    director->setDesignSize(Size(1280, 720));
}
