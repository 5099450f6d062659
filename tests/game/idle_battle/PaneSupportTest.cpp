/*
 * Checks the PaneSupport helpers on loaded scenes: the pressed look of a label, the shift of nodes
 * by the panel's corner and a touch filter bound to an area. The fixture loads one pane and keeps
 * its label for the tests. For the filter, a scene subclass sends its touch callbacks through the
 * helpers and adds its own entry to the event list, so the order of entries shows what ran first.
 */
#include "IdleSceneTestSupport.h"

#include "engine/text/Label.h"
#include "idle_battle/screens/PaneSupport.h"

using idletest::IdleSceneTest;
using idletest::RecordingScene;

namespace {

class PaneSupportTest : public IdleSceneTest {
protected:
    void SetUp() override {
        IdleSceneTest::SetUp();
        pane = addScene("idle_pane");
        // A fatal failure in SetUp keeps the test body from running, so the tests use pane and
        // label without checking them again.
        ASSERT_TRUE(pane->loadLayoutRecords());
        label = pane->getLabel("ok");
        ASSERT_NE(label, nullptr);
    }
    RecordingScene* pane = nullptr;
    engine::Label* label = nullptr;
};

} // namespace

TEST_F(PaneSupportTest, APressedLabelSinksWithoutItsShadowAndRisesWithItAgain) {
    PaneSupport::setBlackShadow(label, PaneSupport::kPressShadowOffset);
    PaneSupport::showPressedLook(*pane, "ok");
    EXPECT_FALSE(label->isShadowEnabled());
    // Pressing moves the label by (2, -2) from its rest at (640, 360), and releasing takes back
    // the same step.
    EXPECT_EQ(label->getPosition(), engine::Vec2(642, 358));
    PaneSupport::showReleasedLook(*pane, "ok");
    EXPECT_TRUE(label->isShadowEnabled());
    EXPECT_EQ(label->getPosition(), engine::Vec2(640, 360));
    // A menu without a label of its name changes nothing.
    PaneSupport::showPressedLook(*pane, "none");
    // A null label is accepted too.
    PaneSupport::setBlackShadow(nullptr, PaneSupport::kFineShadowOffset);
}

TEST_F(PaneSupportTest, NodesShiftByThePanelsBottomLeftCorner) {
    EXPECT_EQ(PaneSupport::backgroundCorner(*pane), engine::Vec2(440, 210));
    label->setPosition({10, 20});
    PaneSupport::shiftByBackground(*pane, label);
    // The corner is added to the node's own position: 10 + 440 and 20 + 210.
    EXPECT_EQ(label->getPosition(), engine::Vec2(450, 230));
    CAlmightyMenu* menu = pane->getMenu("ok");
    menu->setPosition({0, 0});
    PaneSupport::shiftByBackground(*pane, menu);
    EXPECT_EQ(menu->getPosition(), engine::Vec2(440, 210));
    // Without a panel nothing moves.
    RecordingScene* bare = addScene("idle_bare");
    EXPECT_EQ(PaneSupport::backgroundCorner(*bare), engine::Vec2(0, 0));
}

// A pane that hands its touches through the filter, over the left half of the screen.
class FilteredScene : public RecordingScene {
public:
    static FilteredScene* create() {
        auto* scene = new FilteredScene();
        scene->init();
        scene->autorelease();
        return scene;
    }
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override {
        if (PaneSupport::filterTouchBegan(*this, touch, event, area)) {
            // Noted after the filter has returned, so a menu's "began" entry comes before
            // "inside".
            events.push_back("inside");
        }
        // Claims touches outside the area as well, so that such a touch can be followed until its
        // release.
        return true;
    }
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override {
        PaneSupport::filterTouchMoved(*this, touch, event, area);
    }
    engine::Rect area{0, 0, 640, 720};
};

TEST_F(PaneSupportTest, TheFilterPassesOnlyTheFollowedTouchInsideTheArea) {
    // The fixture's pane leaves first, so that only the filtered scene is there to answer the
    // touches.
    pane->removeFromParent();
    // The record name is passed through a static setter, so it has to be set before the scene is
    // created.
    CBaseScene::setNextLoadingSceneName("idle_pane");
    FilteredScene* filtered = FilteredScene::create();
    scene->addChild(filtered);
    ASSERT_TRUE(filtered->loadLayoutRecords());
    CAlmightyMenu* menu = filtered->getMenu("ok");
    // At x 300 the menu lies inside the area, which ends at 640; the touches at x 900 lie outside.
    menu->setPosition({300, 360});

    // A touch outside the area is followed, so a second finger inside is ignored while it lasts.
    touch(1, {900, 360});
    touch(2, {300, 360});
    EXPECT_TRUE(filtered->isValidSingleTouchId(1));
    EXPECT_EQ(menu->getState(), MENU_NORMAL);
    release(2, {300, 360});
    release(1, {900, 360});
    EXPECT_TRUE(filtered->events.empty());

    touch(3, {300, 360});
    EXPECT_EQ(menu->getState(), MENU_PRESSED);
    release(3, {300, 360});
    EXPECT_EQ(filtered->events, (std::vector<std::string>{"began:ok", "inside", "ended:ok", "menu:ok"}));

    // While the menus do not react, nothing passes.
    filtered->events.clear();
    filtered->enableTouch(false);
    touch(4, {300, 360});
    release(4, {300, 360});
    EXPECT_TRUE(filtered->events.empty());
}
