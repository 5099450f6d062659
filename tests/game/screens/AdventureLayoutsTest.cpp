#include "../ui/UiTestSupport.h"

#include "engine/layout/ActionTimeline.h"
#include "engine/layout/CsbLoader.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A shipped layout with the nodes its screen looks up and the clips it plays.
struct LayoutNeeds {
    const char* file;
    std::vector<std::string> nodes;
    std::vector<std::string> clips;
};

std::vector<std::string> numbered(const std::string& format, int from, int to) {
    std::vector<std::string> names;
    for (int i = from; i <= to; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, format.c_str(), i);
        names.emplace_back(name);
    }
    return names;
}

std::vector<std::string> join(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::vector<LayoutNeeds>& layouts() {
    static const std::vector<LayoutNeeds> needs = {
        {"common/popup/simple_info_popup.csb",
         {"csb_btn_close", "text_title", "text_info"},
         {"show", "close"}},
        {"stage_list/item_info_popup.csb",
         {"csb_btn_close", "node_item_0", "node_item_1", "img_item_icon", "text_desc"},
         {"show", "close"}},
        {"out_game/item_get.csb",
         join(join({"node_sub_effects", "node_pos_0", "text_desc", "img_btn_close"},
                   numbered("node_for_%d", 1, 4)),
              {"csb_item_icon", "node_effect"}),
         {"show", "close"}},
        {"stage_list/adventure_ready_popup.csb",
         {"text_title", "text_difficulty", "img_difficulty_back", "node_star_0", "node_star_1", "node_star_2",
          "img_star", "text_target_score", "text_owned_coin", "csb_close_button", "csb_start_button",
          "node_ticket_info", "img_balloon", "text_count", "csb_info_btn", "csb_item_0", "csb_item_1"},
         {"show", "close"}},
        {"stage_list/paid_ingame_item.csb",
         {"img_touch_box", "node_price", "text_price", "node_amount", "text_amount", "img_item_icon"},
         {"checked", "not_checked", "to_checked", "to_not_checked"}},
        {"game_result/adventure_clear.csb",
         {"text_chapter_stage", "text_difficulty", "img_score_bg", "text_value", "csb_btn_home",
          "csb_btn_stage_list", "csb_btn_next_stage", "csb_btn_replay", "node_reward_1", "node_reward_2",
          "node_reward_3", "csb_reward_item_0", "csb_reward_item_2", "star_0", "star_1", "star_2", "btn",
          "img_icon"},
         {"show"}},
        {"game_result/adventure_defeat.csb",
         {"text_chapter_stage", "text_difficulty", "csb_btn_home", "csb_btn_stage_list", "csb_btn_replay",
          "csb_reward_item", "node_reward_1"},
         {"show"}},
        {"stage_list/stage_list.csb",
         join({"dummy_asset_ui", "btn_left_arrow", "btn_right_arrow"}, numbered("csb_stage_%d", 1, 10)),
         {"show", "prev_0", "prev_1", "next_0", "next_1"}},
        {"stage_list/chapter_list.csb",
         join({"dummy_asset_ui", "listview"}, numbered("csb_chapter_%d", 1, 40)),
         {}},
        {"stage_list/stage_button.csb",
         {"node_locked_stage", "node_new_stage", "node_cleared_stage", "img_btn", "bmtext_stage_no",
          "img_star"},
         {"locked_stage_idle", "new_stage_idle", "cleared_stage_idle", "locked_stage_touch",
          "new_stage_touch", "cleared_stage_touch"}},
        {"stage_list/chapter_button.csb",
         {"node_locked_chapter", "node_new_chapter", "node_cleared_chapter", "img_btn", "bmtext_chapter_no",
          "img_star", "node_for_effect"},
         {"locked_chapter_idle", "new_chapter_idle", "cleared_chapter_idle", "locked_chapter_touch",
          "new_chapter_touch", "cleared_chapter_touch"}},
    };
    return needs;
}

class AdventureLayouts : public uitest::UiTest {};

TEST_F(AdventureLayouts, EveryLayoutHoldsItsNodesAndClips) {
    for (const LayoutNeeds& layout : layouts()) {
        SCOPED_TRACE(layout.file);
        engine::Node* root = engine::CsbLoader::createNode(layout.file);
        ASSERT_NE(root, nullptr) << engine::CsbLoader::getLastError();
        scene->addChild(root);
        for (const std::string& name : layout.nodes) {
            EXPECT_NE(root->getChildByName(name), nullptr) << name;
        }
        engine::ActionTimeline* timeline = engine::CsbLoader::createTimeline(layout.file);
        ASSERT_NE(timeline, nullptr);
        for (const std::string& clip : layout.clips) {
            EXPECT_TRUE(timeline->IsAnimationInfoExists(clip)) << clip;
        }
    }
}

TEST_F(AdventureLayouts, ItemGroupsHoldOneSlotPerItem) {
    engine::Node* root = engine::CsbLoader::createNode("out_game/item_get.csb");
    ASSERT_NE(root, nullptr);
    scene->addChild(root);
    for (int n = 1; n <= 4; ++n) {
        engine::Node* group = root->getChildByName("node_for_" + std::to_string(n));
        ASSERT_NE(group, nullptr);
        for (int k = 0; k < n; ++k) {
            engine::Node* slot = group->getChildByName("node_item_" + std::to_string(k));
            ASSERT_NE(slot, nullptr) << n << "/" << k;
            EXPECT_NE(slot->getChildByName("csb_item_icon"), nullptr);
            EXPECT_NE(slot->getChildByName("node_effect"), nullptr);
        }
        EXPECT_EQ(group->getChildByName("node_item_" + std::to_string(n)), nullptr);
    }
    EXPECT_EQ(root->getChildByName("node_for_5"), nullptr) << "the popup takes groups up to the first gap";
}

} // namespace
