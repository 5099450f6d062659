#include "ui/LayerBase.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace {

// A layer with no layout: the blockers, the click filter and the delayed calls need none.
class BareLayer : public LayerBase {
public:
    static BareLayer* create() {
        auto* layer = new BareLayer();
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
    LayerBase::_delayBlockerCounter = 0;
    int calls = 0;
    layer->CallFuncAfterDelay([&calls] { ++calls; }, 0.1f, true);
    layer->CallFuncAfterDelay([&calls] { ++calls; }, 0.5f, true);
    EXPECT_TRUE(layer->IsTouchBlocked("__DEFAULT_0_"));
    EXPECT_TRUE(layer->IsTouchBlocked("__DEFAULT_1_"));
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
    EXPECT_EQ(second->GetUId(), first->GetUId() + 1);
}

} // namespace
