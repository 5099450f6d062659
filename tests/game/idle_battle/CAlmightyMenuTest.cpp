/*
 * Checks how a menu built from an image record answers touches: its state, its picture and the
 * events it sends. The fixture attaches menus to a recording scene, which passes touches on to
 * them and notes what they report as "began:", "ended:" and "menu:" texts. Only "menu:" stands for
 * a click, so the tests compare these lists to tell a press from a click. The menu being dragged
 * is held once for the whole class and so affects other menus too. The last test covers the
 * placeholder in record texts.
 */
#include "IdleSceneTestSupport.h"

#include "engine/render/Sprite.h"
#include "idle_battle/framework/RecordText.h"
#include "idle_battle/model/CItemDragStatus.h"

using idletest::IdleSceneTest;
using idletest::RecordingScene;

namespace {

class CAlmightyMenuTest : public IdleSceneTest {
protected:
    void SetUp() override {
        IdleSceneTest::SetUp();
        owner = addScene();
    }
    // A menu of the owner scene, which feeds it touches and deletes it.
    CAlmightyMenu* addMenu(const ImageResource& record) {
        auto* menu = new CAlmightyMenu();
        // A menu that fails to initialise has not been attached yet, so nobody else would delete
        // it. After attachMenu() the owner does.
        if (!menu->init(&record, owner, owner)) {
            delete menu;
            return nullptr;
        }
        owner->attachMenu(menu);
        return menu;
    }
    void tapAt(const engine::Vec2& at, int id = 0) {
        touch(id, at);
        release(id, at);
    }

    RecordingScene* owner = nullptr;
};

const engine::Vec2 kCentre{640, 360};

} // namespace

TEST_F(CAlmightyMenuTest, StatesWithoutTheirOwnPictureShowTheNormalOne) {
    // This record brings a picture of its own for the pressed state, but none for disabled or
    // selected.
    CAlmightyMenu* menu = addMenu(menuRecord("ok", kCentre, 0b0101));
    ASSERT_NE(menu, nullptr);
    engine::Texture2D* normal = menu->getSprite()->getTexture();
    menu->updateState(MENU_PRESSED);
    EXPECT_NE(menu->getSprite()->getTexture(), normal);
    menu->updateState(MENU_DISABLED);
    EXPECT_EQ(menu->getSprite()->getTexture(), normal);
    menu->updateState(MENU_SELECTED);
    EXPECT_EQ(menu->getSprite()->getTexture(), normal);
    // The box is centred on the position: 640 - 70 = 570 and 360 - 35 = 325.
    EXPECT_EQ(menu->getBoundingBox(), engine::Rect(570, 325, 140, 70));
}

TEST_F(CAlmightyMenuTest, PressSlideOffAndBack) {
    CAlmightyMenu* menu = addMenu(menuRecord("ok", kCentre));
    touch(0, kCentre);
    EXPECT_EQ(menu->getState(), MENU_PRESSED);
    move(0, {100, 100});
    EXPECT_EQ(menu->getState(), MENU_NORMAL);
    // Back on the menu with the same finger: every move is a fresh press test, so it presses again.
    move(0, kCentre);
    release(0, kCentre);
    // Sliding off sends "ended" with no "menu" after it. Only the release on the menu adds the
    // click.
    EXPECT_EQ(owner->events,
              (std::vector<std::string>{"began:ok", "ended:ok", "began:ok", "ended:ok", "menu:ok"}));
}

TEST_F(CAlmightyMenuTest, AClickOnASelectableMenuLeavesItSelected) {
    CAlmightyMenu* menu = addMenu(menuRecord("tab", kCentre, 0b1101));
    tapAt(kCentre);
    EXPECT_EQ(menu->getState(), MENU_SELECTED);
    // Cleared so that the second tap is judged alone: a menu already selected sends nothing, not
    // even a press.
    owner->events.clear();
    tapAt(kCentre);
    EXPECT_TRUE(owner->events.empty());
    EXPECT_EQ(menu->getState(), MENU_SELECTED);
}

TEST_F(CAlmightyMenuTest, LockedDisabledAndHiddenMenusDoNotClick) {
    CAlmightyMenu* locked = addMenu(menuRecord("a", {200, 200}));
    CAlmightyMenu* forPopup = addMenu(menuRecord("b", {400, 200}));
    CAlmightyMenu* disabled = addMenu(menuRecord("c", {600, 200}));
    CAlmightyMenu* hidden = addMenu(menuRecord("d", {800, 200}));
    locked->lock();
    forPopup->lockForPopup();
    disabled->setEnabled(false);
    hidden->setVisible(false);
    for (float x : {200.0f, 400.0f, 600.0f, 800.0f}) {
        tapAt({x, 200});
    }
    EXPECT_TRUE(owner->events.empty());
    EXPECT_EQ(disabled->getState(), MENU_DISABLED);
    // Lifting the popup lock is enough to make the menu click again; no other reset is needed.
    forPopup->unlockForPopup();
    tapAt({400, 200});
    EXPECT_EQ(owner->events.back(), "menu:b");
}

TEST_F(CAlmightyMenuTest, ASlippedTapIsIgnoredWhenTheRecordSaysSo) {
    ImageResource record = menuRecord("slip", kCentre);
    record.detailInfo = "ignore_sliped_touch";
    CAlmightyMenu* menu = addMenu(record);
    // Both points lie inside the menu, which spans 570 to 710, so it is the slide of 60 that
    // cancels the click and not leaving the menu. No "ended" is sent either.
    touch(0, {600, 360});
    move(0, {660, 360});
    release(0, {660, 360});
    EXPECT_TRUE(CBaseScene::isTouchSlipped());
    EXPECT_EQ(menu->getState(), MENU_NORMAL);
    EXPECT_EQ(owner->events, (std::vector<std::string>{"began:slip"}));
}

TEST_F(CAlmightyMenuTest, IgnoredRectanglesAreMovedToTheMenu) {
    ImageResource record = menuRecord("ok", {170, 235});
    record.detailInfo = "check_parent ignore_rect (0, 0, 10, 10)(130,60,10,10)";
    CAlmightyMenu* menu = addMenu(record);
    ASSERT_NE(menu, nullptr);
    // Rectangles are given from the menu's lower left corner, here 170 - 70 = 100 and 235 - 35 =
    // 200. So (130, 60) becomes (230, 260). Spaces between the numbers make no difference.
    EXPECT_EQ(menu->getIgnoreRects(),
              (std::vector<engine::Rect>{engine::Rect(100, 200, 10, 10), engine::Rect(230, 260, 10, 10)}));
    tapAt({105, 205});
    tapAt({235, 265});
    EXPECT_TRUE(owner->events.empty());
    tapAt({170, 235});
    EXPECT_EQ(owner->events.back(), "menu:ok");
}

TEST_F(CAlmightyMenuTest, TransparentPixelsDoNotHit) {
    ImageResource record = menuRecord("round", kCentre, 0);
    record.filePath = "idle_test/round_%s.png";
    record.detailInfo = "ignore_transparent";
    ASSERT_NE(addMenu(record), nullptr);
    tapAt({595, 315});
    EXPECT_TRUE(owner->events.empty());
    // The same menu does click here, so the silence before came from the pixel under the finger.
    tapAt(kCentre);
    EXPECT_EQ(owner->events.back(), "menu:round");
}

TEST_F(CAlmightyMenuTest, WhileOneMenuIsDraggedOthersOnlyReportPresses) {
    CAlmightyMenu* dragged = addMenu(menuRecord("slot_1", {200, 200}));
    CAlmightyMenu* other = addMenu(menuRecord("slot_2", {400, 200}));
    CAlmightyMenu* plain = addMenu(menuRecord("close", {600, 200}));
    dragged->setDragable(true);
    other->setDragable(true);
    touch(0, {200, 200});
    EXPECT_EQ(CAlmightyMenu::getDraggingMenu(), dragged);
    // The finger passes over two menus: the dragable one reports a press but keeps its normal
    // state, and the plain one reports nothing. The dragged menu stays pressed throughout.
    move(0, {400, 200});
    EXPECT_EQ(other->getState(), MENU_NORMAL);
    EXPECT_EQ(dragged->getState(), MENU_PRESSED);
    move(0, {600, 200});
    EXPECT_EQ(plain->getState(), MENU_NORMAL);
    release(0, {600, 200});
    EXPECT_EQ(CAlmightyMenu::getDraggingMenu(), nullptr);
    // The drop position is kept in the shared game status, even though the menu under it gets no
    // click.
    EXPECT_EQ(CEnv::getInstance()->getGameStatus()->_itemDragStatus->getDragEndPos(), engine::Vec2(600, 200));
    EXPECT_EQ(owner->events, (std::vector<std::string>{"began:slot_1", "began:slot_2", "ended:slot_1"}));
}

TEST_F(CAlmightyMenuTest, AMenuThatGoesWhileDraggedIsNoLongerTheDraggingMenu) {
    ImageResource record = menuRecord("slot", kCentre);
    // Not attached to the owner, because the test deletes it itself in the middle of a drag. The
    // class must then forget it, or its pointer would lead to a deleted menu.
    auto* menu = new CAlmightyMenu();
    ASSERT_TRUE(menu->init(&record, owner, owner));
    menu->setDragable(true);
    menu->procTouchBegan(kCentre, 0);
    ASSERT_EQ(CAlmightyMenu::getDraggingMenu(), menu);
    delete menu;
    EXPECT_EQ(CAlmightyMenu::getDraggingMenu(), nullptr);
}

TEST_F(CAlmightyMenuTest, MalformedRecordsStopTheGame) {
    ImageResource noName = menuRecord("", kCentre);
    ImageResource badType = menuRecord("x", kCentre);
    badType.type = RESOURCE_MENU_WITHOUT_PICTURE;
    badType.subType = 0;
    ImageResource shortRect = menuRecord("y", kCentre);
    shortRect.detailInfo = "ignore_rect (1, 2, 3)";
    ImageResource spriteWithSize = menuRecord("z", kCentre);
    ImageResource noPicture = menuRecord("w", kCentre);
    noPicture.filePath = "idle_test/missing_%s.png";
    // Each record has one fault and must cause exactly one stop. The size record is left out
    // because it initialises well; it stops only when a size is set on a menu that has a picture.
    for (const ImageResource* record : {&noName, &badType, &shortRect, &noPicture}) {
        stops.clear();
        CAlmightyMenu menu;
        EXPECT_FALSE(menu.init(record, owner, owner)) << record->name;
        EXPECT_EQ(stops.size(), 1u) << record->name;
    }
    stops.clear();
    CAlmightyMenu sprite;
    ASSERT_TRUE(sprite.init(&spriteWithSize, owner, owner));
    sprite.setContentSize(engine::Size(10, 10));
    EXPECT_EQ(stops.size(), 1u);
}

TEST_F(CAlmightyMenuTest, RecordTextsActOnlyOnTheirOnePlaceholder) {
    EXPECT_EQ(RecordText::formatWithText("btn_%s.png", "nor"), "btn_nor.png");
    // Only the first %s is replaced, and every other percent sign stays as text. The record is
    // thus never used as a printf format, where %d without an argument would be undefined.
    EXPECT_EQ(RecordText::formatWithText("100%_%d_%s_%s%n", "pre"), "100%_%d_pre_%s%n");
    EXPECT_EQ(RecordText::formatWithText("plain.png", "sel"), "plain.png");
}
