/*
 * Drives widgets through the event dispatcher and checks what they report, how far they scroll and
 * what text they hold. The fixture runs a scene, and its helpers turn points into touch begin,
 * move and end calls. Widgets made by watched() append their events to one log, so a comparison
 * checks the order as well as the content. Where a result needs time, as with press scaling,
 * gliding or timelines, the test steps frames between the input and the check.
 */
#include "engine/widgets/Widget.h"

#include "../EngineFixture.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutParser.h"
#include "engine/platform/InputRouter.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/Helper.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/PageView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextField.h"

#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace engine;
using namespace enginetest;
using ui::Widget;

namespace {

// Gives the words that the expected logs are written in. The switch has no default, so a compiler
// can warn when an enumerator is added; a value outside the four ends up as "?".
const char* name(Widget::TouchEventType type) {
    switch (type) {
    case Widget::TouchEventType::BEGAN:
        return "began";
    case Widget::TouchEventType::MOVED:
        return "moved";
    case Widget::TouchEventType::ENDED:
        return "ended";
    case Widget::TouchEventType::CANCELED:
        return "canceled";
    }
    return "?";
}

class WidgetTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = runScene();
    }
    EventDispatcher* dispatcher() { return director()->getEventDispatcher(); }

    // A touch-enabled widget covering x 100..200, y 100..150 that writes down what it hears.
    template <class W = Widget> W* watched(Node* parent, const std::string& label = "w") {
        W* widget = W::create();
        // With the anchor at zero the position names the lower left corner, so a size of 100 by 50
        // at (100, 100) gives exactly the box that the tests aim at.
        widget->setAnchorPoint(Vec2::ZERO);
        widget->setContentSize(Size(100, 50));
        widget->setPosition(Vec2(100, 100));
        widget->setTouchEnabled(true);
        // The label is captured by value because the listener is called long after this function
        // has returned.
        widget->addTouchEventListener(
            [this, label](Ref*, Widget::TouchEventType type) { log.push_back(label + " " + name(type)); });
        // Clicks have a listener of their own but share the log, so a test can see that the click
        // comes after the end of the touch: "w began", "w ended", "w click".
        widget->addClickEventListener([this, label](Ref*) { log.push_back(label + " click"); });
        parent->addChild(widget);
        return widget;
    }
    // Sends one finger as a list of one id and one point. The id ties a touch together, so a later
    // move or up has to use the same id to continue it.
    void down(Vec2 at, int id = 0) { dispatcher()->handleTouchesBegin({id}, {at}); }
    void move(Vec2 at, int id = 0) { dispatcher()->handleTouchesMove({id}, {at}); }
    void up(Vec2 at, int id = 0) { dispatcher()->handleTouchesEnd({id}, {at}); }
    // Both halves happen at the same point with no frame in between, so nothing that needs time to
    // pass can take part in a tap.
    void tap(Vec2 at) {
        down(at);
        up(at);
    }

    Scene* scene = nullptr;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

// One row of the touch table. The press lands at the same point inside the widget in each row;
// prepare changes the widget or its parent beforehand, and liftAt decides where the finger leaves.
struct TouchCase {
    const char* what;
    std::function<void(Widget&, Node& parent)> prepare;
    Vec2 liftAt;
    Log heard;
};

class WidgetTouches : public WidgetTest, public testing::WithParamInterface<TouchCase> {};

TEST_P(WidgetTouches, DecideWhatAWidgetHears) {
    const auto& c = GetParam();
    Node* parent = Node::create();
    scene->addChild(parent);
    Widget* widget = watched(parent);
    // Runs once the widget hangs in the scene and before the touch, so a row can change the parent
    // as well as the widget.
    c.prepare(*widget, *parent);
    down(Vec2(150, 120));
    up(c.liftAt);
    EXPECT_EQ(log, c.heard) << c.what;
}

// Lies inside the box that watched() lays out, x 100..200 and y 100..150. Tests that place their
// own box there use the point too.
const Vec2 kInside(160, 130);

INSTANTIATE_TEST_SUITE_P(
    Cases, WidgetTouches,
    testing::Values(
        TouchCase{"a tap", [](Widget&, Node&) {}, kInside, {"w began", "w ended", "w click"}},
        TouchCase{"opacity 0 still takes touches",
                  [](Widget& w, Node&) { w.setOpacity(0); },
                  kInside,
                  {"w began", "w ended", "w click"}},
        TouchCase{"a hidden ancestor", [](Widget&, Node& p) { p.setVisible(false); }, kInside, {}},
        TouchCase{"hidden itself", [](Widget& w, Node&) { w.setVisible(false); }, kInside, {}},
        TouchCase{"disabled", [](Widget& w, Node&) { w.setEnabled(false); }, kInside, {}},
        TouchCase{"touch switched off", [](Widget& w, Node&) { w.setTouchEnabled(false); }, kInside, {}},
        TouchCase{"lifted outside", [](Widget&, Node&) {}, Vec2(400, 400), {"w began", "w canceled"}},
        TouchCase{
            "lifted on the edge", [](Widget&, Node&) {}, Vec2(200, 150), {"w began", "w ended", "w click"}}),
    [](const testing::TestParamInfo<TouchCase>& info) {
        // Test names may hold only letters, digits and underscores, so other characters become
        // underscores: "a tap" turns into "a_tap". The descriptions must stay different after
        // this, because names within a suite have to be unique.
        std::string id;
        for (const char* p = info.param.what; *p; ++p) {
            // The cast matters because isalnum is undefined for negative values, which a plain
            // char can hold.
            id += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        }
        return id;
    });

TEST_F(WidgetTest, AWidgetThatDoesNotSwallowClicksAndLetsTheTouchThrough) {
    auto* below = EventListenerTouchOneByOne::create();
    below->onTouchBegan = [this](Touch*, Event*) {
        log.push_back("below began");
        // Returning true claims the touch, which is why this listener also hears its end.
        return true;
    };
    below->onTouchEnded = [this](Touch*, Event*) { log.push_back("below ended"); };
    // This priority puts the listener behind the widget: in the second log "w began" comes before
    // "below began".
    dispatcher()->addEventListenerWithFixedPriority(below, 1);
    Widget* widget = watched(scene);
    tap(kInside);
    EXPECT_EQ(log, (Log{"w began", "w ended", "w click"})) << "a swallowing widget keeps the touch";
    log.clear();
    widget->setSwallowTouches(false);
    tap(kInside);
    // The end travels in the same order as the beginning, and the widget's click is reported
    // before the listener below hears that the touch ended.
    EXPECT_EQ(log, (Log{"w began", "below began", "w ended", "w click", "below ended"}));
}

TEST_F(WidgetTest, AClippingPanelKeepsTouchesOutsideItFromItsWidgets) {
    ui::Layout* panel = ui::Layout::create();
    // The panel covers 0..120 both ways while the widget starts at 100, so the two share only the
    // square from 100 to 120.
    panel->setContentSize(Size(120, 120));
    scene->addChild(panel);
    watched(panel);
    // This point is outside the panel but inside the widget. Without clipping a child can be
    // touched beyond its parent's box.
    tap(kInside);
    EXPECT_EQ(log.back(), "w click");
    log.clear();
    panel->setClippingEnabled(true);
    tap(Vec2(150, 130));
    EXPECT_TRUE(log.empty()) << "the point lies outside the panel that shows the widget";
    // This point lies in the shared square, so clipping must not stop it.
    tap(Vec2(110, 110));
    EXPECT_EQ(log.back(), "w click");
}

TEST_F(WidgetTest, PressLookFollowsTheFingerAndEnds) {
    Widget* widget = watched(scene);
    down(kInside);
    EXPECT_TRUE(widget->isHighlighted());
    // Leaving the widget takes the pressed look away but does not end the touch, so coming back
    // restores the look and lifting inside still clicks.
    move(Vec2(400, 400));
    EXPECT_FALSE(widget->isHighlighted());
    move(kInside);
    EXPECT_TRUE(widget->isHighlighted());
    up(kInside);
    EXPECT_FALSE(widget->isHighlighted());
    EXPECT_EQ(log.back(), "w click");
}

TEST_F(WidgetTest, DraggingAListCancelsItsItemsClick) {
    ui::ListView* list = ui::ListView::create();
    list->setAnchorPoint(Vec2::ZERO);
    list->setContentSize(Size(300, 200));
    list->setPosition(Vec2(50, 50));
    scene->addChild(list);
    std::vector<ui::Button*> rows;
    for (int i = 0; i < 6; ++i) {
        auto* row = ui::Button::create();
        // Asks the row to keep the size set on the next line, which the screen positions used
        // below depend on.
        row->ignoreContentAdaptWithSize(false);
        row->setContentSize(Size(300, 80));
        // The index is captured by value, so each row reports its own number after the loop has
        // moved on.
        row->addClickEventListener([this, i](Ref*) { log.push_back("click " + std::to_string(i)); });
        list->pushBackCustomItem(row);
        rows.push_back(row);
    }
    // The first row spans y 170..250 on screen.
    tap(Vec2(100, 200));
    EXPECT_EQ(log, Log{"click 0"});
    log.clear();
    down(Vec2(100, 200));
    move(Vec2(100, 230));
    // The finger has now gone up 60 units in two steps. The list has taken the touch over as a
    // drag, so the row loses its pressed look.
    move(Vec2(100, 260));
    EXPECT_FALSE(rows[0]->isHighlighted());
    move(Vec2(100, 200));
    // The finger lifts where it went down, so the end points alone look like a tap; only the
    // movement in between rules out a click.
    up(Vec2(100, 200));
    EXPECT_TRUE(log.empty()) << "a drag is no click, even when it comes back";
    // The second drag stops away from its start, so the container has to end up higher than it is
    // here.
    const float y = list->getInnerContainerPosition().y;
    down(Vec2(100, 200));
    move(Vec2(100, 220));
    move(Vec2(100, 260));
    up(Vec2(100, 260));
    EXPECT_GT(list->getInnerContainerPosition().y, y) << "dragging up scrolls towards the bottom rows";
    EXPECT_TRUE(log.empty());
}

TEST_F(WidgetTest, CloneIsDeepAndKeepsNamesCallbacksAndTimelines) {
    // The clip "go" moves the node "dot" from x 0 to x 20 over frames 0 to 2. The tree built below
    // has a node of that name for the track to find.
    auto document = std::make_shared<layout::LayoutDocument>(layout::LayoutParser(nullptr).parse(
        R"(<Csb version="1"><Node name="r"><Node name="dot"/></Node><Timeline>
             <Clip name="go" from="0" to="2"/>
             <Track node="dot" property="position"><Key frame="0" value="0,0"/><Key frame="2" value="20,0"/></Track>
           </Timeline></Csb>)",
        "t.csb"));
    // The panel never gets a parent, so this pointer is what keeps the model alive until its tree
    // is compared with the copy's.
    RefPtr<ui::Layout> panel = ui::Layout::create();
    panel->setName("back");
    panel->setContentSize(Size(100, 50));
    panel->setCallbackName("pick");
    panel->addClickEventListener([this](Ref*) { log.push_back("picked"); });
    Node* holder = Node::create();
    holder->setName("holder");
    holder->setTag(31);
    Node* dot = Node::create();
    dot->setName("dot");
    holder->addChild(dot);
    auto* timeline = ActionTimeline::create(document);
    // The tag is how the test finds the copied action on the copied holder further down.
    timeline->setTag(31);
    holder->runAction(timeline);
    panel->addChild(holder, 3);
    Widget* button = ui::Button::create();
    button->setName("btn_inner");
    holder->addChild(button);

    Widget* copy = panel->clone();
    // Only the copy joins the running scene. The model stays outside it, and its dot must still be
    // at 0 at the end.
    scene->addChild(copy);
    EXPECT_EQ(copy->getName(), "back");
    EXPECT_EQ(copy->getCallbackName(), "pick");
    EXPECT_EQ(copy->getContentSize(), Size(100, 50));
    Node* copiedHolder = copy->getChildByName("holder");
    ASSERT_NE(copiedHolder, nullptr);
    EXPECT_NE(copiedHolder, holder);
    EXPECT_EQ(copiedHolder->getLocalZOrder(), 3);
    EXPECT_NE(ui::Helper::seekWidgetByName(copy, "btn_inner"), nullptr);
    // The first lookup shows that the nested button exists in the copy, this one that it is a new
    // object and not the model's own button.
    EXPECT_NE(ui::Helper::seekWidgetByName(copy, "btn_inner"), button);

    auto* copiedTimeline = dynamic_cast<ActionTimeline*>(copiedHolder->getActionByTag(31));
    ASSERT_NE(copiedTimeline, nullptr);
    EXPECT_NE(copiedTimeline, timeline);
    copiedTimeline->play("go", false);
    // Three frames outlast the clip, whose last key is at frame 2, so the copied dot rests at 20.
    frames(3);
    EXPECT_EQ(copiedHolder->getChildByName("dot")->getPositionX(), 20);
    EXPECT_EQ(dot->getPositionX(), 0) << "the model's tree is left alone";
}

TEST_F(WidgetTest, CloneCopiesALabelWithItsEffectsButNotItsHandedOutLetters) {
    const std::string font = std::string(ORVIK_RES_DIR) + "/fonts/NanumSquareRoundEB.ttf";
    RefPtr<ui::Layout> panel = ui::Layout::create();
    Label* title = Label::createWithTTF("Ab", font, 24);
    ASSERT_NE(title, nullptr);
    title->setName("title");
    title->enableOutline(Color4B(255, 0, 0, 255), 2);
    title->enableShadow();
    panel->addChild(title);
    // Asking for a letter gives the label a child sprite, as the last check shows on the copy.
    // Both letters are fetched before cloning so that the title has children that could be copied
    // by mistake.
    ASSERT_NE(title->getLetter(0), nullptr);
    ASSERT_NE(title->getLetter(1), nullptr);

    Widget* copy = panel->clone();
    auto* copied = copy->getChildByName<Label>("title");
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, title);
    EXPECT_EQ(copied->getString(), "Ab");
    EXPECT_TRUE(copied->isOutlineEnabled());
    EXPECT_TRUE(copied->isShadowEnabled());
    EXPECT_EQ(copied->getContentSize(), title->getContentSize());
    // This check has to come before getLetter(), which adds the single child counted at the end.
    EXPECT_TRUE(copied->getChildren().empty()) << "letters are not copied as loose sprites";
    EXPECT_NE(copied->getLetter(0), nullptr);
    EXPECT_EQ(copied->getChildrenCount(), 1u);
}

TEST_F(WidgetTest, ButtonSquashesWhilePressedAndSpringsBack) {
    auto* button = watched<ui::Button>(scene);
    down(kInside);
    // Six frames are enough for the press to reach its full depth. kDefaultZoom is an offset from
    // 1, and it is negative because the button shrinks.
    frames(6);
    EXPECT_NEAR(button->getPressScale(), 1 + ui::Button::kDefaultZoom, 1e-4);
    EXPECT_EQ(button->getScale(), 1) << "the node's own scale belongs to layouts and timelines";
    up(kInside);
    // Two frames after the release the button is still on its way back; the ten frames further
    // down let it arrive.
    frames(2);
    EXPECT_LT(button->getPressScale(), 1);
    frames(10);
    EXPECT_NEAR(button->getPressScale(), 1, 1e-4);
}

TEST_F(WidgetTest, CheckBoxFlipsBeforeItReports) {
    auto* box = watched<ui::CheckBox>(scene);
    std::vector<bool> heard;
    box->addEventListener([&](Ref*, ui::CheckBox::EventType type) {
        heard.push_back(type == ui::CheckBox::EventType::SELECTED);
        // Checked inside the callback, because the state has to match the event while it is being
        // reported. Looking only after the tap would miss a box that reports first and flips
        // later.
        EXPECT_EQ(box->isSelected(), heard.back());
    });
    tap(kInside);
    tap(kInside);
    // The third press is lifted outside and so is canceled. It adds nothing to the two reports of
    // the taps.
    down(kInside);
    up(Vec2(400, 400));
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    EXPECT_EQ(log.back(), "w canceled");
}

TEST_F(WidgetTest, SliderFollowsTheFingerAndReportsOnlyChanges) {
    auto* slider = watched<ui::Slider>(scene);
    std::vector<int> changes;
    slider->addEventListener([&](Ref*, ui::Slider::EventType type) {
        // Other event types are passed over, so the list holds nothing but changes of the value.
        if (type == ui::Slider::EventType::ON_PERCENTAGE_CHANGED) {
            changes.push_back(slider->getPercent());
        }
    });
    // The slider runs from x 100 to 200, so x 125 is a quarter of the way and gives 25.
    down(Vec2(125, 120));
    // Only y changes here, so the value stays 25 and no second report may come.
    move(Vec2(125, 130));
    // This is far beyond the right end, where the value stops at 100. Lifting at the same point
    // reports nothing more.
    move(Vec2(400, 130));
    up(Vec2(400, 130));
    EXPECT_EQ(changes, (std::vector<int>{25, 100}));
    slider->setPercent(140);
    EXPECT_EQ(slider->getPercent(), 100);
}

TEST_F(WidgetTest, ScrollViewFindsAndRemovesItsItemsByTagAndName) {
    // The view is not added to the scene, so this pointer holds it for the length of the test.
    RefPtr<ui::ScrollView> view = ui::ScrollView::create();
    Node* row = Node::create();
    // The third argument is a tag here and a name in the other call, so both overloads have to
    // register the item with the view.
    view->addChild(row, 0, 7);
    Node* named = Node::create();
    view->addChild(named, 0, "row_b");
    EXPECT_EQ(view->getChildByTag(7), row);
    EXPECT_EQ(view->getChildByName("row_b"), named);
    view->removeChildByTag(7);
    view->removeChildByName("row_b");
    EXPECT_TRUE(view->getItemNodes().empty());
    EXPECT_EQ(view->getChildByTag(7), nullptr);
}

TEST_F(WidgetTest, ScrollViewTurnsWithTheWheelAndJumps) {
    ui::ScrollView* view = ui::ScrollView::create();
    view->setAnchorPoint(Vec2::ZERO);
    view->setContentSize(Size(200, 200));
    view->setInnerContainerSize(Size(200, 1000));
    scene->addChild(view);
    // Positions count from the bottom. A container 1000 high in a view 200 high lies between 200 -
    // 1000 = -800, showing its top, and 0, showing its bottom.
    EXPECT_EQ(view->getInnerContainerPosition().y, -800) << "the top shows first";
    std::vector<ui::ScrollView::EventType> events;
    view->addEventListener([&](Ref*, ui::ScrollView::EventType type) { events.push_back(type); });
    dispatcher()->handleMouseScroll(Vec2(100, 100), 0, -2);
    // A negative turn moves towards the bottom rows, so the container rises by one kWheelStep for
    // each of the two notches.
    EXPECT_EQ(view->getInnerContainerPosition().y, -800 + 2 * ui::ScrollView::kWheelStep);
    EXPECT_EQ(events.front(), ui::ScrollView::EventType::SCROLLING);
    // Fifty notches the other way would go far past the top, so the position is held at -800.
    dispatcher()->handleMouseScroll(Vec2(100, 100), 0, 50);
    EXPECT_EQ(view->getInnerContainerPosition().y, -800) << "the wheel stops at the top";
    dispatcher()->handleMouseScroll(Vec2(500, 500), 0, -2);
    EXPECT_EQ(view->getInnerContainerPosition().y, -800) << "the wheel turns only the view under the pointer";
    view->jumpToPercentVertical(50);
    // Half of the way from -800 to 0.
    EXPECT_EQ(view->getInnerContainerPosition().y, -400);
    view->jumpToBottom();
    EXPECT_EQ(view->getInnerContainerPosition().y, 0);
    view->scrollToTop(0.5f, true);
    // Forty frames outlast the half second given to the scroll, so the position is checked after
    // the movement has ended.
    frames(40);
    EXPECT_EQ(view->getInnerContainerPosition().y, -800);
}

TEST_F(WidgetTest, ScrollBarShowsWhereTheViewIs) {
    ui::ScrollView* view = ui::ScrollView::create();
    view->setAnchorPoint(Vec2::ZERO);
    view->setContentSize(Size(200, 200));
    view->setInnerContainerSize(Size(200, 800));
    view->setScrollBarEnabled(true);
    view->setScrollBarWidth(6);
    scene->addChild(view);
    RecordingRenderer recorder;
    director()->setRenderer(&recorder);
    // Draws one fresh frame and returns the top edge of the first quad that is 6 wide, the width
    // given to the bar above. A result of -1 means that no such quad was drawn, which is how a
    // switched-off bar is recognised.
    const auto barTop = [&] {
        recorder.draws.clear();
        frames(1);
        for (const auto& draw : recorder.draws) {
            if (draw.quad.br.position.x - draw.quad.bl.position.x == 6) {
                return draw.quad.tl.position.y;
            }
        }
        return -1.0f;
    };
    // The bar takes the visible share of the height, 200 * 200 / 800 = 50. It spans 150..200 at
    // the top and 0..50 at the bottom, so its upper edge reads 200 and then 50.
    EXPECT_FLOAT_EQ(barTop(), 200) << "a quarter of the container shows, from its top";
    view->jumpToBottom();
    EXPECT_FLOAT_EQ(barTop(), 50);
    view->setScrollBarEnabled(false);
    EXPECT_EQ(barTop(), -1.0f);
    // The recorder lives on this function's stack while the director goes on after the test body,
    // so it has to be taken out before the function returns.
    director()->setRenderer(nullptr);
}

TEST_F(WidgetTest, AFlickGlidesOnAfterTheFingerLifts) {
    ui::ScrollView* view = ui::ScrollView::create();
    view->setAnchorPoint(Vec2::ZERO);
    view->setContentSize(Size(200, 200));
    view->setInnerContainerSize(Size(200, 3000));
    scene->addChild(view);
    down(Vec2(100, 20));
    for (int y = 40; y <= 140; y += 20) {
        move(Vec2(100, float(y)));
        // A frame passes after each step of 20 units, so the drag has a speed that can carry on
        // after the finger lifts.
        frames(1);
    }
    up(Vec2(100, 140));
    // Taken right after the release as the base line. The container has to travel more than 50
    // units further with no finger on it.
    const float lifted = view->getInnerContainerPosition().y;
    frames(30);
    EXPECT_GT(view->getInnerContainerPosition().y, lifted + 50);
    view->setInertiaScrollEnabled(false);
}

TEST_F(WidgetTest, PageViewTurnsOnALongDragAndSettlesOnAShortOne) {
    ui::PageView* pages = ui::PageView::create();
    pages->setAnchorPoint(Vec2::ZERO);
    pages->setContentSize(Size(400, 300));
    scene->addChild(pages);
    for (int i = 0; i < 3; ++i) {
        pages->addPage(ui::Layout::create());
    }
    int turns = 0;
    pages->addEventListener([&](Ref*, ui::PageView::EventType) { ++turns; });
    // Drags in two halves with frames in between. The finger then rests for ten frames before it
    // lifts, so the distance decides and not a flick, and the last thirty frames let the page
    // settle before the checks.
    const auto drag = [&](float fromX, float toX) {
        down(Vec2(fromX, 150));
        move(Vec2((fromX + toX) / 2, 150));
        frames(10);
        move(Vec2(toX, 150));
        frames(10);
        up(Vec2(toX, 150));
        frames(30);
    };
    // Fifty units of a page 400 wide are too few to turn it, so the container slides back to 0.
    drag(300, 250);
    EXPECT_EQ(pages->getCurrentPageIndex(), 0);
    EXPECT_EQ(pages->getInnerContainerPosition().x, 0);
    // These 250 units are more than half a page, so the next page comes in and the container stops
    // one page width to the left, at -400.
    drag(350, 100);
    EXPECT_EQ(pages->getCurrentPageIndex(), 1);
    EXPECT_EQ(pages->getInnerContainerPosition().x, -400);
    // The two drags together give a single event, so sliding back to the same page is not reported
    // as a turn.
    EXPECT_EQ(turns, 1);
}

TEST_F(WidgetTest, FocusedTextFieldKeepsKeysFromOtherListeners) {
    auto* field = watched<ui::TextField>(scene);
    field->setMaxLength(4);
    field->setPasswordEnabled(true);
    std::vector<EventKeyboard::KeyCode> game;
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyPressed = [&](EventKeyboard::KeyCode code, Event*) { game.push_back(code); };
    dispatcher()->addEventListenerWithSceneGraphPriority(keys, scene);

    dispatcher()->handleKey(EventKeyboard::KeyCode::KEY_A, true);
    EXPECT_EQ(game.size(), 1u) << "without the focus keys go to the game";
    tap(kInside);
    ASSERT_TRUE(field->isAttached());
    // H, @, _ and ~ fill the limit of four, so Z is refused. Backspace then takes ~ away and 1
    // moves into its place, which gives "H@_1". Escape ends the editing.
    for (auto code : {EventKeyboard::KeyCode::KEY_CAPITAL_H, EventKeyboard::KeyCode::KEY_AT,
                      EventKeyboard::KeyCode::KEY_UNDERSCORE, EventKeyboard::KeyCode::KEY_TILDE,
                      EventKeyboard::KeyCode::KEY_Z, EventKeyboard::KeyCode::KEY_BACKSPACE,
                      EventKeyboard::KeyCode::KEY_1, EventKeyboard::KeyCode::KEY_ESCAPE}) {
        dispatcher()->handleKey(code, true);
        dispatcher()->handleKey(code, false);
    }
    EXPECT_EQ(game.size(), 1u) << "the back key ends the editing and stays with the box";
    EXPECT_FALSE(field->isAttached());
    EXPECT_EQ(field->getString(), "H@_1");
    // The mask has one star per character and stays after the focus is gone.
    EXPECT_EQ(field->getShownText(), "****");
    // With the editing over, keys reach the other listener again and its count goes from 1 to 2.
    dispatcher()->handleKey(EventKeyboard::KeyCode::KEY_B, true);
    EXPECT_EQ(game.size(), 2u);
}

TEST_F(WidgetTest, FocusedTextBoxesTakeTheWindowsTextOnceEvenWhenAKeyTypedItToo) {
    using KeyCode = EventKeyboard::KeyCode;
    ui::EditBox* field = ui::EditBox::create(Size(100, 50));
    field->setAnchorPoint(Vec2::ZERO);
    field->setPosition(Vec2(100, 100));
    scene->addChild(field);
    // The event carries a pointer to the string. The parameter lives until the dispatch returns,
    // so listeners can read it during the call.
    const auto text = [&](std::string utf8) {
        dispatcher()->dispatchCustomEvent(InputRouter::TEXT_INPUT_EVENT, &utf8);
    };
    text("무시");
    EXPECT_EQ(field->getString(), "") << "without the focus";
    tap(kInside);
    ASSERT_TRUE(field->isAttached());
    text("한글");
    // The key and the text that follows stand for the same letter within one frame, so only one
    // "a" is kept.
    dispatcher()->handleKey(KeyCode::KEY_A, true);
    text("a");
    // Here the text differs from the key's letter, and the field keeps the text and drops the "r".
    dispatcher()->handleKey(KeyCode::KEY_R, true);
    text("가");
    dispatcher()->handleKey(KeyCode::KEY_B, true);
    // A frame passes between the key and the text, so they count as two separate inputs and both
    // letters stay: "bb".
    frames(1);
    text("b");
    EXPECT_EQ(field->getString(), "한글a가bb")
        << "a key and its text in one frame type once; an input method's text replaces the key's letter";
}

TEST_F(WidgetTest, TextFieldCountsAndDeletesWholeCharacters) {
    auto* field = watched<ui::TextField>(scene);
    // The limit counts characters and not bytes. Each of these syllables takes three bytes in
    // UTF-8, so the three that are kept fill nine bytes and the fourth is dropped.
    field->setMaxLength(3);
    field->insertText("가나다라");
    EXPECT_EQ(field->getString(), "가나다");
    // Deleting has to remove all three bytes of the last syllable; taking one byte would leave
    // broken text.
    field->deleteBackward();
    EXPECT_EQ(field->getString(), "가나");
    tap(kInside);
    tap(Vec2(600, 600));
    EXPECT_FALSE(field->isAttached()) << "a touch elsewhere ends the editing";
}

// Writes each call down as one string, so a test can compare the order of the calls and the text
// they carry in one go.
struct Delegate : ui::EditBoxDelegate {
    std::vector<std::string> heard;
    void editBoxEditingDidBegin(ui::EditBox*) override { heard.push_back("begin"); }
    void editBoxEditingDidEnd(ui::EditBox*) override { heard.push_back("end"); }
    void editBoxTextChanged(ui::EditBox*, const std::string& text) override {
        heard.push_back("text " + text);
    }
    // Reads the text from the box at the moment of the call, which shows that it is still there
    // after the editing has ended.
    void editBoxReturn(ui::EditBox* box) override { heard.push_back("return " + box->getText()); }
};

TEST_F(WidgetTest, EditBoxTellsItsDelegateAndMasksAPassword) {
    ui::EditBox* box = ui::EditBox::create(Size(100, 50));
    box->setAnchorPoint(Vec2::ZERO);
    box->setPosition(Vec2(100, 100));
    scene->addChild(box);
    Delegate delegate;
    box->setDelegate(&delegate);
    box->setInputFlag(ui::EditBox::InputFlag::PASSWORD);
    tap(kInside);
    dispatcher()->handleKey(EventKeyboard::KeyCode::KEY_X, true);
    dispatcher()->handleKey(EventKeyboard::KeyCode::KEY_RETURN, true);
    // The return key first ends the editing and then reports the return. The delegate gets the
    // plain "x", while the box shows only a star.
    EXPECT_EQ(delegate.heard, (std::vector<std::string>{"begin", "text x", "end", "return x"}));
    EXPECT_EQ(box->getShownText(), "*");
    EXPECT_EQ(box->getContentSize(), Size(100, 50));
}

} // namespace
