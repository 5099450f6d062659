/*
 * Drives the tutorial viewer through simulated touches and frames, and checks the parser that
 * fills its steps. A tutorial is chosen through static state before the popup is created; with no
 * usable choice the viewer shows a selection instead. Within a tutorial, pages run through the
 * steps of one view and on into the next. A delayed finger call then either enables "next" or arms
 * a touch area, and a token ties that call to the page that asked for it.
 */
#include "IdleSceneTestSupport.h"

#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "idle_battle/framework/CMessageBoxScene.h"
#include "idle_battle/model/CStringTable.h"
#include "idle_battle/screens/CTutorialScene.h"
#include "idle_battle/screens/PaneSupport.h"

#include <cmath>

using idletest::IdleSceneTest;

namespace {

// The tutorial viewer over its shipped records and pages, opened as the hub and the settings open it.
class TutorialViewerTest : public IdleSceneTest {
protected:
    void SetUp() override {
        IdleSceneTest::SetUp();
        CEnv::getInstance()->setDesignSize(1280, 720);
        useShippedStringTable();
        opener = addScene("opener");
    }
    // The string table and the chosen tutorial are global, so both are put back before the base
    // class tears down; otherwise the next test would start with this one's choice.
    void TearDown() override {
        CEnv::getInstance()->setStringTable(nullptr);
        CTutorialScene::setTutorial(TUTORIAL_TYPE_NONE, 0, -1);
        IdleSceneTest::TearDown();
    }

    // The factory takes no arguments, so the tutorial must be set before the popup is created. The
    // cast is unchecked and relies on the factory making a CTutorialScene. Three frames run before
    // the tests look at the viewer.
    CTutorialScene* open(enTutorialType type) {
        CTutorialScene::setTutorial(type, 0, -1);
        auto* viewer = static_cast<CTutorialScene*>(CBasePopupScene::showPopupScene(
            opener, "tutorial", [] { return CTutorialScene::create(); }, -1, false));
        frames(3);
        return viewer;
    }
    // Time passes in frames at 60 a second, rounded to the nearest: 3.1 s is 186 frames.
    static void seconds(float s) { frames(static_cast<int>(std::lround(s * 60.0f))); }
    static void tapAt(const engine::Vec2& at) {
        touch(1, at);
        release(1, at);
    }
    // A failed assertion here returns from this helper only; the calling test carries on with its
    // next line.
    static void tapMenu(CBaseScene* scene, const std::string& name) {
        CAlmightyMenu* menu = scene->getMenu(name);
        ASSERT_NE(menu, nullptr);
        tapAt(menu->getWorldPosition());
    }

    idletest::RecordingScene* opener = nullptr;
};

TEST(TutorialStepDescription, GivesNavigatorFingerAndTouchAreaOrAZeroArea) {
    TutorialStepInfo step;
    // Each call appends one entry to every list of the same step. The area is written as two
    // corners, so (300,180) to (340,220) becomes a rectangle at (300,180) sized 40 by 40.
    CTutorialScene::parseGameDetailInfo("hp(100,40) f(u,320,200) tr(300,180,340,220)", step);
    // The letter x names no known finger animation, which leaves an empty name but keeps the
    // position entry.
    CTutorialScene::parseGameDetailInfo("hp(10, 20) f(x,5,6) end tr(1,1,2,2)", step);
    ASSERT_EQ(step.navigatorPositions.size(), 2u);
    EXPECT_EQ(step.navigatorPositions[0], engine::Vec2(100.0f, 40.0f));
    EXPECT_EQ(step.fingerPositions[0], engine::Vec2(320.0f, 200.0f));
    EXPECT_EQ(step.fingerAnimations[0], "ani_up");
    EXPECT_EQ(step.touchAreas[0], engine::Rect(300.0f, 180.0f, 40.0f, 40.0f));
    EXPECT_EQ(step.fingerAnimations[1], "");
    // Reading stops at the first word it does not know, so the second step has no area.
    ASSERT_EQ(step.touchAreas.size(), 2u);
    EXPECT_EQ(step.touchAreas[1], engine::Rect());
}

TEST_F(TutorialViewerTest, PagesCountStepsAcrossViewsBothWays) {
    CTutorialScene* viewer = open(TUTORIAL_TYPE_GAMEPLAY);
    ASSERT_NE(viewer, nullptr);
    ASSERT_TRUE(viewer->isRunning());
    EXPECT_FALSE(viewer->getScale9Sprite("bg")->isVisible());
    EXPECT_EQ(viewer->getPageNumber(), 1);
    EXPECT_EQ(viewer->getLabel("page")->getString(), "1/4");
    EXPECT_FALSE(viewer->getMenu("prev")->isEnabled());
    EXPECT_FALSE(viewer->getMenu("next")->isEnabled());
    // The first page has no touch area: "next" comes on after the finger's delay.
    seconds(3.1f);
    EXPECT_TRUE(viewer->getMenu("next")->isEnabled());
    tapMenu(viewer, "next");
    EXPECT_EQ(viewer->getPageNumber(), 2);
    // The second page turns only by touching the pictured field.
    seconds(3.1f);
    EXPECT_FALSE(viewer->getMenu("next")->isEnabled());
    // The area is read after the wait because it stays empty until the finger appears. The tap
    // aims at its middle.
    engine::Rect area = viewer->getFakeTouchMenu()->getBoundingBox();
    ASSERT_GT(area.size.width, 0.0f);
    tapAt(engine::Vec2(area.getMidX(), area.getMidY()));
    // The first view holds two steps, so page 3 is view 1, step 0. The page label counts on across
    // views while the step index starts again at 0.
    EXPECT_EQ(viewer->getViewIndex(), 1);
    EXPECT_EQ(viewer->getStepIndex(), 0);
    EXPECT_EQ(viewer->getLabel("page")->getString(), "3/4");
    // Turning the page also clears the armed area, so a second tap at the same place has nothing
    // to hit.
    EXPECT_EQ(viewer->getFakeTouchMenu()->getBoundingBox(), engine::Rect());
    // Going back over a view boundary lands on the last step of the earlier view, not on its
    // first: view 0, step 1, which is page 2.
    tapMenu(viewer, "prev");
    EXPECT_EQ(viewer->getViewIndex(), 0);
    EXPECT_EQ(viewer->getStepIndex(), 1);
    EXPECT_EQ(viewer->getPageNumber(), 2);
    viewer->showPrevPage();
    EXPECT_TRUE(viewer->isFirstPage());
    EXPECT_FALSE(viewer->getMenu("prev")->isEnabled());
    EXPECT_TRUE(stops.empty());
}

TEST_F(TutorialViewerTest, FingerCallsOfAnEarlierPageDoNothing) {
    CTutorialScene* viewer = open(TUTORIAL_TYPE_GAMEPLAY);
    ASSERT_NE(viewer, nullptr);
    // The token is taken on page 1 and used after the turn to page 2. Page 2 does have a touch
    // area, as the call with the current token proves, so the empty rectangle after the stale call
    // comes from the token check.
    int stale = viewer->getFingerToken();
    viewer->showNextPage();
    viewer->setFingerVisible(stale, true);
    EXPECT_EQ(viewer->getFakeTouchMenu()->getBoundingBox(), engine::Rect());
    viewer->setFingerVisible(viewer->getFingerToken(), true);
    EXPECT_GT(viewer->getFakeTouchMenu()->getBoundingBox().size.width, 0.0f);
}

TEST_F(TutorialViewerTest, TheLastPageTurnsNoFurtherEvenWhereItShowsAControl) {
    CTutorialScene* viewer = open(TUTORIAL_TYPE_INVENTORY);
    ASSERT_NE(viewer, nullptr);
    while (!viewer->isLastPage()) {
        viewer->showNextPage();
    }
    int page = viewer->getPageNumber();
    seconds(3.1f);
    EXPECT_EQ(viewer->getFakeTouchMenu()->getBoundingBox(), engine::Rect());
    EXPECT_FALSE(viewer->getMenu("next")->isEnabled());
    // Both ways of turning are called directly, past the disabled button and the empty area, so
    // the page limit has to hold inside the viewer itself.
    viewer->showNextPage();
    viewer->procMenu("fake_touch");
    EXPECT_EQ(viewer->getPageNumber(), page);
    EXPECT_TRUE(stops.empty());
}

TEST_F(TutorialViewerTest, SelectionRunsATutorialAndHomeAsksBeforeGoingBack) {
    CTutorialScene* viewer = open(TUTORIAL_TYPE_NONE);
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isSelectionMode());
    EXPECT_FALSE(viewer->isRunning());
    EXPECT_EQ(viewer->getLabel("tutorial_2")->getString(), "Chaos runs");
    tapMenu(viewer, "tutorial_2");
    ASSERT_TRUE(viewer->isRunning());
    EXPECT_FALSE(viewer->getMenu("tutorial_2")->isVisible());
    int token = viewer->getFingerToken();
    tapMenu(viewer, "home");
    frames(3);
    EXPECT_EQ(result().questionKey, "home_question");
    CBaseScene* box = nullptr;
    // The question box is a child of the viewer, so it is found by type among the children. Its
    // "yes" button belongs to the box, not to the viewer.
    for (engine::Node* child : viewer->getChildren()) {
        if (auto* found = dynamic_cast<CMessageBoxScene*>(child)) {
            box = found;
        }
    }
    ASSERT_NE(box, nullptr);
    tapMenu(box, "yes");
    frames(5);
    EXPECT_FALSE(viewer->isRunning());
    EXPECT_TRUE(viewer->getMenu("tutorial_0")->isVisible());
    EXPECT_FALSE(viewer->getSprite("bg_image")->isVisible());
    // Leaving a tutorial changes the token too, so a finger call still pending from the abandoned
    // page no longer matches.
    EXPECT_NE(viewer->getFingerToken(), token);
    // The finger waiting for the page left behind arms nothing.
    seconds(1.0f);
    EXPECT_EQ(viewer->getFakeTouchMenu()->getBoundingBox(), engine::Rect());
    tapMenu(viewer, "close");
    frames(3);
    ASSERT_FALSE(opener->events.empty());
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test; whatever follows "close:" is left open.
    EXPECT_EQ(opener->events.back().rfind("callback:tutorial:close:", 0), 0u);
}

TEST_F(TutorialViewerTest, APressedButtonSinksItsLabelWithoutShadowUntilReleased) {
    CTutorialScene* viewer = open(TUTORIAL_TYPE_NONE);
    ASSERT_NE(viewer, nullptr);
    engine::Label* label = viewer->getLabel("tutorial_1");
    ASSERT_NE(label, nullptr);
    // The resting position is kept as a copy, because the label itself moves while the button is
    // held.
    const engine::Vec2 at = label->getPosition();
    EXPECT_TRUE(label->isShadowEnabled());
    const engine::Vec2 button = viewer->getMenu("tutorial_1")->getWorldPosition();
    touch(1, button);
    EXPECT_FALSE(label->isShadowEnabled());
    EXPECT_EQ(label->getPosition(), at + PaneSupport::kPressShift);
    release(1, button);
    EXPECT_TRUE(label->isShadowEnabled());
    EXPECT_EQ(label->getPosition(), at);
}

TEST_F(TutorialViewerTest, ATutorialWithoutPagesOpensTheSelection) {
    // A number that has no pages falls back to the selection without stopping the game. The
    // background is visible here, whereas a running tutorial hides it.
    CTutorialScene* viewer = open(static_cast<enTutorialType>(7));
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isSelectionMode());
    EXPECT_TRUE(viewer->getScale9Sprite("bg")->isVisible());
    EXPECT_TRUE(stops.empty());
}

} // namespace
