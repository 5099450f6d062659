/*
 * Opens the relic enhancement, item decomposition and decomposition result popups over a recording
 * parent and drives them with simulated taps and frames. What a popup needs to know goes in
 * through static setters, called before the popup is opened. What it reports comes back as one
 * callback string in parent->events, while a question it asks shows up in result() and in the
 * message box above it. The tests that end on an empty stops list also check that the game raised
 * no stop on the way.
 */
#include "IdlePopupTestSupport.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "idle_battle/framework/CMessageBoxScene.h"
#include "idle_battle/framework/CProgressTimer.h"
#include "idle_battle/model/CStringTable.h"
#include "idle_battle/screens/CDecompositionResultScene.h"
#include "idle_battle/screens/CItemDecompositionScene.h"
#include "idle_battle/screens/CRelicEnhancementScene.h"

#include <string>
#include <vector>

namespace {

using HubPopupsTest = idletest::PopupOverParentTest;

// Zero chances do not block an attempt: the button stays enabled and the count runs on from 0 to
// -1.
TEST_F(HubPopupsTest, RelicAttemptsShortenAndANormalOneSpendsAChanceWithoutFloor) {
    CRelicEnhancementScene::setRelicToEnhance(7, 0);
    auto* popup = open<CRelicEnhancementScene>("relic_enhancement");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getLabel("remained_chance_value")->getString(), "0");
    EXPECT_TRUE(popup->getMenu("normal_enhance")->isEnabled());

    tap(popup, "normal_enhance");
    EXPECT_EQ(CRelicEnhancementScene::getRemainedChance(), -1);
    EXPECT_EQ(popup->getLabel("remained_chance_value")->getString(), "-1");
    // The exact comparison also proves that one tap sends one callback. Its fourth part is the
    // result code, which carries the chances left, and "noinput" says the parent's touch was off
    // when the callback arrived.
    EXPECT_EQ(parent->events,
              std::vector<std::string>{"callback:relic_enhancement:normal_enhance:-1:noinput"});
    // Once an attempt has begun, neither kind can be started by tapping and the popup can be left
    // through ok, no longer through close.
    EXPECT_FALSE(popup->getMenu("normal_enhance")->isEnabled());
    EXPECT_FALSE(popup->getMenu("advanced_enhance")->isEnabled());
    EXPECT_FALSE(popup->getMenu("close")->isVisible());
    EXPECT_TRUE(popup->getMenu("ok")->isVisible());

    // The next attempts take two thirds of the time each until they are short, then a little less.
    const std::vector<float> expected = {1.98f,      1.3068f,    0.862488f, 0.5692421f,
                                         0.3756998f, 0.2479619f, 0.2459619f};
    // The first value is read after the tapped attempt, so it is already 3 s * 0.66 = 1.98. The
    // factor still applies to 0.3756998, giving 0.2479619, and from there a fixed 0.002 comes off,
    // giving 0.2459619. The loop calls tryEnhancement directly because the buttons are now
    // disabled.
    for (float seconds : expected) {
        EXPECT_NEAR(popup->getAttemptDuration(), seconds, 1e-6f);
        popup->tryEnhancement(false);
    }
    EXPECT_TRUE(stops.empty());
}

TEST_F(HubPopupsTest, RelicOutcomeFollowsTheRateAndTheMarksBlinkFasterOnShortAttempts) {
    auto* popup = open<CRelicEnhancementScene>("relic_enhancement");
    ASSERT_NE(popup, nullptr);
    // At rate 0 a plain attempt has to fail, while passing true has to succeed whatever the rate.
    // Twenty rounds would expose an outcome that varied between attempts.
    popup->setSuccessRateForTest(0);
    for (int i = 0; i < 20; ++i) {
        popup->tryEnhancement(false);
        EXPECT_FALSE(popup->getLastOutcome());
        popup->tryEnhancement(true);
        EXPECT_TRUE(popup->getLastOutcome());
    }

    // A fresh popup: the first attempt (3 s) blinks every 0.1 s, starting with the failure side.
    auto* fresh = open<CRelicEnhancementScene>("relic_enhancement");
    engine::Sprite* success = fresh->getSprite("success_circle");
    engine::Sprite* failure = fresh->getSprite("failure_circle");
    fresh->tryEnhancement(false);
    EXPECT_FALSE(success->isVisible());
    EXPECT_TRUE(failure->isVisible());
    frames(6);
    EXPECT_TRUE(success->isVisible());
    EXPECT_FALSE(failure->isVisible());
    // With the attempt above these make four, lasting 3, 1.98, 1.3068 and 0.862488 s. Each call
    // starts a new attempt without waiting for the previous one to run out.
    for (int i = 0; i < 3; ++i) {
        fresh->tryEnhancement(false);
    }
    // The fourth attempt (0.86 s) blinks every 0.075 s, so 0.1 s in it has flipped twice.
    const bool before = success->isVisible();
    frames(5);
    EXPECT_NE(success->isVisible(), before);
    EXPECT_TRUE(stops.empty());
}

TEST_F(HubPopupsTest, RelicAdvancedAsksFirstAndTheCheckBoxTogglesItsMark) {
    auto* popup = open<CRelicEnhancementScene>("relic_enhancement");
    ASSERT_NE(popup, nullptr);
    engine::Sprite* check = popup->getSprite("auto_enhancement_check");
    EXPECT_FALSE(check->isVisible());
    tap(popup, "auto_enhancement");
    EXPECT_TRUE(popup->isAutoEnhancement());
    EXPECT_TRUE(check->isVisible());
    tap(popup, "auto_enhancement");
    EXPECT_FALSE(check->isVisible());

    tap(popup, "advanced_enhance");
    // The message box needs a few frames to open before its text can be read. If none opened,
    // boxText returns "(no box)" and the comparison fails without a null access.
    frames(4);
    EXPECT_EQ(result().questionKey, "advanced_enhance");
    EXPECT_EQ(boxText(popup), text(TABLE_CHAOS_RESULT, "question_advanced_enhancement"));
    // Asking starts no attempt.
    EXPECT_TRUE(popup->getMenu("normal_enhance")->isEnabled());
    EXPECT_TRUE(stops.empty());
}

TEST_F(HubPopupsTest, RelicOkReportsTheChancesLeftAndCloses) {
    // Four chances differ from the -1 that the fixture puts in the result code, so the 4 in the
    // callback can only have come from the popup.
    CRelicEnhancementScene::setRelicToEnhance(3, 4);
    auto* popup = open<CRelicEnhancementScene>("relic_enhancement");
    // Closing takes the popup off its parent, which may drop the last reference to it. The extra
    // one keeps the pointer valid for the getParent check and is given back at the end.
    popup->retain();
    tap(popup, "ok");
    frames(4);
    EXPECT_EQ(parent->events, std::vector<std::string>{"callback:relic_enhancement:ok:4:noinput"});
    EXPECT_EQ(popup->getParent(), nullptr);
    popup->release();
}

TEST_F(HubPopupsTest, BatchDecompositionAsksAboutTheRankOfTheOpeningPane) {
    struct Case {
        enInvenSceneType pane;
        std::string word;
    };
    const std::vector<Case> cases = {{INVEN_SCENE_STASH, "stash"},
                                     {INVEN_SCENE_INVENTORY, "inventory"},
                                     {INVEN_SCENE_CHARACTER_DETAIL, ""}};
    // The pane's word replaces the %s in the question. The character detail pane has no word, so
    // there the placeholder simply vanishes.
    for (const Case& c : cases) {
        CItemDecompositionScene::setParentScene(c.pane);
        auto* popup = open<CItemDecompositionScene>("item_decomposition");
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getSelectedRank(), CItemDecompositionScene::kNoRank);
        tap(popup, "batch_slot_3");
        EXPECT_EQ(popup->getSelectedRank(), 3);
        // The question key is the tapped menu's name, set as soon as the tap is handled, whereas
        // the text comes from the table entry batch_3.
        EXPECT_EQ(result().questionKey, "batch_slot_3");
        const std::string question = text(TABLE_ITEM_DECOMPOSITION, "batch_3");
        const size_t at = question.find("%s");
        // Must stop the test here: with npos, at + 2 would wrap round to 1 and the expected text
        // below would be built from the wrong pieces.
        ASSERT_NE(at, std::string::npos);
        frames(4);
        EXPECT_EQ(boxText(popup), question.substr(0, at) + c.word + question.substr(at + 2)) << c.word;
        // Each popup is taken away before the next pane's turn, so the next one opens over a bare
        // parent.
        popup->hide(false, 0.0f);
        frames(2);
    }
    EXPECT_TRUE(stops.empty());
}

TEST_F(HubPopupsTest, DecompositionRanksSitInTwoColumnsWithChecksOnlyForOfferedRanks) {
    auto* popup = open<CItemDecompositionScene>("item_decomposition");
    ASSERT_NE(popup, nullptr);
    for (int rank = 0; rank < CItemDecompositionScene::kOfferedRanks; ++rank) {
        CAlmightyMenu* batch = popup->getMenu("batch_slot_" + std::to_string(rank));
        CAlmightyMenu* automatic = popup->getMenu("auto_slot_" + std::to_string(rank));
        ASSERT_NE(popup->getCheckIcon(rank), nullptr);
        // The check icon lies exactly on its automatic button, so moving the button in the layout
        // means moving the icon too.
        EXPECT_EQ(popup->getCheckIcon(rank)->getPosition(), automatic->getPosition());
        // Higher ranks go further down, both columns on one row.
        EXPECT_FLOAT_EQ(batch->getPosition().y, automatic->getPosition().y);
        EXPECT_LT(batch->getPosition().x, automatic->getPosition().x);
        if (rank > 0) {
            // y grows upwards, so a lower row has the smaller y. Rank 0 has no row above it to
            // compare with.
            EXPECT_LT(batch->getPosition().y,
                      popup->getMenu("batch_slot_" + std::to_string(rank - 1))->getPosition().y);
        }
    }
    // Ranks without a check icon give null instead of stopping the game, so callers have to test
    // the pointer.
    EXPECT_EQ(popup->getCheckIcon(5), nullptr);
    EXPECT_EQ(popup->getCheckIcon(6), nullptr);

    // An automatic rank changes nothing yet; close reports and goes.
    tap(popup, "auto_slot_2");
    EXPECT_EQ(popup->getSelectedRank(), CItemDecompositionScene::kNoRank);
    // Drops anything recorded so far, so that the exact comparison below sees the close callback
    // alone.
    parent->events.clear();
    tap(popup, "close");
    frames(2);
    EXPECT_EQ(parent->events, std::vector<std::string>{"callback:item_decomposition:close:-1:noinput"});
    EXPECT_TRUE(stops.empty());
}

TEST_F(HubPopupsTest, DecompositionResultShowsTheCountsInOneLine) {
    // Zero counts must appear as "0" and not as empty labels.
    CDecompositionResultScene::setDecompositionResult(0, 0, 0);
    auto* popup = open<CDecompositionResultScene>("decomposition_result");
    ASSERT_NE(popup, nullptr);
    for (const char* name : {"item_count", "shiny_fragment_count", "dark_soul_stone_count"}) {
        EXPECT_EQ(popup->getLabel(name)->getString(), "0") << name;
    }
    popup->hide(false, 0.0f);
    frames(2);

    // Counts of different lengths make the labels differ in width, so positions fixed for one
    // digit would show up as overlaps below.
    CDecompositionResultScene::setDecompositionResult(12, 340, 5);
    popup = open<CDecompositionResultScene>("decomposition_result");
    EXPECT_EQ(popup->getLabel("item_count")->getString(), "12");
    // Each node starts right of where the one before it ends.
    float lastEnd = popup->getSprite("shiny_fragment")->getBoundingBox().getMaxX();
    const float y = popup->getSprite("shiny_fragment")->getPosition().y;
    for (engine::Node* node : std::vector<engine::Node*>{popup->getLabel("shiny_fragment_count"),
                                                         popup->getSprite("dark_soul_stone"),
                                                         popup->getLabel("dark_soul_stone_count")}) {
        // Strictly greater, so touching nodes fail as well. lastEnd moves along with each node:
        // icon, count, next icon, next count, all on the y of the first icon.
        EXPECT_GT(node->getBoundingBox().getMinX(), lastEnd);
        EXPECT_FLOAT_EQ(node->getPosition().y, y);
        lastEnd = node->getBoundingBox().getMaxX();
    }
    parent->events.clear();
    tap(popup, "ok");
    frames(2);
    EXPECT_EQ(parent->events, std::vector<std::string>{"callback:decomposition_result:ok:-1:noinput"});
    EXPECT_TRUE(stops.empty());
}

} // namespace
