/*
 * Checks the shipped layout files on their own, without building any unit. unitLayouts lists what
 * is expected of each file; the first test walks that list, loads the node tree and the timeline
 * of each layout and looks the names up, nested ones through findNode. The second test measures
 * the beam of the laser enemy against its box. The fixture points the search paths at the resource
 * folder for the length of a test and then puts them back.
 */
#include "engine/files/FileUtils.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/CsbLoader.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

// Every unit's layout as the units use it: it loads with its timeline, holds the nodes its unit looks
// up by name and the clips its unit plays, and its collision box is a square that is not empty.
namespace {

// Clips and nodes may be left empty when nothing is expected by name. Entries that stop after the
// nodes keep the default and must have a collision box; the two kits switch it off.
struct UnitLayout {
    std::string path;
    std::vector<std::string> clips;
    std::vector<std::string> nodes;
    bool hasCollisionBox = true;
};

std::vector<UnitLayout> unitLayouts() {
    std::vector<UnitLayout> all = {
        {"game_object/cha_0.csb", {"stop", "run", "jump"}, {}},
        {"game_object/player_kit.csb",
         {},
         {"fake_root", "node_non_rotation", "node_rotation", "moving_direction", "node_player",
          "node_top_effect", "node_bottom_effect", "spell_effect_0", "spell_effect_3",
          "node_0/remained_time_gage", "node_3/remained_time_gage"},
         false},
        {"game_object/enemy_departure.csb", {"play"}, {}},
        {"game_object/enemy_destination_normal.csb", {"play"}, {}},
        {"game_object/moving_enemy_0.csb", {"walk"}, {}},
        {"game_object/jump_point/jump_point_0.csb", {"do"}, {}},
        {"game_object/jump_point/landing_point_0.csb", {"play"}, {}},
        {"game_object/button/button_0.csb", {"ready", "pushed"}, {}},
        {"game_object/button/button_1.csb", {"ready", "pushed"}, {}},
        {"game_object/button/button_2.csb",
         {"ready", "pushed"},
         {"img_button_pushed", "img_button_ready", "text_pushed", "text_ready"}},
        {"game_object/laser_enemy/laser_enemy_0.csb",
         {"idle"},
         {"node_beam", "node_beam/laser_beam", "node_idle_on_fire", "collision_rect_beam"}},
        {"game_object/fixed_enemy/fixed_enemy_2.csb", {"idle"}, {}},
        {"game_object/enemy_kit.csb",
         {},
         {"node_for_scale", "fake_root", "node_for_scale/node_player", "node_bottom", "node_top"},
         false},
    };
    // Numbered families, 0 to 2: items, both ends of a portal and neutral objects. A new variant
    // is checked only once this bound is raised.
    for (int i = 0; i < 3; ++i) {
        all.push_back({"game_object/item_" + std::to_string(i) + ".csb", {"idle", "got"}, {}});
        all.push_back({"game_object/portal/portal_src_" + std::to_string(i) + ".csb", {"play"}, {}});
        all.push_back({"game_object/portal/portal_dst_" + std::to_string(i) + ".csb", {"play"}, {}});
        all.push_back(
            {"game_object/neutral_object/neutral_object_" + std::to_string(i) + ".csb", {"idle"}, {}});
    }
    // Number 2 is missing here because the table above already lists it with its idle clip; the
    // other three need no clip.
    for (int i : {0, 1, 3}) {
        all.push_back({"game_object/fixed_enemy/fixed_enemy_" + std::to_string(i) + ".csb", {}, {}});
    }
    // Characters and bullets come in pairs with the same number. Each character also needs the
    // bullet_pos node.
    for (int i = 0; i < 5; ++i) {
        all.push_back(
            {"game_object/character_" + std::to_string(i) + ".csb", {"idle", "fire"}, {"bullet_pos"}});
        all.push_back({"game_object/bullet_" + std::to_string(i) + ".csb", {"bullet", "bomb"}, {}});
    }
    return all;
}

// A name as the layout tests write it: "parent/child" is a child somewhere below a parent.
engine::Node* findNode(engine::Node* root, const std::string& path) {
    engine::Node* at = root;
    size_t start = 0;
    // For "node_beam/laser_beam" the first pass finds the slash at 9 and looks up "node_beam"; the
    // second starts at 10, finds no slash, looks up the rest and leaves the loop. A missing parent
    // makes the node null and ends the loop, so the result is null too.
    while (at != nullptr && start <= path.size()) {
        const size_t slash = path.find('/', start);
        const std::string name =
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        at = at->getChildByName(name);
        if (slash == std::string::npos) {
            break;
        }
        start = slash + 1;
    }
    return at;
}

class UnitLayouts : public ::testing::Test {
protected:
    void SetUp() override {
        files = engine::FileUtils::getInstance();
        keptPaths = files->getSearchPaths();
        // Replaces the whole list, so a layout from another folder cannot hide one that is missing
        // from the resources.
        files->setSearchPaths({ORVIK_RES_DIR});
    }
    void TearDown() override { files->setSearchPaths(keptPaths); }

    engine::FileUtils* files = nullptr;
    std::vector<std::string> keptPaths;
};

TEST_F(UnitLayouts, LoadWithTheNodesAndClipsTheirUnitsUse) {
    for (const UnitLayout& layout : unitLayouts()) {
        // Adds the file's path to every failure in this pass, since the node and clip messages do
        // not say which layout they mean.
        SCOPED_TRACE(layout.path);
        engine::Node* root = engine::CsbLoader::createNode(layout.path);
        ASSERT_NE(root, nullptr) << engine::CsbLoader::getLastError();
        auto* timeline = engine::CsbLoader::createTimeline(layout.path);
        ASSERT_NE(timeline, nullptr) << "a unit's picture plays its timeline";
        for (const std::string& clip : layout.clips) {
            // A missing clip or node is only noted and the loop goes on, so one run lists them
            // all; a layout that does not load, or lacks its timeline or box, ends the test.
            EXPECT_TRUE(timeline->IsAnimationInfoExists(clip)) << "no clip " << clip;
        }
        for (const std::string& node : layout.nodes) {
            EXPECT_NE(findNode(root, node), nullptr) << "no node " << node;
        }
        // May be null for the kits, which is why it is asserted only after they have been skipped.
        engine::Node* box = root->getChildByName("collision_rect");
        if (!layout.hasCollisionBox) {
            continue;
        }
        ASSERT_NE(box, nullptr) << "no collision_rect";
        const engine::Rect bounds = box->getBoundingBox();
        EXPECT_GT(bounds.size.width, 0.0f);
        EXPECT_LT(std::fabs(bounds.size.width - bounds.size.height), 0.001f)
            << "the collision box is not square";
    }
}

// The unit stretches the beam by the distance of its two points over the width of the beam's box: the
// beam picture must be exactly that wide, or the drawn beam stops short of where it hurts or runs past.
TEST_F(UnitLayouts, LaserBeamIsAsLongAsItsBox) {
    engine::Node* root = engine::CsbLoader::createNode("game_object/laser_enemy/laser_enemy_0.csb");
    ASSERT_NE(root, nullptr) << engine::CsbLoader::getLastError();
    engine::Node* beam = findNode(root, "node_beam/laser_beam");
    engine::Node* box = root->getChildByName("collision_rect_beam");
    ASSERT_NE(beam, nullptr);
    ASSERT_NE(box, nullptr);
    // As an example, a box 100 wide and points 300 apart give a stretch of 3; a picture only 90
    // wide would then end at 270, 30 short of the second point.
    EXPECT_FLOAT_EQ(beam->getBoundingBox().size.width, box->getBoundingBox().size.width);
    // A start at zero stays there under any stretch, while one at 5 would move to 15 at a stretch
    // of 3.
    EXPECT_FLOAT_EQ(beam->getBoundingBox().getMinX(), 0.0f) << "the beam starts at the emitter";
}

} // namespace
