/*
 * Loads scenes from layout record files and checks what they become: named elements with parents,
 * texts and positions that answer touches. The fixture installs a string table before each test,
 * because labels look up their texts while the records load. A test adds a scene under a record
 * name, calls loadLayoutRecords and then reads elements back by name, or runs touches and frames
 * and compares the scene's event list. A failed load shows as a false result together with an
 * entry in stops.
 */
#include "IdleSceneTestSupport.h"

#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/Label.h"
#include "engine/widgets/Layout.h"
#include "idle_battle/framework/CCustomListView.h"
#include "idle_battle/framework/CDragObject.h"
#include "idle_battle/framework/CTransparentObject.h"
#include "idle_battle/model/CStringTable.h"

using idletest::IdleSceneTest;
using idletest::RecordingScene;

namespace {

class LayoutLoaderTest : public IdleSceneTest {
protected:
    void SetUp() override {
        IdleSceneTest::SetUp();
        auto* table = new CStringTable();
        table->setFileName(std::string(ORVIK_TEST_DATA) + "/idle_battle/idle_test/strings.plist");
        table->preloadStringTable();
        CEnv::getInstance()->setStringTable(table);
    }
    void TearDown() override {
        // CEnv is shared, so the table is taken out again before the base fixture tears down.
        CEnv::getInstance()->setStringTable(nullptr);
        IdleSceneTest::TearDown();
    }
};

} // namespace

TEST_F(LayoutLoaderTest, BuildsEveryKindOfTheScenesRecordFile) {
    RecordingScene* screen = addScene("idle_loader");
    ASSERT_TRUE(screen->loadLayoutRecords());
    // The streamed text is evaluated only when the expectation fails, so front() never runs on an
    // empty list.
    EXPECT_TRUE(stops.empty()) << stops.front();

    engine::Scale9Sprite* panel = screen->getScale9Sprite("panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getContentSize(), engine::Size(400, 300));
    ASSERT_NE(screen->getSprite("badge"), nullptr);
    EXPECT_EQ(screen->getSprite("badge")->getParent(), panel);
    EXPECT_EQ(screen->getMaxZOrder(), 30);

    // The sounds were filed before the menus looked up their click sound.
    ASSERT_NE(screen->getMenu("ok"), nullptr);
    EXPECT_EQ(screen->getMenu("ok")->getSoundEffectPath(), "global_btn_effect.mp3");
    EXPECT_EQ(screen->getBgmPath("theme"), "sound/bgm/theme.mp3");

    // Labels take their texts from the string table: a bare key from "common", "table:key" from its table.
    EXPECT_EQ(screen->getLabel("ok")->getString(), "OK");
    EXPECT_EQ(screen->getLabel("title")->getString(), "Settings");
    EXPECT_EQ(screen->getLabel("title")->getParent(), panel);

    CCustomListView* list = screen->getListView("list");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getItemCount(), 1);
    // Loading also ties the list to its scene; without that link the list forwards no touches.
    EXPECT_EQ(list->getParentScene(), screen);
    EXPECT_NE(screen->getLayout("row_1"), nullptr);
    EXPECT_EQ(screen->getLayer("shade")->getColor(), engine::Color3B(10, 20, 30));
    EXPECT_EQ(screen->getDragObject("gem")->getDestinationPos(), engine::Vec2(600, 600));
    EXPECT_EQ(screen->getTransparentObject("spot")->getVec2(), engine::Vec2(12, 34));
    // Details come back as text, and this 40 does not count towards the maximum z-order of 30
    // checked above.
    EXPECT_EQ(screen->getGameDetailInfo("zorder_popup"), "40");
    EXPECT_EQ(screen->getPath("video"), "video/intro.mp4");
    EXPECT_TRUE(stops.empty());
}

TEST_F(LayoutLoaderTest, MenusAndDragObjectsOfTheFileAnswerTouches) {
    RecordingScene* screen = addScene("idle_loader");
    ASSERT_TRUE(screen->loadLayoutRecords());
    touch(0, {200, 100});
    release(0, {200, 100});
    // The drag starts on the gem and ends 50 to the right, far from its destination at (600, 600);
    // the drop is reported all the same, after dragEnded.
    touch(0, {100, 600});
    move(0, {150, 600});
    release(0, {150, 600});
    EXPECT_EQ(screen->events, (std::vector<std::string>{"began:ok", "ended:ok", "menu:ok", "dragBegan:gem",
                                                        "dragMoved:gem", "dragEnded:gem", "dropped:gem"}));
}

TEST_F(LayoutLoaderTest, AToggleShowsItsTwoElementsInTurn) {
    RecordingScene* screen = addScene("idle_loader");
    ASSERT_TRUE(screen->loadLayoutRecords());
    engine::Sprite* badge = screen->getSprite("badge");
    engine::Sprite* star = screen->getSprite("star");
    frames(2);
    EXPECT_FALSE(badge->isVisible());
    EXPECT_TRUE(star->isVisible());
    // The looks fall after 2, 62 and 182 frames: star, badge, then badge hidden again.
    frames(60);
    EXPECT_TRUE(badge->isVisible());
    EXPECT_FALSE(star->isVisible());
    frames(120);
    EXPECT_FALSE(badge->isVisible());
}

TEST_F(LayoutLoaderTest, AFileThatCannotBeBuiltStopsTheGame) {
    for (const char* name : {"idle_missing", "idle_bad_parent", "idle_bad_field"}) {
        // Emptied in each round, so the count of one below belongs to this name alone.
        stops.clear();
        RecordingScene* screen = addScene(name);
        EXPECT_FALSE(screen->loadLayoutRecords()) << name;
        ASSERT_EQ(stops.size(), 1u) << name;
        // The report has to contain the record name, so that the failing file can be found from
        // it.
        EXPECT_NE(stops[0].find(name), std::string::npos) << stops[0];
    }
}

TEST_F(LayoutLoaderTest, TextKeysNeedTheStringTable) {
    // Takes away the fixture's table; the same file that loads in the other tests now fails, with
    // one report and not one for each label.
    CEnv::getInstance()->setStringTable(nullptr);
    RecordingScene* screen = addScene("idle_loader");
    EXPECT_FALSE(screen->loadLayoutRecords());
    EXPECT_EQ(stops.size(), 1u);
}

TEST_F(LayoutLoaderTest, AListViewHandsItsTouchesToTheScene) {
    RecordingScene* screen = addScene("idle_loader");
    ASSERT_TRUE(screen->loadLayoutRecords());
    frames(1);
    touch(0, {1000, 480});
    move(0, {1000, 440});
    // The list takes this touch, so the scene knows the position only because the list passed the
    // move on.
    EXPECT_EQ(screen->getPrevTouchPos(), engine::Vec2(1000, 440));
    release(0, {1000, 440});
    // The list's touch ends without freeing the followed touch; the next touch of that id still counts.
    EXPECT_TRUE(screen->isValidSingleTouchId(0));
    touch(0, {200, 100});
    release(0, {200, 100});
    // The touch on the list left no events; these three all come from the second touch.
    EXPECT_EQ(screen->events, (std::vector<std::string>{"began:ok", "ended:ok", "menu:ok"}));
}

TEST_F(LayoutLoaderTest, ATouchBesideTheListIsNotHandedToTheScene) {
    RecordingScene* screen = addScene("idle_loader");
    ASSERT_TRUE(screen->loadLayoutRecords());
    // With its own touch off, the scene hears only what the list hands it.
    screen->enableTouch(false);
    frames(1);
    touch(0, {200, 100});
    release(0, {200, 100});
    EXPECT_TRUE(screen->events.empty());
    // (0, 0) is the value before any touch has been handed over.
    EXPECT_EQ(screen->getPrevTouchPos(), engine::Vec2(0, 0));
    // A touch that the list takes still reaches it.
    touch(0, {1000, 480});
    EXPECT_EQ(screen->getPrevTouchPos(), engine::Vec2(1000, 480));
}

TEST_F(LayoutLoaderTest, AListViewWithoutSceneForwardsNothing) {
    RecordingScene* screen = addScene("idle_loader");
    ASSERT_TRUE(screen->loadLayoutRecords());
    // The list still lies under the touch but has nobody to tell, so the scene's last position
    // stays at its start value.
    screen->getListView("list")->setParentScene(nullptr);
    frames(1);
    touch(2, {1000, 480});
    move(2, {1000, 440});
    release(2, {1000, 440});
    EXPECT_EQ(screen->getPrevTouchPos(), engine::Vec2(0, 0));
}
