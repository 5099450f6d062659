/*
 * Loads the real button layouts from the resource directory, wraps them in the screen classes and
 * checks what the player would see and tap. A test embeds a layout in a holder on the scene,
 * creates the button from the embedded node, sets a state and runs a few frames before it looks at
 * the nodes. The second half does the same for the paid item icon, on a fixture built on top of
 * the first.
 */
#include "../ui/UiTestSupport.h"

#include "data/DataShopList.h"
#include "data/ResourceManager.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Node.h"
#include "engine/support/TempDir.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "screens/ChapterButton.h"
#include "screens/PaidIngameItemIcon.h"
#include "screens/ScreenTypes.h"
#include "screens/StageButton.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One button layout embedded in a holder, as the lists embed them.
class AdventureButtons : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The temporary directory holds the generated holder files and the resource directory the
        // shipped layouts they refer to, so both must be searchable.
        engine::FileUtils::getInstance()->setSearchPaths({dir.path(), ORVIK_RES_DIR});
    }
    // Writes a small layout that embeds the given file, loads it and adds it to the scene. The
    // result is the embedded part, not the holder, and is null when the holder cannot be loaded.
    engine::Node* embed(const std::string& file) {
        // The counter gives every call its own file, holder_0.csb, then holder_1.csb, so two
        // embeds in one test do not overwrite each other.
        const std::string holderFile = "holder_" + std::to_string(holders++) + ".csb";
        dir.write(holderFile, "<?xml version=\"1.0\"?><Csb version=\"1\"><Node name=\"holder\"><Embed "
                              "name=\"csb_part\" file=\"" +
                                  file + "\" position=\"640,360\"/></Node></Csb>");
        engine::Node* holder = engine::CsbLoader::createNode(holderFile);
        if (holder == nullptr) {
            return nullptr;
        }
        scene->addChild(holder);
        return holder->getChildByName("csb_part");
    }
    enginetest::TempDir dir;
    int holders = 0;
    // Names of the state groups that show.
    static std::string shownGroups(engine::Node* node, const std::string& kind) {
        std::string shown;
        for (const char* state : {"locked", "new", "cleared"}) {
            engine::Node* group = node->getChildByName("node_" + std::string(state) + "_" + kind);
            if (group != nullptr && group->isVisible()) {
                shown += shown.empty() ? state : std::string(",") + state;
            }
        }
        return shown;
    }
};

TEST_F(AdventureButtons, StageStatesShowTheirGroupAndStars) {
    engine::Node* node = embed("stage_list/stage_button.csb");
    ASSERT_NE(node, nullptr);
    std::shared_ptr<StageButton> button = StageButton::create(node);
    ASSERT_NE(button, nullptr);
    // The number is set once, before any state, and has to reach the groups that are hidden at the
    // time too.
    button->setStageNo(7);
    EXPECT_EQ(node->getChildByName("node_new_stage")
                  ->getChildByName<engine::ui::Text>("bmtext_stage_no")
                  ->getString(),
              "7");
    EXPECT_EQ(node->getChildByName("node_cleared_stage")
                  ->getChildByName<engine::ui::Text>("bmtext_stage_no")
                  ->getString(),
              "7");

    struct Case {
        StageState state;
        const char* shown;
        const char* star;
    };
    // A null star means the image is not looked at, since only the cleared group has one.
    const Case cases[] = {
        {STAGE_STATE_LOCKED, "locked", nullptr},
        {STAGE_STATE_OPEN, "new", nullptr},
        {STAGE_STATE_CLEARED_1_STAR, "cleared", "stage_list/image/stage_star_1.png"},
        {STAGE_STATE_CLEARED_2_STARS, "cleared", "stage_list/image/stage_star_2.png"},
        {STAGE_STATE_CLEARED_3_STARS, "cleared", "stage_list/image/stage_star_3.png"},
    };
    auto* star =
        node->getChildByName("node_cleared_stage")->getChildByName<engine::ui::ImageView>("img_star");
    for (const Case& c : cases) {
        button->setState(c.state);
        // The look follows the state through the timeline, so frames have to pass before
        // visibility is read.
        frames(2);
        EXPECT_EQ(shownGroups(node, "stage"), c.shown) << c.state;
        if (c.star != nullptr) {
            EXPECT_EQ(star->getRenderFile(), c.star);
        }
    }
    EXPECT_TRUE(assertions.empty());
}

TEST_F(AdventureButtons, ChapterStatesShowTheirGroupStarsAndGlow) {
    engine::Node* node = embed("stage_list/chapter_button.csb");
    ASSERT_NE(node, nullptr);
    std::shared_ptr<ChapterButton> button = ChapterButton::create(node);
    ASSERT_NE(button, nullptr);
    button->setChapterNo(12);
    engine::Node* effectHolder = node->getChildByName("node_for_effect");
    ASSERT_NE(effectHolder, nullptr);

    button->setState(CHAPTER_STATE_LOCKED);
    frames(2);
    EXPECT_EQ(shownGroups(node, "chapter"), "locked");
    EXPECT_TRUE(effectHolder->getChildren().empty()) << "the glow is made only when a state needs it";

    button->setState(CHAPTER_STATE_UNLOCKABLE);
    frames(2);
    EXPECT_EQ(shownGroups(node, "chapter"), "new");
    // Exactly one child: the glow was made by this state and not by the locked one before it.
    ASSERT_EQ(effectHolder->getChildren().size(), 1u);
    EXPECT_TRUE(effectHolder->getChildren().front()->isVisible());

    auto* star =
        node->getChildByName("node_cleared_chapter")->getChildByName<engine::ui::ImageView>("img_star");
    // The four cleared states follow each other in the enum, so adding d walks through them, and d
    // is also the number in the star file.
    for (int d = 0; d < 4; ++d) {
        button->setState(static_cast<ChapterState>(CHAPTER_STATE_DIFFICULTY_0_CLEARED + d));
        frames(2);
        EXPECT_EQ(shownGroups(node, "chapter"), "cleared");
        EXPECT_EQ(star->getRenderFile(), "stage_list/image/chapter_star_" + std::to_string(d) + ".png");
        // The glow is hidden, not removed, so front() stays valid through the loop.
        EXPECT_FALSE(effectHolder->getChildren().front()->isVisible());
    }
    button->setState(CHAPTER_STATE_OPEN);
    frames(2);
    EXPECT_EQ(effectHolder->getChildren().size(), 1u) << "the glow is kept and shown again";
    EXPECT_TRUE(effectHolder->getChildren().front()->isVisible());
    EXPECT_EQ(node->getChildByName("node_locked_chapter")
                  ->getChildByName<engine::ui::Text>("bmtext_chapter_no")
                  ->getString(),
              "12");
}

TEST_F(AdventureButtons, EveryStateButtonReportsTheClickAndTheTouchClipEnds) {
    engine::Node* node = embed("stage_list/stage_button.csb");
    ASSERT_NE(node, nullptr);
    std::shared_ptr<StageButton> button = StageButton::create(node);
    ASSERT_NE(button, nullptr);
    int clicks = 0;
    // One listener serves all the state groups; the count shows that each group's own button image
    // reaches it.
    button->setButtonClickListener([&clicks](engine::Ref*) { ++clicks; });
    int ends = 0;
    // The end callback is tied to a clip by name, so other clips played in the loop do not add to
    // the count checked below unless they are this one.
    button->getTimeline()->setAnimationEndCallFunc("locked_stage_touch", [&ends] { ++ends; });
    for (StageState state : {STAGE_STATE_LOCKED, STAGE_STATE_OPEN, STAGE_STATE_CLEARED_2_STARS}) {
        button->setState(state);
        frames(2);
        // The tap has to go to the group that shows in this state.
        const char* group = state == STAGE_STATE_LOCKED ? "node_locked_stage"
                            : state == STAGE_STATE_OPEN ? "node_new_stage"
                                                        : "node_cleared_stage";
        tap(node->getChildByName(group)->getChildByName("img_btn"));
    }
    EXPECT_EQ(clicks, 3);
    button->setState(STAGE_STATE_LOCKED);
    // The clip is played directly and without looping, so its end is reached once within the
    // twelve frames.
    button->getTimeline()->play("locked_stage_touch", false);
    frames(12);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(shownGroups(node, "stage"), "locked") << "the touch keeps the state's look";
}

TEST_F(AdventureButtons, AMissingNodeGivesNoButton) {
    EXPECT_EQ(StageButton::create(nullptr), nullptr);
    EXPECT_EQ(ChapterButton::create(nullptr), nullptr);
    // Each null node is reported by one assertion, and the caller gets null back instead of a
    // button.
    EXPECT_EQ(assertions.size(), 2u);
}

} // namespace

namespace {

// Reuses the embedding of the base fixture and gives each test an icon already filled from the
// first paid item row of the shop table.
class PaidItemIcon : public AdventureButtons {
protected:
    void SetUp() override {
        AdventureButtons::SetUp();
        // The shop table has to be loaded before setData() reads a row from it.
        CSingletonBase<ResourceManager>::getInstance()->LoadScriptData(false);
        node = embed("stage_list/paid_ingame_item.csb");
        // A fatal failure here also keeps the test body from running, so the tests can use node
        // and icon without checking them.
        ASSERT_NE(node, nullptr);
        icon = PaidIngameItemIcon::create(node);
        icon->setData(
            ResourceManager::getInstance()->m_DataShopList->getShopData(SHOP_TYPE_PAID_INGAME_ITEM, 0));
    }
    void tapIcon() { tap(node->getChildByName("img_touch_box")); }
    bool checkShown() { return node->getChildByName("img_check")->isVisible(); }
    engine::Node* node = nullptr;
    std::shared_ptr<PaidIngameItemIcon> icon;
};

TEST_F(PaidItemIcon, PriceWhileNoneIsHeldElseTheCount) {
    // With none held the price of the shop row shows; any held amount swaps it for the count,
    // where 1234 is written as "x1,234".
    icon->setItemAmount(0);
    EXPECT_TRUE(node->getChildByName("node_price")->isVisible());
    EXPECT_FALSE(node->getChildByName("node_amount")->isVisible());
    EXPECT_EQ(node->getChildByName<engine::ui::Text>("text_price")->getString(), "100");
    icon->setItemAmount(1234);
    EXPECT_FALSE(node->getChildByName("node_price")->isVisible());
    EXPECT_TRUE(node->getChildByName("node_amount")->isVisible());
    EXPECT_EQ(node->getChildByName<engine::ui::Text>("text_amount")->getString(), "x1,234");
}

TEST_F(PaidItemIcon, ATapFlipsOnlyWhenThePrecheckAndTheOwnerTakeIt) {
    bool allow = true;
    bool swallow = false;
    std::vector<bool> seenChecked;
    // A tap asks the last callback first; if that allows it, the owner's callback runs, and the
    // toggle flips only if the owner returns false.
    icon->setClickCallback(
        nullptr,
        [&](engine::Ref*) {
            seenChecked.push_back(icon->isChecked());
            return swallow;
        },
        [&] { return allow; });
    icon->setChecked(false);
    frames(2);
    EXPECT_FALSE(checkShown());

    tapIcon();
    // The flag changes with the tap itself, while the check image follows only after its clip has
    // had frames to play.
    EXPECT_TRUE(icon->isChecked());
    frames(14);
    EXPECT_TRUE(checkShown());
    EXPECT_EQ(seenChecked, std::vector<bool>{false}) << "the owner sees the state before the tap";

    swallow = true;
    // The owner is called here and returns true, which adds a second entry to seenChecked but
    // leaves the icon checked.
    tapIcon();
    EXPECT_TRUE(icon->isChecked()) << "a swallowed click leaves the toggle";
    // Swallowing is switched off again, so only the refusal can hold the toggle back now.
    allow = false;
    swallow = false;
    tapIcon();
    EXPECT_TRUE(icon->isChecked());
    EXPECT_EQ(seenChecked.size(), 2u) << "a refused precheck reports no click";

    allow = true;
    // With both callbacks agreeing again, the same tap unchecks the icon, so it works in both
    // directions.
    tapIcon();
    frames(12);
    EXPECT_FALSE(icon->isChecked());
    EXPECT_FALSE(checkShown());
}

} // namespace
