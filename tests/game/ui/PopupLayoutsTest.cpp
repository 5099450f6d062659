/*
 * Checks the popup, waiting and console layouts against tables of the nodes, texts and clips
 * expected in them. The first test loads the layouts one after another and compares them with
 * their LayoutNeeds row; the second looks into the console's command list down to the parts of its
 * first row. Both run on the UiTest fixture, whose list of assertion lines also shows whether
 * loading itself complained.
 */
#include "UiTestSupport.h"

#include "engine/base/RefPtr.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class PopupLayouts : public uitest::UiTest {};

// Each layout with the nodes its layer looks up, of the kind the layer casts them to, and its clips.
struct LayoutNeeds {
    const char* file;
    // Looked up as plain nodes, so their kind is not checked.
    std::vector<std::string> nodes;
    // Looked up as Text, apart from the nodes above.
    std::vector<std::string> texts;
    // May be empty, in which case the layout needs no timeline.
    std::vector<std::string> clips;
};

} // namespace

TEST_F(PopupLayouts, EveryPopupLayoutHoldsTheNodesItsLayerFinds) {
    const LayoutNeeds layouts[] = {
        {"common/popup/common_popup.csb",
         {"okBtn0", "okBtn1", "cancelBtn", "csb_btn_close", "onlyOk", "okCancel", "img_asset_1",
          "img_asset_type", "img_asset_2", "img_asset_type_0", "img_asset_type_1"},
         {"text_title", "text_info", "text_asset_amount", "text_asset_amount_0", "text_asset_amount_1"},
         {"show", "close"}},
        {"common/popup/textfield_popup.csb",
         {"closeBtn", "okBtn0", "onlyOk", "okCancel", "Image_1", "Image_5"},
         {"Text_Title", "Text_Content", "edit_box_font_info"},
         {"show"}},
        {"common/network_waiting.csb", {"back", "loading"}, {"WAITING_FOR_RESPONSE"}, {}},
        {"common/cheat_layer.csb",
         {"btn_setting", "btn_close", "node_root", "node_keypad", "btn_0", "btn_9", "btn_space", "btn_enter"},
         {"text_command", "text_result", "text_cursor", "text_notice"},
         {}},
    };
    for (const LayoutNeeds& layout : layouts) {
        SCOPED_TRACE(layout.file);
        // The tree is not added to the scene, so the RefPtr is what holds it while its nodes are
        // looked up.
        engine::RefPtr<engine::Node> root = engine::CsbLoader::createNode(layout.file);
        ASSERT_NE(root.get(), nullptr) << engine::CsbLoader::getLastError();
        for (const std::string& name : layout.nodes) {
            EXPECT_NE(root->getChildByName(name), nullptr) << name;
        }
        for (const std::string& name : layout.texts) {
            EXPECT_NE(root->getChildByName<engine::ui::Text>(name), nullptr) << name;
        }
        engine::RefPtr<engine::ActionTimeline> timeline = engine::CsbLoader::createTimeline(layout.file);
        for (const std::string& clip : layout.clips) {
            // Asserted inside the loop on purpose of the empty lists: network_waiting.csb names no
            // clip and passes with or without a timeline, while a layout that names one must have
            // it.
            ASSERT_NE(timeline.get(), nullptr);
            EXPECT_TRUE(timeline->IsAnimationInfoExists(clip)) << clip;
        }
    }
    // The fixture gathers log lines that contain "assertion failed"; loading the four layouts must
    // have added none.
    EXPECT_TRUE(assertions.empty());
}

TEST_F(PopupLayouts, TheConsoleListsItsCommandsFromOneButtonRow) {
    engine::RefPtr<engine::Node> root = engine::CsbLoader::createNode("common/cheat_layer.csb");
    ASSERT_NE(root.get(), nullptr) << engine::CsbLoader::getLastError();
    EXPECT_NE(root->getChildByName<engine::ui::ScrollView>("listview_for_clipping"), nullptr);
    auto* commands = root->getChildByName<engine::ui::ListView>("listview_commands");
    ASSERT_NE(commands, nullptr);
    // Row 0 must exist before its parts are looked up, since the next lines dereference it. Its
    // button and text are searched from the row and not from the root, so nodes of the same names
    // elsewhere in the layout cannot satisfy the check.
    ASSERT_NE(commands->getItem(0), nullptr);
    EXPECT_NE(commands->getItem(0)->getChildByName<engine::ui::Button>("img_btn"), nullptr);
    EXPECT_NE(commands->getItem(0)->getChildByName<engine::ui::Text>("text"), nullptr);
}
