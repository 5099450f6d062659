/*
 * Checks the static __SceneTool helpers that work out grid positions and build colour layers,
 * scrolling views and scene transitions. A refused request returns null, and for bad text or an
 * unknown direction the inherited stops list also grows by one, so those tests look at both.
 */
#include "IdleSceneTestSupport.h"

#include "engine/scene/LayerColor.h"
#include "engine/transitions/TransitionScene.h"
#include "idle_battle/framework/SceneTool.h"

#include <set>
#include <typeinfo>

using idletest::IdleSceneTest;

namespace {

class SceneToolTest : public IdleSceneTest {};

} // namespace

TEST_F(SceneToolTest, GridCellsFromTheCentre) {
    GridPositions cells;
    // Keys are (row, column), with row 0 on top. Columns lie 100 + 10 apart and rows 50 + 10, so
    // cell (0, 0) lands at 500 - 110 = 390 and 300 + 30 = 330, and cell (1, 2) at 610 and 270.
    __SceneTool::calculateSpritePositionsFromCenter({500, 300}, {2, 3}, {100, 50}, {0.5f, 0.5f}, {10, 10},
                                                    cells);
    ASSERT_EQ(cells.size(), 6u);
    EXPECT_EQ(cells.at(engine::Vec2(0, 0)), engine::Vec2(390, 330));
    EXPECT_EQ(cells.at(engine::Vec2(1, 2)), engine::Vec2(610, 270));
    // Existing keys stay.
    cells[engine::Vec2(0, 0)] = engine::Vec2(1, 1);
    __SceneTool::calculateSpritePositionsFromCenter({500, 300}, {2, 3}, {100, 50}, {0.5f, 0.5f}, {10, 10},
                                                    cells);
    EXPECT_EQ(cells.at(engine::Vec2(0, 0)), engine::Vec2(1, 1));
}

TEST_F(SceneToolTest, ColourLayerFromTheDetailText) {
    struct Case {
        const char* text;
        uint8_t alpha;
    };
    // The percentage is scaled to 255 and its fraction dropped: 50 gives 127.5 and so 127, 1 gives
    // 2.55 and so 2. Spaces between the parts make no difference.
    for (Case c : {Case{"(255, 0, 0) opacity:50", 127}, Case{"(255,0,0)opacity:100", 255},
                   Case{"(255,0,0) opacity:1", 2}}) {
        ImageResource record;
        record.detailInfo = c.text;
        engine::LayerColor* layer = __SceneTool::createLayerColor(&record);
        ASSERT_NE(layer, nullptr) << c.text;
        EXPECT_EQ(layer->getColor(), engine::Color3B(255, 0, 0));
        EXPECT_EQ(layer->getOpacity(), c.alpha) << c.text;
    }
    EXPECT_TRUE(stops.empty());
    // Each text lacks one thing the parser needs: everything, the brackets, the third colour part,
    // the opacity. Each must add exactly one stop, hence four below.
    for (const char* bad : {"", "255, 0, 0 opacity:50", "(255, 0) opacity:50", "(255, 0, 0)"}) {
        ImageResource record;
        record.detailInfo = bad;
        EXPECT_EQ(__SceneTool::createLayerColor(&record), nullptr) << bad;
    }
    EXPECT_EQ(stops.size(), 4u);
}

TEST_F(SceneToolTest, UnknownDirectionsStopTheGame) {
    EXPECT_EQ(__SceneTool::createScrollView({100, 100}, {50, 50}, "diagonal"), nullptr);
    EXPECT_EQ(__SceneTool::createListView({0, 0}, {50, 50}, "both", 0), nullptr);
    EXPECT_EQ(stops.size(), 2u);
    EXPECT_NE(__SceneTool::createScrollView({100, 100}, {50, 50}, "both"), nullptr);
    EXPECT_NE(__SceneTool::createListView({0, 0}, {50, 50}, "vertical", 4), nullptr);
}

TEST_F(SceneToolTest, EveryTransitionNumberMakesATransitionAndOthersNone) {
    for (int number = 0; number <= 40; ++number) {
        engine::Scene* next = engine::Scene::create();
        engine::Scene* made = __SceneTool::createTransition(number, 0.3f, next);
        auto* transition = dynamic_cast<engine::TransitionScene*>(made);
        ASSERT_NE(transition, nullptr) << number;
        EXPECT_EQ(transition->getInScene(), next);
        EXPECT_FLOAT_EQ(transition->getDuration(), 0.3f);
    }
    // The accepted range is 0 to 40 inclusive, so these are the nearest numbers outside it.
    EXPECT_EQ(__SceneTool::createTransition(41, 0.3f, engine::Scene::create()), nullptr);
    EXPECT_EQ(__SceneTool::createTransition(-1, 0.3f, engine::Scene::create()), nullptr);
}
