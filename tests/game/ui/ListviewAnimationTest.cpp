#include "UiTestSupport.h"

#include "engine/support/TempDir.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ListView.h"
#include "ui/LayerBase.h"
#include "ui/UiListviewAnimation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A layer without a layout, to host the entrance.
class HostLayer : public LayerBase {
public:
    static HostLayer* create() {
        auto* layer = new HostLayer();
        layer->engine::Layer::init();
        layer->autorelease();
        return layer;
    }
};

class ListviewAnimation : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        host = HostLayer::create();
        scene->addChild(host);
    }
    // A vertical list of equal rows 80 high with a gap of 4, tall enough for `fitting` rows.
    engine::ui::ListView* makeList(int rows, int fitting) {
        auto* list = engine::ui::ListView::create();
        list->setDirection(engine::ui::ScrollView::Direction::VERTICAL);
        list->setItemsMargin(4.0f);
        list->setContentSize(engine::Size(300.0f, 84.0f * static_cast<float>(fitting) - 4.0f));
        list->setPosition(engine::Vec2(100.0f, 100.0f));
        for (int i = 0; i < rows; ++i) {
            auto* row = engine::ui::Layout::create();
            row->setContentSize(engine::Size(300.0f, 80.0f));
            list->pushBackCustomItem(row);
        }
        host->addChild(list);
        list->forceDoLayout();
        return list;
    }
    static std::vector<bool> shownItems(engine::ui::ListView* list) {
        std::vector<bool> shown;
        for (engine::ui::Widget* item : list->getItems()) {
            shown.push_back(item->isVisible());
        }
        return shown;
    }
    static void frames(int count) {
        for (int i = 0; i < count; ++i) {
            director()->mainLoop(1.0f / 60.0f);
        }
    }
    bool blocked() const { return host->getChildrenCount() > 1; }

    HostLayer* host = nullptr;
    UiListviewAnimation animation;
    int completions = 0;
    UiListviewAnimation::CompleteCallback count = [this](engine::ui::ListView*) { ++completions; };
};

} // namespace

TEST_F(ListviewAnimation, RowsInSightFadeInOneByOneThenTheListIsFreed) {
    engine::ui::ListView* list = makeList(5, 5);
    animation.Play(host, list, ENUM_LISTVIEW_ITEM_ACTION_FADE_IN, 0.0f, 0.1f, 0.2f, count);
    EXPECT_EQ(shownItems(list), std::vector<bool>(5, false));
    EXPECT_FALSE(list->isEnabled());
    EXPECT_TRUE(blocked());
    frames(21);
    EXPECT_TRUE(list->getItem(0)->isVisible()) << "the first row has faded in";
    EXPECT_FALSE(list->getItem(4)->isVisible());
    EXPECT_EQ(completions, 0);
    frames(40);
    EXPECT_EQ(shownItems(list), std::vector<bool>(5, true));
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(list->isEnabled());
    EXPECT_FALSE(blocked()) << "only the list is left on the layer";
    frames(30);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(assertions.empty());
}

TEST_F(ListviewAnimation, RowsOutOfSightAppearWithTheLastOneThatEntered) {
    engine::ui::ListView* list = makeList(5, 3);
    animation.Play(host, list, ENUM_LISTVIEW_ITEM_ACTION_SLIDE_IN, 0.0f, 0.1f, 0.2f, count);
    bool sawThreeOnly = false;
    for (int i = 0; i < 80 && completions == 0; ++i) {
        frames(1);
        const std::vector<bool> shown = shownItems(list);
        sawThreeOnly = sawThreeOnly || (shown[2] && !shown[3]);
        EXPECT_EQ(shown[3], shown[4]) << "the two rows out of sight come together";
    }
    EXPECT_FALSE(sawThreeOnly) << "they come when the third has entered";
    EXPECT_EQ(shownItems(list), std::vector<bool>(5, true));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(blocked());
}

TEST_F(ListviewAnimation, EveryPlayEndsAndFreesTheList) {
    struct Case {
        const char* what;
        int rows;
        int fitting;
        ENUM_LISTVIEW_ITEM_ACTION action;
        float interval;
        float duration;
        bool assertion;
    };
    const Case cases[] = {
        {"an empty list", 0, 3, ENUM_LISTVIEW_ITEM_ACTION_FADE_IN, 0.1f, 0.2f, false},
        {"rows that entered before the next was due", 5, 3, ENUM_LISTVIEW_ITEM_ACTION_FADE_IN, 0.3f, 0.1f,
         false},
        {"an unknown entrance", 4, 4, ENUM_LISTVIEW_ITEM_ACTION_NONE, 0.1f, 0.2f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        completions = 0;
        assertions.clear();
        engine::ui::ListView* list = makeList(c.rows, c.fitting);
        animation.Play(host, list, c.action, 0.0f, c.interval, c.duration, count);
        frames(150);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(shownItems(list), std::vector<bool>(static_cast<size_t>(c.rows), true));
        EXPECT_TRUE(list->isEnabled());
        EXPECT_EQ(assertions.empty(), !c.assertion);
        list->removeFromParent();
        EXPECT_FALSE(blocked());
    }
}

TEST_F(ListviewAnimation, RowsAboveTheVisibleAreaAreThereAtOnce) {
    engine::ui::ListView* list = makeList(8, 3);
    list->jumpToBottom();
    animation.Play(host, list, ENUM_LISTVIEW_ITEM_ACTION_FADE_IN, 1.0f, 0.1f, 0.2f, count);
    const std::vector<bool> shown = shownItems(list);
    EXPECT_TRUE(shown[0]);
    EXPECT_TRUE(shown[4]);
    EXPECT_FALSE(shown[5]) << "the rows in sight still enter";
    frames(150);
    EXPECT_EQ(shownItems(list), std::vector<bool>(8, true));
    EXPECT_EQ(completions, 1);
}
