/*
 * Loads each out-game layout listed in a table and checks that it still holds the named nodes and
 * clips its screen relies on. A single test walks the table: it builds the node tree, looks up
 * each path through find(), then plays each clip on the layout's timeline and waits for its end
 * callback. Meanwhile the fixture's log sink collects complaints that do not stop the loading, and
 * the test fails at the end if that list has an entry.
 */
#include "../ui/UiTestSupport.h"

#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every node that a screen's code looks up by name, and the clips it plays and waits for.
struct ScreenLayout {
    const char* file;
    std::vector<std::string> nodes;
    std::vector<std::string> clips;
};

const ScreenLayout kLayouts[] = {
    {"common/outgame_common_bar.csb",
     {"node_gold", "node_gold/text_value", "node_gold/btn_buy", "node_ticket", "node_ticket/text_value",
      "node_ticket/text_remained_time", "node_ticket/btn_buy", "btn_back", "csb_btn_shop",
      "csb_btn_achievement", "csb_gift_mark_loop", "csb_btn_ranking", "text_title", "text_main_title",
      "text_sub_title"},
     {"show"}},
    {"splash/logo.csb", {}, {"logo"}},
    {"splash/login.csb",
     {"btn_login", "btn_guest", "progress_loading", "text_dots", "listview_history/row/text_login_step",
      "listview_history/row/img_check", "node_loading_text", "UI_CONNECTING", "bg_transparent"},
     {"show"}},
    {"setting/setting_popup.csb",
     {"csb_close_button", "text_user_id", "csb_account_info", "csb_save_button", "csb_logout_button",
      "csb_bgm_button", "csb_effect_button", "node_joystick/img_radio_left", "node_joystick/img_radio_right",
      "csb_credit_button", "csb_rating_button", "csb_coupon_button", "csb_cafe_button"},
     {"show", "close"}},
    {"setting/credit_popup.csb", {"csb_close_button"}, {"show", "close"}},
    {"home/home.csb",
     {"btn_play", "csb_setting_button", "img_title_en", "img_title_kr", "img_subtitle_en", "img_subtitle_kr"},
     {"show"}},
    {"loading/loading.csb", {"text_percent", "progress_bar", "image_loading", "text_tip"}, {"show"}},
    {"splash/login_with_firebase.csb",
     {"csb_register_button", "csb_login_button", "btn_logout", "btn_login_with_google_play",
      "node_email/img_editbox_rect", "node_email/text_editbox_font", "node_password/img_editbox_rect",
      "node_password/text_editbox_font", "node_progress/progress_loading"},
     {"show"}},
};

// Layout faults that do not stop the loader (a missing picture, an unknown clip) are written down.
class ScreenLayouts : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The match is by substring, so any log line with "not found" in it counts as a fault,
        // whoever wrote it.
        engine::setLogSink([this](std::string_view line) {
            if (line.find("layout error") != std::string_view::npos ||
                line.find("no clip") != std::string_view::npos ||
                line.find("not found") != std::string_view::npos) {
                faults.emplace_back(line);
            }
        });
    }
    std::vector<std::string> faults;
};

// A path "a/b" finds b somewhere below a, as the screens look their nodes up.
engine::Node* find(engine::Node* root, const std::string& path) {
    engine::Node* node = root;
    size_t start = 0;
    // For "node_gold/text_value" the first pass takes the 9 characters before the slash and sets
    // start to 10; the second finds no slash, takes the rest and stops. A missing step makes node
    // null, which ends the walk and becomes the result.
    while (node != nullptr && start <= path.size()) {
        const size_t slash = path.find('/', start);
        const std::string name =
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        node = node->getChildByName(name);
        if (slash == std::string::npos) {
            break;
        }
        start = slash + 1;
    }
    return node;
}

TEST_F(ScreenLayouts, EachLayoutHasTheNodesItsScreenFindsAndClipsThatEnd) {
    for (const ScreenLayout& layout : kLayouts) {
        // A layout that cannot be loaded ends the test at once, while a missing node is only
        // noted, so one run lists every missing path of the layouts it reaches.
        engine::Node* root = engine::CsbLoader::createNode(layout.file);
        ASSERT_NE(root, nullptr) << engine::CsbLoader::getLastError();
        scene->addChild(root);
        for (const std::string& path : layout.nodes) {
            EXPECT_NE(find(root, path), nullptr) << layout.file << ": " << path;
        }
        // Each entry of this table has at least one clip, so a timeline is demanded without
        // asking.
        engine::ActionTimeline* timeline = engine::CsbLoader::createTimeline(layout.file);
        ASSERT_NE(timeline, nullptr) << layout.file;
        root->runAction(timeline);
        for (const std::string& clip : layout.clips) {
            // A count and not a flag: 0 means that the clip did not end within the 240 frames, 2
            // that its callback fired twice.
            int ended = 0;
            timeline->setAnimationEndCallFunc(clip, [&ended] { ++ended; });
            timeline->play(clip, false);
            frames(240);
            EXPECT_EQ(ended, 1) << layout.file << ": " << clip;
        }
        root->removeFromParent();
    }
    EXPECT_TRUE(faults.empty()) << (faults.empty() ? std::string() : faults.front());
}

} // namespace
