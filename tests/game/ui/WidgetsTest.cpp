/*
 * Puts the small widgets of the interface on real layouts and checks what they show, how they
 * answer taps and when they write an assertion. The fixture adds a temporary directory to the
 * search paths for layouts written by the tests and loads the data tables, which the icons,
 * colours and texts read. Timed behaviour is stepped with frames(), and taps go through the event
 * dispatcher. The widgets work on nodes that the scene holds, so several tests destroy a widget
 * and look at what its nodes do afterwards.
 */
#include "UiTestSupport.h"

#include "data/DataItemList.h"
#include "data/ResourceManager.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/render/Sprite.h"
#include "engine/support/TempDir.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "ui/ItemIcon.h"
#include "ui/ListViewItemLoader.h"
#include "ui/TextAnimatedDeltaNumber.h"
#include "ui/TinyCsb.h"
#include "ui/UiComboBox.h"
#include "ui/UiCommonSliderButton.h"
#include "ui/UiComponentBase.h"
#include "ui/UiEditBox.h"
#include "ui/UiTextMultiColor.h"
#include "ui/UiUtil.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The list holds a single row, which the combo box multiplies into one per choice. The width of
// 200 and the row height of 40 return in the size that the combo test expects.
const char* const kComboLayout = R"(<?xml version="1.0" encoding="UTF-8"?>
<Csb version="1">
  <Panel name="combo" size="200,40" position="100,600">
    <Text name="text_selected" text="-"/>
    <ImageView name="img_combo_bg" image="common/panel/panel_light.png" size="200,100" anchor="0,1">
      <ListView name="list_spread_menu" size="200,300" anchor="0,1">
        <Panel name="item" size="200,40"><Text name="text" text="row"/></Panel>
      </ListView>
    </ImageView>
  </Panel>
</Csb>
)";

class Widgets : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        dir.write("combo.csb", kComboLayout);
        engine::FileUtils::getInstance()->setSearchPaths({dir.path(), ORVIK_RES_DIR});
        // Loaded after the paths are set, because the tables are found through them.
        CSingletonBase<ResourceManager>::getInstance()->LoadScriptData(false);
    }
    // An embedded instance of a shipped layout, as a screen would hold it.
    engine::Node* embedded(const std::string& file) {
        // Each call writes a holder file under a new number, so the loader cannot answer from its
        // cache with an earlier one. The number is raised only when the file is loaded below, so
        // both lines use the same name.
        dir.write("holder_" + std::to_string(holders) + ".csb",
                  "<?xml version=\"1.0\"?><Csb version=\"1\"><Node name=\"holder\"><Embed name=\"csb_part\" "
                  "file=\"" +
                      file + "\" position=\"640,360\"/></Node></Csb>");
        engine::Node* holder = engine::CsbLoader::createNode("holder_" + std::to_string(holders++) + ".csb");
        // The scene keeps the holder and with it the embedded part; what is returned is a borrowed
        // pointer.
        scene->addChild(holder);
        return holder->getChildByName("csb_part");
    }
    // The caller has to add the label to the scene to keep it.
    static engine::ui::Text* label(const std::string& text = "0") {
        return engine::ui::Text::create(text, "fonts/NanumSquareRoundB.ttf", 24);
    }

    enginetest::TempDir dir;
    int holders = 0;
};

// The base alone, as the press-animated buttons use it.
struct Component : UiComponentBase {};

} // namespace

TEST_F(Widgets, ShippedButtonLayoutsCarryTheirPartsAndAPressThatEnds) {
    const struct {
        const char* file;
        const char* inner;
    } layouts[] = {{"common/ui_component/long_button.csb", "btn_play"},
                   {"common/ui_component/long_button_buy.csb", "btn_play"},
                   {"common/ui_component/close_button.csb", "btn_close"},
                   {"common/ui_component/small_button.csb", "btn"}};
    for (const auto& layout : layouts) {
        engine::Node* node = embedded(layout.file);
        ASSERT_NE(node, nullptr) << layout.file << ": " << engine::CsbLoader::getLastError();
        EXPECT_NE(node->getChildByName<engine::ui::Button>(layout.inner), nullptr) << layout.file;
        Component component;
        component.loadCsb(node);
        engine::ActionTimeline* timeline = component.GetTimeline();
        ASSERT_NE(timeline, nullptr) << layout.file;
        int ended = 0;
        // Set before the clip starts. A single call within 20 frames shows that the clip ends and
        // does not start over.
        timeline->setAnimationEndCallFunc("play", [&ended] { ++ended; });
        timeline->play("play", false);
        frames(20);
        EXPECT_EQ(ended, 1) << layout.file;
    }
    EXPECT_TRUE(assertions.empty());

    Component bare;
    bare.loadCsb(engine::Node::create());
    EXPECT_EQ(bare.GetTimeline(), nullptr);
    // loadCsb and GetTimeline write one line each. The list was still empty after the shipped
    // layouts, so the number counts just these two.
    EXPECT_EQ(assertions.size(), 2u) << "a node without a timeline, then the missing timeline asked for";
}

TEST_F(Widgets, ToggleFlipsOnEveryPress) {
    engine::Node* node = embedded("common/ui_component/slider_button.csb");
    ASSERT_NE(node, nullptr) << engine::CsbLoader::getLastError();
    auto toggle = UiCommonSliderButton::create(node);
    engine::Node* on = node->getChildByName("node_turn_on");
    engine::Node* off = node->getChildByName("node_turn_off");
    // A new toggle starts switched on, whatever the layout shows.
    EXPECT_EQ(toggle->getSliderState(), SLIDER_BUTTON_STATE_ON);
    EXPECT_TRUE(on->isVisible());
    EXPECT_FALSE(off->isVisible());

    int calls = 0;
    engine::Ref* sender = nullptr;
    toggle->setClickCallback([&](engine::Ref* from) {
        ++calls;
        sender = from;
    });
    engine::Node* touchBox = node->getChildByName("img_touch_box");
    tap(touchBox);
    EXPECT_EQ(toggle->getSliderState(), SLIDER_BUTTON_STATE_OFF);
    EXPECT_FALSE(on->isVisible());
    EXPECT_TRUE(off->isVisible());
    EXPECT_EQ(calls, 1);
    // The callback gets the touched node as its sender, not the toggle object.
    EXPECT_EQ(sender, touchBox);
    tap(touchBox);
    EXPECT_EQ(toggle->getSliderState(), SLIDER_BUTTON_STATE_ON);

    toggle->setSliderState(static_cast<SliderButtonState>(2));
    // The unknown number is stored as it is, though the nodes keep the look of the last known
    // state.
    EXPECT_EQ(int(toggle->getSliderState()), 2);
    EXPECT_TRUE(on->isVisible()) << "an unknown state changes nothing shown";
    EXPECT_EQ(assertions.size(), 1u);
    tap(touchBox);
    // A tap cannot flip an unknown state: it stays 2 and adds a second assertion. The callback
    // still runs, which makes three calls for three taps.
    EXPECT_EQ(int(toggle->getSliderState()), 2);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(assertions.size(), 2u);

    // The caller gives just the file name, and the toggle puts the icon folder in front of it.
    toggle->setIconImage("Sound.png");
    EXPECT_EQ(off->getChildByName<engine::ui::ImageView>("img_icon")->getRenderFile(),
              "sprite/button_small_icons/Sound.png");
    toggle.reset();
    // The nodes stay in the scene after the toggle is gone, so its touch handler must no longer
    // lead to the freed object.
    tap(touchBox); // the layout outlives the widget
}

TEST_F(Widgets, CountingShowsCommasAndStopsAtTheTarget) {
    engine::ui::Text* text = label("untouched");
    scene->addChild(text);
    auto counter = TextAnimatedDeltaNumber::create(text, 1.0f);
    counter->showAnimation(0);
    EXPECT_EQ(text->getString(), "untouched") << "from 0 to 0 is no count";

    counter->showAnimation(1000);
    // The start number is written at once, before a frame has run.
    EXPECT_EQ(text->getString(), "0");
    // Half of the one second, at 60 frames a second. The bounds leave 50 on either side of 500 for
    // the frame at which the count begins. No comma can occur yet, which matters since stoi would
    // stop at it.
    frames(30);
    const int halfway = std::stoi(text->getString());
    EXPECT_GE(halfway, 450);
    EXPECT_LE(halfway, 550);
    // 70 frames in total, past the 60 that the count takes, and the text must stand exactly on the
    // target.
    frames(40);
    EXPECT_EQ(text->getString(), "1,000");
    text->setString("later");
    // A schedule still running would write the number over this text within these frames.
    frames(5);
    EXPECT_EQ(text->getString(), "later") << "the schedule ended with the count";

    // The initial number stays: a second count starts from it again.
    counter->setInitialNumer(2000);
    counter->showAnimation(1000);
    EXPECT_EQ(text->getString(), "2,000");
}

TEST_F(Widgets, CountWithoutDurationShowsTheTargetAtOnce) {
    engine::ui::Text* text = label();
    scene->addChild(text);
    // With a duration of 0 there is no span to measure progress against, so the count has to
    // finish in its first frame.
    auto counter = TextAnimatedDeltaNumber::create(text, 0.0f);
    counter->showAnimation(1234567);
    frames(1);
    EXPECT_EQ(text->getString(), "1,234,567");
}

TEST_F(Widgets, TwoCountersKeepTheirOwnSchedules) {
    engine::ui::Text* first = label();
    engine::ui::Text* second = label();
    scene->addChild(first);
    scene->addChild(second);
    auto a = TextAnimatedDeltaNumber::create(first, 1.0f);
    auto b = TextAnimatedDeltaNumber::create(second, 1.0f);
    a->showAnimation(100);
    b->showAnimation(100);
    frames(2);
    // Destroyed in the middle of its count. Its schedule has to end without taking the other
    // counter's along, which would happen if both ran under one key.
    a.reset();
    first->setString("gone");
    frames(80);
    EXPECT_EQ(first->getString(), "gone") << "a destroyed counter no longer runs";
    EXPECT_EQ(second->getString(), "100") << "the other one finished";
}

TEST_F(Widgets, TinyCsbPlaysOnlyWhenAskedToLoop) {
    auto looping = TinyCsb::create("common/ui_component/long_button.csb", scene, true);
    ASSERT_NE(looping->GetNode(), nullptr);
    EXPECT_EQ(looping->GetNode()->getParent(), scene);
    EXPECT_TRUE(looping->GetTimeline()->isPlaying());
    frames(30);
    EXPECT_TRUE(looping->GetTimeline()->isPlaying()) << "still looping past the end";

    auto still = TinyCsb::create("common/ui_component/long_button.csb", scene, false);
    EXPECT_FALSE(still->GetTimeline()->isPlaying());
    // The timeline is attached to the node as an action even when it does not play, so it can be
    // started later.
    EXPECT_EQ(still->GetNode()->getActionByTag(still->GetTimeline()->getTag()), still->GetTimeline());
    EXPECT_TRUE(assertions.empty());

    // Kept for the end, since the missing file fills the assertion list that the line above
    // expects to be empty.
    auto missing = TinyCsb::create("no_such.csb", scene, true);
    EXPECT_EQ(missing->GetNode(), nullptr);
    EXPECT_FALSE(assertions.empty());
}

TEST_F(Widgets, ItemIconShowsItsRow) {
    engine::Node* node = embedded("common/ui_component/item_icon.csb");
    ASSERT_NE(node, nullptr) << engine::CsbLoader::getLastError();
    auto icon = ItemIcon::create(node);
    auto* count = node->getChildByName<engine::ui::Text>("text_count");
    auto* name = node->getChildByName<engine::ui::Text>("text_name");
    auto* picture = node->getChildByName<engine::ui::ImageView>("img_item_icon");

    icon->setData(20, 1500);
    EXPECT_EQ(picture->getRenderFile(), "sprite/item_icon/spell_point.png");
    // A second setData on the same icon has to replace the picture of the first.
    icon->setData(10, 1500);
    EXPECT_EQ(picture->getRenderFile(), "sprite/item_icon/coin.png");
    EXPECT_EQ(count->getString(), "x1,500");
    EXPECT_TRUE(count->isVisible());
    EXPECT_FALSE(name->isVisible());

    // Without a mode set, a count of 0 is hidden, and a negative one is treated as 0. Once the
    // count is switched on, 0 shows unless hideZero is set; switched off, even 7 stays hidden,
    // though its text is still written.
    const struct {
        bool setMode;
        bool shown;
        bool hideZero;
        int count;
        const char* text;
        bool visible;
    } cases[] = {{false, false, false, 0, "x0", false},
                 {false, false, false, -3, "x0", false},
                 {true, true, false, 0, "x0", true},
                 {true, true, true, 0, "x0", false},
                 {true, false, false, 7, "x7", false}};
    for (const auto& c : cases) {
        // A new icon for each row, so that a mode set in one case does not reach the next.
        engine::Node* other = embedded("common/ui_component/item_icon.csb");
        auto* count = other->getChildByName<engine::ui::Text>("text_count");
        auto fresh = ItemIcon::create(other);
        if (c.setMode) {
            fresh->setItemCountVisibleMode(c.shown, c.hideZero);
        }
        fresh->setData(12, c.count);
        EXPECT_EQ(count->getString(), c.text) << c.count;
        EXPECT_EQ(count->isVisible(), c.visible) << c.count << " " << c.shown << c.hideZero;
    }

    // The name is off until asked for, as checked above; the setData that follows fills it in from
    // the item table.
    icon->setItemNameVisible(true);
    icon->setData(10, 1);
    EXPECT_TRUE(name->isVisible());
    EXPECT_EQ(name->getString(), CSingletonBase<ResourceManager>::getInstance()
                                     ->m_DataItemList->getData(10)
                                     ->itemName_g.AsStdString());
    EXPECT_TRUE(assertions.empty());
    icon->setData(30, 1);
    EXPECT_EQ(assertions.size(), 1u) << "a chapter key is not an icon's kind of item";
    EXPECT_EQ(picture->getRenderFile(), "sprite/item_icon/chapter_key.png") << "and is shown all the same";

    EXPECT_TRUE(stops.empty());
    // No item has this id, so the game is stopped. The fixture's hook records the stop instead,
    // and the unchanged assertion count shows that setData returned right after it.
    icon->setData(999, 1);
    EXPECT_EQ(stops.size(), 1u);
    EXPECT_EQ(assertions.size(), 1u) << "nothing more is shown once the game stops";

    int clicks = 0;
    tap(node->getChildByName("touch_box")); // no callback: nothing
    icon->setClickCallback(nullptr, [&clicks](engine::Ref*) { ++clicks; });
    tap(node->getChildByName("touch_box"));
    EXPECT_EQ(clicks, 1);
    icon->showIconOnly();
    EXPECT_FALSE(node->getChildByName("img_bg")->isVisible());
    EXPECT_FALSE(count->isVisible());
    // The size is taken from the background even while showIconOnly keeps that hidden, so laying
    // out icons does not depend on the mode.
    EXPECT_EQ(icon->getLayerSize(), node->getChildByName("img_bg")->getContentSize());
}

TEST_F(Widgets, MultiColourTextColoursTheMarkedWords) {
    engine::ui::Text* text = label();
    scene->addChild(text);
    auto coloured = UiTextMultiColor::create(text);
    coloured->SetDefaultColor(engine::Color3B(10, 20, 30));
    const std::string red = ResourceManager::GetConstantString("COLOR_CODE_RED").AsStdString();
    const engine::Color3B redColour = UiUtil::convertHexStringToColor3B(red);

    // A segment is a two-digit tag, a colour and the words, parted by colons between && marks. The
    // colour is a name after @ or hex digits after #. The marks vanish from the shown text.
    coloured->SetString("Get &&01:@red:100&& coins and &&02:#00FF00:go&&!");
    EXPECT_EQ(text->getString(), "Get 100 coins and go!");
    auto* letters = static_cast<engine::Label*>(text->getVirtualRenderer());
    const auto colourAt = [letters](int i) { return letters->getLetter(i)->getColor(); };
    EXPECT_EQ(colourAt(0), engine::Color3B(10, 20, 30));
    // Letters are counted in the shown text: "Get " takes 0 to 3, so "100" is 4 to 6, and "go" is
    // 18 and 19 with the "!" at 20 back in the default colour.
    for (int i : {4, 5, 6}) {
        EXPECT_EQ(colourAt(i), redColour) << i;
    }
    EXPECT_EQ(colourAt(8), engine::Color3B(10, 20, 30));
    EXPECT_EQ(colourAt(18), engine::Color3B(0, 255, 0));
    EXPECT_EQ(colourAt(19), engine::Color3B(0, 255, 0));
    EXPECT_EQ(colourAt(20), engine::Color3B(10, 20, 30));

    // A tag of one character is no markup: the text stands as written.
    coloured->SetString("a &&1:@red:b&& c");
    EXPECT_EQ(text->getString(), "a &&1:@red:b&& c");
    // The text is now without markup, so the letters must not keep colours from the string before.
    EXPECT_EQ(colourAt(0), engine::Color3B(10, 20, 30));
    EXPECT_TRUE(assertions.empty());
}

TEST_F(Widgets, MalformedSegmentStaysAsTextAndTheRestIsColoured) {
    engine::ui::Text* text = label();
    scene->addChild(text);
    auto coloured = UiTextMultiColor::create(text);
    coloured->SetDefaultColor(engine::Color3B(1, 2, 3));
    // The first segment passes the detection but lacks its second colon inside the markers.
    coloured->SetString("&&01:x&& y: &&02:#0000FF:z&&");
    // The broken segment stays with its marks, 12 characters up to "y: ", so the z of the good one
    // is letter 12.
    EXPECT_EQ(text->getString(), "&&01:x&& y: z");
    EXPECT_FALSE(assertions.empty());
    auto* letters = static_cast<engine::Label*>(text->getVirtualRenderer());
    EXPECT_EQ(letters->getLetter(12)->getColor(), engine::Color3B(0, 0, 255));
    EXPECT_EQ(letters->getLetter(0)->getColor(), engine::Color3B(1, 2, 3));
}

TEST(MultiColourMarkup, DetectionAndFormat) {
    // The tag number is padded to two digits, as detection demands. The two %s are left for the
    // caller to fill with the colour and the words.
    EXPECT_EQ(UiTextMultiColor::GetColorTextFormat(3), "&&03:%s:%s&&");
    const struct {
        const char* text;
        // The tag needs two digits, neither the colour nor the words may be empty, and the closing
        // marks must be there. The colour itself is not judged: FF0000 passes without a # in
        // front.
        bool marked;
    } cases[] = {{"&&01:@red:100&&", true}, {"x &&01:FF0000:y&& z", true}, {"plain", false},
                 {"&&1:@red:100&&", false}, {"&&01::100&&", false},        {"&&01:@red:&&", false},
                 {"&&01:@red:100", false},  {"a && b &&01:F:x&&", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(UiTextMultiColor::IsMultiColoredTextContained(c.text), c.marked) << c.text;
    }
}

TEST_F(Widgets, EditBoxTakesItsPlaceAndStyleFromTheLayout) {
    engine::ui::ImageView* field = engine::ui::ImageView::create("sprite/common/blue_round_90.png");
    // Stops the image from dictating the size, so that the 300 by 60 set next holds.
    field->ignoreContentAdaptWithSize(false);
    field->setContentSize(engine::Size(300, 60));
    field->setAnchorPoint(engine::Vec2(0, 0.5f));
    field->setPosition(engine::Vec2(200, 300));
    scene->addChild(field);
    UiEditBox* box = UiEditBox::create(field);
    ASSERT_NE(box, nullptr);
    // Box and field have the same parent, so copying position, anchor and size puts the box
    // exactly over the field.
    scene->addChild(box);
    EXPECT_EQ(box->getContentSize(), engine::Size(300, 60));
    EXPECT_EQ(box->getPosition(), engine::Vec2(200, 300));
    EXPECT_EQ(box->getAnchorPoint(), engine::Vec2(0, 0.5f));
    EXPECT_EQ(box->getReturnType(), engine::ui::EditBox::KeyboardReturnType::DONE);

    engine::ui::Text* style = engine::ui::Text::create("your name", "fonts/NanumSquareRoundEB.ttf", 28);
    box->setEditBoxFontStyle(style);
    // The style label gives more than font and size: its text becomes the box's default text.
    EXPECT_EQ(box->getText(), "your name");
    EXPECT_EQ(box->getTextStyle().fontSize, 28);
    // Emptied first, or the nine characters of "your name" would use up part of the limit. Of the
    // 26 letters the first 20 remain, up to "t".
    box->setText("");
    box->insertText("abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(box->getText(), "abcdefghijklmnopqrst") << "at most 20 letters";
    box->resetToDefaultText();
    // The default text is remembered apart from the current one, so it survives editing.
    EXPECT_EQ(box->getText(), "your name");
}

TEST_F(Widgets, EditBoxTakesTheColourALayoutGivesItsLabel) {
    // A layout's "color" tints the label node; the box must show its text in that colour, not in the
    // label's untinted white, or dark-on-light layouts show white text on a white field.
    auto* field = engine::ui::ImageView::create("sprite/common/blue_round_90.png");
    scene->addChild(field);
    UiEditBox* box = UiEditBox::create(field);
    ASSERT_NE(box, nullptr);
    scene->addChild(box);
    engine::ui::Text* style = engine::ui::Text::create("e-mail", "fonts/NanumSquareRoundB.ttf", 22);
    style->setColor(engine::Color3B(0x1D, 0x2B, 0x4A));
    box->setEditBoxFontStyle(style);
    EXPECT_EQ(box->getTextColor(), engine::Color3B(0x1D, 0x2B, 0x4A));
    // The placeholder takes the same colour as the text, so an empty box is readable on the field
    // too.
    EXPECT_EQ(box->getPlaceHolderColor(), engine::Color3B(0x1D, 0x2B, 0x4A));
}

TEST_F(Widgets, ComboBoxSelectsAndReports) {
    engine::Node* root = engine::CsbLoader::createNode("combo.csb");
    ASSERT_NE(root, nullptr) << engine::CsbLoader::getLastError();
    scene->addChild(root);
    auto* widget = dynamic_cast<engine::ui::Widget*>(root);
    UiComboBox* combo = UiComboBox::create(widget);
    // The test holds the combo box with its own reference until the release at the end.
    combo->retain();
    std::vector<int> chosen;
    combo->Init([&chosen](int index) { chosen.push_back(index); }, {"Low", "Mid", "High"},
                engine::Size(10, 20));
    // The closed box shows the choice with this sign after it, while the rows in the list show the
    // bare text.
    const std::string spread = " " + ResourceManager::GetUiString("UI_COMBO_BOX_SPREAD_CHAR");
    auto* selected = root->getChildByName<engine::ui::Text>("text_selected");
    auto* background = root->getChildByName("img_combo_bg");
    auto* list = root->getChildByName<engine::ui::ListView>("list_spread_menu");
    EXPECT_EQ(selected->getString(), "Low" + spread);
    EXPECT_FALSE(background->isVisible());
    ASSERT_EQ(list->getItems().size(), 3u);
    EXPECT_EQ(list->getItem(2)->getChildByName<engine::ui::Text>("text")->getString(), "High");
    // The extra size is added once, not per row: 200 + 10 across and 20 + 3 * 40 = 140 down.
    EXPECT_EQ(background->getContentSize(), engine::Size(210, 20 + 40 * 3));

    tap(root);
    EXPECT_TRUE(background->isVisible());
    // The list places its rows during layout. Without this the tap would be aimed at where the row
    // was before.
    list->forceDoLayout();
    tap(list->getItem(2));
    // One entry after the first choice also shows that Init selected "Low" without reporting it.
    EXPECT_EQ(chosen, std::vector<int>{2});
    EXPECT_EQ(combo->GetSelectedIndex(), 2);
    EXPECT_EQ(selected->getString(), "High" + spread);
    EXPECT_FALSE(background->isVisible());
    tap(root);
    list->forceDoLayout();
    tap(list->getItem(2));
    EXPECT_EQ(chosen.size(), 1u) << "the same choice again reports nothing";
    EXPECT_TRUE(assertions.empty());
    // Init is meant to run once per combo box; a second call writes an assertion.
    combo->Init([](int) {}, {"A"}, engine::Size());
    EXPECT_EQ(assertions.size(), 1u);
    combo->release();
}

TEST_F(Widgets, ListItemTemplateIsACopyOfTheBackWidget) {
    dir.write("row.csb", R"(<?xml version="1.0"?><Csb version="1">
  <Node name="root"><Panel name="back" size="300,80"><Text name="text_title" text="Row"/></Panel></Node>
</Csb>)");
    engine::ui::Widget* first = ListViewItemLoader::LoadListViewItem("row.csb");
    engine::ui::Widget* second = ListViewItemLoader::LoadListViewItem("row.csb");
    ASSERT_NE(first, nullptr);
    // Each call gives a new widget, so rows made from the same file can be changed independently.
    EXPECT_NE(first, second);
    // The widget comes without a parent, so it can be put into a list directly, and the checks
    // below show that its size and children came along.
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(first->getName(), "back");
    EXPECT_EQ(first->getContentSize(), engine::Size(300, 80));
    EXPECT_NE(first->getChildByName("text_title"), nullptr);
    // combo.csb exists and loads, so the null comes from the missing name and not from a missing
    // file.
    EXPECT_EQ(ListViewItemLoader::LoadListViewItem("combo.csb"), nullptr) << "no \"back\" in it";
}
