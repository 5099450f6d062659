/*
 * Checks how a drag between two item slots becomes an exchange of their item indices, with the
 * real panes replaced by a fake that logs its reads and writes. A drag is fed in as target slot,
 * release point and then source slot; that last call settles it and returns the status to idle.
 * The cases vary the panes at both ends, the release point and the selected character, and then
 * the lifetime of the exchange object that the status is given by pointer.
 */
#include "idle_battle/model/CItemDragStatus.h"

#include "app/CEnv.h"
#include "app/CGameStatus.h"
#include "app/GameStop.h"
#include "idle_battle/model/GameDetails.h"
#include "idle_battle/model/ItemSlotExchange.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Slot menus are only compared and handed back, never used: any distinct addresses do.
CAlmightyMenu* menu(uintptr_t id) {
    // Ids in use start at 1, since an id of 0 would give null and look like no menu. The factor
    // spaces the addresses out: menu(2) is address 128.
    return reinterpret_cast<CAlmightyMenu*>(id * 64);
}

// The hub and its panes as the drag sees them: slots with items, menus with boxes, and a log of
// every read and write.
class FakePanes : public ItemSlotExchange {
public:
    void showStartSlotMarker(CAlmightyMenu* shown) override { markers.push_back(shown); }
    bool menuContains(CAlmightyMenu* box, engine::Vec2 point) override {
        // One exact point is inside, and only for the menu a test has put in inside. Comparing
        // floats for equality works because the drags pass the same literals, 10 and 20.
        return box == inside && point == engine::Vec2(10.0f, 20.0f);
    }
    int getItemIndex(enInvenSceneType pane, int first, int second) override {
        log.push_back("get " + slot(pane, first, second));
        // Reading a slot that no test has filled inserts it with item index 0.
        return items[{pane, first, second}];
    }
    void setItemIndex(enInvenSceneType pane, int first, int second, int itemIndex, bool flag) override {
        log.push_back("set " + slot(pane, first, second) + "=" + std::to_string(itemIndex) +
                      (flag ? " true" : " false"));
        items[{pane, first, second}] = itemIndex;
    }
    int getSelectedCharacterType() override { return selectedCharacter; }

    // Pane number first, then both slot indices, so slot 0,5 of the stash becomes "3:0,5" in the
    // log.
    static std::string slot(int pane, int first, int second) {
        return std::to_string(pane) + ":" + std::to_string(first) + "," + std::to_string(second);
    }

    std::vector<CAlmightyMenu*> markers;
    std::vector<std::string> log;
    std::map<std::tuple<int, int, int>, int> items;
    CAlmightyMenu* inside = nullptr;
    int selectedCharacter = CHARACTER_TYPE_COMMON;
};

class CItemDragStatusTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The hook captures this fixture, so TearDown has to remove it before the fixture is
        // destroyed. Stops are collected here for tests to count.
        GameStop::SetHook([this](const std::string& reason) { stops.push_back(reason); });
        drag.init(&panes);
    }
    void TearDown() override { GameStop::SetHook(nullptr); }

    // A drag from one slot released over another, inside its box.
    void dragAndDrop(enInvenSceneType from, const std::string& fromName, enInvenSceneType to,
                     const std::string& toName) {
        panes.inside = menu(2);
        drag.setToItem(to, menu(2), toName);
        drag.setDragEndPos(engine::Vec2(10.0f, 20.0f));
        // The source must come last: setFromItem decides the exchange from the target and end
        // point already stored, then clears them.
        drag.setFromItem(from, menu(1), fromName);
    }

    void expectIdle() const {
        // Pane number 0 is also the inventory's, as the logged "0:1,2" shows, so the null menus
        // below are what tell an idle status from an inventory drag.
        EXPECT_EQ(drag.getFromSceneType(), 0);
        EXPECT_EQ(drag.getToSceneType(), 0);
        EXPECT_EQ(drag.getFromMenu(), nullptr);
        EXPECT_EQ(drag.getToMenu(), nullptr);
        EXPECT_TRUE(drag.getFromMenuName().empty());
        EXPECT_TRUE(drag.getToMenuName().empty());
        EXPECT_EQ(drag.getDragEndPos(), engine::Vec2());
    }

    // Declared before drag, and so destroyed after it, because drag holds on to the exchange it
    // was given in SetUp.
    FakePanes panes;
    CItemDragStatus drag;
    std::vector<std::string> stops;
};

} // namespace

TEST_F(CItemDragStatusTest, TargetIsRecordedOnceAndTheMarkerShownAtTheFirst) {
    drag.setToItem(INVEN_SCENE_STASH, menu(2), "slot_0_5");
    drag.setToItem(INVEN_SCENE_STASH, menu(2), "slot_0_5");
    EXPECT_EQ(panes.markers, std::vector<CAlmightyMenu*>{menu(2)});
    drag.setToItem(INVEN_SCENE_INVENTORY, menu(3), "slot_4_4");
    // A new target replaces the old one while the marker count stays at 1: the marker belongs to
    // the start of the drag, not to each slot passed over.
    EXPECT_EQ(panes.markers.size(), 1u);
    EXPECT_EQ(drag.getToMenu(), menu(3));
    EXPECT_EQ(drag.getToSceneType(), INVEN_SCENE_INVENTORY);
    EXPECT_EQ(drag.getToMenuName(), "slot_4_4");
    drag.setDragEndPos(engine::Vec2(3.0f, 4.0f));
    drag.reset();
    expectIdle();
}

TEST_F(CItemDragStatusTest, DragsThatDoNotEndOnAnotherSlotSwapNothing) {
    // No target at all.
    drag.setFromItem(INVEN_SCENE_INVENTORY, menu(1), "slot_1_2");
    expectIdle();
    // Released over the slot it started from.
    drag.setToItem(INVEN_SCENE_INVENTORY, menu(1), "slot_1_2");
    drag.setFromItem(INVEN_SCENE_INVENTORY, menu(1), "slot_1_2");
    expectIdle();
    // Released outside the target's box.
    drag.setToItem(INVEN_SCENE_STASH, menu(2), "slot_0_5");
    drag.setDragEndPos(engine::Vec2(500.0f, 500.0f));
    drag.setFromItem(INVEN_SCENE_INVENTORY, menu(1), "slot_1_2");
    expectIdle();
    // Checked once for all three drags, reads included: a drag that is turned down does not even
    // look up the items.
    EXPECT_TRUE(panes.log.empty());
}

TEST_F(CItemDragStatusTest, InventoryToStashWritesTheStashSlotFirst) {
    panes.items[{INVEN_SCENE_INVENTORY, 1, 2}] = 77;
    panes.items[{INVEN_SCENE_STASH, 0, 5}] = 88;
    dragAndDrop(INVEN_SCENE_INVENTORY, "slot_1_2", INVEN_SCENE_STASH, "slot_0_5");
    // Both items are read before either is written, otherwise the first write would lose one of
    // them. Here 77 goes to the stash slot with false, then 88 to the inventory slot with true.
    EXPECT_EQ(panes.log, (std::vector<std::string>{"get 0:1,2", "get 3:0,5", "set 3:0,5=77 false",
                                                   "set 0:1,2=88 true"}));
    expectIdle();
}

// In each exchange the target slot is written before the source. A name with one number leaves the
// second index at 0, so "slot_7" is slot 7,0. Two character slots swap with the common character
// selected but not with character 2, and drags between the character pane and the inventory write
// nothing in either direction.
TEST_F(CItemDragStatusTest, ExchangesFollowThePanesOfBothEnds) {
    struct Case {
        enInvenSceneType from;
        const char* fromName;
        enInvenSceneType to;
        const char* toName;
        int selectedCharacter;
        std::vector<std::string> writes;
    } cases[] = {
        {INVEN_SCENE_STASH, "slot_3_1", INVEN_SCENE_INVENTORY, "slot_7", 0, {"set 0:7,0", "set 3:3,1"}},
        {INVEN_SCENE_INVENTORY, "slot_1", INVEN_SCENE_INVENTORY, "slot_2_3", 0, {"set 0:2,3", "set 0:1,0"}},
        {INVEN_SCENE_STASH, "slot_0_0", INVEN_SCENE_STASH, "slot_0_1", 0, {"set 3:0,1", "set 3:0,0"}},
        {INVEN_SCENE_CHARACTER_DETAIL,
         "slot_4",
         INVEN_SCENE_CHARACTER_DETAIL,
         "slot_9",
         CHARACTER_TYPE_COMMON,
         {"set 2:9,0", "set 2:4,0"}},
        {INVEN_SCENE_CHARACTER_DETAIL, "slot_4", INVEN_SCENE_CHARACTER_DETAIL, "slot_9", 2, {}},
        {INVEN_SCENE_CHARACTER_DETAIL,
         "slot_4",
         INVEN_SCENE_INVENTORY,
         "slot_9_1",
         CHARACTER_TYPE_COMMON,
         {}},
        {INVEN_SCENE_INVENTORY,
         "slot_1_1",
         INVEN_SCENE_CHARACTER_DETAIL,
         "slot_3",
         CHARACTER_TYPE_COMMON,
         {}},
        {INVEN_SCENE_RELIC_INVENTORY, "slot_1_1", INVEN_SCENE_INVENTORY, "slot_3_3", 0, {}},
    };
    for (const Case& c : cases) {
        panes.log.clear();
        panes.selectedCharacter = c.selectedCharacter;
        dragAndDrop(c.from, c.fromName, c.to, c.toName);
        std::vector<std::string> writes;
        for (const std::string& entry : panes.log) {
            if (entry.rfind("set ", 0) == 0) {
                // Cuts the entry at the equals sign, so "set 0:7,0=0 false" is compared as "set
                // 0:7,0". Item values left over from earlier cases therefore don't matter.
                writes.push_back(entry.substr(0, entry.find('=')));
            }
        }
        EXPECT_EQ(writes, c.writes) << c.fromName << " -> " << c.toName;
        expectIdle();
    }
    EXPECT_TRUE(stops.empty());
}

// Unlike the pane pairs that are quietly ignored, this source pane reports a stop, exactly once,
// and the drag is still cleared without touching an item.
TEST_F(CItemDragStatusTest, ADragOutOfTheEnhancementPaneStopsTheGame) {
    dragAndDrop(INVEN_SCENE_ENHANCEMENT, "slot_1", INVEN_SCENE_INVENTORY, "slot_2_2");
    EXPECT_EQ(stops.size(), 1u);
    EXPECT_TRUE(panes.log.empty());
    expectIdle();
}

TEST_F(CItemDragStatusTest, BeforeTheHubIsBuiltADragIsDiscarded) {
    // This status never gets an init call, so it has no exchange to ask for a marker, a box or an
    // item.
    CItemDragStatus bare;
    bare.setToItem(INVEN_SCENE_STASH, menu(2), "slot_0_5");
    bare.setDragEndPos(engine::Vec2(10.0f, 20.0f));
    bare.setFromItem(INVEN_SCENE_INVENTORY, menu(1), "slot_1_2");
    EXPECT_EQ(bare.getToMenu(), nullptr);
}

TEST_F(CItemDragStatusTest, AHubThatIsGoneIsNoLongerReached) {
    CEnv::getInstance()->initGameStatus();
    // Uses the status owned by the game status rather than the fixture's, because the test never
    // tells it that the hub is going: destroying the hub must be enough to detach it.
    CItemDragStatus* held = CEnv::getInstance()->getGameStatus()->_itemDragStatus.get();
    auto hub = std::make_unique<FakePanes>();
    held->init(hub.get());
    {
        // Another hub's exchange going leaves this one in place.
        FakePanes passing;
    }
    held->setToItem(INVEN_SCENE_STASH, menu(2), "slot_0_5");
    ASSERT_EQ(hub->markers.size(), 1u);

    hub.reset();
    EXPECT_EQ(held->getToMenu(), nullptr) << "the drag over the gone hub's slots ended";
    held->setToItem(INVEN_SCENE_STASH, menu(2), "slot_0_5");
    held->setDragEndPos(engine::Vec2(10.0f, 20.0f));
    held->setFromItem(INVEN_SCENE_INVENTORY, menu(1), "slot_1_2");
    EXPECT_EQ(held->getToMenu(), nullptr);

    FakePanes next;
    held->init(&next);
    held->setToItem(INVEN_SCENE_STASH, menu(3), "slot_0_1");
    EXPECT_EQ(next.markers, std::vector<CAlmightyMenu*>{menu(3)});
    EXPECT_TRUE(stops.empty());
    // The status outlives the local next, so the link is dropped before next goes out of scope.
    held->forget(&next);
}
