/*
 * Drives the message box popup through a recording parent scene and checks the buttons its name's
 * suffix picks, the size it takes from its text and the answer it gives. The text travels through
 * static storage: ask sets it first, then shows the popup, and creating the box uses it up.
 * Outcomes are read from the box's own widgets, from the parent's events and from the stops list,
 * which stays empty as long as nothing is refused.
 */
#include "IdleSceneTestSupport.h"

#include "engine/render/Scale9Sprite.h"
#include "engine/text/Label.h"
#include "idle_battle/framework/CMessageBoxScene.h"
#include "idle_battle/model/CStringTable.h"

#include <algorithm>

using idletest::IdleSceneTest;
using idletest::RecordingScene;

namespace {

class CMessageBoxSceneTest : public IdleSceneTest {
protected:
    void SetUp() override {
        IdleSceneTest::SetUp();
        // The table is loaded before the environment gets it, so a scene made later in the test
        // finds its strings ready.
        auto* table = new CStringTable();
        table->setFileName(std::string(ORVIK_TEST_DATA) + "/idle_battle/idle_test/strings.plist");
        table->preloadStringTable();
        CEnv::getInstance()->setStringTable(table);
        parent = addScene("hub");
        parent->setTouchEnabled(true);
    }
    void TearDown() override {
        // The environment is a singleton, so a table left in it would still be there for the next
        // test.
        CEnv::getInstance()->setStringTable(nullptr);
        IdleSceneTest::TearDown();
    }
    CMessageBoxScene* ask(const std::string& suffix, const std::string& text, const std::string& title = "") {
        // Setting the text has to come before showing: the box is built inside the call below and
        // cannot be made without a text. The cast holds because the factory makes nothing but this
        // class.
        CMessageBoxScene::setText(text, title);
        return static_cast<CMessageBoxScene*>(CBasePopupScene::showPopupScene(
            parent, "message_box", suffix, [] { return CMessageBoxScene::create(); }, -1, false));
    }
    static float width(CMessageBoxScene* box) { return box->getScale9Sprite("bg")->getContentSize().width; }
    static float textWidth(CMessageBoxScene* box) {
        return box->getLabel("text")->getBoundingBox().size.width;
    }

    RecordingScene* parent = nullptr;
};

} // namespace

TEST_F(CMessageBoxSceneTest, TheSuffixPicksTheButtonsAndTheBoxFitsTheText) {
    CMessageBoxScene* yesNo = ask("yes_no", "Sell it?");
    ASSERT_NE(yesNo, nullptr);
    EXPECT_FLOAT_EQ(width(yesNo), 360.0f) << "two buttons need at least 360";
    EXPECT_EQ(yesNo->getLabel("yes")->getString(), "Yes");
    engine::Rect bg = yesNo->getScale9Sprite("bg")->getBoundingBox();
    float cx = bg.getMidX();
    // The two buttons stand 75 points either side of the middle. On a box 360 wide, that puts each
    // of them 105 points in from its edge.
    EXPECT_FLOAT_EQ(yesNo->getMenu("yes")->getPosition().x, cx - 75.0f);
    EXPECT_FLOAT_EQ(yesNo->getMenu("no")->getPosition().x, cx + 75.0f);
    EXPECT_FLOAT_EQ(yesNo->getMenu("no")->getPosition().y, bg.getMinY() + 55.0f);
    EXPECT_EQ(yesNo->getLabel("no")->getPosition(), yesNo->getMenu("no")->getPosition());

    CMessageBoxScene* ok = ask("ok", "Done");
    EXPECT_FLOAT_EQ(width(ok), 210.0f) << "one button needs at least 210";
    EXPECT_FLOAT_EQ(ok->getMenu("ok")->getPosition().x,
                    ok->getScale9Sprite("bg")->getBoundingBox().getMidX());

    CMessageBoxScene* wide =
        ask("ok_cancel", "This text is a good deal wider than three hundred and sixty points");
    // Past 290 points the text plus its 70 points of margin exceeds the minimum of 360. Checking
    // for more than 300 first makes sure the next line measures the text and not that minimum.
    EXPECT_GT(textWidth(wide), 300.0f);
    EXPECT_FLOAT_EQ(width(wide), textWidth(wide) + 70.0f);
    EXPECT_NE(wide->getMenu("cancel"), nullptr);
    EXPECT_TRUE(stops.empty());
}

TEST_F(CMessageBoxSceneTest, ATitleMakesTheBoxTaller) {
    CMessageBoxScene* plain = ask("ok", "Text");
    float plainHeight = plain->getScale9Sprite("bg")->getContentSize().height;
    CMessageBoxScene* titled = ask("ok", "Text", "Title");
    float titleHeight = titled->getLabel("title")->getBoundingBox().size.height;
    // Both boxes carry the same text, so the title alone accounts for the difference: a title 20
    // points high would make the box 50 points taller.
    EXPECT_FLOAT_EQ(titled->getScale9Sprite("bg")->getContentSize().height,
                    plainHeight + titleHeight + 30.0f);
    engine::Rect bg = titled->getScale9Sprite("bg")->getBoundingBox();
    EXPECT_FLOAT_EQ(titled->getLabel("title")->getPosition().y, bg.getMaxY() - 30.0f);
}

TEST_F(CMessageBoxSceneTest, AnAnswerIsWrittenAndReportedAtOnce) {
    struct Case {
        const char* suffix;
        const char* button;
        int code;
    };
    // The codes do not follow the order of the buttons within a box, so each button is checked
    // against its own number.
    for (Case c : {Case{"yes_no", "yes", 1}, Case{"yes_no", "no", 3}, Case{"ok_cancel", "ok", 0},
                   Case{"ok_cancel", "cancel", 2}}) {
        parent->events.clear();
        // Set before the box opens and read again after the answer: the box must leave it alone,
        // so that the parent can still tell which question was answered.
        result().questionKey = "sell_item";
        CMessageBoxScene* box = ask(c.suffix, "Sure?");
        engine::Vec2 at = box->getMenu(c.button)->getWorldPosition();
        touch(0, at);
        release(0, at);
        std::string scene = std::string("message_box_") + c.suffix;
        // An assertion, because the next check reads the first event.
        ASSERT_EQ(parent->events.size(), 1u) << c.button;
        // The box is still on screen and the parent still without input when it hears the answer.
        EXPECT_EQ(parent->events[0],
                  "callback:" + scene + ":" + c.button + ":" + std::to_string(c.code) + ":noinput");
        EXPECT_EQ(result().questionKey, "sell_item");
        // Two frames let the box go away. Only then does the parent have its input back, and the
        // count of events must not have grown.
        frames(2);
        EXPECT_EQ(parent->events.size(), 1u) << "no second call when it closes";
        EXPECT_TRUE(parent->isTouchEnabled());
    }
}

TEST_F(CMessageBoxSceneTest, APressedButtonsLabelSinksAndComesBack) {
    CMessageBoxScene* box = ask("ok", "Text");
    engine::Label* label = box->getLabel("ok");
    engine::Vec2 rest = label->getPosition();
    // The press and its end are called by hand so the label can be looked at between them. It
    // moves 2 right and 2 down, and the end has to undo exactly that.
    box->menuPressBegan(box->getMenu("ok"), "ok");
    EXPECT_EQ(label->getPosition(), rest + engine::Vec2(2, -2));
    box->menuPressEnded(box->getMenu("ok"), "ok");
    EXPECT_EQ(label->getPosition(), rest);
}

TEST_F(CMessageBoxSceneTest, EachBoxNeedsItsOwnText) {
    ask("ok", "First");
    // Creating a box empties the stored text, so a later box cannot show the words of an earlier
    // one.
    EXPECT_EQ(CMessageBoxScene::getText(), "");
    stops.clear();
    // create takes no arguments; the scene's name is handed over beforehand. With the text already
    // used up, it returns null and reports one stop.
    CBaseScene::setNextLoadingSceneName("message_box_ok");
    EXPECT_EQ(CMessageBoxScene::create(), nullptr);
    EXPECT_EQ(stops.size(), 1u);
}
