/*
 * Checks how CBaseScene handles touches, the back key, menu locks, scene changes and lookups by
 * name. Touches and keys enter through the engine's dispatcher, the scene passes them to its
 * menus, and RecordingScene notes the "began", "ended" and "menu" calls in events, where "menu" is
 * the click. A scene follows one finger by its id unless useMultiTouch() was called. A scene takes
 * its name when it is created, so the name is set just before.
 */
#include "IdleSceneTestSupport.h"

#include "engine/transitions/TransitionScene.h"
#include "idle_battle/constants/UIPos.h"
#include "idle_battle/screens/PaneSupport.h"

using idletest::IdleSceneTest;
using idletest::RecordingScene;

namespace {

class CBaseSceneTest : public IdleSceneTest {
protected:
    void SetUp() override {
        IdleSceneTest::SetUp();
        owner = addScene();
        owner->setKeyboardEnabled(true);
    }
    // Tests touch the same coordinates that they pass here, so a touch at the position hits the
    // menu.
    CAlmightyMenu* addMenu(const std::string& name, engine::Vec2 position) {
        ImageResource record = menuRecord(name, position);
        auto* menu = new CAlmightyMenu();
        EXPECT_TRUE(menu->init(&record, owner, owner));
        owner->attachMenu(menu);
        return menu;
    }
    RecordingScene* owner = nullptr;
};

} // namespace

TEST_F(CBaseSceneTest, TheFollowedTouchIsTakenEvenWhileTouchIsOff) {
    CAlmightyMenu* menu = addMenu("ok", {640, 360});
    owner->enableTouch(false);
    // With touch off, the finger's id is stored but no menu is pressed, and lifting it does not
    // clear the id either. So 3 is still the followed finger after the release.
    touch(3, {640, 360});
    release(3, {640, 360});
    EXPECT_TRUE(owner->isValidSingleTouchId(3));
    owner->enableTouch(true);
    // Another finger is ignored until touch 3 ends while touch is on.
    touch(4, {640, 360});
    release(4, {640, 360});
    EXPECT_TRUE(owner->events.empty());
    // The id matches the one stored, so this touch is taken. Its release with touch on sets the id
    // back to -1, which means that no finger is followed.
    touch(3, {640, 360});
    EXPECT_EQ(menu->getState(), MENU_PRESSED);
    release(3, {640, 360});
    EXPECT_TRUE(owner->isValidSingleTouchId(-1));
    EXPECT_EQ(owner->events.back(), "menu:ok");
}

TEST_F(CBaseSceneTest, ASecondFingerPressesNothing) {
    CAlmightyMenu* left = addMenu("left", {200, 360});
    CAlmightyMenu* right = addMenu("right", {900, 360});
    touch(0, {200, 360});
    // Finger 0 is already followed, so both the press and the release of finger 1 are dropped.
    touch(1, {900, 360});
    EXPECT_EQ(left->getState(), MENU_PRESSED);
    EXPECT_EQ(right->getState(), MENU_NORMAL);
    release(1, {900, 360});
    release(0, {200, 360});
    EXPECT_EQ(owner->events, (std::vector<std::string>{"began:left", "ended:left", "menu:left"}));
}

TEST_F(CBaseSceneTest, ATapSlipsBeyondFiftyPoints) {
    struct Case {
        float travel;
        bool slipped;
    };
    // The limit itself is still a tap: 50 does not slip and 50.01 does. The case of 0 comes last
    // to show that a new touch clears the slip of the one before.
    for (Case c : {Case{50.0f, false}, Case{50.01f, true}, Case{0.0f, false}}) {
        touch(0, {100, 100});
        move(0, {100 + c.travel / 2, 100});
        release(0, {100 + c.travel, 100});
        EXPECT_EQ(CBaseScene::isTouchSlipped(), c.slipped) << c.travel;
    }
}

TEST_F(CBaseSceneTest, TheBackKeyPressesTheFirstConventionalMenu) {
    CAlmightyMenu* pause = addMenu("pause", {100, 100});
    addMenu("close", {300, 100});
    pause->lock();
    backKey();
    EXPECT_TRUE(owner->events.empty()) << "a locked pause ends the search";
    pause->unlock();
    // A hidden pause ends the search just as a locked one does: "close" is there and visible but
    // is not pressed.
    pause->setVisible(false);
    backKey();
    EXPECT_TRUE(owner->events.empty());
    pause->setVisible(true);
    dispatcher()->handleKey(engine::EventKeyboard::KeyCode::KEY_ENTER, false);
    EXPECT_TRUE(owner->events.empty());
    owner->setKeyboardEnabled(false);
    backKey();
    EXPECT_TRUE(owner->events.empty()) << "the keyboard switch is off";
    owner->setKeyboardEnabled(true);
    backKey();
    EXPECT_EQ(owner->events, (std::vector<std::string>{"menu:pause"}));
}

TEST_F(CBaseSceneTest, TheBackKeyDoesNothingWithoutConventionalMenus) {
    // "start" is not among the names that the back key looks for.
    addMenu("start", {300, 100});
    backKey();
    EXPECT_TRUE(owner->events.empty());
}

TEST_F(CBaseSceneTest, PopupLocksSpareTheExceptedMenu) {
    CAlmightyMenu* a = addMenu("a", {100, 100});
    CAlmightyMenu* b = addMenu("b", {300, 100});
    owner->lockAllMenusForPopup("b");
    EXPECT_TRUE(a->isLocked());
    EXPECT_FALSE(b->isLocked());
    // An empty name spares no menu, so "b" is locked now as well. The name given to the unlock
    // matches no menu, so both are freed.
    owner->lockAllMenusForPopup("");
    owner->unlockAllMenusForPopup("nothing");
    EXPECT_FALSE(a->isLocked());
    EXPECT_FALSE(b->isLocked());
}

TEST_F(CBaseSceneTest, ReplaceSceneWrapsOnlyTransitionsZeroToForty) {
    struct Case {
        int transition;
        bool wrapped;
    };
    // Only the first call has the fixture's scene to close; later ones replace what the one before made.
    CBaseScene* current = owner;
    // Tries both ends of the range and the first value beyond each: 0 and 40 are wrapped, -1 and
    // 41 are not.
    for (Case c : {Case{7, true}, Case{0, true}, Case{40, true}, Case{41, false}, Case{-1, false}}) {
        engine::Scene* made = nullptr;
        std::string nameSeen;
        CBaseScene::replaceScene(
            current, "next_" + std::to_string(c.transition),
            [&] {
                made = engine::Scene::create();
                CBaseScene* layer = CBaseScene::create();
                // The layer already bears the new name here, so replaceScene() has to set the name
                // before it calls this factory.
                nameSeen = layer->getSceneName();
                made->addChild(layer);
                return made;
            },
            c.transition, 0.3f);
        frames(1);
        engine::Scene* running = director()->getRunningScene();
        EXPECT_EQ(dynamic_cast<engine::TransitionScene*>(running) != nullptr, c.wrapped) << c.transition;
        EXPECT_EQ(nameSeen, "next_" + std::to_string(c.transition));
        // Lets the transition of 0.3 seconds end, so that the next case starts from a plain
        // running scene.
        frames(40);
        current = nullptr;
    }
    EXPECT_TRUE(stops.empty());
}

TEST_F(CBaseSceneTest, GestureAndMultiTouchTogetherStopTheGame) {
    CBaseScene::setNextLoadingSceneName("both");
    CBaseScene* both = CBaseScene::create();
    // The two ways of reading touches exclude each other; asking for both gives one stop by the
    // time the scene has been added.
    both->useGestureChecker();
    both->useMultiTouch();
    scene->addChild(both);
    EXPECT_EQ(stops.size(), 1u);
}

TEST_F(CBaseSceneTest, MultiTouchFeedsEveryFinger) {
    CBaseScene::setNextLoadingSceneName("multi");
    RecordingScene* multi = RecordingScene::create();
    multi->useMultiTouch();
    scene->addChild(multi);
    ImageResource leftRecord = menuRecord("left", {200, 600});
    ImageResource rightRecord = menuRecord("right", {900, 600});
    for (ImageResource* record : {&leftRecord, &rightRecord}) {
        auto* menu = new CAlmightyMenu();
        ASSERT_TRUE(menu->init(record, multi, multi));
        multi->attachMenu(menu);
    }
    // Both fingers arrive in one call and each presses its own menu. On lifting, the left menu
    // gets its "ended" and its click before the right one gets anything.
    dispatcher()->handleTouchesBegin({0, 1}, {{200, 600}, {900, 600}});
    dispatcher()->handleTouchesEnd({0, 1}, {{200, 600}, {900, 600}});
    EXPECT_EQ(multi->events, (std::vector<std::string>{"began:left", "began:right", "ended:left", "menu:left",
                                                       "ended:right", "menu:right"}));
}

TEST_F(CBaseSceneTest, AMenuPressedWhenAPopupOpensLetsGoOfTheFinger) {
    auto openPopup = [](CBaseScene* parent) {
        CBasePopupScene::showPopupScene(
            parent, "popup", [] { return RecordingScene::create(); }, -1, false);
    };
    // One finger: its next move lets go of the locked menu, and lifting it clicks nothing.
    CAlmightyMenu* menu = addMenu("ok", {640, 360});
    touch(1, {640, 360});
    openPopup(owner);
    // The popup locked the menu while it was pressed. The move makes it give up the finger, which
    // brings "ended" but no "menu" record.
    move(1, {642, 360});
    EXPECT_EQ(menu->getState(), MENU_NORMAL);
    release(1, {642, 360});
    EXPECT_EQ(owner->events, (std::vector<std::string>{"began:ok", "ended:ok"}));
    // Every finger at once: lifting it leaves the menu normal, without a click.
    CBaseScene::setNextLoadingSceneName("multi");
    RecordingScene* multi = RecordingScene::create();
    multi->useMultiTouch();
    scene->addChild(multi);
    ImageResource record = menuRecord("multi_ok", {200, 600});
    auto* multiMenu = new CAlmightyMenu();
    ASSERT_TRUE(multiMenu->init(&record, multi, multi));
    multi->attachMenu(multiMenu);
    touch(2, {200, 600});
    ASSERT_EQ(multiMenu->getState(), MENU_PRESSED);
    openPopup(multi);
    // No move comes before this release, so the menu goes back to normal without even an "ended"
    // record.
    release(2, {200, 600});
    EXPECT_EQ(multiMenu->getState(), MENU_NORMAL);
    EXPECT_EQ(multi->events, (std::vector<std::string>{"began:multi_ok"}));
}

TEST_F(CBaseSceneTest, UnknownNamesGiveNullEmptyOrAStop) {
    EXPECT_EQ(owner->getMenu("none"), nullptr);
    EXPECT_EQ(owner->getSprite("none"), nullptr);
    EXPECT_EQ(owner->getDragObject("none"), nullptr);
    EXPECT_EQ(owner->getGameDetailInfo("none"), "");
    EXPECT_EQ(owner->getSoundEffectPath("none"), "");
    EXPECT_TRUE(stops.empty());
    // These three kinds must exist when asked for, so each unknown name is a stop, whereas the
    // lookups above answer with null or an empty string.
    owner->getListView("none");
    owner->getScrollView("none");
    owner->getBatchNode("none");
    EXPECT_EQ(stops.size(), 3u);
}

TEST_F(CBaseSceneTest, AClosedPaneHearsNoTouchesUntilItOpensAgain) {
    CAlmightyMenu* menu = addMenu("ok", {640, 360});
    PaneSupport::standardClose(*owner);
    EXPECT_FALSE(owner->isVisible());
    EXPECT_FALSE(owner->isKeyboardEnabled());
    touch(1, {640, 360});
    release(1, {640, 360});
    EXPECT_EQ(menu->getState(), MENU_NORMAL);
    EXPECT_TRUE(owner->events.empty());
    PaneSupport::standardOpen(*owner);
    EXPECT_TRUE(owner->isVisible());
    EXPECT_TRUE(owner->isKeyboardEnabled());
    // A new finger is taken at once, so touch 1, made while the pane was closed, was not kept as
    // the followed one. This differs from enableTouch(false), under which the id is stored.
    touch(2, {640, 360});
    release(2, {640, 360});
    EXPECT_EQ(owner->events.back(), "menu:ok");
}

TEST(UIPosTest, TheFirstLetterOfANodeNameGivesItsHalf) {
    EXPECT_EQ(uiPosFromNodeName("l_enchant_item"), UI_POS_LEFT);
    EXPECT_EQ(uiPosFromNodeName("r_enchant_item"), UI_POS_RIGHT);
    // Right is also the answer for a name with neither prefix and for an empty one.
    EXPECT_EQ(uiPosFromNodeName("enchant_item"), UI_POS_RIGHT);
    EXPECT_EQ(uiPosFromNodeName(""), UI_POS_RIGHT);
}
