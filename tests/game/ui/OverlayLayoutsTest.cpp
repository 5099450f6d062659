/*
 * Loads the tooltip and debug view layouts through CsbLoader and asserts that a lookup by name
 * finds the nodes listed for each. A table pairs a layout file with its names and one loop runs
 * through it; a second loop asks the timelines of two tooltip layouts for their clips. The UiTest
 * fixture points the search path at the built resources, so the shipped layouts are what gets
 * loaded.
 */
#include "UiTestSupport.h"

#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class OverlayLayouts : public uitest::UiTest {};

// The nodes that the debug view and the tooltip layer look up by name; a missing one silently drops a
// control or a text place.
TEST_F(OverlayLayouts, CarryEveryNodeTheirLayersLookUp) {
    struct Case {
        const char* file;
        std::vector<std::string> names;
    };
    // The names are plain strings with no tie to the code that looks them up. Renaming a node in a
    // layout therefore means changing it here and in the layer as well, and a new lookup is
    // covered once its name is added.
    const std::vector<Case> cases = {
        {"common/tooltip/tooltip.csb", {"tooltip_s", "Text_1"}},
        {"common/tooltip/tooltip_m1.csb",
         {"tooltip_m", "Text_statname01", "Text_stat01", "Text_statup01", "Text_statname02", "Text_stat02",
          "Text_statup02", "Text_statname03", "Text_stat03", "Text_statup03", "Text_statname01_0"}},
        {"common/tooltip/tooltip_m2.csb",
         {"tooltip_m", "Text_statname01", "Text_statup03", "Text_statname01_0_0", "Text_statname01_0"}},
        {"common/debug_view.csb",
         {"btn_setting",
          "btn_clear_logs",
          "btn_sign_out",
          "btn_remove_db",
          "btn_resolution_toggle",
          "node_logs",
          "recent_log_indicator",
          "text_0",
          "text_9",
          "node_setting",
          "node_log_on_off",
          "node_visual_touch_on_off",
          "node_log_type_0",
          "node_log_type_5",
          "listview_sub_log_types",
          "slider_log_x_coord",
          "slider_log_opacity",
          "node_black_board",
          "text_board_string_0",
          "text_board_string_2",
          "img_close",
          "btn_show_gpg_db_dump",
          "img_db_test_bg",
          "text_uid",
          "node_path",
          "node_value",
          "img_editbox_rect",
          "text_editbox_font",
          "btn_db_test",
          "btn_push",
          "btn_add_listener",
          "btn_query",
          "btn_set_vector",
          "btn_set_string",
          "btn_set_bool",
          "btn_set_int",
          "btn_set_double",
          "btn_go_offline",
          "btn_go_online"}},
    };
    for (const Case& c : cases) {
        engine::Node* root = engine::CsbLoader::createNode(c.file);
        // A layout that does not load ends the test here, because the lookups below would
        // dereference null; the loader's last error goes into the message.
        ASSERT_NE(root, nullptr) << c.file << ": " << engine::CsbLoader::getLastError();
        for (const std::string& name : c.names) {
            // EXPECT keeps the loop going, so one run reports every listed name that a layout
            // lacks.
            EXPECT_NE(root->getChildByName(name), nullptr) << c.file << " lacks " << name;
        }
    }
    // The tooltips play their show clips by these names.
    for (const char* file : {"common/tooltip/tooltip.csb", "common/tooltip/tooltip_m1.csb"}) {
        // Clips belong to the timeline, which is created apart from the node tree, so finding the
        // nodes says nothing about them.
        engine::ActionTimeline* timeline = engine::CsbLoader::createTimeline(file);
        ASSERT_NE(timeline, nullptr) << file;
        EXPECT_TRUE(timeline->IsAnimationInfoExists("on")) << file;
        EXPECT_TRUE(timeline->IsAnimationInfoExists("fadein")) << file;
    }
}

} // namespace
