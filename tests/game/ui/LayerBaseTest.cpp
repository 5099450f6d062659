/*
 * Tests the base behaviour that layers share: named touch blockers, delayed calls that block the
 * screen, consecutive ids, the timeline wrapper and the back key. A bare layer without a layout
 * serves where no animation is needed, and a layer on a real layout serves for the timeline.
 * Blockers are kept by name, and one visible blocker is enough to swallow clicks and refuse the
 * back key.
 */
#include "ui/LayerBase.h"
#include "UiTestSupport.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace {

// A layer with no layout: the blockers, the click filter and the delayed calls need none.
class BareLayer : public LayerBase {
public:
    static BareLayer* create() {
        auto* layer = new BareLayer();
        // Calls the engine's init directly and so passes over LayerBase's own, which means that no
        // layout path has to be set.
        layer->engine::Layer::init();
        layer->autorelease();
        return layer;
    }
};

void runFrames(int count) {
    for (int i = 0; i < count; ++i) {
        engine::Director::getInstance()->mainLoop(1.0f / 60.0f);
    }
}

TEST(LayerBaseBlockers, AnyVisibleBlockerStopsClicksAndTheBackKey) {
    engine::RefPtr<BareLayer> layer = BareLayer::create();
    // Hiding a blocker that was never shown has to leave the layer unblocked.
    layer->SetTouchBlockerVisible(false, "never_shown");
    EXPECT_FALSE(layer->IsTouchBlocked("never_shown"));
    EXPECT_FALSE(layer->IsTouchBlocked());
    EXPECT_TRUE(layer->BackEventCallback());
    EXPECT_FALSE(layer->OnBtnClick(nullptr, "btn_ok", engine::Value()));

    layer->SetTouchBlockerVisible(true, "button");
    EXPECT_TRUE(layer->IsTouchBlocked());
    EXPECT_TRUE(layer->IsTouchBlocked("button"));
    EXPECT_FALSE(layer->IsTouchBlocked("show"));
    EXPECT_FALSE(layer->BackEventCallback());
    // True means that the click was swallowed, false that it may go on to the layer's own
    // handling.
    EXPECT_TRUE(layer->OnBtnClick(nullptr, "btn_ok", engine::Value()));

    layer->SetTouchBlockerVisible(false, "button");
    EXPECT_FALSE(layer->OnBtnClick(nullptr, "btn_ok", engine::Value()));
}

TEST(LayerBaseBlockers, OverlappingBlockingCallsUnblockEachOnItsOwn) {
    engine::RefPtr<engine::Scene> scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene.get());
    runFrames(1);
    BareLayer* layer = BareLayer::create();
    scene->addChild(layer);
    // The counter is static and its value goes into the blocker names, so it is reset to make the
    // names __DEFAULT_0_ and __DEFAULT_1_ predictable.
    LayerBase::_delayBlockerCounter = 0;
    int calls = 0;
    layer->CallFuncAfterDelay([&calls] { ++calls; }, 0.1f, true);
    layer->CallFuncAfterDelay([&calls] { ++calls; }, 0.5f, true);
    EXPECT_TRUE(layer->IsTouchBlocked("__DEFAULT_0_"));
    EXPECT_TRUE(layer->IsTouchBlocked("__DEFAULT_1_"));
    // Twelve frames are 0.2 seconds, past the delay of 0.1 but short of 0.5. The 30 frames that
    // follow bring the total to 0.7 seconds.
    runFrames(12);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(layer->IsTouchBlocked("__DEFAULT_0_"));
    EXPECT_TRUE(layer->IsTouchBlocked()) << "the later call still holds the screen";
    runFrames(30);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(layer->IsTouchBlocked());
}

TEST(LayerBaseIds, LayersGetConsecutiveIds) {
    engine::RefPtr<BareLayer> first = BareLayer::create();
    engine::RefPtr<BareLayer> second = BareLayer::create();
    // Holds only while no other layer is created between the two.
    EXPECT_EQ(second->GetUId(), first->GetUId() + 1);
}

// A layer on the close button's layout, which carries a one-clip timeline, written down as it ends.
class AnimatedLayer : public LayerBase {
public:
    static AnimatedLayer* create(bool timeline, bool autoPlay) {
        auto* layer = new AnimatedLayer();
        // The settings have to be in place before init, which builds the layer from them.
        layer->m_CsbPath = "common/ui_component/close_button.csb";
        layer->m_HasTimeline = timeline;
        layer->m_AutoPlay = autoPlay;
        layer->m_Loop = false;
        EXPECT_TRUE(layer->init());
        layer->autorelease();
        return layer;
    }
    void OnAniEnded(const std::string& name) override { ended.push_back(name); }
    std::vector<std::string> ended;
};

class LayerBaseTimeline : public uitest::UiTest {};

TEST_F(LayerBaseTimeline, PlaysOnlyWithATimelineAndReportsEndsByTheBoundName) {
    engine::RefPtr<AnimatedLayer> still = AnimatedLayer::create(false, true);
    EXPECT_EQ(still->GetActionTimeline(), nullptr);
    // Without a timeline these calls must simply do nothing.
    still->Play("play", false);
    still->GoEndFrame(0);
    still->Stop();

    AnimatedLayer* layer = AnimatedLayer::create(true, true);
    scene->addChild(layer);
    ASSERT_NE(layer->GetActionTimeline(), nullptr);
    EXPECT_TRUE(layer->GetActionTimeline()->isPlaying()) << "the automatic start";
    const float base = layer->GetActionTimeline()->getTimeSpeed();
    const struct {
        float factor;
        // Zero and negative factors leave the base speed. The factor 2 gives twice the base, so
        // factors apply to the base speed and not to the current one.
        float speed;
    } speeds[] = {{0.0f, base}, {-2.0f, base}, {2.0f, 2.0f * base}};
    for (const auto& s : speeds) {
        layer->SetAnimSpeed(s.factor);
        EXPECT_FLOAT_EQ(layer->GetActionTimeline()->getTimeSpeed(), s.speed) << s.factor;
    }
    layer->SetAnimSpeedDefault();

    // An empty bound name reports the clip's own name, "play"; the later binding replaces it with
    // "closed". The exact list at the end also shows that the automatic start, cut short by Play,
    // reports nothing.
    layer->SetAnimationEndCallFunc("play", layer, "");
    layer->Play("play", false);
    runFrames(12);
    layer->SetAnimationEndCallFunc("play", layer, "closed");
    layer->Play("play", false);
    runFrames(12);
    EXPECT_EQ(layer->ended, (std::vector<std::string>{"play", "closed"}));
}

TEST(LayerBaseBackKey, OnlyTheBackKeyCounts) {
    engine::RefPtr<BareLayer> layer = BareLayer::create();
    EXPECT_TRUE(layer->GetBackClicked(engine::EventKeyboard::KeyCode::KEY_BACK));
    EXPECT_FALSE(layer->GetBackClicked(engine::EventKeyboard::KeyCode::KEY_ENTER));
}

} // namespace
