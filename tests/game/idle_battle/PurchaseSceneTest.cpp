/*
 * Opens the store popup over a recording parent and checks its two tabs, the texts of its offers,
 * the question asked before a gold purchase and the report on closing. The tests drive the store
 * by calling procMenu with a menu name instead of sending touches. The helpers look elements up by
 * name whatever their kind, so a single tab check covers buttons, pictures and labels. Answers and
 * closing take effect over some frames, which is why frames run before the result is read.
 */
#include "IdleSceneTestSupport.h"

#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "idle_battle/framework/CMessageBoxScene.h"
#include "idle_battle/model/CStringTable.h"
#include "idle_battle/scenes/CPurchaseScene.h"

#include <string>

using idletest::IdleSceneTest;
using idletest::RecordingScene;

namespace {

// The store over a recording parent, with the shipped records and texts.
class PurchaseSceneTest : public IdleSceneTest {
protected:
    void SetUp() override {
        IdleSceneTest::SetUp();
        CEnv::getInstance()->setDesignSize(1280, 720);
        // Has to come before the popup is shown: labels with text keys cannot be built without the
        // table.
        useShippedStringTable();
        parent = addScene("hub");
        // The cast leaves store null if the popup could not be made or is of another type.
        store = dynamic_cast<CPurchaseScene*>(CBasePopupScene::showPopupScene(
            parent, CPurchaseScene::kRecordName, [] { return CPurchaseScene::create(); }, -1, false));
        frames(3);
    }
    void TearDown() override {
        CEnv::getInstance()->setStringTable(nullptr);
        IdleSceneTest::TearDown();
    }

    // Looks for a menu first, then a sprite, then a label; the first kind that has the name
    // decides. A name that none of them knows counts as not shown.
    bool shows(const std::string& name) const {
        if (CAlmightyMenu* menu = store->getMenu(name)) {
            return menu->isVisible();
        }
        if (engine::Sprite* sprite = store->getSprite(name)) {
            return sprite->isVisible();
        }
        engine::Label* label = store->getLabel(name);
        return label != nullptr && label->isVisible();
    }
    std::string textOf(const std::string& label) const { return store->getLabel(label)->getString(); }
    // Searches only the store's direct children and returns the first message box, or null when
    // there is none, which the tests use to see that a box has gone.
    CMessageBoxScene* box() const {
        for (engine::Node* child : store->getChildren()) {
            if (auto* found = dynamic_cast<CMessageBoxScene*>(child)) {
                return found;
            }
        }
        return nullptr;
    }
    // The open store shows its tab picture in place of its button, and the closed one the reverse.
    // The open name is streamed into the messages to tell which call failed.
    void expectTab(const std::string& open, const std::string& closed, const std::string& title) {
        EXPECT_FALSE(shows(open + "_store")) << open;
        EXPECT_TRUE(shows(open + "_tab")) << open;
        EXPECT_TRUE(shows(closed + "_store")) << open;
        EXPECT_FALSE(shows(closed + "_tab")) << open;
        EXPECT_EQ(textOf("title"), title);
        for (int n = 0; n < CPurchaseScene::kProductCount; ++n) {
            // For n = 3 and "cash" this gives cash_3, cash_amount_3 and cash_bonus_3. A bonus
            // label counts as visible even when its text is empty, as for cash_bonus_0.
            for (const char* middle : {"_", "_amount_", "_bonus_"}) {
                EXPECT_TRUE(shows(open + middle + std::to_string(n))) << open << middle << n;
                EXPECT_FALSE(shows(closed + middle + std::to_string(n))) << closed << middle << n;
            }
        }
    }

    RecordingScene* parent = nullptr;
    CPurchaseScene* store = nullptr;
};

TEST_F(PurchaseSceneTest, OpensOnTheCashStoreAndSwitchesTabs) {
    ASSERT_NE(store, nullptr);
    expectTab("cash", "gold", "Cash store");
    EXPECT_EQ(store->getCurrentStore(), STORE_TYPE_CASH);
    // Going to gold and back shows that a switch also hides what the earlier one had shown.
    store->procMenu("gold_store");
    expectTab("gold", "cash", "Gold store");
    store->procMenu("cash_store");
    expectTab("cash", "gold", "Cash store");
    // The open tab lies where the other store's button was.
    EXPECT_EQ(store->getSprite("cash_tab")->getPosition(), engine::Vec2(302, 630));
    EXPECT_EQ(store->getMenu("gold_store")->getPosition(), engine::Vec2(302, 535));
    EXPECT_TRUE(stops.empty());
}

TEST_F(PurchaseSceneTest, OffersShowTheirTotalsBonusesAndPrices) {
    struct Case {
        const char* label;
        const char* text;
    };
    // An offer without a bonus has an empty text, not "+0%". The figures fit a bonus counted on
    // the base amount: 3,000 plus 10% is 3,300, and 500,000 plus 500% is 3,000,000.
    for (Case c :
         {Case{"cash_amount_0", "No ads"}, Case{"cash_bonus_0", ""}, Case{"cash_no_ads_0", ""},
          Case{"cash_amount_1", "1,000"}, Case{"cash_bonus_1", ""}, Case{"cash_amount_2", "3,300"},
          Case{"cash_bonus_2", "+10%"}, Case{"cash_no_ads_2", "No ads"}, Case{"cash_amount_5", "40,000"},
          Case{"gold_amount_0", "10,000"}, Case{"gold_bonus_0", ""}, Case{"gold_price_0", "10"},
          Case{"gold_amount_3", "3,000,000"}, Case{"gold_bonus_3", "+500%"},
          Case{"gold_amount_5", "42,000,000"}, Case{"gold_price_5", "2,000"}}) {
        EXPECT_EQ(textOf(c.label), c.text) << c.label;
    }
    // Products hold plain numbers; the separators belong to the labels only.
    EXPECT_EQ(store->getProduct(STORE_TYPE_CASH, 3).bonus, 1000);
    EXPECT_EQ(store->getProduct(STORE_TYPE_GOLD, 4).total, 11000000);
}

TEST_F(PurchaseSceneTest, AGoldOfferAsksFirstAndGivesTheStoreBackWhateverTheAnswer) {
    store->procMenu("gold_store");
    // Both answers run on the same store, so the second round also shows that the first left it
    // usable.
    for (const char* answer : {"no", "yes"}) {
        store->procMenu("gold_3");
        EXPECT_EQ(store->getSelectedProduct(), 3);
        CMessageBoxScene* question = box();
        ASSERT_NE(question, nullptr) << answer;
        EXPECT_EQ(question->getLabel("text")->getString(), "Buy 3,000,000 gold?");
        EXPECT_EQ(question->getLocalZOrder(), 30) << "the store's own popup layer";
        question->procMenu(answer);
        // The box is gone only after some frames, so the search for it waits.
        frames(4);
        EXPECT_EQ(box(), nullptr) << answer;
        EXPECT_FALSE(store->getMenu("gold_3")->isLocked()) << answer;
        EXPECT_FALSE(store->getMenu("close")->isLocked()) << answer;
        expectTab("gold", "cash", "Gold store");
    }
    EXPECT_TRUE(stops.empty());
}

TEST_F(PurchaseSceneTest, CloseReportsToTheHub) {
    // Drops what opening the store may have recorded, so that the first entry below comes from
    // closing.
    parent->events.clear();
    store->procMenu("close");
    frames(2);
    ASSERT_FALSE(parent->events.empty());
    // rfind with position 0 matches only at the start of the string; what follows the last colon
    // is left open.
    EXPECT_EQ(parent->events.front().rfind("callback:purchase:close:", 0), 0u) << parent->events.front();
    // The store may already be destroyed, so the parent's children are searched and the old
    // pointer is not touched.
    for (engine::Node* child : parent->getChildren()) {
        EXPECT_EQ(dynamic_cast<CPurchaseScene*>(child), nullptr) << "the store is gone";
    }
}

} // namespace
