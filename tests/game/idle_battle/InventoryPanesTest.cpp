/*
 * Builds the inventory screen's panes one or several at a time over a recording parent, drives
 * them with simulated touches or direct calls, and checks layout, selection and the messages
 * between panes. Panes find each other through the shared game-details record, so a test files the
 * ones that must cooperate there before it taps. The item-info panel ties them together: a pane is
 * bound to its left or right card, and touches and empty slots are then resolved through that
 * binding. Errors raised by a pane are collected in stops, so a test can check that there were
 * none or count the expected ones.
 */
#include "IdleSceneTestSupport.h"

#include "engine/files/FileUtils.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "idle_battle/framework/CProgressTimer.h"
#include "idle_battle/model/CItemDragStatus.h"
#include "idle_battle/model/CStringTable.h"
#include "idle_battle/model/GameDetails.h"
#include "idle_battle/screens/CCharacterDetailScene.h"
#include "idle_battle/screens/CInvenDoubleTapScene.h"
#include "idle_battle/screens/CInventoryMenuScene.h"
#include "idle_battle/screens/CInventoryScene.h"
#include "idle_battle/screens/CItemInfoScene.h"
#include "idle_battle/screens/CRelicInventoryScene.h"
#include "idle_battle/screens/CStashScene.h"

#include <filesystem>
#include <fstream>
#include <sstream>

using idletest::IdleSceneTest;
using idletest::RecordingScene;

namespace {

// The inventory screen's panes over a recording parent that stands in for the hub, with their real
// layouts and texts; the game-details record names each pane as the hub files it.
class InventoryPanesTest : public IdleSceneTest {
protected:
    void SetUp() override {
        IdleSceneTest::SetUp();
        CEnv* env = CEnv::getInstance();
        // Expected coordinates in these tests are derived from this size; its centre is (640,
        // 360).
        env->setDesignSize(1280, 720);
        useShippedStringTable();
        // Borrowed from the game status, which keeps ownership. Tests write their panes into it.
        details = env->getGameStatus()->_gameDetails.get();
        hub = addScene("hub_stand_in");
    }
    void TearDown() override {
        CEnv::getInstance()->setStringTable(nullptr);
        IdleSceneTest::TearDown();
    }

    template <typename T> T* addPane(const std::string& name) {
        // create() takes no argument, so the pane's name has to be set beforehand. A failed
        // creation is reported but does not end the test, and the null pane is returned to the
        // caller.
        CBaseScene::setNextLoadingSceneName(name);
        T* pane = T::create();
        EXPECT_NE(pane, nullptr) << name;
        if (pane != nullptr) {
            pane->show(hub, true, 10);
        }
        return pane;
    }
    // Shows a pane the hub only shows and hides, with its menus listening.
    static void reveal(CBaseScene* pane) {
        // All three calls are made because a pane that is merely added ignores taps, as the
        // character pane test shows before it calls this.
        pane->setVisible(true);
        pane->setTouchEnabled(true);
        pane->enableTouch(true);
    }
    // One finger, as a mouse gives.
    static void tapAt(const engine::Vec2& at) {
        // Press and release share one finger and one point, so the pair counts as a tap and not as
        // a drag.
        touch(0, at);
        release(0, at);
    }
    // Touches are given in world coordinates while a menu's own position is relative to its pane,
    // so taps need this conversion.
    static engine::Vec2 worldOf(CAlmightyMenu* menu) { return menu->getWorldPosition(); }

    GameDetails* details = nullptr;
    RecordingScene* hub = nullptr;
};

} // namespace

TEST_F(InventoryPanesTest, TheTabBarStartsDeafAndReportsEachTabItMarks) {
    auto* bar = addPane<CInventoryMenuScene>("inventory_menu_scene");
    details->inventoryMenuScene = bar;
    ASSERT_TRUE(stops.empty()) << stops.front();
    EXPECT_FALSE(bar->isOpened());
    engine::Vec2 centre = bar->getProgressTimer("circle")->getPosition();
    // The buttons are placed relative to the circle's centre: relics lie 196 to the right and 178
    // below it, and closing lies 260 straight above.
    EXPECT_EQ(bar->getMenu("relic_inventory")->getPosition(), centre + engine::Vec2(196, -178));
    EXPECT_EQ(bar->getMenu("close_all")->getPosition(), centre + engine::Vec2(0, 260));

    // Hidden, its buttons take none of the hub's taps.
    tapAt(worldOf(bar->getMenu("inventory")));
    EXPECT_TRUE(hub->events.empty());

    bar->open();
    tapAt(worldOf(bar->getMenu("stash")));
    // The hub hears the press through the popup result.
    ASSERT_FALSE(hub->events.empty());
    // Only the start of the event is compared: who called and which button. What follows the last
    // colon is left open.
    EXPECT_EQ(hub->events.back().rfind("callback:inventory_menu_scene:stash:", 0), 0u);
    EXPECT_EQ(bar->getMenu("stash")->getState(), MENU_SELECTED);

    // A tab of the left half leaves the right half as it was; a type past the panes changes nothing.
    bar->setMenuSelected(INVEN_SCENE_RELIC_INVENTORY);
    // The character tab shares the left half with the stash tab, so it takes the mark from the
    // stash pressed above, while the relic tab on the right keeps its own.
    bar->setMenuSelected(INVEN_SCENE_CHARACTER_DETAIL);
    bar->setMenuSelected(INVEN_SCENE_COUNT);
    EXPECT_EQ(bar->getMenu("character")->getState(), MENU_SELECTED);
    EXPECT_EQ(bar->getMenu("stash")->getState(), MENU_NORMAL);
    EXPECT_EQ(bar->getMenu("relic_inventory")->getState(), MENU_SELECTED);

    tapAt(worldOf(bar->getMenu("close_all")));
    // Closing everything is reported to the hub like any other press, but it is not a tab, so the
    // marks stay as they were.
    EXPECT_EQ(hub->events.back().rfind("callback:inventory_menu_scene:close_all:", 0), 0u);
    EXPECT_EQ(bar->getMenu("character")->getState(), MENU_SELECTED);
    bar->close();
    EXPECT_FALSE(bar->isOpened());
}

TEST_F(InventoryPanesTest, TheCharacterPaneLaysOutItsColumnAndSlotsOnTheLeftHalf) {
    auto* pane = addPane<CCharacterDetailScene>("character_detail");
    ASSERT_TRUE(stops.empty()) << stops.front();
    // The two positions mirror each other about the screen's middle: 319.5 and 960.5 add up to the
    // width of 1280.
    EXPECT_EQ(pane->getPosition(), engine::Vec2(319.5f, 360));
    EXPECT_EQ(pane->getRightPos(), engine::Vec2(960.5f, 360));
    // The touch area is worked out from the picture's size around the pane's centre; a background
    // 600 wide would start at 319.5 - 300 = 19.5.
    engine::Size bg = pane->getSprite("bg")->getContentSize();
    EXPECT_EQ(pane->getTouchRect(),
              engine::Rect(319.5f - bg.width / 2, 360 - bg.height / 2, bg.width, bg.height));

    // The six tabs make one column, downwards, each hero under its tab.
    for (int i = 1; i < 6; ++i) {
        engine::Vec2 above = pane->getMenu("character_slot_" + std::to_string(i - 1))->getPosition();
        engine::Vec2 tab = pane->getMenu("character_slot_" + std::to_string(i))->getPosition();
        EXPECT_EQ(tab.x, above.x);
        EXPECT_LT(tab.y, above.y);
        EXPECT_EQ(pane->getSprite("character_upperbody_" + std::to_string(i))->getPosition(), tab);
    }
    EXPECT_EQ(pane->getMenu("character_slot_0")->getState(), MENU_SELECTED);

    // Each slot's pictures sit on it; the empty pictures are numbered from 3; slot 0 holds position 6.
    engine::Vec2 slot0 = pane->getMenu("item_slot_0")->getPosition();
    EXPECT_EQ(pane->getSprite("empty_3")->getPosition(), slot0);
    // Picture numbers run 3 ahead of slot numbers, so the last slot, 11, has picture 14.
    EXPECT_EQ(pane->getSprite("empty_14")->getPosition(), pane->getMenu("item_slot_11")->getPosition());
    EXPECT_EQ(pane->getSprite("enchant_mark_0")->getPosition(), slot0 + engine::Vec2(25, 25));
    EXPECT_EQ(pane->getEquipmentPosition(6), slot0);
    // Equipment positions are not slot numbers: position 6 is slot 0 and position 8 is slot 11, so
    // callers must go through this lookup.
    EXPECT_EQ(pane->getEquipmentPosition(8), pane->getMenu("item_slot_11")->getPosition());
    // One check action is expected for each set-check sprite.
    EXPECT_EQ(pane->getSetCheckActionCount(), pane->getSetCheckSprites().size());
}

TEST_F(InventoryPanesTest, TheCharacterPaneSelectsSlotsOnlyThroughTouchesInItsArea) {
    auto* info = addPane<CItemInfoScene>("item_info");
    details->itemInfoScene = info;
    auto* pane = addPane<CCharacterDetailScene>("character_detail");
    details->characterDetailScene = pane;
    ASSERT_TRUE(stops.empty()) << stops.front();
    info->open();
    info->enableItemSwapMenu(true);
    // Binds the pane to the left card, which is how the panel can later name the left side as the
    // one last touched.
    info->setItemInfoSync(pane, UI_POS_LEFT);

    // Hidden and still, a tap selects nothing.
    tapAt(worldOf(pane->getMenu("item_slot_4")));
    // -1 stands for no selection.
    EXPECT_EQ(pane->getSelectedItemSlot(), -1);

    reveal(pane);
    tapAt(worldOf(pane->getMenu("item_slot_4")));
    EXPECT_EQ(pane->getSelectedItemSlot(), 4);
    EXPECT_TRUE(pane->isAnySlotSelected());
    EXPECT_EQ(info->getLastTouchedSide(), UI_POS_LEFT);
    // Enabled again so that the check below shows that a second tap on the selected slot leaves
    // both the selection and the swap button alone.
    info->enableItemSwapMenu(true);
    tapAt(worldOf(pane->getMenu("item_slot_4")));
    EXPECT_EQ(pane->getSelectedItemSlot(), 4);
    EXPECT_TRUE(info->getMenu("swap_items")->isEnabled());

    // Another slot deselects the first and disables the swap before it is selected.
    tapAt(worldOf(pane->getMenu("item_slot_7")));
    EXPECT_EQ(pane->getSelectedItemSlot(), 7);
    EXPECT_EQ(pane->getMenu("item_slot_4")->getState(), MENU_NORMAL);
    // The swap button was still enabled after the repeated tap on slot 4, so it is the change to
    // slot 7 that turned it off.
    EXPECT_FALSE(info->getMenu("swap_items")->isEnabled());

    // The tabs do not switch characters; relic slots belong to the common tab only.
    tapAt(worldOf(pane->getMenu("character_slot_2")));
    // Tab 0 was selected at the start and stays selected after a tap on tab 2.
    EXPECT_EQ(pane->getSelectedCharacterTab(), 0);
    pane->updateRelicSlot(3);
    EXPECT_TRUE(stops.empty());
}

TEST_F(InventoryPanesTest, TheRelicPaneSelectsASlotAndBindsItselfToTheRightCard) {
    auto* bar = addPane<CInventoryMenuScene>("inventory_menu_scene");
    details->inventoryMenuScene = bar;
    auto* info = addPane<CItemInfoScene>("item_info");
    details->itemInfoScene = info;
    auto* relics = addPane<CRelicInventoryScene>("relic_inventory");
    ASSERT_TRUE(stops.empty()) << stops.front();
    EXPECT_EQ(relics->getLabel("title")->getString(), "Relics");
    EXPECT_EQ(relics->getLabel("gold")->getString(), "");

    // Hidden first, so that open() has to make the pane visible again; the taps further down
    // depend on that.
    relics->setVisible(false);
    relics->open();
    // Opening does two things in other panes: it binds this pane to the right card and marks its
    // tab in the bar. Both are reached through the details record, so they are filed above.
    EXPECT_EQ(info->getItemInfoSync(UI_POS_RIGHT), relics);
    EXPECT_EQ(bar->getMenu("relic_inventory")->getState(), MENU_SELECTED);
    EXPECT_EQ(relics->getSelectedBodyPart(), -1);

    tapAt(worldOf(relics->getMenu("slot_2_3")));
    // The name carries the selection: slot_2_3 splits into 2 and 3, and the pane maps that pair to
    // body part 12.
    EXPECT_EQ(relics->getSelectedSlotFirst(), 2);
    EXPECT_EQ(relics->getSelectedSlotSecond(), 3);
    EXPECT_EQ(relics->getSelectedBodyPart(), 12);
    EXPECT_EQ(relics->getSelectedCharacterType(), CHARACTER_TYPE_COMMON);
    tapAt(worldOf(relics->getMenu("slot_2_4")));
    // One slot is selected at a time, so choosing slot_2_4 puts slot_2_3 back to normal.
    EXPECT_EQ(relics->getMenu("slot_2_3")->getState(), MENU_NORMAL);
    EXPECT_EQ(relics->getSelectedSlotSecond(), 4);
    // A slot name without its numbers selects nothing.
    relics->procMenu("slot_");
    EXPECT_EQ(relics->getSelectedSlotSecond(), 4);

    // Closing undoes what opening and tapping set up: the selection is dropped and the right card
    // no longer refers to this pane.
    relics->close();
    EXPECT_FALSE(relics->isAnySlotSelected());
    EXPECT_EQ(info->getItemInfoSync(UI_POS_RIGHT), nullptr);
}

TEST_F(InventoryPanesTest, TheDoubleTapMenuShowsTheButtonsOfTheTappedMenu) {
    // A key is the pane's number, a space and the tag up to its numbers, so all slots of one pane
    // share a set of buttons. A tag without digits is kept whole, and one that starts with a digit
    // leaves nothing after the space.
    EXPECT_EQ(CInvenDoubleTapScene::getKey(0, "slot_3_12"), "0 slot");
    EXPECT_EQ(CInvenDoubleTapScene::getKey(3, "arrange_items"), "3 arrange_items");
    EXPECT_EQ(CInvenDoubleTapScene::getKey(2, "12_3"), "2 ");

    details->inventoryScene = addPane<CInventoryScene>("inventory");
    details->stashScene = addPane<CStashScene>("stash");
    auto* menu = addPane<CInvenDoubleTapScene>("inven_double_tap");
    ASSERT_TRUE(stops.empty()) << stops.front();
    EXPECT_FALSE(menu->isOpened());

    struct Case {
        enInvenSceneType pane;
        const char* tag;
        std::vector<std::string> buttons;
        engine::Vec2 offset;
    };
    // The buttons are listed from top to bottom, and the offset is measured from the screen's
    // centre: the first case puts the panel at (640 + 320, 360 - 180) = (960, 180).
    const std::vector<Case> cases = {
        {INVEN_SCENE_INVENTORY, "slot_1_2", {"send_to_stash", "equip", "enchant", "decompose"}, {320, -180}},
        {INVEN_SCENE_STASH, "arrange_items", {"sort_by_score", "sort_by_rank"}, {-320, 0}},
        {INVEN_SCENE_STASH, "slot_0_0", {"send_to_inven", "enchant", "decompose"}, {-320, 0}},
    };
    for (const Case& c : cases) {
        // The tag must be set before opening, because it decides which buttons are shown and where
        // the panel goes.
        menu->setMenuTag(c.pane, c.tag);
        menu->open();
        std::vector<std::string> shown;
        // Goes through the buttons of all cases, so one left visible from an earlier case would
        // raise the count.
        for (const char* name : {"send_to_stash", "send_to_inven", "equip", "enchant", "decompose",
                                 "sort_by_score", "sort_by_rank"}) {
            if (menu->getMenu(name)->isVisible()) {
                shown.push_back(name);
                EXPECT_TRUE(menu->getLabel(name)->isVisible());
            }
        }
        EXPECT_EQ(shown.size(), c.buttons.size()) << c.tag;
        engine::Scale9Sprite* bg = menu->getScale9Sprite("bg");
        float h = menu->getMenu(c.buttons.front())->getContentSize().height;
        auto n = static_cast<float>(c.buttons.size());
        // The panel's height is n buttons, a gap of 10 between neighbours and 20 of margin in
        // total. Four buttons give 4h + 30 + 20, two give 2h + 10 + 20.
        EXPECT_FLOAT_EQ(bg->getContentSize().height, n * h + (n - 1) * 10 + 20) << c.tag;
        EXPECT_EQ(bg->getPosition(), engine::Vec2(640, 360) + c.offset) << c.tag;
        // The buttons are in their order from the top, all on the panel.
        for (size_t i = 1; i < c.buttons.size(); ++i) {
            // The y axis points up, so a button higher on the panel has the larger y.
            EXPECT_GT(menu->getMenu(c.buttons[i - 1])->getPosition().y,
                      menu->getMenu(c.buttons[i])->getPosition().y);
        }
        EXPECT_TRUE(bg->getBoundingBox().containsPoint(worldOf(menu->getMenu(c.buttons.back()))));
        menu->close();
        // Closing forgets the tag, so it has to be set again before the next opening.
        EXPECT_EQ(menu->getMenuTag(), "");
    }

    // A pressed button's label sinks and comes back; "To stash" always fits, as the stash never fills.
    menu->setMenuTag(INVEN_SCENE_INVENTORY, "slot_0_0");
    menu->open();
    engine::Label* label = menu->getLabel("send_to_stash");
    EXPECT_EQ(label->getString(), "To stash");
    // Read before the press, as the pressed label is measured against it: 2 to the right and 2
    // down, with the shadow off until release.
    engine::Vec2 rest = label->getPosition();
    touch(1, worldOf(menu->getMenu("send_to_stash")));
    EXPECT_EQ(label->getPosition(), rest + engine::Vec2(2, -2));
    EXPECT_FALSE(label->isShadowEnabled());
    release(1, worldOf(menu->getMenu("send_to_stash")));
    EXPECT_EQ(label->getPosition(), rest);
    EXPECT_TRUE(label->isShadowEnabled());
    EXPECT_TRUE(stops.empty());
}

TEST_F(InventoryPanesTest, TheDoubleTapMenuStopsWithoutButtonsForItsTag) {
    auto* menu = addPane<CInvenDoubleTapScene>("inven_double_tap");
    // No tag has been set, so there is no button set to show and a stop is recorded. The test goes
    // on after it, which is why the second count is a running total.
    menu->open();
    EXPECT_EQ(stops.size(), 1u);
    menu->close();
    // The tag is well formed this time, but the relic pane has no buttons of its own for slots, so
    // opening stops again.
    menu->setMenuTag(INVEN_SCENE_RELIC_INVENTORY, "slot_1_1");
    menu->open();
    EXPECT_EQ(stops.size(), 2u);
}

TEST_F(InventoryPanesTest, TheItemInfoCardsMirrorAndFoldTheirButtons) {
    auto* info = addPane<CItemInfoScene>("item_info");
    ASSERT_TRUE(stops.empty()) << stops.front();
    EXPECT_FALSE(info->isOpened());
    engine::Size bg = info->getSprite("bg")->getContentSize();
    // Half the background's height is added to 362, so the panel's place follows its picture: a
    // height of 200 would give y = 462.
    EXPECT_EQ(info->getPosition(), engine::Vec2(960.5f, 362 + bg.height / 2));
    float distance = info->getCardDistance();
    // The right card repeats the left one, moved sideways by the card distance. Its option column
    // sits a further 23 to the right.
    EXPECT_EQ(info->getLabel("r_item_name")->getPosition(),
              info->getLabel("l_item_name")->getPosition() + engine::Vec2(distance, 0));
    EXPECT_EQ(info->getLabel("r_opt_0")->getPosition().x,
              info->getLabel("l_opt_0")->getPosition().x + distance + 23);
    // Position 18 lies 9 below position 17.
    EXPECT_EQ(info->getCard(UI_POS_LEFT)._optionPositions[18].y,
              info->getCard(UI_POS_LEFT)._optionPositions[17].y - 9);
    EXPECT_EQ(info->getRankColor(0), engine::Color4B(200, 200, 200, 255));
    EXPECT_EQ(info->getOptionColor(10), engine::Color4B(255, 255, 255, 255));
    // An index of 60 yields a fully transparent colour instead of a stop.
    EXPECT_EQ(info->getOptionColor(60), engine::Color4B(0, 0, 0, 0));

    info->open();
    // Taken once after opening and used for all later taps on the left card.
    engine::Vec2 slot = worldOf(info->getMenu("l_transparent_slot"));
    tapAt(slot);
    frames(1);
    EXPECT_EQ(info->getMenuActionState(UI_POS_LEFT), CItemInfoScene::MENU_ACTION_SHOWING);
    // A second press while the buttons fold out is ignored.
    frames(2);
    // Three frames after the first tap the buttons are still moving. If this press were accepted,
    // the state twelve frames later would not be plain SHOWN.
    tapAt(slot);
    frames(12);
    EXPECT_EQ(info->getMenuActionState(UI_POS_LEFT), CItemInfoScene::MENU_ACTION_SHOWN);
    EXPECT_TRUE(info->getMenu("l_enchant_item")->isEnabled());
    tapAt(worldOf(info->getMenu("r_transparent_slot")));
    // The same 15 frames as on the left: 1 + 2 + 12.
    frames(15);
    EXPECT_EQ(info->getMenuActionState(UI_POS_RIGHT), CItemInfoScene::MENU_ACTION_SHOWN);

    // A touch that ends outside the panel folds both cards away.
    tapAt({200, 100});
    frames(1);
    EXPECT_EQ(info->getMenuActionState(UI_POS_LEFT), CItemInfoScene::MENU_ACTION_HIDING);
    frames(10);
    EXPECT_EQ(info->getMenuActionState(UI_POS_LEFT), CItemInfoScene::MENU_ACTION_HIDDEN);
    EXPECT_EQ(info->getMenuActionState(UI_POS_RIGHT), CItemInfoScene::MENU_ACTION_HIDDEN);
    // The state alone is not enough; the folded button's node must be hidden too.
    EXPECT_FALSE(info->getMenu("l_enchant_item")->getNode()->isVisible());
    // The panel follows the next touch again.
    tapAt(slot);
    frames(1);
    EXPECT_EQ(info->getMenuActionState(UI_POS_LEFT), CItemInfoScene::MENU_ACTION_SHOWING);
}

TEST_F(InventoryPanesTest, TheItemInfoPanelSwapsAndTellsWhichPaneWasTouched) {
    auto* info = addPane<CItemInfoScene>("item_info");
    details->itemInfoScene = info;
    auto* stash = addPane<CStashScene>("stash");
    auto* relics = addPane<CRelicInventoryScene>("relic_inventory");
    info->setLastTouchedScene(INVEN_SCENE_STASH);
    // With no pane bound to a card yet, a touched scene cannot be matched to a side.
    EXPECT_EQ(info->getLastTouchedSide(), CItemInfoScene::kNoSide);
    info->setItemInfoSync(stash, UI_POS_LEFT);
    info->setItemInfoSync(relics, UI_POS_RIGHT);
    info->setLastTouchedScene(INVEN_SCENE_STASH);
    EXPECT_EQ(info->getLastTouchedSide(), UI_POS_LEFT);
    // The inventory is bound to neither card, so the side found before is kept instead of being
    // reset.
    info->setLastTouchedScene(INVEN_SCENE_INVENTORY);
    EXPECT_EQ(info->getLastTouchedSide(), UI_POS_LEFT);

    // Enabled first, so that the disabled state afterwards can be put down to the swap.
    info->enableItemSwapMenu(true);
    info->swapItems();
    EXPECT_FALSE(info->getMenu("swap_items")->isEnabled());

    // An empty equipment slot names its part, and the hero only for the first two parts.
    info->setNotEquipedItem(UI_POS_LEFT, static_cast<enCharacterType>(2), 1);
    EXPECT_EQ(info->getLabel("l_body_part")->getString(), "Shield");
    EXPECT_TRUE(info->getLabel("l_title_character_only")->isVisible());
    EXPECT_EQ(info->getLabel("l_title_character_only")->getString(), "Sela only");
    EXPECT_FALSE(info->getLabel("l_item_name")->isVisible());
    info->setNotEquipedItem(UI_POS_LEFT, static_cast<enCharacterType>(2), 2);
    EXPECT_FALSE(info->getLabel("l_title_character_only")->isVisible());
    info->setNotEquipedItem(UI_POS_LEFT, static_cast<enCharacterType>(0), 0);
    EXPECT_EQ(info->getLabel("l_body_part")->getString(), "Weapon");

    // An empty relic slot shows the relic name only while the pane has a slot selected.
    info->setNotEquipedRelic(UI_POS_RIGHT);
    EXPECT_FALSE(info->getLabel("r_body_part")->isVisible());
    relics->procMenu("slot_0_1");
    info->setNotEquipedRelic(UI_POS_RIGHT);
    EXPECT_TRUE(info->getLabel("r_body_part")->isVisible());
    EXPECT_EQ(info->getLabel("r_body_part")->getString(), "Relic");
    EXPECT_TRUE(stops.empty());
}

// A layout whose option column does not have the count it names stops the panel before it stores a
// single label.
TEST_F(InventoryPanesTest, AnOptionColumnOfTheWrongLengthStopsTheItemInfoPanel) {
    // Starts from the shipped layout, so that each case differs from a working one in a single
    // line.
    std::ifstream in(std::string(ORVIK_RES_DIR) + "/idle_layout/item_info.txt");
    std::stringstream text;
    text << in.rdbuf();
    struct Case {
        const char* from;
        const char* to;
    };
    // The first case takes the last left option out of its numbering, the second declares 17
    // options while 18 labels remain, and the third leaves a hole at 5 in the right column.
    for (const Case& c :
         {Case{"name = l_opt_17\n", "name = l_opt_18\n"}, Case{"detailInfo = 18\n", "detailInfo = 17\n"},
          Case{"name = r_opt_5\n", "name = r_opt_20\n"}}) {
        std::string changed = text.str();
        size_t at = changed.find(c.from);
        // Without this check a reworded layout would pass npos to replace(), which throws.
        ASSERT_NE(at, std::string::npos) << c.from;
        changed.replace(at, std::string(c.from).size(), c.to);
        std::filesystem::path dir = std::filesystem::temp_directory_path() / "orvik_item_info_test";
        std::filesystem::create_directories(dir / "idle_layout");
        // The temporary stream closes at the end of this statement, so the file is complete on
        // disk before the pane reads it.
        std::ofstream(dir / "idle_layout" / "item_info.txt") << changed;
        std::vector<std::string> paths = searchPaths();
        // The changed layout goes in front of the usual paths, which stay behind it for everything
        // the test folder does not contain.
        paths.insert(paths.begin(), dir.string());
        engine::FileUtils::getInstance()->setSearchPaths(paths);
        // Cleared for each case, so that the count of one belongs to this layout.
        stops.clear();
        addPane<CItemInfoScene>("item_info");
        EXPECT_EQ(stops.size(), 1u) << c.to;
        std::filesystem::remove_all(dir);
    }
}

TEST_F(InventoryPanesTest, TheStashMakesAPressedSlotTheDragTarget) {
    auto* stash = addPane<CStashScene>("stash");
    auto* inventory = addPane<CInventoryScene>("inventory");
    CItemDragStatus* drag = CEnv::getInstance()->getGameStatus()->_itemDragStatus.get();
    ImageResource record = menuRecord("slot_2_3", {100, 100});
    // The slot is built by hand and never tapped; the stash's press handler is called with it
    // directly, so no touch takes part.
    CAlmightyMenu slot;
    slot.init(&record, stash, stash);
    stash->menuPressBegan(&slot, "slot_2_3");
    EXPECT_EQ(drag->getToSceneType(), INVEN_SCENE_STASH);
    EXPECT_EQ(drag->getToMenuName(), "slot_2_3");
    // A press on a button that is not a slot must leave the drag target at the slot pressed
    // before.
    stash->menuPressBegan(&slot, "arrange_items");
    EXPECT_EQ(drag->getToMenuName(), "slot_2_3");
    // Nothing selects a slot of either grid.
    EXPECT_FALSE(stash->isAnySlotSelected());
    EXPECT_FALSE(inventory->isAnySlotSelected());
}
