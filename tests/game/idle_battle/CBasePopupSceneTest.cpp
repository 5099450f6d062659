/*
 * Checks how a popup and the scene below it share input. showPopupScene() adds the popup to the
 * parent and takes the parent's touch, keyboard and menus away until the popup hides. What the
 * popup reports goes through the parent's callback, which RecordingScene notes in its events. Part
 * of this happens some frames later, so tests call frames() between acting and checking.
 */
#include "IdleSceneTestSupport.h"

using idletest::IdleSceneTest;
using idletest::RecordingScene;

namespace {

class CBasePopupSceneTest : public IdleSceneTest {
protected:
    void SetUp() override {
        IdleSceneTest::SetUp();
        parent = addScene("hub");
        // Both switches start on, so a test can see the popup turn them off and on again.
        parent->setTouchEnabled(true);
        parent->setKeyboardEnabled(true);
        ImageResource record = menuRecord("menu", {640, 360});
        parentMenu = new CAlmightyMenu();
        ASSERT_TRUE(parentMenu->init(&record, parent, parent));
        parent->attachMenu(parentMenu);
    }
    // The cast holds because the factory passed here makes a RecordingScene. The parent keeps the
    // popup alive, so a test that uses it after closing needs a reference of its own.
    RecordingScene* open(const std::string& name, bool keepParentTouch = false, int zOrder = 5) {
        return static_cast<RecordingScene*>(CBasePopupScene::showPopupScene(
            parent, name, [] { return RecordingScene::create(); }, zOrder, keepParentTouch));
    }
    RecordingScene* parent = nullptr;
    CAlmightyMenu* parentMenu = nullptr;
};

} // namespace

TEST_F(CBasePopupSceneTest, ShowingTakesTheParentsInputAndClosingGivesItBack) {
    RecordingScene* first = open("first");
    RecordingScene* second = open("second", false, 6);
    EXPECT_EQ(first->getSceneName(), "first");
    EXPECT_EQ(first->getParent(), parent);
    EXPECT_FALSE(parent->isTouchEnabled());
    EXPECT_FALSE(parent->isKeyboardEnabled());
    EXPECT_TRUE(parentMenu->isLocked());
    // The locks are switches, not counts: closing the first frees the parent although the second is open.
    engine::RefPtr<RecordingScene> keptFirst(first);
    first->hide(false, 0.0f);
    frames(2);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(first->getReferenceCount(), 1u) << "the parent let it go";
    EXPECT_TRUE(parent->isTouchEnabled());
    EXPECT_FALSE(parentMenu->isLocked());
    EXPECT_TRUE(parent->events.empty()) << "closed without a result";
    EXPECT_EQ(second->getParent(), parent);
}

TEST_F(CBasePopupSceneTest, ThePopupLocksTheParentAgainOnceShown) {
    open("popup");
    // Undoes the first lock by hand; the popup must set it again within the next frames.
    parent->unlockAllMenusForPopup("");
    frames(4);
    EXPECT_TRUE(parentMenu->isLocked());
}

TEST_F(CBasePopupSceneTest, APopupKeepingTheParentsTouchLeavesItAlone) {
    open("bar", true);
    frames(4);
    EXPECT_TRUE(parent->isTouchEnabled());
    EXPECT_FALSE(parentMenu->isLocked());
}

TEST_F(CBasePopupSceneTest, HidingWithNoticeReportsCloseOnceBeforeTheInputReturns) {
    RecordingScene* popup = open("settings");
    // Hiding waits out the delay first, so no event may show before the frames have run. The
    // trailing "noinput" of the record marks a callback made while the parent's input was still
    // off.
    popup->hide(true, 0.1f);
    EXPECT_TRUE(parent->events.empty());
    frames(10);
    EXPECT_EQ(parent->events, (std::vector<std::string>{"callback:settings:close:-1:noinput"}));
    EXPECT_TRUE(parent->isTouchEnabled());
    // The base callback emptied the scene name and command.
    EXPECT_EQ(result().sceneName, "");
    EXPECT_EQ(result().command, "");
}

TEST_F(CBasePopupSceneTest, APopupMenuCallsTheParentBack) {
    RecordingScene* popup = open("shop");
    popup->passMenusOn = true;
    result().sceneName = "shop";
    result().command = "buy";
    result().questionKey = "q";
    // The menu's name does not reach the parent: the scene name and command in the record come
    // from result().
    popup->procMenu("anything");
    EXPECT_EQ(parent->events, (std::vector<std::string>{"callback:shop:buy:-1:noinput"}));
    EXPECT_EQ(result().command, "");
    EXPECT_EQ(result().questionKey, "q") << "the asking screen's key stays";
}

TEST_F(CBasePopupSceneTest, ZOrderMinusOneGoesTwoAboveTheParentsHighestRecord) {
    // For example, a highest record of 5 puts the popup at 7.
    RecordingScene* popup = open("top", false, -1);
    EXPECT_EQ(popup->getLocalZOrder(), parent->getMaxZOrder() + 2);
}

TEST_F(CBasePopupSceneTest, APopupWhoseParentWentCallsNobody) {
    RecordingScene* popup = open("orphan");
    popup->passMenusOn = true;
    // Removing the parent drops its hold on the popup, and this reference keeps the popup usable
    // for the calls below.
    popup->retain();
    parent->removeFromParent();
    frames(1);
    EXPECT_EQ(popup->getParentScene(), nullptr);
    popup->procMenu("ok");
    popup->hide(true, 0.0f);
    popup->closePopup(0.0f);
    popup->release();
    EXPECT_TRUE(stops.empty());
}

TEST_F(CBasePopupSceneTest, ShowingWithoutAParentStopsTheGame) {
    CBasePopupScene* popup = CBasePopupScene::create();
    // A missing parent is reported as one stop.
    popup->show(nullptr, false, 0);
    EXPECT_EQ(stops.size(), 1u);
}
