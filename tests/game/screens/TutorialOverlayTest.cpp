#include "../ui/UiTestSupport.h"

#include "app/CEnv.h"
#include "app/SceneBase.h"
#include "data/ResourceManager.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/support/GLTestView.h"
#include "screens/LayerUITutorial.h"
#include "ui/LayerManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// An empty main layer for the overlay to open over.
class EmptyLayer : public LayerBase {
public:
    static EmptyLayer* create() {
        auto* layer = new EmptyLayer();
        layer->engine::Layer::init();
        layer->autorelease();
        return layer;
    }
};

// A scene of the game around the empty layer, so that the overlay opens as a popup over it.
class OverlayScene : public SceneBase {
public:
    static OverlayScene* create() {
        auto* scene = new OverlayScene();
        scene->init();
        scene->autorelease();
        return scene;
    }
    void InitBaseLayer() override {
        m_MainLayer = EmptyLayer::create();
        m_MainLayer->SetLayerName("LayerUnderOverlay");
    }
};

class TutorialOverlay : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        ASSERT_TRUE(ResourceManager::getInstance()->LoadTables());
        CEnv::getInstance()->initUserManager();
        CEnv::getInstance()->initGameStatus();
        host = OverlayScene::create();
        director()->replaceScene(host);
        frames(1);
        host->LoadCommonLayer();
    }
    void TearDown() override {
        host->CleanScene();
        LayerBase::UnsetScene();
        UiTest::TearDown();
    }

    // Opens the overlay for one step and runs the frames until the step shows.
    LayerUITutorial* openStep(const std::string& script, int framesToShow = 1) {
        LayerBase::ArgumentMap arguments = {{"script", Util::Variant(script)},
                                            {"msg_key", Util::Variant(std::string("UI_OK"))},
                                            {"from_scene_type", Util::Variant(4)}};
        if (!LayerManager::getInstance()->Show("LayerUITutorial", &arguments, LAYER_ZORDER_PRIORITY_NORMAL)) {
            return nullptr;
        }
        frames(framesToShow);
        return static_cast<LayerUITutorial*>(host->GetPopup("LayerUITutorial"));
    }
    // The step has ended: the overlay is hidden and off the popup stack.
    bool stepEnded(LayerUITutorial* overlay) const {
        return !overlay->isVisible() && host->GetTopPopup() != overlay;
    }
    static void touchTarget(LayerUITutorial* overlay) {
        overlay->OnBtnClick(nullptr, "user_touch", engine::Value());
    }
    static engine::Node* node(LayerUITutorial* overlay, const char* name) {
        return overlay->getChildByName(name);
    }

    OverlayScene* host = nullptr;
};

TEST_F(TutorialOverlay, ScriptsPlaceTheTargetTheFingerAndTheGuideText) {
    struct Case {
        const char* script = nullptr;
        const char* target = nullptr;
        engine::Vec2 centre;
        engine::Size size;
        float fingerRotation = 0.0f;
    };
    const Case cases[] = {
        {"rect(540, 300, 740, 420) finger(down) text_y(200)", "btn_rect", {640, 360}, {200, 120}, 90.0f},
        {"polygon(100,100,100,200,300,220,300,80) finger(left)", "btn_rect", {200, 150}, {200, 140}, 180.0f},
        // Both shapes apply; the touch point stays where the rect put it, and the circle takes the touch.
        {"rect(10,20,30,40)circle(100,100,50) finger(up)", "btn_circle", {20, 30}, {100, 100}, -90.0f},
        // A circle without its radius is left out instead of reading past its numbers.
        {"circle(100,100) rect(540,300,740,420) finger(right)", "btn_rect", {640, 360}, {200, 120}, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        assertions.clear();
        LayerUITutorial* overlay = openStep(c.script);
        ASSERT_NE(overlay, nullptr);
        engine::Node* target = node(overlay, c.target);
        EXPECT_TRUE(target->isVisible());
        EXPECT_EQ(target->getPosition(), c.centre);
        EXPECT_EQ(target->getContentSize(), c.size);
        const char* other = std::string(c.target) == "btn_rect" ? "btn_circle" : "btn_rect";
        EXPECT_EQ(node(overlay, other)->isVisible(), std::string(c.target) == "btn_circle");
        engine::Node* finger = node(overlay, "ani_node");
        EXPECT_TRUE(finger->isVisible());
        EXPECT_EQ(finger->getPosition(), c.centre);
        EXPECT_FLOAT_EQ(finger->getRotation(), c.fingerRotation);
        EXPECT_EQ(assertions.size(),
                  std::string(c.script).find("circle(100,100,50)") != std::string::npos ? 1u : 0u)
            << "only two shapes at once are reported";
        touchTarget(overlay);
        EXPECT_TRUE(stepEnded(overlay));
    }
    LayerUITutorial* overlay = openStep("rect(540, 300, 740, 420) text_y(-50)");
    EXPECT_FLOAT_EQ(node(overlay, "csb_text_guide_msg")->getPositionY(), 50.0f)
        << "a single number has no sign";
}

TEST_F(TutorialOverlay, ADelayHoldsTheStepBackAndADoubleTapWantsTwoTapsInTime) {
    LayerUITutorial* overlay = openStep("rect(540,300,740,420) delay(1.5) double_tap(0.4)");
    ASSERT_NE(overlay, nullptr);
    frames(80);
    EXPECT_FALSE(node(overlay, "node_ui")->isVisible()) << "1.35 s after opening";
    frames(12);
    EXPECT_TRUE(node(overlay, "node_ui")->isVisible());

    touchTarget(overlay);
    frames(30); // half a second: too late for a second tap, so this one starts again
    touchTarget(overlay);
    EXPECT_FALSE(stepEnded(overlay));
    frames(20);
    touchTarget(overlay);
    EXPECT_TRUE(stepEnded(overlay));
}

// The callout's line grows at 1200 points a second with the shipped speed; the step ends only once it
// is complete.
TEST_F(TutorialOverlay, ACalloutLineCompletesAlsoWithoutASidewaysLegOrWhenAStepLandsOnALegsEnd) {
    const float speed =
        ResourceManager::GetConstantFloat(Util::String("CONST_TUTORIAL_DESC_ANI_SPEED")) / 100.0f * 1200.0f;
    ASSERT_FLOAT_EQ(speed, 1200.0f);

    // A first callout without "left" or "right": its second leg has no direction at all.
    LayerUITutorial* overlay = openStep("area(500,200,700,400) desc(600,300,down)");
    ASSERT_NE(overlay, nullptr);
    frames(30);
    EXPECT_TRUE(node(overlay, "next_icon_loop")->isVisible());
    touchTarget(overlay);
    EXPECT_TRUE(stepEnded(overlay));

    overlay = openStep("area(500,200,700,400) desc(600,300,up,right)");
    // Start the line again at its point and grow it by hand: one step that ends exactly on the first
    // leg's end (70 points up and right), then ordinary frames.
    overlay->unschedule("updateLineDrawing");
    overlay->ShowUserInputUi("UI_OK");
    overlay->unschedule("updateLineDrawing");
    touchTarget(overlay);
    EXPECT_FALSE(stepEnded(overlay)) << "a touch before the line is complete does nothing";
    const float exact = 70.0f / speed;
    ASSERT_EQ(600.0f + speed * exact, 670.0f);
    overlay->updateLineDrawing(exact);
    for (int i = 0; i < 60 && !node(overlay, "next_icon_loop")->isVisible(); ++i) {
        overlay->updateLineDrawing(1.0f / 60.0f);
    }
    EXPECT_TRUE(node(overlay, "next_icon_loop")->isVisible());
    touchTarget(overlay);
    EXPECT_TRUE(stepEnded(overlay));
}

// The overlay with a drawing context from the start, as in the game, so that its pictures are real.
class TutorialOverlayDrawn : public TutorialOverlay {
protected:
    void SetUp() override {
        TutorialOverlay::SetUp();
        director()->setRenderer(&gl.renderer);
    }
    enginetest::GLTestView gl{16, 16};
};

// The dots are stamped into a picture in screen points: the picture must lie over the screen itself.
TEST_F(TutorialOverlayDrawn, ACalloutsLinePictureLiesOverTheScreen) {
    REQUIRE_GL(gl);
    LayerUITutorial* overlay = openStep("area(500,200,700,400) desc(600,300,up,right)");
    ASSERT_NE(overlay, nullptr);
    engine::RenderTexture* picture = nullptr;
    for (engine::Node* child : overlay->getChildren()) {
        if (auto* found = dynamic_cast<engine::RenderTexture*>(child)) {
            picture = found;
        }
    }
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getBoundingBox(), engine::Rect(0, 0, 1280, 720));
}

// The dots that stamped a callout's line are left where they were stamped; a guide step after it must
// not show them.
TEST_F(TutorialOverlayDrawn, AGuideStepAfterACalloutShowsNoneOfItsDots) {
    REQUIRE_GL(gl);
    LayerUITutorial* overlay = openStep("area(500,200,700,400) desc(600,300,up,right)");
    ASSERT_NE(overlay, nullptr);
    frames(30);
    ASSERT_TRUE(node(overlay, "next_icon_loop")->isVisible());
    touchTarget(overlay);
    overlay = openStep("rect(540,300,740,420) finger(down)");
    auto* dot = dynamic_cast<engine::Sprite*>(node(overlay, "area_dot"));
    ASSERT_NE(dot, nullptr);
    int shown = 0;
    for (engine::Node* child : node(overlay, "node_ui")->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        if (sprite != nullptr && sprite != dot && sprite->getSpriteFrame() == dot->getSpriteFrame() &&
            sprite->isVisible() && sprite->getPositionX() > -10000.0f) {
            ++shown;
        }
    }
    EXPECT_EQ(shown, 0);
}

TEST_F(TutorialOverlay, AGuideStepAfterACalloutShowsNoneOfTheCallout) {
    LayerUITutorial* overlay = openStep("area(500,200,700,400) desc(600,300,up,right)");
    ASSERT_NE(overlay, nullptr);
    frames(30);
    EXPECT_TRUE(node(overlay, "area_text")->isVisible());
    touchTarget(overlay);
    ASSERT_TRUE(stepEnded(overlay));

    overlay = openStep("rect(540,300,740,420) finger(down)");
    EXPECT_TRUE(node(overlay, "csb_text_guide_msg")->isVisible());
    EXPECT_FALSE(node(overlay, "area_text")->isVisible());
    EXPECT_FALSE(node(overlay, "dot_effect_loop")->isVisible());
}

} // namespace
