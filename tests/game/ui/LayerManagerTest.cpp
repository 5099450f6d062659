/*
 * Checks that the layer registry makes a popup by class name at the first show and reuses it
 * afterwards. The registry works on the running scene, so each test first makes a scene with a
 * main layer and runs one frame to bring it in.
 */
#include "UiTestSupport.h"

#include "app/SceneBase.h"
#include "engine/scene/Director.h"
#include "ui/LayerBase.h"
#include "ui/LayerManager.h"

#include <gtest/gtest.h>

namespace {

// A main layer that shows nothing of its own.
class PlainLayer : public LayerBase {
public:
    PlainLayer() { m_CsbPath = "common/tooltip/tooltip.csb"; }
};

// A scene whose main layer is a plain one.
class RegistryScene : public SceneBase {
public:
    static RegistryScene* create() {
        auto* scene = new RegistryScene();
        scene->init();
        scene->autorelease();
        scene->InitScene(false);
        return scene;
    }
    // The main layer has to exist because popups shown through the registry become its children.
    void InitBaseLayer() override {
        auto* layer = new PlainLayer();
        layer->init();
        layer->autorelease();
        m_MainLayer = layer;
    }
};

class LayerRegistry : public uitest::UiTest {
protected:
    void run(RegistryScene* next) {
        director()->replaceScene(next);
        // The replacement takes effect in the next frame, so one is run here.
        director()->mainLoop(1.0f / 60.0f);
    }
};

TEST_F(LayerRegistry, ShowMakesALayerOnceAndReusesItAfterwards) {
    RegistryScene* scene = RegistryScene::create();
    run(scene);
    LayerManager* registry = CSingletonBase<LayerManager>::getInstance();
    // An unknown name returns false and leaves no entry behind.
    EXPECT_FALSE(registry->Show("LayerNobody", nullptr, LAYER_ZORDER_PRIORITY_NORMAL));
    EXPECT_EQ(scene->GetPopup("LayerNobody"), nullptr);

    ASSERT_TRUE(registry->Show("LayerCreditPopup", nullptr, LAYER_ZORDER_PRIORITY_NORMAL));
    LayerBase* first = scene->GetPopup("LayerCreditPopup");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getParent(), scene->GetMainLayer());
    EXPECT_EQ(scene->GetTopPopup(), first);
    // Hiding keeps the layer in the registry, so the next show can find it.
    scene->HidePopup(first, true);
    ASSERT_TRUE(registry->Show("LayerCreditPopup", nullptr, LAYER_ZORDER_PRIORITY_NORMAL));
    EXPECT_EQ(scene->GetPopup("LayerCreditPopup"), first) << "the second show finds the same layer";
    EXPECT_EQ(scene->GetTopPopup(), first);
}

} // namespace
