#include "UiTestSupport.h"

#include "data/ResourceManager.h"
#include "engine/base/RefPtr.h"
#include "engine/support/TempDir.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "ui/UiListView.h"
#include "ui/UiListviewItemBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ScrollEvent = engine::ui::ScrollView::EventType;

const char* const kListLayout = R"(<?xml version="1.0" encoding="UTF-8"?>
<Csb version="1">
  <Node name="root">
    <ListView name="list" size="300,200" position="100,100" direction="vertical" itemsMargin="4"
              scrollBar="true">
      <Panel name="row" size="300,80"/>
    </ListView>
    <Panel name="row_template" size="300,80">
      <Button name="btn_pick" normal="common/button/button_blue_nor.png" size="100,60" position="60,40"/>
      <Text name="UI_OK" text="-"/>
    </Panel>
  </Node>
</Csb>
)";

class ListViewWidgets : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        dir.write("list.csb", kListLayout);
        engine::FileUtils::getInstance()->setSearchPaths({dir.path(), ORVIK_RES_DIR});
        CSingletonBase<ResourceManager>::getInstance()->LoadScriptData(false);
        root = engine::CsbLoader::createNode("list.csb");
        ASSERT_NE(root, nullptr) << engine::CsbLoader::getLastError();
        scene->addChild(root);
    }

    enginetest::TempDir dir;
    engine::Node* root = nullptr;
};

// An item that counts its two steps and shows its number in the template's label.
class CountingItem : public UiListviewItemBase {
public:
    using UiListviewItemBase::UiListviewItemBase;
    int inits = 0;
    int updates = 0;

protected:
    void InitResource() override { ++inits; }
    void UpdateResource() override { ++updates; }
};

} // namespace

TEST_F(ListViewWidgets, AListCopiedFromTheLayoutCallsOnlyTheRegisteredEvents) {
    auto* model = root->getChildByName<engine::ui::ListView>("list");
    UiListView* list = UiListView::create(model);
    ASSERT_NE(list, nullptr);
    scene->addChild(list);
    EXPECT_TRUE(list->getContentSize().equals(model->getContentSize()));
    EXPECT_EQ(list->getPosition(), model->getPosition());
    EXPECT_FLOAT_EQ(list->getItemsMargin(), 4.0f);
    EXPECT_TRUE(list->isClippingEnabled());
    EXPECT_FLOAT_EQ(list->getScrollBarWidth(), 0.0f);
    for (int i = 0; i < 6; ++i) {
        list->pushBackCustomItem(model->getItem(0)->clone());
    }
    list->forceDoLayout();

    int moved = 0;
    int atBottom = 0;
    list->SetCallbackFunctionOnEvent(ScrollEvent::CONTAINER_MOVED, [&moved] { ++moved; });
    list->SetCallbackFunctionOnEvent(ScrollEvent::SCROLL_TO_BOTTOM, [&atBottom] { ++atBottom; });
    list->SetCallbackFunctionOnEvent(ScrollEvent::SCROLL_TO_BOTTOM, [&atBottom] { atBottom += 10; });
    list->jumpToBottom();
    EXPECT_EQ(moved, 1);
    EXPECT_EQ(atBottom, 10) << "registering again replaces the callback";
    list->jumpToTop();
    EXPECT_EQ(moved, 2);
    EXPECT_EQ(atBottom, 10);
}

TEST_F(ListViewWidgets, AnItemIsBuiltOnceAndFilledAgainAfterClear) {
    auto* itemTemplate = root->getChildByName<engine::ui::Widget>("row_template");
    engine::RefPtr<engine::Node> container = engine::Node::create();
    scene->addChild(container.get());
    CountingItem item(container.get(), 3);
    int picks = 0;
    item.AddButtonClickCallback("btn_pick", [&picks](engine::Ref*) { ++picks; });
    EXPECT_FALSE(item.IsResourceInited());
    item.UpdateResourceManually();
    EXPECT_EQ(item.updates, 0) << "nothing to fill before the first load";

    item.LoadResource(itemTemplate);
    item.LoadResource(itemTemplate);
    EXPECT_EQ(item.inits, 1);
    EXPECT_EQ(item.updates, 1);
    EXPECT_TRUE(item.IsResourceInited());
    EXPECT_TRUE(item.IsResourceLoaded());
    ASSERT_EQ(container->getChildrenCount(), 1u);
    auto* label = container->getChildByName<engine::ui::Text>("UI_OK");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), ResourceManager::GetUiString("UI_OK")) << "labels are localised";

    item.Clear();
    EXPECT_FALSE(item.IsResourceLoaded());
    item.LoadResource(itemTemplate);
    EXPECT_EQ(item.inits, 1);
    EXPECT_EQ(item.updates, 2);
    item.UpdateResourceManually();
    EXPECT_EQ(item.updates, 3);

    auto* button = container->getChildByName<engine::ui::Button>("btn_pick");
    ASSERT_NE(button, nullptr);
    director()->mainLoop(1.0f / 60.0f);
    tap(button);
    EXPECT_EQ(picks, 1) << "the callback reaches a button inside the item's clone";
}
