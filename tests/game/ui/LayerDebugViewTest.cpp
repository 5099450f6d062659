/*
 * Checks the on-screen debug view: its ring of ten log lines, the switches that filter them, the
 * resolution toggle, the dump board and the database bench. Lines go into the ring through
 * outputDebugString and reach the labels when printRemainedLogDatas runs, so the tests print
 * before they read. Clicks are sent straight to OnBtnClick by callback name. The switches are read
 * from a key-value store whose folder is set by an environment variable, which the fixture
 * redirects and then restores.
 */
#include "UiTestSupport.h"

#include "engine/files/UserDefault.h"
#include "engine/support/TempDir.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/Text.h"
#include "ui/LayerDebugView.h"
#include "ui/UiEditBox.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The view keeps its switches in the key-value store; each test gets a store of its own in a fresh
// data folder, so that neither the player's settings nor other tests reach it.
class DebugView : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        const char* kept = std::getenv("XDG_DATA_HOME");
        hadDataHome = kept != nullptr;
        // The value is copied because the setenv call that follows may invalidate the pointer from
        // getenv. The flag beside it tells an unset variable from an empty one.
        keptDataHome = kept != nullptr ? kept : "";
        ::setenv("XDG_DATA_HOME", data.path().c_str(), 1);
        // The store is reloaded after the variable has changed and before the view is created, so
        // that the view starts from the empty store.
        engine::UserDefault::getInstance()->reload();
        view = LayerDebugView::create();
        ASSERT_NE(view, nullptr);
        scene->addChild(view);
    }
    void TearDown() override {
        hadDataHome ? ::setenv("XDG_DATA_HOME", keptDataHome.c_str(), 1) : ::unsetenv("XDG_DATA_HOME");
        // Without this reload the store, a singleton, would go on holding this test's values.
        engine::UserDefault::getInstance()->reload();
        UiTest::TearDown();
    }
    std::string line(int i) const {
        return text(view->getChildByName("node_logs"), "text_" + std::to_string(i));
    }
    static std::string text(engine::Node* parent, const std::string& name) {
        return parent->getChildByName<engine::ui::Text>(name)->getString();
    }
    engine::Vec2 marker() const { return view->getChildByName("recent_log_indicator")->getPosition(); }
    engine::Vec2 labelAt(int i) const {
        return view->getChildByName("node_logs")->getChildByName("text_" + std::to_string(i))->getPosition();
    }
    void click(const std::string& callback) { view->OnBtnClick(nullptr, callback, engine::Value()); }
    // Types text into the bench's box held by node and presses return.
    void type(const std::string& node, const std::string& text) {
        engine::Node* holder = view->getChildByName(node);
        UiEditBox* box = nullptr;
        // Takes the first child that is a UiEditBox; the holder may have other children.
        for (engine::Node* child : holder->getChildren()) {
            box = box != nullptr ? box : dynamic_cast<UiEditBox*>(child);
        }
        ASSERT_NE(box, nullptr) << node;
        box->setText(text);
        // Setting the text does not by itself tell the view about it, so the return event is sent
        // by hand.
        view->editBoxReturn(box);
    }
    std::vector<std::string> logged() {
        // Brings the waiting lines onto the labels first; otherwise the labels would still show
        // the state of the last print.
        view->printRemainedLogDatas();
        std::vector<std::string> lines;
        lines.reserve(10);
        for (int i = 0; i < 10; ++i) {
            lines.push_back(line(i));
        }
        return lines;
    }

    // Destroyed with the fixture, which is after TearDown has pointed the store back to the
    // earlier folder.
    enginetest::TempDir data;
    bool hadDataHome = false;
    std::string keptDataHome;
    LayerDebugView* view = nullptr;
};

TEST_F(DebugView, TheRingKeepsTheLastLinesAndMarksTheNewest) {
    for (int i = 1; i <= 11; ++i) {
        view->outputDebugString(DEBUG_LOG_NORMAL, SUB_DEBUG_LOG_COMMON, "line %d", i);
    }
    view->printRemainedLogDatas();
    EXPECT_EQ(line(0), "[COMMON] line 11");
    for (int i = 1; i <= 9; ++i) {
        EXPECT_EQ(line(i), "[COMMON] line " + std::to_string(i + 1));
    }
    EXPECT_EQ(marker(), labelAt(0));

    click("clear_logs");
    EXPECT_EQ(line(0), "");
    // With no newest line to point at, the marker is parked far outside the screen.
    EXPECT_EQ(marker(), engine::Vec2(-1000.0f, -1000.0f));
    view->outputDebugString(DEBUG_LOG_F, SUB_DEBUG_LOG_DB, "after clearing");
    view->printRemainedLogDatas();
    EXPECT_EQ(line(0), "[DB] after clearing") << "a level and a topic that nothing uses still show";
    EXPECT_EQ(line(1), "");
    EXPECT_EQ(marker(), labelAt(0));
}

TEST_F(DebugView, CoveredLinesStepAsideAndReturnWithWhatArrivedMeanwhile) {
    engine::Node* logs = view->getChildByName("node_logs");
    // While covered, the view still takes in lines but hides both the labels and the marker.
    view->setLogsCovered(true);
    view->outputDebugString(DEBUG_LOG_NORMAL, SUB_DEBUG_LOG_COMMON, "while covered");
    view->printRemainedLogDatas();
    EXPECT_FALSE(logs->isVisible());
    EXPECT_FALSE(view->getChildByName("recent_log_indicator")->isVisible());
    view->setLogsCovered(false);
    EXPECT_TRUE(logs->isVisible());
    EXPECT_EQ(line(0), "[COMMON] while covered");
}

TEST_F(DebugView, SwitchedOffLinesCostNothingAndLongLinesAreCut) {
    view->OnCheckBoxClick(nullptr, engine::ui::CheckBox::EventType::UNSELECTED, "debug_log_type_5");
    view->OnCheckBoxClick(nullptr, engine::ui::CheckBox::EventType::UNSELECTED, "sub_debug_log_type_6");
    // The default passed here is true, so false proves that the switch was really written to the
    // store.
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey("enableDebugLog_D", true));
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey("enableSubDebugLog_COMMON", true));
    // Each of the first two lines fails one switch: this one has its level off, the next its
    // topic. The third passes both and so lands in slot 0.
    view->outputDebugString(DEBUG_LOG_DETAIL, SUB_DEBUG_LOG_GPGS, "detail");
    view->outputDebugString(DEBUG_LOG_ERROR, SUB_DEBUG_LOG_COMMON, "common");
    view->outputDebugString(DEBUG_LOG_ERROR, SUB_DEBUG_LOG_GPGS, "%s", std::string(600, 'x').c_str());
    const std::vector<std::string> lines = logged();
    // The message is cut to 511 characters, and the topic prefix comes on top of that.
    EXPECT_EQ(lines[0], "[GPGS] " + std::string(511, 'x')) << "the switched-off lines took no slot";
    EXPECT_EQ(lines[1], "");

    // The main switch stops lines even when their level and topic are on, so slot 1 stays empty.
    view->OnCheckBoxClick(nullptr, engine::ui::CheckBox::EventType::UNSELECTED, "log_on_off");
    view->outputDebugString(DEBUG_LOG_ERROR, SUB_DEBUG_LOG_GPGS, "console off");
    EXPECT_EQ(logged()[1], "");
}

TEST_F(DebugView, TheResolutionStepsThroughTheFivePolicies) {
    // A fresh store starts at policy 2. The clicks lead to 3, then 4, then round to 0, and last to
    // 1.
    click("resolution_toggle");
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("resolution_policy", -1), 3);
    EXPECT_EQ(logged()[0], "[OUT_GAME] Resolution Poilicy [2 -> 3]");
    click("resolution_toggle");
    click("resolution_toggle");
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("resolution_policy", -1), 0);
    click("resolution_toggle");
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("resolution_policy", -1), 1);
}

TEST_F(DebugView, TheDumpFillsTheBoardLabelsInTurnAndNeverStopsTheGame) {
    engine::Node* board = view->getChildByName("node_black_board");
    EXPECT_FALSE(board->isVisible());
    const struct {
        size_t length;
        size_t shown[3];
    } cases[] = {
        {17000, {17000, 0, 0}},
        {17001, {17000, 1, 0}},
        {34001, {17000, 17000, 1}},
        {60000, {17000, 17000, 17000}},
    };
    for (const auto& c : cases) {
        view->setDumpData(std::string(c.length, 'd'));
        click("show_dump");
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(text(board, "text_board_string_" + std::to_string(i)).size(), c.shown[i])
                << c.length << " characters, label " << i;
        }
    }
    EXPECT_TRUE(board->isVisible());
    EXPECT_TRUE(stops.empty()) << "an oversized dump shows what fits";
    click("close_black_board");
    EXPECT_FALSE(board->isVisible());
}

TEST_F(DebugView, TheBenchRefusesBadInputWithALogLine) {
    click("setting");
    click("toggle_db_test");
    EXPECT_TRUE(view->getChildByName("img_db_test_bg")->isVisible());
    EXPECT_EQ(view->getChildByName("node_logs")->getLocalZOrder(), 1);

    // The comparison is case-sensitive, so "TRUE" is refused with a log line.
    type("node_value", "TRUE");
    click("db_set_bool");
    EXPECT_EQ(logged()[0], "[FIREBASE] You can use `true`, `false`, `1`, `0`.");

    // The value 1 is accepted, so this click gets as far as the path check and logs its refusal in
    // slot 1. The query fills slot 2 and db_set_int slot 3, which is why index 3 is read below.
    type("node_value", "1");
    click("db_set_bool");
    click("db_query");
    EXPECT_EQ(logged()[1], "[FIREBASE] A path must begin with `/`. (path: )") << "nothing typed yet";
    type("node_path", "users/$uid");
    click("db_set_int");
    EXPECT_EQ(logged()[3], "[FIREBASE] A path must begin with `/`. (path: users/$uid)");
    EXPECT_TRUE(stops.empty());

    click("setting");
    EXPECT_FALSE(view->getChildByName("node_setting")->isVisible());
    EXPECT_FALSE(view->getChildByName("img_db_test_bg")->isVisible())
        << "hiding the settings hides the bench";
}

TEST_F(DebugView, ClearedPathShowsItsDefaultAgain) {
    // An empty entry makes the box show "/", but the stored path stays empty, so the push is still
    // refused with an empty path in the message.
    type("node_path", "");
    engine::Node* holder = view->getChildByName("node_path");
    for (engine::Node* child : holder->getChildren()) {
        if (auto* box = dynamic_cast<UiEditBox*>(child)) {
            EXPECT_EQ(box->getText(), "/");
        }
    }
    click("db_push");
    EXPECT_EQ(logged()[0], "[FIREBASE] A path must begin with `/`. (path: )")
        << "the shown default is not typed text";
}

} // namespace
